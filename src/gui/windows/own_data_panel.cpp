/*
 * Lets the user replace the bundled workbook with a file or a pasted table, and choose its
 * worksheet and the way it is read. The buttons, the menu, the sheet list, the paste keys and a
 * file dropped on the window lead to methods that change lesson_, mostly inside host_.runHandler.
 * sheets_ names the current workbook's sheets and is empty for a pasted table. sync() rebuilds
 * what the controls show from lesson_ and sheets_. Recent files and the reading chosen for each
 * file and sheet are kept in QSettings; a sheet's reading is applied after that sheet has been
 * chosen.
 */
#include "gui/windows/own_data_panel.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QShortcut>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionComboBox>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "gui/windows/open_dialog.h"
#include "gui/windows/zoom.h"
#include "data/dataset.h"
#include "data/failure.h"
#include "data/text.h"
#include "lesson/lesson.h"

namespace hk {

namespace {

// Places in twips, in the own-data band of the left column.
constexpr int kLeft = 480;
// The rows have fixed places: the open and paste buttons at 8220, the file's name and the sheet
// list at 8655, the return and reading buttons at 8970. A control moved or made taller has to
// leave room for the next row.
constexpr int kRowTop = 8220;
constexpr int kOpenWidth = 1500;
constexpr int kPasteLeft = 2040;
constexpr int kPasteWidth = 1455;
constexpr int kButtonHeight = 375;
constexpr int kNameTop = 8655;
constexpr int kNameHeight = 270;
// Reaches the paste button's right edge: 480 + 3015 = 2040 + 1455 = 3495. When the sheet list is
// shown the name gets only kOpenWidth, as the list starts at 2040.
constexpr int kNameWidth = 3015;
constexpr int kBundledTop = 8970;
constexpr int kBundledWidth = 1935;
// 読み方 in the rest of the row of 付属のブックに戻す, as far as 貼り付け's right edge.
constexpr int kReadingLeft = kLeft + kBundledWidth + kPasteLeft - (kLeft + kOpenWidth);
// The gap between the open and paste buttons, 2040 - 1980 = 60, is repeated here: the button
// starts at 480 + 1935 + 60 = 2475 and is 3495 - 2475 = 1020 wide.
constexpr int kReadingWidth = kPasteLeft + kPasteWidth - kReadingLeft;
constexpr int kOptionWidth = 975;
// Pixels the style leaves between the list box's text field and its text.
constexpr int kListTextMargin = 4;

// This key holds a list of paths; the next one holds a list of maps, each with file, sheet, layout
// and columns. Renaming either one loses what users have stored.
const QString kRecentKey = QStringLiteral("recentFiles");
const QString kReadingKey = QStringLiteral("readingChoices");

// QSettings cannot be copied; returning it this way relies on C++17 building the object directly
// in the caller.
QSettings settings() { return QSettings(QStringLiteral("hakohige"), QStringLiteral("hakohige")); }

QString pathString(const std::filesystem::path& file) { return QString::fromStdString(pathText(file)); }

QPushButton* makeButton(QWidget* parent, ZoomedPlaces& places, const char* name, const QString& caption, int left,
                        int top, int width) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setAutoDefault(false);
  b->setAccessibleName(caption);
  places.place(b, {left, top, width, kButtonHeight, 0});
  return b;
}

// How a file's sheet is to be read, as remembered: the layout and the series of a table.
struct ReadingChoice {
  // Auto with no columns is the default state: nothing was chosen, and storeChoice() keeps no
  // entry for it.
  SheetLayout layout = SheetLayout::Auto;
  std::vector<std::u16string> columns;
};

// Stored as words, so the enum's numbers may change without altering what old settings mean.
QString layoutWord(SheetLayout layout) {
  switch (layout) {
    case SheetLayout::Book: return QStringLiteral("book");
    case SheetLayout::Table: return QStringLiteral("table");
    case SheetLayout::Auto: break;
  }
  return QStringLiteral("auto");
}

SheetLayout layoutOfWord(const QString& word) {
  if (word == QLatin1String("book")) return SheetLayout::Book;
  if (word == QLatin1String("table")) return SheetLayout::Table;
  // A missing or unknown word falls back to letting the content decide.
  return SheetLayout::Auto;
}

// File and sheet together are the key, compared exactly, so the same sheet name in two files has
// two entries.
bool isEntryOf(const QVariant& entry, const QString& file, const QString& sheet) {
  const QVariantMap m = entry.toMap();
  return m.value(QStringLiteral("file")).toString() == file && m.value(QStringLiteral("sheet")).toString() == sheet;
}

ReadingChoice rememberedChoice(const QString& file, const QString& sheet) {
  for (const QVariant& entry : settings().value(kReadingKey).toList()) {
    if (!isEntryOf(entry, file, sheet)) continue;
    const QVariantMap m = entry.toMap();
    ReadingChoice c;
    c.layout = layoutOfWord(m.value(QStringLiteral("layout")).toString());
    for (const QString& name : m.value(QStringLiteral("columns")).toStringList()) c.columns.push_back(name.toStdU16String());
    return c;
  }
  // With no entry the defaults come back, not an error.
  return {};
}

// The newest first; a choice back at the defaults is forgotten.
void storeChoice(const QString& file, const QString& sheet, const ReadingChoice& c) {
  QSettings s = settings();
  QVariantList list = s.value(kReadingKey).toList();
  // The old entry goes first, so a file and sheet have at most one entry and a changed choice
  // moves to the front. The cap below then drops from the end, the choices changed longest ago.
  list.erase(std::remove_if(list.begin(), list.end(), [&](const QVariant& e) { return isEntryOf(e, file, sheet); }), list.end());
  if (c.layout != SheetLayout::Auto || !c.columns.empty()) {
    QStringList columns;
    for (const std::u16string& name : c.columns) columns << QString::fromStdU16String(name);
    list.prepend(QVariantMap{{QStringLiteral("file"), file},
                             {QStringLiteral("sheet"), sheet},
                             {QStringLiteral("layout"), layoutWord(c.layout)},
                             {QStringLiteral("columns"), columns}});
  }
  while (list.size() > OwnDataPanel::kMaxReadingChoices) list.removeLast();
  s.setValue(kReadingKey, list);
}

// The dialog that asks which of a table's series to take: every series listed with a tick box,
// those proposed ticked; OK only while one to six are ticked.
std::optional<std::vector<std::u16string>> askColumns(QWidget* parent, const std::vector<std::u16string>& names,
                                                      const std::vector<std::u16string>& proposed) {
  QDialog dialog(parent);
  dialog.setFont(parent->font());  // the window's, at its zoom
  dialog.setObjectName(QStringLiteral("columnChoice"));
  dialog.setWindowTitle(QStringLiteral("系列にする列を選ぶ"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* text = new QLabel(QStringLiteral("数の列が %1 つあります。箱ひげ図にする列を 6 つまで選んでください。")
                              .arg(static_cast<int>(names.size())));
  text->setWordWrap(true);
  layout->addWidget(text);
  auto* list = new QListWidget;
  for (std::size_t i = 0; i < names.size(); ++i) {
    auto* item = new QListWidgetItem(QString::fromStdU16String(names[i]), list);
    // Items can be ticked but not selected, since only the ticks count.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    const bool ticked = std::find(proposed.begin(), proposed.end(), names[i]) != proposed.end();
    item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
  }
  layout->addWidget(list);
  auto* count = new QLabel;
  layout->addWidget(count);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  layout->addWidget(buttons);
  const auto ticked = [list] {
    int n = 0;
    for (int i = 0; i < list->count(); ++i) n += list->item(i)->checkState() == Qt::Checked;
    return n;
  };
  // Rewrites the count and switches OK on each change of a tick. It captures the local pointers by
  // reference, which holds because exec() returns before they go out of scope.
  const auto update = [&] {
    const int n = ticked();
    count->setText(QStringLiteral("選んだ列: %1（6 つまで）").arg(n));
    buttons->button(QDialogButtonBox::Ok)->setEnabled(n >= 1 && n <= kSeriesCount);
  };
  QObject::connect(list, &QListWidget::itemChanged, &dialog, update);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  // The ticks were set before the signal was connected, so the first count and the state of OK are
  // set by hand.
  update();
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  std::vector<std::u16string> chosen;
  // The result follows the table's order of columns, whatever order the boxes were ticked in. Row
  // i of the list is names[i], so the list must not be sorted.
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->checkState() == Qt::Checked) chosen.push_back(names[static_cast<std::size_t>(i)]);
  return chosen;
}

}  // namespace

QString sourceCaption(const std::filesystem::path& file, bool pasted) {
  // Pasted data is tested first, so any file still held in the source is not named.
  if (pasted) return QStringLiteral("貼り付けたデータ");
  return QString::fromStdString(pathText(file.filename()));
}

// The base class is initialised before host is moved from, which is why host.window can still be
// read for it. build() has to come before sync(), which uses the widgets made there.
OwnDataPanel::OwnDataPanel(OwnDataHost host, Lesson& lesson, std::filesystem::path bundled)
    : QObject(host.window), host_(std::move(host)), lesson_(lesson), bundled_(std::move(bundled)) {
  // Starts with the bundled workbook's sheet names, the same list that returnToBundledNow()
  // restores.
  for (int i = 0; i < kWorksheetCount; ++i) sheets_.emplace_back(worksheetName(i));
  // The file, column and message dialogs are reached only through these three callables, so
  // replacing one changes no other code.
  fileChooser_ = [this] { return chooseFileToOpen(host_.window, openStartFolder(recentFiles())); };
  columnChooser_ = [this](const std::vector<std::u16string>& names, const std::vector<std::u16string>& proposed) {
    return askColumns(host_.window, names, proposed);
  };
  informer_ = [this](const QString& text) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("列を選ぶ"), text, QMessageBox::Ok, host_.window);
    box.setFont(host_.window->font());
    box.exec();
  };
  build();
  sync();
}

void OwnDataPanel::build() {
  QWidget* content = host_.content;
  ZoomedPlaces& places = *host_.places;
  open_ = makeButton(content, places, "openBook", QStringLiteral("ブックを開く..."), kLeft, kRowTop, kOpenWidth);
  open_->setToolTip(QStringLiteral("自分のブック（.xlsx .ods .fods）や CSV のファイルを開きます。ウィンドウに落としても開けます。"));
  paste_ = makeButton(content, places, "pasteTable", QStringLiteral("貼り付け"), kPasteLeft, kRowTop, kPasteWidth);
  paste_->setToolTip(QStringLiteral("表計算ソフトでコピーしたセルを、表として使います（Ctrl+V）。"));
  bundledButton_ = makeButton(content, places, "bundledBook", QStringLiteral("付属のブックに戻す"), kLeft, kBundledTop, kBundledWidth);

  // Not handed to places: sync() sets the label's geometry, as its width depends on whether the
  // sheet list is shown.
  fileName_ = new QLabel(content);
  fileName_->setObjectName(QStringLiteral("sourceName"));
  fileName_->setTextFormat(Qt::PlainText);
  QPalette pal = fileName_->palette();
  pal.setColor(QPalette::WindowText, Qt::white);
  fileName_->setPalette(pal);

  sheetList_ = new QComboBox(content);
  sheetList_->setObjectName(QStringLiteral("sheetList"));
  sheetList_->setToolTip(QStringLiteral("このブックのワークシート"));
  sheetList_->setAccessibleName(QStringLiteral("ワークシート"));
  places.place(sheetList_, {kPasteLeft, kNameTop, kPasteWidth, kNameHeight + 30, 0});
  sheetList_->hide();

  readingButton_ = makeButton(content, places, "readingChoice", QStringLiteral("読み方"), kReadingLeft, kBundledTop, kReadingWidth);
  readingMenu_ = new QMenu(readingButton_);
  readingMenu_->setObjectName(QStringLiteral("readingMenu"));
  readingMenu_->setToolTipsVisible(true);
  auto* layouts = new QActionGroup(readingMenu_);
  // Connected to triggered, which comes from the user's choice and not from setChecked(), so
  // sync() can move the check mark without starting a new reading. The action's data carries the
  // layout for sync() to compare.
  const auto addLayout = [&](const char* name, const QString& caption, SheetLayout layout) {
    QAction* a = readingMenu_->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    a->setCheckable(true);
    a->setData(static_cast<int>(layout));
    layouts->addAction(a);
    connect(a, &QAction::triggered, this, [this, layout] { chooseLayout(layout); });
  };
  // The caption is empty because sync() writes it, with the layout the content led to once that is
  // known.
  addLayout("layoutAuto", QString(), SheetLayout::Auto);
  addLayout("layoutBook", QStringLiteral("付属のブックの形"), SheetLayout::Book);
  addLayout("layoutTable", QStringLiteral("表（1行目が見出し）"), SheetLayout::Table);
  // The numbers are positions in the order of the addLayout() calls above: 0 automatic, 1 book, 2
  // table. An action inserted before them shifts the tool tips.
  readingMenu_->actions()[1]->setToolTip(QStringLiteral("A1 が題、A2 が単位、B1〜G1 が系列の名前、その下に値"));
  readingMenu_->actions()[2]->setToolTip(QStringLiteral("1行目に列の見出し、2行目から 1 人 1 行"));
  readingMenu_->addSeparator();
  QAction* columns = readingMenu_->addAction(QStringLiteral("列を選ぶ..."));
  columns->setObjectName(QStringLiteral("chooseColumns"));
  connect(columns, &QAction::triggered, this, [this] { chooseColumns(); });
  readingButton_->setMenu(readingMenu_);

  connect(open_, &QPushButton::clicked, this, [this] { onOpen(); });
  connect(paste_, &QPushButton::clicked, this, [this] { onPaste(); });
  connect(bundledButton_, &QPushButton::clicked, this, [this] { returnToBundled(); });
  // activated is sent for the user's choice alone, so setCurrentIndex() in sync() does not choose
  // the sheet again.
  connect(sheetList_, &QComboBox::activated, this, [this](int index) { chooseListed(index); });
  auto* shortcut = new QShortcut(QKeySequence::Paste, host_.window);
  connect(shortcut, &QShortcut::activated, this, [this] { onPaste(); });

  // The chain ends at the reading button, which lastControl() returns; a control added after it
  // has to change both.
  QWidget::setTabOrder(open_, paste_);
  QWidget::setTabOrder(paste_, sheetList_);
  QWidget::setTabOrder(sheetList_, bundledButton_);
  QWidget::setTabOrder(bundledButton_, readingButton_);

  host_.window->setAcceptDrops(true);
  // The window receives the drag and drop events, so the panel listens through eventFilter().
  host_.window->installEventFilter(this);
}

QWidget* OwnDataPanel::lastControl() const { return readingButton_; }

bool OwnDataPanel::showsBundled() const {
  const DataSource& s = lesson_.source();
  // The file alone is not enough, as the source may hold pasted data as well. The paths must be
  // equal as written, which is why openFile() normalises first.
  return !s.pasted && s.file == bundled_;
}

// Drops files that no longer exist, repeats and anything past the limit, and writes the shortened
// list back. So this const method can change the settings, though only when something was dropped.
QStringList OwnDataPanel::recentFiles() const {
  QSettings s = settings();
  const QStringList stored = s.value(kRecentKey).toStringList();
  QStringList kept;
  for (const QString& f : stored)
    if (QFileInfo(f).isFile() && !kept.contains(f) && kept.size() < kMaxRecentFiles) kept << f;
  if (kept != stored) s.setValue(kRecentKey, kept);
  return kept;
}

// Moves the file to the front: with A, B, C stored, remembering C gives C, A, B. The bundled
// workbook is left out, as it has its own button.
void OwnDataPanel::remember(const std::filesystem::path& file) {
  if (file == bundled_) return;
  const QString path = pathString(file);
  QStringList list = recentFiles();
  list.removeAll(path);
  list.prepend(path);
  while (list.size() > kMaxRecentFiles) list.removeLast();
  settings().setValue(kRecentKey, list);
}

void OwnDataPanel::onOpen() {
  const QStringList recent = recentFiles();
  // With nothing to list, the file dialog opens at once and the menu is skipped.
  if (recent.isEmpty()) {
    const QString chosen = fileChooser_();
    if (!chosen.isEmpty()) openFile(std::filesystem::path(chosen.toStdU16String()));
    return;
  }
  QMenu menu(open_);
  menu.setFont(open_->font());  // a popup takes no font from its parent: the window's zoom, given
  menu.setToolTipsVisible(true);
  QAction* choose = menu.addAction(QStringLiteral("ファイルを選ぶ..."));
  menu.addSeparator();
  for (const QString& f : recent) {
    QAction* a = menu.addAction(QFileInfo(f).fileName());
    a->setToolTip(f);
    a->setData(f);
  }
  // exec() waits for the user and returns null when the menu is closed without a choice.
  QAction* picked = menu.exec(open_->mapToGlobal(QPoint(0, open_->height())));
  if (!picked) return;
  if (picked == choose) {
    const QString chosen = fileChooser_();
    if (!chosen.isEmpty()) openFile(std::filesystem::path(chosen.toStdU16String()));
    return;
  }
  // The full path comes from the action's data; the text shows only the file's name, which two
  // recent files may share.
  openFile(std::filesystem::path(picked->data().toString().toStdU16String()));
}

// Every way of opening a file ends here: the dialog, the recent list and a drop. The bundled
// workbook is recognised by its path and takes the way of its own button, so its reading stays
// fixed.
void OwnDataPanel::openFile(const std::filesystem::path& given) {
  host_.runHandler([&] {
    std::error_code ec;
    // Turns "b/../c.xlsx" into a full path without the "..", so one file written two ways matches
    // bundled_ and finds the same remembered entry. The overload with ec reports a failure there
    // instead of throwing.
    const std::filesystem::path file = std::filesystem::absolute(given, ec).lexically_normal();
    if (file == bundled_) {
      returnToBundledNow();
    } else {
      // sheets_ is replaced only when openFile() returns; if it throws, the old list stays and the
      // file is not remembered.
      sheets_ = lesson_.openFile(file);
      applyRemembered();
    }
    remember(file);
  });
}

void OwnDataPanel::onPaste() { paste(QGuiApplication::clipboard()->text()); }

void OwnDataPanel::paste(const QString& text) {
  // An empty or blank clipboard changes neither the lesson nor sheets_; the message stays in the
  // label until the next sync() writes the source's name again.
  if (text.trimmed().isEmpty()) {
    // Said where the file's name stands, short enough for its place; how to go on in the tool tip.
    fileName_->setText(QStringLiteral("コピーしたセルがありません。"));
    fileName_->setToolTip(QStringLiteral("表計算ソフトでセルを選んでコピーしてから、もう一度押してください。"));
    return;
  }
  host_.runHandler([&] {
    // A table has no worksheets, and the empty list makes sync() hide the radio buttons and the
    // sheet list.
    sheets_.clear();
    lesson_.setPasted(text.toStdU16String());
  });
}

void OwnDataPanel::returnToBundled() {
  // Wraps the work in the handler for the button; openFile() calls returnToBundledNow() itself, as
  // it is already inside one.
  host_.runHandler([&] { returnToBundledNow(); });
}

void OwnDataPanel::returnToBundledNow() {
  // The bundled workbook's six sheets are known without reading it.
  sheets_.clear();
  for (int i = 0; i < kWorksheetCount; ++i) sheets_.emplace_back(worksheetName(i));
  lesson_.setWorkbook(bundled_);
  lesson_.choose(0);
}

void OwnDataPanel::chooseListed(int index) {
  // The row in the list equals the index in sheets_, because sync() adds the names in that order.
  if (index < 0 || static_cast<std::size_t>(index) >= sheets_.size()) return;
  host_.runHandler([&] {
    lesson_.choose(sheets_[static_cast<std::size_t>(index)]);
    applyRemembered();
  });
}

// Unlike chooseListed() this does not call runHandler, so a failure goes straight to the caller.
void OwnDataPanel::chooseOption(int index) {
  lesson_.choose(sheetForOption(index));
  applyRemembered();
}

// Must follow the choice of the sheet, as the sheet's name is part of the key. A sheet without an
// entry gets the defaults, which keeps the layout and columns of the sheet before it from carrying
// over. Pasted data and the bundled workbook are left alone.
void OwnDataPanel::applyRemembered() {
  const DataSource& source = lesson_.source();
  if (source.pasted || showsBundled()) return;
  const ReadingChoice c = rememberedChoice(pathString(source.file), QString::fromStdU16String(lesson_.sheet()));
  lesson_.setLayout(c.layout);
  lesson_.setColumns(c.columns);
}

void OwnDataPanel::rememberReading() const {
  const DataSource& source = lesson_.source();
  // The same two cases as in applyRemembered(): what would not be read back is not stored.
  if (source.pasted || showsBundled()) return;
  storeChoice(pathString(source.file), QString::fromStdU16String(lesson_.sheet()), {source.layout, source.columns});
}

void OwnDataPanel::chooseLayout(SheetLayout layout) {
  host_.runHandler([&] {
    lesson_.setLayout(layout);
    rememberReading();
  });
}

// Asks for the columns even when a valid choice exists. When the lesson gives no table series, a
// message explains why there is nothing to choose, naming the sheet or, where the sheet has no
// name, the file or the pasted data.
void OwnDataPanel::chooseColumns() {
  host_.runHandler([&] {
    const std::vector<std::u16string> names = lesson_.tableSeriesNames();
    if (!names.empty()) {
      askColumnsIfNeeded(names, true);
      return;
    }
    const DataSource& source = lesson_.source();
    const QString what = lesson_.sheet().empty() ? sourceCaption(source.file, source.pasted.has_value())
                                                 : QString::fromStdU16String(lesson_.sheet());
    informer_(QStringLiteral("「%1」は付属のブックの形で読むので、B〜G 列の見出しがそのまま系列になり、列は選べません。"
                             "表として読むには、読み方を「表（1行目が見出し）」にしてください。")
                  .arg(what));
  });
}

std::u16string OwnDataPanel::sheetForOption(int index) const {
  // An index without a sheet gives back the current one, so choosing it stays where it is.
  if (index < 0 || static_cast<std::size_t>(index) >= sheets_.size()) return lesson_.sheet();
  return sheets_[static_cast<std::size_t>(index)];
}

// Returns whether loading may go on. False comes only from a question about columns that was
// cancelled or came back empty; the bundled workbook and sheets without table series never ask.
bool OwnDataPanel::prepareLoad() {
  if (showsBundled()) return true;
  std::vector<std::u16string> names;
  try {
    names = lesson_.tableSeriesNames();
  } catch (const Failure&) {
    return true;  // ① reads it again and reports why it cannot
  }
  return names.empty() || askColumnsIfNeeded(names, false);
}

// Returns true when the columns are settled, asking first if need be. Eight names and no earlier
// choice: the limit of six is passed, so it asks with the first six ticked. Two columns kept and
// one now gone: one proposed against two kept, so it asks with the remaining one ticked. Five
// names and no choice: no question.
bool OwnDataPanel::askColumnsIfNeeded(const std::vector<std::u16string>& names, bool always) {
  const std::vector<std::u16string>& kept = lesson_.source().columns;
  std::vector<std::u16string> proposed;
  for (const std::u16string& name : kept)
    if (std::find(names.begin(), names.end(), name) != names.end()) proposed.push_back(name);
  // A choice whose columns are all still there holds; so does none, where six or fewer are all taken.
  if (!always && proposed.size() == kept.size() && (!kept.empty() || names.size() <= static_cast<std::size_t>(kSeriesCount)))
    return true;
  if (proposed.empty())
    proposed.assign(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(names.size(), kSeriesCount)));
  const std::optional<std::vector<std::u16string>> chosen = columnChooser_(names, proposed);
  // Cancelling leaves both the lesson's columns and the stored choice as they were.
  if (!chosen || chosen->empty()) return false;
  lesson_.setColumns(*chosen);
  rememberReading();
  return true;
}

// Sets every control from the lesson's present state, so it can be called again at any time. It
// starts no reading: the handlers hang on triggered, activated and clicked, which the setters used
// here do not send.
void OwnDataPanel::sync() {
  const DataSource& source = lesson_.source();
  const bool bundled = showsBundled();
  // The list appears only when there are more sheets than radio buttons; it then holds all of
  // them, the first six included.
  const bool listed = !bundled && sheets_.size() > static_cast<std::size_t>(kWorksheetCount);

  fileName_->setText(sourceCaption(source.file, source.pasted.has_value()));
  fileName_->setToolTip(source.pasted ? QStringLiteral("コピーしたセルから貼り付けた表") : pathString(source.file));
  fileName_->setGeometry(host_.places->px(kLeft), host_.places->px(kNameTop), host_.places->px(listed ? kOpenWidth : kNameWidth),
                         host_.places->px(kNameHeight));
  const QFontMetrics metrics(fileName_->font());
  // Shortened only after setGeometry(), since the cut depends on the label's width at this zoom.
  // The middle is cut, so the file's extension stays in sight.
  fileName_->setText(metrics.elidedText(fileName_->text(), Qt::ElideMiddle, fileName_->width()));
  bundledButton_->setEnabled(!bundled);

  // 読み方: what the menu holds now; the content's own choice, once ① has told it. The menu is a
  // popup, which takes no font from its button: it is given the button's, at the window's zoom.
  readingButton_->setVisible(!bundled);
  readingMenu_->setFont(readingButton_->font());
  // The result is named only in the automatic setting and once loading is done; before that the
  // caption says just that the content decides.
  const bool told = source.layout == SheetLayout::Auto && lesson_.reached(LessonStage::Loaded);
  const QString toldAs = lesson_.layoutRead() == SheetLayout::Table ? QStringLiteral("表として読みました")
                                                                     : QStringLiteral("付属のブックの形で読みました");
  QString chosen;
  for (QAction* a : readingMenu_->actions()) {
    if (!a->isCheckable()) continue;
    const auto layout = static_cast<SheetLayout>(a->data().toInt());
    if (layout == SheetLayout::Auto)
      a->setText(told ? QStringLiteral("自動で決める（%1）").arg(toldAs) : QStringLiteral("自動で決める（中身から）"));
    a->setChecked(layout == source.layout);
    if (a->isChecked()) chosen = a->text();
  }
  // In the book layout the columns are fixed. In the automatic setting the entry stays on, and
  // chooseColumns() answers with its message if the sheet turns out not to be a table.
  readingMenu_->findChild<QAction*>(QStringLiteral("chooseColumns"))->setEnabled(source.layout != SheetLayout::Book);
  readingButton_->setToolTip(QStringLiteral("読み方: %1").arg(chosen));
  readingButton_->setAccessibleDescription(readingButton_->toolTip());

  // The radio buttons: the six sheets of the bundled workbook as ever, the first six worksheets
  // of another, none for a table.
  const std::u16string& current = lesson_.sheet();
  int checked = -1;
  for (int i = 0; i < kWorksheetCount; ++i) {
    QRadioButton* o = host_.options[static_cast<std::size_t>(i)];
    const bool used = static_cast<std::size_t>(i) < sheets_.size();
    o->setVisible(used);
    if (!used) continue;
    const QString name = QString::fromStdU16String(sheets_[static_cast<std::size_t>(i)]);
    // The caption takes the whole button right of its mark, as the style lays it out at this
    // zoom; a name longer than that is cut, whole in the tool tip and for a screen reader.
    QStyleOptionButton option;
    // Takes font, state and direction from the button itself, so the style measures as it will
    // paint.
    option.initFrom(o);
    option.rect = QRect(0, 0, host_.places->px(kOptionWidth), o->height());
    const int room = o->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, o).width() - 1;
    o->setText(bundled ? name : QFontMetrics(o->font()).elidedText(name, Qt::ElideRight, room));
    o->setToolTip(bundled || o->text() == name ? QString() : name);
    o->setAccessibleName(name);
    // The first match wins, so at most one button is marked even when two sheets have equal names.
    if (checked < 0 && sheets_[static_cast<std::size_t>(i)] == current) checked = i;
  }
  // A sheet chosen from the list beyond the six leaves no radio button checked.
  host_.optionGroup->setExclusive(false);
  // An exclusive group does not let its checked button be unchecked, so with checked at -1 the old
  // mark would stay if exclusivity were still on.
  for (int i = 0; i < kWorksheetCount; ++i) host_.options[static_cast<std::size_t>(i)]->setChecked(i == checked);
  host_.optionGroup->setExclusive(true);

  sheetList_->setVisible(listed);
  if (listed) {
    QStringList names;
    for (const std::u16string& s : sheets_) names << QString::fromStdU16String(s);
    // Compared by item data, which holds the whole name, as the text may have been cut. The items
    // are rebuilt only when the names differ.
    if (sheetList_->count() != names.size() ||
        [&] { for (int i = 0; i < names.size(); ++i) if (sheetList_->itemData(i) != names[i]) return true; return false; }()) {
      sheetList_->clear();
      for (const QString& name : names) sheetList_->addItem(name, name);
    }
    // A long name is cut with "…" to the box's text room; the whole name is the item's tool tip
    // and, for the chosen sheet, the box's.
    QStyleOptionComboBox box;
    box.initFrom(sheetList_);
    box.subControls = QStyle::SC_All;
    // The style tells how wide the text field is inside the box at its present size, so the cut
    // follows the zoom.
    const int room = sheetList_->style()->subControlRect(QStyle::CC_ComboBox, &box, QStyle::SC_ComboBoxEditField, sheetList_).width() -
                     kListTextMargin;
    const QFontMetrics metrics(sheetList_->font());
    for (int i = 0; i < names.size(); ++i) {
      const QString shown = metrics.elidedText(names[i], Qt::ElideRight, room);
      sheetList_->setItemText(i, shown);
      // An empty value removes a tool tip left from a narrower layout, once the name fits again.
      sheetList_->setItemData(i, shown == names[i] ? QVariant() : QVariant(names[i]), Qt::ToolTipRole);
    }
    // A current sheet that is not in the list gives an index one past the end: the box then
    // selects nothing, and the size test below keeps names[at] from being read.
    const int at = static_cast<int>(std::find(sheets_.begin(), sheets_.end(), current) - sheets_.begin());
    sheetList_->setCurrentIndex(at);
    const bool cut = at < names.size() && sheetList_->itemText(at) != names[at];
    sheetList_->setToolTip(cut ? names[at] : QStringLiteral("このブックのワークシート"));
  }
}

bool OwnDataPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == host_.window && (event->type() == QEvent::DragEnter || event->type() == QEvent::Drop)) {
    // QDragEnterEvent derives from QDropEvent, so one cast serves both events.
    auto* drop = static_cast<QDropEvent*>(event);
    const QList<QUrl> urls = drop->mimeData()->urls();
    // Exactly one local file is taken; several files, a web address or dragged text go on to the
    // window's usual handling.
    if (urls.size() != 1 || !urls.front().isLocalFile()) return false;
    // The drag has to be accepted on entering, or Qt delivers no drop later. The file is opened on
    // the drop alone.
    drop->acceptProposedAction();
    if (event->type() == QEvent::Drop) openFile(std::filesystem::path(urls.front().toLocalFile().toStdU16String()));
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace hk
