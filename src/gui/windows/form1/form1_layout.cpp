// Form1's controls: where each lies, its caption, colours and keys, the keyboard order, and the
// zoom that places them all again.
#include "gui/windows/form1/form1.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <utility>

#include "gui/paint/fonts.h"
#include "gui/windows/form1/form1_layout.h"
#include "gui/windows/keyboard_focus.h"
#include "gui/windows/own_data_panel.h"
#include "gui/windows/readable_palette.h"
#include "gui/windows/sample_sheet.h"
#include "gui/paint/surface_menu.h"
#include "gui/paint/surface_widget.h"
#include "gui/windows/zoom.h"

namespace hk {

namespace form1 {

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

}  // namespace form1

using namespace form1;

void Form1::buildControls() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("ソルベナ　　　by Orvane"));
  setFont(layoutFont(kDefaultPointSize));
  keepDisabledTextReadable(this);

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
  // In a window larger than the layout (a maximised one on a large screen) the layout lies in
  // the middle, green all round.
  scrollArea_->setAlignment(Qt::AlignCenter);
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

  command1_ = addButton("Command1", QStringLiteral("終了"), kCommand1);
  command2_ = addButton("Command2", QStringLiteral("① データの読み込み"), kCommand2);
  command3_ = addButton("Command3", QStringLiteral("② 四分位数等を表示"), kCommand3);
  command4_ = addButton("Command4", QStringLiteral("③ 箱ひげ図を表示"), kCommand4);
  command5_ = addButton("Command5", QStringLiteral("④ 求め方を見る"), kCommand5);
  command6_ = addButton("Command6", QStringLiteral("データ作成のヒント"), kCommand6);

  readingNotice_ = new QLabel(content_);
  readingNotice_->setObjectName(QStringLiteral("readingNotice"));
  readingNotice_->setTextFormat(Qt::PlainText);
  readingNotice_->setIndent(kNoticeMargin);
  setColours(readingNotice_, QColor(255, 255, 192), Qt::black);
  readingNotice_->hide();
  noticeDetailsButton_ = makeButton(content_, "noticeDetails", QStringLiteral("詳しく"));
  noticeDetailsButton_->setToolTip(QStringLiteral("お知らせをすべて、コピーできる一覧で表示します。"));
  noticeDetailsButton_->hide();
  connect(noticeDetailsButton_, &QPushButton::clicked, this, [this] { showNoticeDetails(); });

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

  buildViewOptions();

  picture2Widget_ = new SurfaceWidget(lesson_.picture2(), content_);
  picture2Widget_->setAccessibleName(QStringLiteral("四分位数の表"));
  picture3Widget_ = new SurfaceWidget(lesson_.picture3(), content_);
  picture3Widget_->setAccessibleName(QStringLiteral("箱ひげ図"));
  installSurfaceMenu(picture2Widget_, [this]() -> const Surface& { return lesson_.picture2(); });
  installSurfaceMenu(picture3Widget_, [this]() -> const Surface& { return lesson_.picture3(); });

  // Keyboard order; the labels and the surfaces take no focus.
  QWidget* order[] = {command2_, command1_, command3_, command4_, command5_, command6_,
                      option1_[0], option1_[1], option1_[2], option1_[3], option1_[4], option1_[5],
                      horizontal_, values_, mathOne_, roundAxis_, histogram_};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  OwnDataHost host;
  host.window = this;
  host.content = content_;
  host.places = &places_;
  host.runHandler = [this](const std::function<void()>& work) { runHandler(work); };
  std::copy(std::begin(option1_), std::end(option1_), host.options.begin());
  host.optionGroup = option1Group_;
  ownData_ = new OwnDataPanel(std::move(host), lesson_, lesson_.workbook());
  // Made after the own-data controls, so the keyboard reaches them after those, as they lie below.
  buildWindowButtons();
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

  connect(command1_, &QPushButton::clicked, this, [this] { onQuit(); });
  connect(command2_, &QPushButton::clicked, this, [this] { onLoad(); });
  connect(command3_, &QPushButton::clicked, this, [this] { onTable(); });
  connect(command4_, &QPushButton::clicked, this, [this] { onPlot(); });
  connect(command5_, &QPushButton::clicked, this, [this] { onExplain(); });
  connect(command6_, &QPushButton::clicked, this, [this] { onDataHint(); });
  picture2Widget_->installEventFilter(this);
  connect(option1Group_, &QButtonGroup::idClicked, this, [this](int id) { onSheetChosen(id); });

  resize(QSize(kClientWidth, kClientHeight).boundedTo(availableClient()));
}

QPushButton* Form1::addButton(const char* name, const QString& caption, const Place& p) {
  QPushButton* b = makeButton(content_, name, caption);
  places_.place(b, p);
  return b;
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

QSize Form1::availableClient() const {
  const QScreen* s = screen();
  if (!s) return layoutSize();
  // Before the window is first shown its frame is unknown; the fit is made again once it is.
  const QSize frame = frameGeometry().size() - geometry().size();
  return s->availableGeometry().size() - frame;
}

void Form1::applyZoom(ZoomChoice choice, ZoomSource source) {
  const QSize available = availableClient();
  zoomChoiceMade_ = choice;
  zoomChoice_->setCurrentIndex(zoomChoice_->findData(static_cast<int>(choice)));
  if (source == ZoomSource::Chosen) {
    saveZoomChoice(choice);
    // A zoom chosen here is the user's answer to the note on one that gave way.
    if (!zoomNote_.isEmpty()) {
      zoomNote_.clear();
      showReadingNotes();
    }
  }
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
  // The whole window is drawn afresh: nothing of the old zoom's pixels stays behind.
  content_->update();
  // The other windows follow: their text, their surfaces and their size.
  for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (w->isWindow()) adoptWindow(w, Adoption::Known);
  // A window shown at its own size takes the new size of the layout, as far as the screen has
  // room; beyond that its view scrolls.
  if (!isMaximized() && !isFullScreen()) resize(QSize(px(kClientWidthTwips), px(kClientHeightTwips)).boundedTo(available));
}

void Form1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // 画面に合わせる follows what is known of the screen: once the window is up, its frame is known
  // and the fit is made again without it.
  if (zoomChoiceMade_ != ZoomChoice::FitScreen || !property("zoom").isValid()) return;
  if (zoomFactor(ZoomChoice::FitScreen, availableClient(), layoutSize()) != zoom())
    applyZoom(ZoomChoice::FitScreen, ZoomSource::Start);
}

double Form1::zoom() const { return places_.factor(); }

}  // namespace hk
