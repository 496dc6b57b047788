#include "app/form1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDate>
#include <QColor>
#include <QComboBox>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QAccessible>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "app/explanation_window.h"
#include "app/failure_catcher.h"
#include "app/fonts.h"
#include "app/handout_dialog.h"
#include "app/histogram_window.h"
#include "app/practice_window.h"
#include "app/readable_palette.h"
#include "app/keyboard_focus.h"
#include "app/own_data_panel.h"
#include "app/sample_sheet.h"
#include "app/surface_menu.h"
#include "app/surface_widget.h"
#include "app/view_options.h"
#include "app/zoom.h"
#include "data/failure.h"
#include "import/reading_note.h"
#include "lesson/handout.h"
#include "views/spoken_description.h"
#include "views/summary_table.h"
#include "views/twips.h"

namespace hk {

namespace {

const QColor kGreen(0, 128, 0);
const QColor kWhite(255, 255, 255);

constexpr int kClientWidthTwips = 20265;
constexpr int kClientHeightTwips = 10410;
constexpr Place kLabel2{120, 120, 5535, 615, 27.75};
constexpr Place kLabel1{12300, 300, 135, 400, 20.25};
constexpr Place kCommand1{19080, 240, 975, 495, 0};
constexpr Place kCommand2{360, 1200, 3255, 615, 14.25};
constexpr Place kCommand6{1560, 2640, 1935, 375, 0};
// The title stops this far before 終了.
constexpr int kTitleGap = 120;
// The notice on cells read by the rule: its text's distance from its edges, in pixels.
constexpr int kNoticeMargin = 4;
// Under the hint button while the spreadsheet program starts.
constexpr Place kHintStatus{360, 3060, 3255, 255, 0};
constexpr Place kCommand3{360, 3600, 3255, 615, 14.25};
constexpr Place kCommand4{360, 5280, 3255, 615, 14.25};
constexpr Place kCommand5{360, 6000, 3255, 615, 14.25};
// The plot options, in the free column below ③: two check boxes on a row, in the columns of
// ブックを開く... and 貼り付け below, 数学I below them as wide as both, then the histogram button.
constexpr Place kHorizontal{480, 6780, 1500, 255, 0};
constexpr Place kValues{2040, 6780, 1455, 255, 0};
constexpr Place kMathOne{480, 7080, 3015, 255, 0};
constexpr Place kHistogram{480, 7380, 1935, 375, 0};
// 印刷... in the left half of the classroom row, 練習... in the right half; the zoom below the row.
constexpr Place kPrint{360, 9240, 1575, 375, 0};
constexpr Place kPractice{2040, 9240, 1575, 375, 0};
constexpr Place kZoomLabel{360, 9720, 600, 375, 0};
constexpr Place kZoomChoice{960, 9720, 2655, 375, 0};
constexpr Place kPicture2{4200, 1080, 15615, 3390, 18};
constexpr Place kPicture3{4200, 4800, 15615, 5415, 20.25};
// Option1(0..5): two rows of three.
constexpr int kOptionLeft[3] = {720, 1800, 2880};
constexpr int kOptionTop[2] = {1920, 2280};
constexpr int kOptionWidth = 975;
constexpr int kOptionHeight = 255;

void setColours(QWidget* w, const QColor& back, const QColor& text) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, back);
  pal.setColor(QPalette::WindowText, text);
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setAutoDefault(false);
  b->setAccessibleName(caption);
  return b;
}

// What a screen reader hears of a surface: empty when the text cannot be made (the record holds
// something without a text form); the surface itself shows what it can.
template <class Describe>
QString spoken(Describe describe) {
  try {
    return QString::fromStdU16String(describe());
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

Form1::Form1(std::filesystem::path workbook, QWidget* parent)
    : QWidget(parent), lesson_(std::move(workbook)) {
  reporter_ = [this](const FailureReport& r) { showFailureReport(this, r); };
  buildControls();
  showStage();
  applyZoom(loadZoomChoice());
  command2_->setFocus();
}

Form1::~Form1() {
  if (busyCursor_) QGuiApplication::restoreOverrideCursor();
}

void Form1::buildControls() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("ソルベナ　　　by Orvane"));
  setFont(layoutFont(kDefaultPointSize));
  keepDisabledTextReadable(this);
  auto makeButton = [this](QWidget* parent, const char* name, const QString& caption, const Place& p) {
    QPushButton* b = hk::makeButton(parent, name, caption);
    places_.place(b, p);
    return b;
  };

  // Everything lies on a content widget of the layout's size; the window scrolls it when it is
  // smaller and shows green around it when it is larger.
  content_ = new QWidget;
  content_->setObjectName(QStringLiteral("content"));
  content_->setFixedSize(kClientWidth, kClientHeight);
  setColours(content_, kGreen, Qt::black);

  scrollArea_ = new QScrollArea(this);
  scrollArea_->setObjectName(QStringLiteral("scrollArea"));
  scrollArea_->setFrameShape(QFrame::NoFrame);
  scrollArea_->setWidgetResizable(false);
  scrollArea_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  scrollArea_->setFocusPolicy(Qt::NoFocus);  // Tab goes round the controls only
  scrollArea_->setWidget(content_);
  setColours(scrollArea_->viewport(), kGreen, Qt::black);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scrollArea_);

  label2_ = new QLabel(QStringLiteral("四分位数と箱ひげ図Ｃ"), content_);
  label2_->setObjectName(QStringLiteral("Label2"));
  label2_->setTextFormat(Qt::PlainText);
  label2_->setAlignment(Qt::AlignCenter);
  places_.place(label2_, kLabel2);
  setColours(label2_, QColor(255, 255, 192), QColor(128, 128, 0));

  // The title label sizes itself to its caption from a fixed left and top; its caption comes
  // from the workbook and is shown as plain text, never as markup.
  label1_ = new QLabel(content_);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setTextFormat(Qt::PlainText);
  label1_->setAlignment(Qt::AlignCenter);
  places_.place(label1_, kLabel1);

  command1_ = makeButton(content_, "Command1", QStringLiteral("終了"), kCommand1);
  command2_ = makeButton(content_, "Command2", QStringLiteral("① データの読み込み"), kCommand2);
  command3_ = makeButton(content_, "Command3", QStringLiteral("② 四分位数等を表示"), kCommand3);
  command4_ = makeButton(content_, "Command4", QStringLiteral("③ 箱ひげ図を表示"), kCommand4);
  command5_ = makeButton(content_, "Command5", QStringLiteral("④ 求め方を見る"), kCommand5);
  command6_ = makeButton(content_, "Command6", QStringLiteral("データ作成のヒント"), kCommand6);

  readingNotice_ = new QLabel(content_);
  readingNotice_->setObjectName(QStringLiteral("readingNotice"));
  readingNotice_->setTextFormat(Qt::PlainText);
  readingNotice_->setIndent(kNoticeMargin);
  setColours(readingNotice_, QColor(255, 255, 192), Qt::black);
  readingNotice_->hide();

  hintStatus_ = new QLabel(QStringLiteral("表計算ソフトを起動しています…"), content_);
  hintStatus_->setObjectName(QStringLiteral("hintStatus"));
  hintStatus_->setAlignment(Qt::AlignCenter);
  places_.place(hintStatus_, kHintStatus);
  setColours(hintStatus_, kGreen, kWhite);
  hintStatus_->hide();
  hintOpener_ = new SampleSheetOpener(this);
  connect(hintOpener_, &SampleSheetOpener::startingChanged, this,
          [this](bool starting) { showSpreadsheetStarting(starting); });

  // The radio buttons take the style's own light palette on a ground of their own, whatever the
  // desktop's: a dark palette's ring would vanish on its dark ground, and on the green.
  option1Group_ = new QButtonGroup(this);
  option1Group_->setExclusive(true);
  for (int i = 0; i < kWorksheetCount; ++i) {
    auto* o = new QRadioButton(QString::fromStdU16String(std::u16string(worksheetName(i))), content_);
    o->setObjectName(QStringLiteral("Option1_%1").arg(i));
    places_.place(o, {kOptionLeft[i % 3], kOptionTop[i / 3], kOptionWidth, kOptionHeight, 0});
    o->setPalette(style()->standardPalette());
    o->setAutoFillBackground(true);
    option1Group_->addButton(o, i);
    option1_[i] = o;
  }
  option1_[0]->setChecked(true);

  auto makeCheck = [&](const char* name, const QString& caption, const Place& p, bool on) {
    auto* c = new QCheckBox(caption, content_);
    c->setObjectName(QString::fromLatin1(name));
    places_.place(c, p);
    c->setAccessibleName(caption);
    c->setPalette(style()->standardPalette());  // light on any desktop, as the radio buttons
    c->setAutoFillBackground(true);
    c->setChecked(on);
    connect(c, &QCheckBox::toggled, this, [this] { onViewOption(); });
    return c;
  };
  const PlotOptions remembered = loadPlotOptions();
  lesson_.setPlotOptions(remembered);
  horizontal_ = makeCheck("Horizontal", QStringLiteral("横向き"), kHorizontal,
                          remembered.orientation == PlotOrientation::Horizontal);
  values_ = makeCheck("Values", QStringLiteral("値を表示"), kValues, remembered.values == ValueLabels::Shown);
  mathOne_ = makeCheck("MathOne", QStringLiteral("数学I（平均値・外れ値）"), kMathOne, remembered.mathOne == MathOne::On);
  histogram_ = makeButton(content_, "HistogramButton", QStringLiteral("ヒストグラム..."), kHistogram);
  connect(histogram_, &QPushButton::clicked, this, [this] { onHistogram(); });

  picture2Widget_ = new SurfaceWidget(lesson_.picture2(), content_);
  picture2Widget_->setAccessibleName(QStringLiteral("四分位数の表"));
  picture3Widget_ = new SurfaceWidget(lesson_.picture3(), content_);
  picture3Widget_->setAccessibleName(QStringLiteral("箱ひげ図"));
  installSurfaceMenu(picture2Widget_, [this]() -> const Surface& { return lesson_.picture2(); });
  installSurfaceMenu(picture3Widget_, [this]() -> const Surface& { return lesson_.picture3(); });

  // Keyboard order; the labels and the surfaces take no focus.
  QWidget* order[] = {command2_, command1_, command3_, command4_, command5_, command6_,
                      option1_[0], option1_[1], option1_[2], option1_[3], option1_[4], option1_[5],
                      horizontal_, values_, mathOne_, histogram_};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  ownData_ = new OwnDataPanel(*this, lesson_.workbook());
  // Made after the own-data controls, so the keyboard reaches them after those, as they lie below.
  printButton_ = makeButton(content_, "PrintButton", QStringLiteral("印刷..."), kPrint);
  printButton_->setToolTip(QStringLiteral("表と箱ひげ図を A4 のプリントにします（③ のあとで使えます）。"));
  connect(printButton_, &QPushButton::clicked, this, [this] { onPrint(); });
  practiceButton_ = makeButton(content_, "PracticeButton", QStringLiteral("練習..."), kPractice);
  connect(practiceButton_, &QPushButton::clicked, this, [this] { onPractice(); });
  buildZoomControls();
  setTabOrder(practiceButton_, zoomChoice_);

  // Alt+1 .. Alt+4 press the step buttons; their captions stay as they are, so the keys are
  // told in the tool tips.
  QPushButton* steps[] = {command2_, command3_, command4_, command5_};
  for (int i = 0; i < 4; ++i) {
    const QKeySequence keys(Qt::ALT | static_cast<Qt::Key>(Qt::Key_1 + i));
    steps[i]->setShortcut(keys);
    steps[i]->setToolTip(QStringLiteral("キー: %1").arg(keys.toString(QKeySequence::NativeText)));
  }

  pressFocusedButtonOnEnter(content_);
  showFocusFrame(content_);

  connect(command1_, &QPushButton::clicked, this, [this] { onCommand1(); });
  connect(command2_, &QPushButton::clicked, this, [this] { onCommand2(); });
  connect(command3_, &QPushButton::clicked, this, [this] { onCommand3(); });
  connect(command4_, &QPushButton::clicked, this, [this] { onCommand4(); });
  connect(command5_, &QPushButton::clicked, this, [this] { onCommand5(); });
  connect(command6_, &QPushButton::clicked, this, [this] { onCommand6(); });
  picture2Widget_->installEventFilter(this);
  connect(option1Group_, &QButtonGroup::idClicked, this, [this](int id) { onOption1(id); });

  resize(kClientWidth, kClientHeight);
}

void Form1::buildZoomControls() {
  auto* label = new QLabel(QStringLiteral("拡大"), content_);
  label->setObjectName(QStringLiteral("zoomLabel"));
  setColours(label, kGreen, kWhite);
  places_.place(label, kZoomLabel);
  zoomChoice_ = new QComboBox(content_);
  zoomChoice_->setObjectName(QStringLiteral("zoomChoice"));
  zoomChoice_->setAccessibleName(QStringLiteral("拡大"));
  zoomChoice_->setToolTip(QStringLiteral("ウィンドウ全体を大きくします（Ctrl + プラス、Ctrl + マイナス、Ctrl + 0）"));
  for (ZoomChoice c : kZoomChoices) zoomChoice_->addItem(zoomCaption(c), static_cast<int>(c));
  label->setBuddy(zoomChoice_);
  places_.place(zoomChoice_, kZoomChoice);
  connect(zoomChoice_, &QComboBox::activated, this,
          [this](int index) { applyZoom(static_cast<ZoomChoice>(zoomChoice_->itemData(index).toInt())); });

  auto shortcut = [this](const QKeySequence& keys, auto choose) {
    auto* s = new QShortcut(keys, this);
    connect(s, &QShortcut::activated, this, [this, choose] { applyZoom(choose()); });
  };
  shortcut(QKeySequence::ZoomIn, [this] { return zoomedIn(zoom()); });
  // Ctrl + = is where the plus lies without Shift on many keyboards (the keypad's plus is
  // matched by the key sequence itself).
  shortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { return zoomedIn(zoom()); });
  shortcut(QKeySequence::ZoomOut, [this] { return zoomedOut(zoom()); });
  shortcut(QKeySequence(Qt::CTRL | Qt::Key_0), [] { return ZoomChoice::Percent100; });
}

QSize Form1::layoutSize() const { return {kClientWidth, kClientHeight}; }

void Form1::applyZoom(ZoomChoice choice) {
  QScreen* s = screen();
  const QSize frame = frameGeometry().size() - geometry().size();
  const QSize available = s ? s->availableGeometry().size() - frame : layoutSize();
  zoomChoice_->setCurrentIndex(zoomChoice_->findData(static_cast<int>(choice)));
  saveZoomChoice(choice);
  const double factor = zoomFactor(choice, available, layoutSize());
  if (factor == zoom() && property("zoom").isValid()) return;
  setWindowZoom(this, factor);
  setFont(layoutFont(kDefaultPointSize, factor));
  places_.apply(factor);
  // The marks of the radio buttons and tick boxes grow too; at 100 % they are the desktop's own.
  QStyle* marks = factor == 1 ? nullptr : zoomedIndicatorStyle(factor);
  if (marks) marks->setParent(this);
  for (QAbstractButton* b : content_->findChildren<QAbstractButton*>())
    if (qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b)) b->setStyle(marks);
  if (indicatorStyle_) indicatorStyle_->deleteLater();
  indicatorStyle_ = marks;
  showStage();
  // The other windows follow: their text and their surfaces.
  for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (w->isWindow()) adoptWindow(w, Adoption::Known);
  // A window shown at its own size takes the new size of the layout, as far as the screen has room.
  if (!isMaximized() && !isFullScreen()) {
    const QSize wanted(px(kClientWidthTwips), px(kClientHeightTwips));
    resize(factor == 1 ? wanted : wanted.boundedTo(available));
  }
}

double Form1::zoom() const { return places_.factor(); }

void Form1::adoptWindow(QWidget* window, Adoption adoption) const {
  if (adoption == Adoption::New) keepDisabledTextReadable(window);
  setWindowZoom(window, zoom());
  window->setFont(layoutFont(kDefaultPointSize, zoom()));
  for (SurfaceWidget* s : window->findChildren<SurfaceWidget*>()) s->sync();
}

void Form1::onOption1(int index) {
  runHandler([&] { lesson_.choose(ownData_->sheetForOption(index)); });
}

void Form1::onCommand1() { close(); }

void Form1::onCommand2() {
  runHandler([&] {
    // A table of more than six series first asks which six to take; cancelled, nothing is read.
    if (ownData_->prepareLoad()) lesson_.load(TitleCaption::Required);
  });
}

void Form1::onCommand3() {
  runHandler([&] { lesson_.table(); });
}

void Form1::onCommand4() {
  runHandler([&] { lesson_.plot(); });
}

void Form1::onCommand5() {
  if (!lesson_.canExplain()) return;
  const std::vector<int> named = [&] {
    std::vector<int> k;
    for (int i = 0; i < kSeriesCount; ++i)
      if (lesson_.dataSet().isNamed(i)) k.push_back(i);
    return k;
  }();
  runHandler([&] { openExplanation(named.empty() ? 0 : named.front(), std::nullopt); });
}

void Form1::onPicture2Click(float x, float y) {
  if (!lesson_.canExplain()) return;
  const std::optional<SummaryTableCell> cell = summaryTableCellAt(lesson_.picture2(), x, y);
  if (!cell || !lesson_.dataSet().isNamed(cell->series)) return;
  runHandler([&] { openExplanation(cell->series, cell->result); });
}

void Form1::openExplanation(int series, std::optional<Quantity> highlight) {
  if (!explanation_) {
    explanation_ = new ExplanationWindow(this);
    adoptWindow(explanation_);
  }
  explanation_->showLesson(lesson_);
  explanation_->openOn(series, highlight);
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == picture2Widget_ && event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton) {
      const QPointF inner = mouse->position() - QPointF(picture2Widget_->contentsRect().topLeft());
      const double twips = kTwipsPerPixel / zoom();
      onPicture2Click(static_cast<float>(inner.x() * twips), static_cast<float>(inner.y() * twips));
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void Form1::onCommand6() {
  runHandler([&] { hintOpener_->open(ownData_->bundledWorkbook()); });
}

void Form1::onViewOption() {
  PlotOptions o;
  if (horizontal_->isChecked()) o.orientation = PlotOrientation::Horizontal;
  if (values_->isChecked()) o.values = ValueLabels::Shown;
  if (mathOne_->isChecked()) o.mathOne = MathOne::On;
  runHandler([&] {
    savePlotOptions(o);
    lesson_.setPlotOptions(o);
  });
}

void Form1::onHistogram() {
  if (!lesson_.canPlot()) return;
  runHandler([&] {
    // One window at a time, on the data as they are now.
    if (histogramWindow_) histogramWindow_->close();
    histogramWindow_ = new HistogramWindow(lesson_.dataSet(), this);
    histogramWindow_->setAttribute(Qt::WA_DeleteOnClose);
    adoptWindow(histogramWindow_);
    histogramWindow_->show();
  });
}

void Form1::onPrint() {
  if (!lesson_.reached(LessonStage::Plotted)) return;
  if (handout_ && handout_->isVisible()) {
    handout_->raise();
    return;
  }
  // Made afresh on every opening: the pages show the lesson as it is now.
  if (handout_) handout_->deleteLater();
  auto maker = [this](const HandoutOptions& options) {
    std::optional<Handout> made;
    runHandler([&] {
      const QDate today = QDate::currentDate();
      made = makeHandout(lesson_, options, handoutDate(today.year(), today.month(), today.day()));
    });
    return made;
  };
  handout_ = new HandoutDialog(maker, this);
  adoptWindow(handout_);
  handout_->open();
}

void Form1::onPractice() {
  if (!practice_) {
    practice_ = new PracticeWindow(this);
    adoptWindow(practice_);
  }
  practice_->show();
  practice_->raise();
  practice_->activateWindow();
}

void Form1::showSpreadsheetStarting(bool starting) {
  hintStatus_->setVisible(starting);
  if (starting != busyCursor_) {
    if (starting) QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    else QGuiApplication::restoreOverrideCursor();
    busyCursor_ = starting;
  }
}

void Form1::showStage() {
  if (ownData_) ownData_->sync();
  showTitle();
  showReadingNotes();
  command3_->setEnabled(lesson_.canTable());
  command4_->setEnabled(lesson_.canPlot());
  command5_->setEnabled(lesson_.canExplain());
  // The explanation's data are gone once the stage falls below the table.
  if (explanation_ && !lesson_.canExplain()) explanation_->close();
  // A number of the table opens its explanation; the table says so while it can.
  picture2Widget_->setToolTip(lesson_.canExplain() ? QStringLiteral("数をクリックすると、その求め方が出ます。") : QString());
  histogram_->setEnabled(lesson_.canPlot());
  // The histogram's data are gone, too, once the stage falls below the table.
  if (histogramWindow_ && !lesson_.canPlot()) histogramWindow_->close();
  // The handout shows the table and the plot: it waits for ③.
  printButton_->setEnabled(lesson_.reached(LessonStage::Plotted));
  if (handout_ && !lesson_.reached(LessonStage::Plotted)) handout_->reject();
  picture2Widget_->sync();
  picture3Widget_->sync();
  // A screen reader is told what the surfaces show, from the record they are drawn from.
  picture2Widget_->setAccessibleDescription(
      picture2().Visible ? spoken([&] { return describeSummaryTable(dataSet()); }) : QString());
  picture3Widget_->setAccessibleDescription(
      picture3().Visible ? spoken([&] { return describeBoxPlot(dataSet(), lesson_.plotOptions().orientation); })
                         : QString());
  picture2Widget_->move(px(kPicture2.left), px(kPicture2.top));
  // The table with the 数学I rows is taller: the plot moves down by as much and the content
  // grows to hold it (the window scrolls).
  const int extra = std::max(0, static_cast<int>(std::lround(picture2().ScaleHeight())) - 3360);
  picture3Widget_->move(px(kPicture3.left), px(kPicture3.top + extra));
  content_->setFixedSize(px(kClientWidthTwips), px(kClientHeightTwips + extra));
}

void Form1::showTitle() {
  if (!lesson_.reached(LessonStage::Loaded)) {
    setColours(label1_, kGreen, Qt::black);
    label1_->clear();
    label1_->setToolTip(QString());
    label1_->setGeometry(px(kLabel1.left), px(kLabel1.top), px(kLabel1.width), px(kLabel1.height));
    return;
  }
  const QString text = QString::fromStdU16String(lesson_.title());
  setColours(label1_, kWhite, Qt::black);
  label1_->setText(text);
  // AutoSize: the label grows to its caption, its left and top edges staying where they are.
  QSize size = label1_->sizeHint();
  if (text.isEmpty()) size = QSize(px(kLabel1.width), QFontMetrics(label1_->font()).height());
  // A long title stops short of 終了: elided, the whole title in the tool tip.
  const int room = px(kCommand1.left - kLabel1.left - kTitleGap);
  label1_->setToolTip(QString());
  if (size.width() > room) {
    const int frame = size.width() - QFontMetrics(label1_->font()).horizontalAdvance(text);
    label1_->setText(QFontMetrics(label1_->font()).elidedText(text, Qt::ElideRight, room - frame));
    label1_->setToolTip(text);
    size.setWidth(room);
  }
  label1_->setGeometry(px(kLabel1.left), px(kLabel1.top), size.width(), size.height());
}

void Form1::showReadingNotes() {
  const ReadingNotes& notes = lesson_.readingNotes();
  const std::vector<std::string>& tableNotes = lesson_.tableNotes();
  if (notes.empty() && tableNotes.empty()) {
    readingNotice_->hide();
    return;
  }
  // One short line under the title; the notes, one a line, in the tool tip.
  QString line = QString::fromStdU16String(readingNotesLine(notes));
  QStringList all;
  for (std::size_t i = 0; i < notes.size() && i < kListedNotes; ++i)
    all << QString::fromStdU16String(readingNoteText(notes[i]));
  if (notes.size() > kListedNotes) all << QString::fromStdU16String(moreNotesText(notes.size() - kListedNotes));
  QString heading = QStringLiteral("数として読めないセルがあります（読んだ値）:\n");
  if (notes.empty()) {
    // A table's notes: what was skipped or left out, in its own sentences.
    for (const std::string& t : tableNotes) all << QString::fromStdString(t);
    line = all.join(u' ');
    heading.clear();
  }
  const int top = label1_->geometry().bottom() + 1;
  const int width = px(kPicture2.left + kPicture2.width - kLabel1.left);
  const QFontMetrics metrics(readingNotice_->font());
  readingNotice_->setText(metrics.elidedText(line, Qt::ElideRight, width - 2 * kNoticeMargin));
  readingNotice_->setToolTip(heading + all.join(u'\n'));
  readingNotice_->setGeometry(px(kLabel1.left), top, width, std::min(metrics.height() + 2, px(kPicture2.top) - top));
  readingNotice_->show();
}

void Form1::runHandler(const std::function<void()>& work) {
  const std::optional<Failure> failure = catchFailure([&] {
    work();
    // An open explanation follows the new results of ② and ③.
    if (explanation_ && explanation_->isVisible() && lesson_.canExplain()) explanation_->showLesson(lesson_);
    showStage();
  });
  if (!failure) return;
  // The lesson is back in a consistent stage; it is shown first, so that the report is read over
  // the window it speaks of.
  showStage();
  if (reporter_) reporter_(reportOf(*failure));
}

}  // namespace hk
