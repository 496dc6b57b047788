/*
 * Shows one practice problem at a time, marks what the pupil enters, keeps a score, and prints or
 * saves a sheet of several problems. A change of number, level or kinds ends in showProblem, which
 * makes problem_ anew and fills one of three stacked pages. The fill step also records the page's
 * input widgets and mark labels in lists, in the order of the answers. check() then chooses by the
 * problem's kind, reads those lists by index against problem_ and passes the result to count(). So
 * problem_ must not change without a fill after it, and the order in which the widgets are
 * recorded must stay the order in which they are checked. Level and kinds are kept in an INI file
 * between runs.
 */
#include "gui/windows/practice_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSettings>
#include <QShortcut>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "cli/failure_catcher.h"
#include "gui/paint/fonts.h"
#include "gui/paint/practice_sheet.h"
#include "gui/paint/practice_sheet_kinds.h"
#include "gui/paint/surface_export.h"
#include "gui/paint/surface_painter.h"
#include "practice/practice_answer.h"
#include "practice/practice_feedback.h"
#include "practice/practice_plot.h"
#include "practice/practice_problem.h"
#include "stats/five_number.h"
#include "stats/frequency_table.h"
#include "gui/windows/zoom.h"
#include "views/twips.h"

namespace hk {

namespace {

// Problems on one printed sheet. The tool tips name this number, and sheetProblems uses it to stay
// within the last problem number.
constexpr int kSheetCount = 10;
constexpr double kValuesPointSize = 14.25;
const char* const kLevelKey = "practice/level";
const char* const kKindsKey = "practice/kinds";
// The order of the three radio buttons of a statement. A button's id is its index here:
// statementBox labels the buttons from this array and checkStatements turns the checked id back
// into a Truth with it, so both must go on using the same array.
const Truth kChoiceTruths[] = {Truth::True, Truth::False, Truth::Unknown};

// The view is copied into a string first, because Qt's conversion takes a std::u16string and not a
// view.
QString q(std::u16string_view s) { return QString::fromStdU16String(std::u16string(s)); }

// A QSettings can be neither copied nor moved, so it has to be built in the return statement
// itself; a named local returned from here would not compile. Each call opens the same user-scope
// INI file.
QSettings settings() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("hakohige"), QStringLiteral("hakohige"));
}

// A mark's colour on white of its own, whatever the desktop's ground: each of the three colours
// has at least 5.9 : 1 against white (the green 10 : 1, so that the thin ring of ○ still reads
// where its edge is smoothed), where on a dark ground they would all but vanish.
QString markStyle(const char* colour) {
  return QStringLiteral("color: %1; background-color: white; font-weight: bold; padding: 0 2px;").arg(QLatin1String(colour));
}

// Green for right, red for wrong, and amber for whatever other mark there is.
void showMark(QLabel* label, AnswerMark mark) {
  label->setText(q(markText(mark)));
  label->setStyleSheet(markStyle(mark == AnswerMark::Right ? "#004d00" : mark == AnswerMark::Wrong ? "#c00000" : "#8a5a00"));
}

// A negative `chosen` means that nothing was picked: the label then asks for a choice and `right`
// is ignored. The callers count such an answer as not right themselves.
void showChoiceMark(QLabel* label, int chosen, bool right) {
  if (chosen < 0) {
    label->setText(QStringLiteral("選んでください"));
    label->setStyleSheet(markStyle("#8a5a00"));
  } else {
    showMark(label, right ? AnswerMark::Right : AnswerMark::Wrong);
  }
}

// The kinds remembered, as "compute,read"; the level's own mix where nothing usable is written.
ProblemKinds rememberedKinds() {
  ProblemKinds kinds;
  // A list hand-written into the file without quotes reads as a list, one written here as a text.
  const QStringList keys = settings().value(QString::fromLatin1(kKindsKey)).toStringList().join(u',').split(u',');
  // A key that kindFromKey does not know is skipped, so one bad entry does not lose the others. A
  // missing setting gives a single empty key here.
  for (const QString& key : keys)
    if (const std::optional<ProblemKind> k = kindFromKey(key.toStdString())) kinds.add(*k);
  return kinds.empty() ? ProblemKinds::levelDefault() : kinds;
}

// The object name is what changeEvent looks for to renew the font. The font is set on the label
// itself, so the label does not follow the window's font size by inheritance.
QLabel* valuesLabel(const QString& text, QWidget* parent, double zoom) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QStringLiteral("kindValues"));
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  label->setFont(layoutFont(kValuesPointSize, zoom));
  return label;
}

// Plain text, so that a character such as < in a task or an explanation is shown and not read as
// markup.
QLabel* wrapped(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

// A figure drawn at the window's zoom: a new font from the main window comes with a new zoom,
// and so with a new size.
class ZoomedFigure : public QWidget {
public:
  using QWidget::QWidget;

protected:
  // The size hints depend on the zoom, and the layout keeps the old ones until it is told to ask
  // again.
  void changeEvent(QEvent* event) override {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) updateGeometry();
  }
};

// The histograms and box plots of a 対応 problem as the sheet draws them, at the window's zoom;
// narrowed as a whole, its height with its width, where the window is narrower than that.
class MatchFigureWidget : public ZoomedFigure {
public:
  // Keeps a reference to the problem, not a copy: it must stay alive as long as the widget may be
  // measured or painted. The window passes the one inside its own problem_.
  MatchFigureWidget(const MatchProblem& m, QWidget* parent) : ZoomedFigure(parent), match_(m) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // The layout asks heightForWidth only when the policy says so. Maximum lets the figure become
    // lower than its hint, but never stretches it.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
  }
  QSize sizeHint() const override {
    // Rounded up, so that a fraction of a pixel does not cut the figure's edge. At a zoom of 1.5
    // the width is 560 * 1.5 = 840.
    const double zoom = zoomOf(this);
    return {static_cast<int>(std::ceil(kWidth * zoom)), static_cast<int>(std::ceil(figureHeight() * zoom))};
  }
  // No minimum of its own, so that a narrow window can narrow the figure instead of being held
  // open by it.
  QSize minimumSizeHint() const override { return {0, 0}; }
  bool hasHeightForWidth() const override { return true; }
  // At a zoom of 1, a width of 280 gives a scale of 0.5 and so half the full height. paintEvent
  // takes its scale from the same function, so the drawing fills the height given here.
  int heightForWidth(int width) const override { return static_cast<int>(std::ceil(figureHeight() * scaleAt(width))); }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // White ground and black pen are fixed, so the figure looks the same under a dark desktop
    // palette.
    painter.fillRect(rect(), Qt::white);
    const double scale = scaleAt(width());
    painter.scale(scale, scale);
    painter.setPen(Qt::black);
    matchFigure(&painter, match_, 0, kWidth, fonts());
  }

private:
  static constexpr double kWidth = 560;
  // With no painter matchFigure is called for its height alone. The other arguments have to be
  // those of paintEvent, or the measured height would not fit what is drawn.
  double figureHeight() const { return matchFigure(nullptr, match_, 0, kWidth, fonts()); }
  // Never above the zoom, and smaller where the width is short: at a zoom of 2 and a width of 840
  // it is min(2, 840 / 560) = 1.5.
  double scaleAt(int width) const { return std::min(zoomOf(this), width / kWidth); }
  static SheetFonts fonts() {
    QFont body = layoutFont(9.75);  // 13 pixels, as on the sheet
    // The size is fixed in pixels of the unscaled figure. The painter's scale enlarges the text
    // along with the lines; a font already zoomed here would be enlarged twice.
    body.setPixelSize(13);
    QFont bold = body;
    bold.setBold(true);
    return {body, bold};
  }
  const MatchProblem& match_;
};

// How a plot gives way where the window has too little room: above a scrolling page it may
// shrink to a third of its height (so that a large zoom on a low screen still leaves a window that fits
// the screen); inside one it keeps its size and the page scrolls.
enum class PlotRoom { MayShrink, Whole };

// The reading problem's box plots from their twips at the window's zoom, as the main window's
// surfaces, cut after the last series; narrowed to the widget's width or height only where it is
// smaller.
class PracticePlotWidget : public ZoomedFigure {
public:
  PracticePlotWidget(QWidget* parent, PlotRoom room) : ZoomedFigure(parent), room_(room) {
    // Fixed holds the height at the hint, so the page around it has to scroll. Maximum takes the
    // hint as the upper bound and lets the layout go down to minimumSizeHint.
    setSizePolicy(QSizePolicy::Expanding, room == PlotRoom::Whole ? QSizePolicy::Fixed : QSizePolicy::Maximum);
  }
  void setPlot(PracticePlot plot) {
    plot_ = std::move(plot);
    // Another plot can have another width and height, so the layout has to ask for the hints
    // again; the repaint alone would keep the old size.
    updateGeometry();
    update();
  }
  QSize sizeHint() const override {
    const double zoom = zoomOf(this);
    return {static_cast<int>(std::ceil(pixelsFromTwips(plot_.usedWidth) * zoom)),
            static_cast<int>(std::ceil(pixelsFromTwips(plot_.surface.ScaleHeight()) * zoom))};
  }
  QSize minimumSizeHint() const override {
    // A plot with a hint of 300 pixels may shrink to 100 under MayShrink and stays at 300 under
    // Whole. The width has no minimum in either case, as paintEvent scales the plot to fit.
    return {0, room_ == PlotRoom::Whole ? sizeHint().height() : sizeHint().height() / 3};
  }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const double w = pixelsFromTwips(plot_.usedWidth), h = pixelsFromTwips(plot_.surface.ScaleHeight());
    // Has to come before the divisions below: a plot without a width or a height has nothing to
    // draw and no scale.
    if (w <= 0 || h <= 0) return;
    // The tightest of zoom, width and height decides, so that the proportions are kept. At a zoom
    // of 1, a plot of 600 x 300 in a widget of 300 x 300 is drawn at min(1, 0.5, 1) = 0.5.
    const double scale = std::min({zoomOf(this), width() / w, height() / h});
    // Centres the plot across the widget and leaves it at the top. The shift is in widget pixels,
    // so it has to come before the scale.
    painter.translate((width() - w * scale) / 2, 0);
    painter.scale(scale, scale);
    // Set after the scale, so the rectangle is in the plot's own pixels; it cuts off what the
    // surface holds beyond the used width.
    painter.setClipRect(QRectF(0, 0, w, h));
    // A fixed black-on-white palette in place of the widget's own, to go with the white ground
    // filled above.
    const QPalette light(Qt::black, Qt::white);
    paintSurface(painter, plot_.surface, surfaceColours(plot_.surface, light));
  }

private:
  PlotRoom room_;
  PracticePlot plot_;
};

// The order matters: the controls must exist before the boxes can be ticked, and kinds_ must be
// set before showProblem draws a problem from it.
PracticeWindow::PracticeWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("PracticeWindow"));
  setWindowTitle(QStringLiteral("練習"));
  buildControls();
  kinds_ = rememberedKinds();
  for (int k = 0; k < kProblemKindCount; ++k) {
    // Without the block, each tick would run chooseKinds while the later boxes are still unset,
    // and that would save a half-finished choice over the remembered one.
    const QSignalBlocker block(kindBoxes_[static_cast<std::size_t>(k)]);
    kindBoxes_[static_cast<std::size_t>(k)]->setChecked(kinds_.has(static_cast<ProblemKind>(k)));
  }
  // When the boxes give the same set as kinds_, the call stops after setting which boxes are
  // enabled and writes nothing to the settings.
  chooseKinds(ProblemKind::Compute, kinds_.has(ProblemKind::Compute));  // sets which box may not be unchecked
  // The level is stored by its name. A missing or unknown name gives no level, and the window
  // starts with Easy.
  const std::optional<PracticeLevel> remembered =
      levelFromName(settings().value(QString::fromLatin1(kLevelKey)).toString().toStdU16String());
  showProblem(kFirstProblemNumber, remembered.value_or(PracticeLevel::Easy));
  // Tall enough at 100 % for a comparison's plot, table, choices and marks with little scrolling;
  // the main window bounds it to the screen beside its step buttons.
  resize(820, 1000);
}

void PracticeWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // A font change can arrive before buildControls has made these widgets, hence the null checks.
  if (event->type() != QEvent::FontChange || !values_ || !plot_) return;
  keepStatementsInView();
  // This label has a font of its own, which the window's new font does not replace, so it is set
  // again at the new zoom. The values of the other kinds get the same font below when such a page
  // exists.
  values_->setFont(layoutFont(kValuesPointSize, zoomOf(this)));
  if (auto* kindValues = findChild<QLabel*>(QStringLiteral("kindValues"))) kindValues->setFont(values_->font());
}

// Where the window is low for its zoom, the plot gives way before the statements do: about two
// of them stay in view below it, as far as the screen has room.
void PracticeWindow::keepStatementsInView() { statementsScroll_->setMinimumHeight(fontMetrics().height() * 7); }

// Builds the fixed frame and the three pages of the stack. The pages must be added in the order
// compute, reading, other kinds, because the fill methods turn to them by the indices 0, 1 and 2.
void PracticeWindow::buildControls() {
  auto* layout = new QVBoxLayout(this);

  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(QStringLiteral("レベル"), this));
  level_ = new QComboBox(this);
  level_->setObjectName(QStringLiteral("level"));
  // The entries follow kPracticeLevels. showProblem selects an entry by the level's enum value and
  // the change handler indexes this array, so enum and array must keep the same order.
  for (PracticeLevel l : kPracticeLevels) level_->addItem(q(levelName(l)));
  top->addWidget(level_);
  top->addSpacing(16);
  top->addWidget(new QLabel(QStringLiteral("問題番号"), this));
  number_ = new QSpinBox(this);
  number_->setObjectName(QStringLiteral("number"));
  number_->setRange(kFirstProblemNumber, kLastProblemNumber);
  number_->setKeyboardTracking(false);  // a number is taken once typed, not digit by digit
  number_->setMinimumWidth(90);
  top->addWidget(number_);
  auto* nextButton = new QPushButton(QStringLiteral("次の問題"), this);
  nextButton->setObjectName(QStringLiteral("next"));
  top->addWidget(nextButton);
  top->addStretch();
  score_ = new QLabel(this);
  score_->setObjectName(QStringLiteral("score"));
  top->addWidget(score_);
  layout->addLayout(top);

  // The kinds the problems are drawn from; the last one checked cannot be unchecked.
  auto* kindsRow = new QHBoxLayout;
  kindsRow->addWidget(new QLabel(QStringLiteral("種類"), this));
  for (int k = 0; k < kProblemKindCount; ++k) {
    const ProblemKind kind = static_cast<ProblemKind>(k);
    auto* box = new QCheckBox(q(kindName(kind)), this);
    box->setObjectName(QStringLiteral("kind_") + QLatin1String(kindKey(kind)));
    kindBoxes_[static_cast<std::size_t>(k)] = box;
    kindsRow->addWidget(box);
    // `kind` is captured by value, as the loop variable is gone by the time the box is toggled.
    connect(box, &QCheckBox::toggled, this, [this, kind](bool on) { chooseKinds(kind, on); });
  }
  kindsRow->addStretch();
  layout->addLayout(kindsRow);

  question_ = new QLabel(this);
  question_->setObjectName(QStringLiteral("question"));
  question_->setWordWrap(true);
  // The question is set with a line break in it, and plain text keeps that break.
  question_->setTextFormat(Qt::PlainText);
  layout->addWidget(question_);

  pages_ = new QStackedWidget(this);
  // Compute: the values, six fields with their marks, the steps for wrong answers.
  auto* compute = new QWidget;
  auto* computeLayout = new QVBoxLayout(compute);
  values_ = new QLabel(compute);
  values_->setObjectName(QStringLiteral("values"));
  values_->setWordWrap(true);
  values_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  values_->setFont(layoutFont(kValuesPointSize));
  computeLayout->addWidget(values_);
  auto* grid = new QGridLayout;
  for (int i = 0; i < kAnswerFieldCount; ++i) {
    // One index stands for the enum value, the grid row, the input, its mark and the position in
    // the typed answers; checkCompute relies on that.
    const AnswerField f = static_cast<AnswerField>(i);
    auto* label = new QLabel(q(answerFieldName(f)), compute);
    answers_[i] = new QLineEdit(compute);
    answers_[i]->setObjectName(QStringLiteral("answer_") + QLatin1String(answerFieldKey(f)));
    answers_[i]->setMaximumWidth(140);
    label->setBuddy(answers_[i]);
    marks_[i] = new QLabel(compute);
    marks_[i]->setObjectName(QStringLiteral("mark_") + QLatin1String(answerFieldKey(f)));
    grid->addWidget(label, i, 0);
    grid->addWidget(answers_[i], i, 1);
    grid->addWidget(marks_[i], i, 2, Qt::AlignLeft);  // a mark on white only as wide as it
    // Return in one field checks the whole problem, just as the button does.
    connect(answers_[i], &QLineEdit::returnPressed, this, [this] { check(); });
  }
  // The column of the marks takes the spare width, so labels and inputs stay close together at the
  // left.
  grid->setColumnStretch(2, 1);
  computeLayout->addLayout(grid);
  // The room below the fields is the explanation's: a framed area that scrolls when the steps for
  // many wrong answers are long, saying what will appear there until the first check.
  auto* feedbackArea = new QScrollArea(compute);
  feedbackArea->setObjectName(QStringLiteral("feedbackArea"));
  feedbackArea->setWidgetResizable(true);
  feedbackArea->setFrameShape(QFrame::StyledPanel);
  auto* feedbackPage = new QWidget;
  auto* feedbackLayout = new QVBoxLayout(feedbackPage);
  feedbackHint_ = new QLabel(QStringLiteral("答えを書いて「答え合わせ」を押すと、ここに求め方が出ます。"), feedbackPage);
  feedbackHint_->setObjectName(QStringLiteral("feedbackHint"));
  feedbackHint_->setWordWrap(true);
  feedbackHint_->setForegroundRole(QPalette::PlaceholderText);
  feedbackLayout->addWidget(feedbackHint_);
  feedback_ = new QLabel(feedbackPage);
  feedback_->setObjectName(QStringLiteral("feedback"));
  feedback_->setWordWrap(true);
  feedback_->setTextFormat(Qt::PlainText);
  feedback_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  feedback_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  feedbackLayout->addWidget(feedback_);
  feedbackLayout->addStretch();
  feedbackArea->setWidget(feedbackPage);
  // The stretch gives this area the height that the values and the fields leave over.
  computeLayout->addWidget(feedbackArea, 1);
  pages_->addWidget(compute);

  // Reading: the plot, then the statements with their choices, marks and reasons.
  auto* reading = new QWidget;
  auto* readingLayout = new QVBoxLayout(reading);
  // This plot stands above the scrolling statements and not among them, so it is the part that
  // gives way in a low window.
  plot_ = new PracticePlotWidget(reading, PlotRoom::MayShrink);
  readingLayout->addWidget(plot_);
  statementsScroll_ = new QScrollArea(reading);
  statementsScroll_->setWidgetResizable(true);
  statementsScroll_->setFrameShape(QFrame::NoFrame);
  statements_ = new QWidget;
  statementsLayout_ = new QVBoxLayout(statements_);
  statementsScroll_->setWidget(statements_);
  keepStatementsInView();
  readingLayout->addWidget(statementsScroll_, 1);
  pages_->addWidget(reading);

  // The other kinds: one scrolling page, its content made anew for each problem.
  auto* kindScroll = new QScrollArea;
  kindScroll->setObjectName(QStringLiteral("kindPage"));
  kindScroll->setWidgetResizable(true);
  kindScroll->setFrameShape(QFrame::NoFrame);
  // Page 2. It stays an empty scroll area until fillKind puts a page in it; clearKindPage and
  // fillKind fetch it again by index and cast it to QScrollArea, so nothing else may take its
  // place.
  pages_->addWidget(kindScroll);
  layout->addWidget(pages_, 1);

  auto* bottom = new QHBoxLayout;
  auto* checkButton = new QPushButton(QStringLiteral("答え合わせ"), this);
  checkButton->setObjectName(QStringLiteral("check"));
  bottom->addWidget(checkButton);
  bottom->addStretch();
  auto* print = new QPushButton(QStringLiteral("問題用紙を印刷..."), this);
  print->setObjectName(QStringLiteral("print"));
  print->setToolTip(QStringLiteral("この問題から %1 問と解答のページを印刷します").arg(kSheetCount));
  bottom->addWidget(print);
  auto* sheet = new QPushButton(QStringLiteral("PDF に保存..."), this);
  sheet->setObjectName(QStringLiteral("sheet"));
  sheet->setToolTip(QStringLiteral("この問題から %1 問と解答のページを PDF に保存します").arg(kSheetCount));
  bottom->addWidget(sheet);
  auto* closeButton = new QPushButton(QStringLiteral("閉じる"), this);
  bottom->addWidget(closeButton);
  layout->addLayout(bottom);

  connect(checkButton, &QPushButton::clicked, this, [this] { check(); });
  connect(nextButton, &QPushButton::clicked, this, [this] { next(); });
  connect(sheet, &QPushButton::clicked, this, [this] { askForSheet(); });
  connect(print, &QPushButton::clicked, this, [this] { askToPrint(); });
  connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
  // Connected after the range and the level entries were set, so that filling the controls cannot
  // start a problem. The comparison ignores a number that is already shown, which would otherwise
  // wipe the answers typed so far.
  connect(number_, &QSpinBox::valueChanged, this, [this](int n) {
    if (n != problem_.number) showProblem(n, problem_.level);
  });
  connect(level_, &QComboBox::currentIndexChanged, this, [this](int i) {
    // Qt reports -1 when a combo box has no current entry; the clamp keeps the index within the
    // three levels.
    const PracticeLevel l = kPracticeLevels[std::clamp(i, 0, 2)];
    if (l == problem_.level) return;
    // Saved only here, on a change made in the box: showProblem blocks the signal when it sets the
    // entry itself.
    settings().setValue(QString::fromLatin1(kLevelKey), q(levelName(l)));
    showProblem(problem_.number, l);
  });
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
  // No problem is shown yet, so this only writes the score line with zeros.
  count(false);
}

// The single way to a new problem. Number, level and kinds together decide what is made, so a
// number can stand for another problem once the kinds change. Calling it for the problem already
// shown clears its answers.
void PracticeWindow::showProblem(int number, PracticeLevel level) {
  problem_ = makeProblem(std::clamp(number, kFirstProblemNumber, kLastProblemNumber), level, kinds_);
  // Without the blocks, setting the two controls would run their handlers in the middle of this
  // update.
  const QSignalBlocker numberBlock(number_), levelBlock(level_);
  number_->setValue(problem_.number);
  level_->setCurrentIndex(static_cast<int>(level));
  question_->setText(QStringLiteral("問題番号 %1（%2）\n").arg(problem_.number).arg(q(levelName(level))) +
                     q(problemQuestion(problem_)));
  if (problem_.kind == ProblemKind::Compute) fillCompute();
  else if (problem_.kind == ProblemKind::Read) fillReading();
  else fillKind();
}

// Reads the whole set from the boxes rather than from `changed`, which serves only to put a box
// back. With Compute and Read ticked, unticking Read leaves a list of one, and the Compute box is
// then disabled.
void PracticeWindow::chooseKinds(ProblemKind changed, bool on) {
  ProblemKinds next;
  for (int k = 0; k < kProblemKindCount; ++k)
    if (kindBoxes_[static_cast<std::size_t>(k)]->isChecked()) next.add(static_cast<ProblemKind>(k));
  if (next.empty()) {  // never none: the box stays checked
    // Blocked so that putting the tick back does not call this method again.
    const QSignalBlocker block(kindBox(changed));
    kindBox(changed)->setChecked(!on);
    return;
  }
  const std::vector<ProblemKind> list = next.list();
  for (int k = 0; k < kProblemKindCount; ++k) {
    QCheckBox* box = kindBoxes_[static_cast<std::size_t>(k)];
    const bool last = list.size() == 1 && list[0] == static_cast<ProblemKind>(k);
    // Set for each box on each call, so a box that was locked as the last one opens again when a
    // second kind is ticked.
    box->setEnabled(!last);
    box->setToolTip(last ? QStringLiteral("種類は少なくとも一つ選びます") : QString());
  }
  // An unchanged set neither rewrites the setting nor makes the problem anew, which would clear
  // the typed answers.
  if (next == kinds_) return;
  kinds_ = next;
  QStringList keys;
  for (ProblemKind k : list) keys << QLatin1String(kindKey(k));
  // Joined by commas, the form that rememberedKinds splits again.
  settings().setValue(QString::fromLatin1(kKindsKey), keys.join(u','));
  // Number 0 means that no problem has been shown yet. Otherwise number and level stay, and the
  // problem is made anew from the new kinds.
  if (problem_.number != 0) showProblem(problem_.number, problem_.level);
}

void PracticeWindow::fillCompute() {
  values_->setText(q(problemValuesText(problem_.compute, u",  ")));
  for (int i = 0; i < kAnswerFieldCount; ++i) {
    answers_[i]->clear();
    marks_[i]->clear();
  }
  // The last problem's explanation goes and the hint returns in its place, until checkCompute
  // swaps them again.
  feedback_->clear();
  feedbackHint_->show();
  pages_->setCurrentIndex(0);
  // The page is raised first, so that the field that gets the focus is one the user can see.
  answers_[0]->setFocus();
}

void PracticeWindow::fillReading() {
  plot_->setPlot(readingPlot(problem_.reading));
  // takeAt hands over the layout item but leaves the widget alive, so both are deleted. The
  // stretch at the end has no widget, and deleting the null pointer does nothing.
  while (QLayoutItem* item = statementsLayout_->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  // These lists still point to the widgets of an earlier problem, so they are emptied before
  // statementBox adds the new ones; checkStatements would otherwise read the old entries first.
  choices_.clear();
  statementMarks_.clear();
  reasons_.clear();
  const std::vector<Statement>& statements = problem_.reading.statements;
  for (std::size_t i = 0; i < statements.size(); ++i)
    statementsLayout_->addWidget(statementBox(statements_, static_cast<int>(i), statements[i], false));
  statementsLayout_->addStretch();
  pages_->setCurrentIndex(1);
}

// A statement with its three choices (the comparison's say 読み取れない), its mark and its
// reason, hidden until checked.
QWidget* PracticeWindow::statementBox(QWidget* parent, int index, const Statement& s, bool compare) {
  auto* box = new QWidget(parent);
  auto* boxLayout = new QGridLayout(box);
  boxLayout->setContentsMargins(0, 4, 0, 4);
  // The comparison's parts are (1) and (2), so its statements are numbered 1., 2., ….
  auto* text = new QLabel((compare ? QStringLiteral("%1. ") : QStringLiteral("(%1) ")).arg(index + 1) + q(s.text), box);
  text->setWordWrap(true);
  boxLayout->addWidget(text, 0, 0, 1, 4);
  // The group belongs to the box, so deleting the box removes it together with its buttons.
  auto* group = new QButtonGroup(box);
  for (int c = 0; c < 3; ++c) {
    auto* radio = new QRadioButton(q(compare ? claimChoice(kChoiceTruths[c]) : truthChoice(kChoiceTruths[c])), box);
    // The id is the index into kChoiceTruths. It is given explicitly because checkStatements uses
    // checkedId() as that index.
    group->addButton(radio, c);
    boxLayout->addWidget(radio, 1, c);
  }
  auto* mark = new QLabel(box);
  boxLayout->addWidget(mark, 1, 3, Qt::AlignLeft);
  boxLayout->setColumnStretch(3, 1);
  auto* reason = new QLabel(box);
  reason->setWordWrap(true);
  reason->setIndent(20);
  reason->hide();
  boxLayout->addWidget(reason, 2, 0, 1, 4);
  // The three lists grow together, so one index finds a statement's choice, mark and reason. The
  // callers must therefore create the boxes in the order of the statements.
  choices_.push_back(group);
  statementMarks_.push_back(mark);
  reasons_.push_back(reason);
  return box;
}

void PracticeWindow::clearKindPage() {
  auto* scroll = static_cast<QScrollArea*>(pages_->widget(2));
  // takeWidget gives up the scroll area's ownership, so the old page is deleted here with all its
  // children. The first time there is none, and deleting null does nothing.
  delete scroll->takeWidget();
  kindPage_ = new QWidget;
  kindLayout_ = new QVBoxLayout(kindPage_);
  // The window's own margin lies above the page already.
  const QMargins m = kindLayout_->contentsMargins();
  kindLayout_->setContentsMargins(m.left(), 0, m.right(), m.bottom());
  // The lists and pointers from here on may refer to widgets just deleted. The statement lists are
  // shared with the reading page, so they must be emptied even when the last problem was a reading
  // one.
  fields_.clear();
  boxChoices_.clear();
  fieldMarks_.clear();
  featureBoxes_.clear();
  choices_.clear();
  statementMarks_.clear();
  reasons_.clear();
  betterChoice_ = nullptr;
  betterMark_ = featuresMark_ = nullptr;
}

// Builds the page for the outlier, frequency, match and compare kinds off screen, and hands it to
// the scroll area at the end. Each input is recorded as it is made, so the order of creation is
// the order in which the answers are checked.
void PracticeWindow::fillKind() {
  clearKindPage();
  QWidget* page = kindPage_;
  // Asked of the window and not of the page, which has no parent until the end of this method.
  const double zoom = zoomOf(this);
  // A field for a number with its label and mark, in a row of a grid.
  auto field = [&](QGridLayout* grid, int row, int column, const QString& label, const QString& name) {
    auto* edit = new QLineEdit(page);
    edit->setObjectName(name);
    edit->setMaximumWidth(160);
    // With a label, the label takes the given column and the input the next one. Without a label
    // the input sits in the given column itself, as the cells of the frequency table need.
    // `column` is the lambda's own copy.
    if (!label.isEmpty()) {
      auto* l = new QLabel(label, page);
      l->setBuddy(edit);
      grid->addWidget(l, row, column++);
    }
    auto* mark = new QLabel(page);
    auto* cell = new QHBoxLayout;
    cell->addWidget(edit);
    cell->addWidget(mark);
    cell->addStretch();
    grid->addLayout(cell, row, column);
    connect(edit, &QLineEdit::returnPressed, this, [this] { check(); });
    // Input and mark are added as a pair, so checkFields can give mark i to field i.
    fields_.push_back(edit);
    fieldMarks_.push_back(mark);
  };
  switch (problem_.kind) {
    case ProblemKind::Outlier: {
      const OutlierProblem& o = problem_.outlier;
      kindLayout_->addWidget(valuesLabel(q(problemValuesText(o.values, o.decimals, u",  ")), page, zoom));
      auto* grid = new QGridLayout;
      for (int f = 0; f < kOutlierFieldCount; ++f)
        field(grid, f, 0, q(outlierFieldName(static_cast<OutlierField>(f))), QStringLiteral("outlier_%1").arg(f));
      grid->setColumnStretch(1, 1);
      kindLayout_->addLayout(grid);
      // The last outlier field takes a list of values, so it gets more width than the single
      // numbers above it.
      fields_.back()->setMaximumWidth(320);
      fields_.back()->setPlaceholderText(QStringLiteral("「、」で区切って。ないときは「なし」"));
      break;
    }
    case ProblemKind::Frequency: {
      const FrequencyProblem& fr = problem_.frequency;
      kindLayout_->addWidget(valuesLabel(q(problemValuesText(fr.values, fr.decimals, u",  ")), page, zoom));
      auto* grid = new QGridLayout;
      const QString heads[] = {QStringLiteral("階級（%1）").arg(q(fr.unit)), QStringLiteral("度数"), QStringLiteral("相対度数"),
                               QStringLiteral("累積度数")};
      // The headings are set in HTML for the bold type, so their text, which includes the
      // problem's unit, has to be escaped.
      for (int c = 0; c < 4; ++c) grid->addWidget(new QLabel(QStringLiteral("<b>%1</b>").arg(heads[c].toHtmlEscaped()), page), 0, c);
      const char* const members[] = {"count", "relative", "cumulative"};
      for (std::size_t r = 0; r < fr.table.rows.size(); ++r) {
        const FrequencyRow& row = fr.table.rows[r];
        // Grid row 0 holds the headings, so table row r lies in grid row r + 1.
        const int at = static_cast<int>(r) + 1;
        grid->addWidget(new QLabel(q(classRange(row)), page), at, 0);
        for (int m = 0; m < 3; ++m) {
          // A cell is an input when the problem lists its row and member as blank, and fixed text
          // otherwise. A blank "relative" in row 2 becomes the field "blank_2_relative" in grid
          // row 3, column 2. The fields are recorded row by row and from left to right.
          const FrequencyBlank* blank = nullptr;
          for (const FrequencyBlank& b : fr.blanks)
            if (b.row == static_cast<int>(r) && std::string_view(b.member) == members[m]) blank = &b;
          if (blank) {
            field(grid, at, m + 1, QString(), QStringLiteral("blank_%1_%2").arg(r).arg(QLatin1String(members[m])));
            fields_.back()->setMaximumWidth(90);
          } else {
            const QString shown = m == 0 ? QString::number(row.count) : m == 1 ? q(shareText(row.relative)) : QString::number(row.cumulative);
            grid->addWidget(new QLabel(shown, page), at, m + 1);
          }
        }
      }
      grid->setColumnStretch(4, 1);
      kindLayout_->addLayout(grid);
      break;
    }
    case ProblemKind::Match: {
      const MatchProblem& m = problem_.match;
      auto* figure = new MatchFigureWidget(m, page);
      figure->setObjectName(QStringLiteral("matchFigure"));
      kindLayout_->addWidget(figure);
      auto* row = new QHBoxLayout;
      for (const MatchDataset& d : m.datasets) {
        auto* label = new QLabel(q(d.name), page);
        auto* choice = new QComboBox(page);
        choice->setObjectName(QStringLiteral("box_") + q(d.name));
        // The first entry stands for no choice yet, so the box plot at position 0 has index 1;
        // checkMatch subtracts that one again.
        choice->addItem(QStringLiteral("選ぶ"));
        // Circled digits by code point: position 0 gives ① and position 2 gives ③. The unbroken
        // run ends at ⑳, so this holds for up to twenty box plots.
        for (std::size_t pos = 0; pos < m.boxOrder.size(); ++pos) choice->addItem(QString(QChar(0x2460 + static_cast<int>(pos))));
        label->setBuddy(choice);
        auto* mark = new QLabel(page);
        row->addWidget(label);
        row->addWidget(choice);
        row->addWidget(mark);
        row->addSpacing(16);
        // Choice and mark are recorded in the order of the data sets, which is how checkMatch
        // pairs them with the answers.
        boxChoices_.push_back(choice);
        fieldMarks_.push_back(mark);
      }
      row->addStretch();
      kindLayout_->addLayout(row);
      break;
    }
    case ProblemKind::Compare: {
      const CompareProblem& c = problem_.compare;
      auto* plot = new PracticePlotWidget(page, PlotRoom::Whole);
      plot->setPlot(readingPlot(c.data));
      kindLayout_->addWidget(plot);
      // The five numbers of each group.
      auto* numbers = new QGridLayout;
      // Column 0 is left to the group names and row 0 to the headings, so number `col` of group g
      // lies in row g + 1, column col + 1.
      for (int col = 0; col < 5; ++col)
        numbers->addWidget(new QLabel(q(compareHeading(static_cast<FiveNumber>(col))), page), 0, col + 1, Qt::AlignRight);
      for (std::size_t g = 0; g < c.data.series.size(); ++g) {
        const ReadingSeries& s = c.data.series[g];
        numbers->addWidget(new QLabel(q(s.name), page), static_cast<int>(g) + 1, 0);
        for (int col = 0; col < 5; ++col)
          numbers->addWidget(new QLabel(q(problemValueText(s.five[static_cast<std::size_t>(col)].toDouble(), c.data.decimals)), page),
                             static_cast<int>(g) + 1, col + 1, Qt::AlignRight);
      }
      // The five numbers fill columns 1 to 5. The empty column 6 takes the spare width and keeps
      // the table together.
      numbers->setColumnStretch(6, 1);
      numbers->setHorizontalSpacing(18);
      kindLayout_->addLayout(numbers);
      // (1): the group, then the features that show it.
      kindLayout_->addWidget(wrapped(q(kCompareGroupTask), page));
      auto* groups = new QHBoxLayout;
      betterChoice_ = new QButtonGroup(page);
      for (std::size_t g = 0; g < c.data.series.size(); ++g) {
        auto* radio = new QRadioButton(q(c.data.series[g].name), page);
        // The id is the group's index in the series, which checkCompare holds against c.better.
        betterChoice_->addButton(radio, static_cast<int>(g));
        groups->addWidget(radio);
      }
      betterMark_ = new QLabel(page);
      groups->addWidget(betterMark_);
      groups->addStretch();
      kindLayout_->addLayout(groups);
      auto* features = new QGridLayout;
      for (std::size_t f = 0; f < c.features.size(); ++f) {
        auto* box = new QCheckBox(q(c.features[f].text), page);
        // Two features to a row: feature 3 lies in row 1, column 1.
        features->addWidget(box, static_cast<int>(f) / 2, static_cast<int>(f) % 2);
        featureBoxes_.push_back(box);
      }
      featuresMark_ = new QLabel(page);
      // The mark in the first free cell after the features: beside the last one where it stands alone.
      const int n = static_cast<int>(c.features.size());
      // Three features put the mark in row 1, column 1, beside the last one; four put it in row 2,
      // column 0, below them.
      features->addWidget(featuresMark_, n / 2, n % 2, Qt::AlignLeft);
      kindLayout_->addLayout(features);
      // (2): the statements.
      kindLayout_->addWidget(wrapped(q(kCompareClaimTask), page));
      // The claims before conclusions() are not shown here. With two of them, claim 2 is the first
      // one on the page and is numbered 1. checkCompare must start at the same claim, or the
      // choices would be held against the wrong statements.
      for (std::size_t i = static_cast<std::size_t>(c.conclusions()); i < c.claims.size(); ++i)
        kindLayout_->addWidget(statementBox(page, static_cast<int>(i) - c.conclusions(), c.claims[i], true));
      break;
    }
    // showProblem sends these two kinds to pages of their own, so there is nothing to build for
    // them.
    case ProblemKind::Compute:
    case ProblemKind::Read: break;
  }
  kindFeedback_ = wrapped(QString(), page);
  kindFeedback_->setObjectName(QStringLiteral("kindFeedback"));
  kindFeedback_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Stays hidden, and so takes no room, until a check has something to say.
  kindFeedback_->hide();
  kindLayout_->addWidget(kindFeedback_);
  kindLayout_->addStretch();
  // Given over only once the page is complete. The scroll area owns it from here on, until
  // clearKindPage takes it back.
  static_cast<QScrollArea*>(pages_->widget(2))->setWidget(kindPage_);
  pages_->setCurrentIndex(2);
}

// allRight starts as true and the checks only ever lower it. A problem may be checked again and
// again; count() decides which result matters for the score.
void PracticeWindow::check() {
  bool allRight = true;
  switch (problem_.kind) {
    case ProblemKind::Compute: checkCompute(allRight); break;
    case ProblemKind::Read: checkReading(allRight); break;
    case ProblemKind::Outlier:
    case ProblemKind::Frequency: checkFields(allRight); break;
    case ProblemKind::Match: checkMatch(allRight); break;
    case ProblemKind::Compare: checkCompare(allRight); break;
  }
  count(allRight);
}

void PracticeWindow::checkCompute(bool& allRight) {
  std::vector<std::u16string> typed;
  for (int i = 0; i < kAnswerFieldCount; ++i) typed.push_back(answers_[i]->text().toStdU16String());
  const TypedMarks typedMarks = markTypedAnswers(problem_, typed);
  // There has to be a mark for each of the fields, as the marks are read by field index without
  // looking at their number.
  for (int i = 0; i < kAnswerFieldCount; ++i) showMark(marks_[i], typedMarks.marks[static_cast<std::size_t>(i)]);
  allRight = allRight && typedMarks.allRight;
  feedbackHint_->hide();
  feedback_->setText(q(typedMarks.feedback));
}

// The reading page shows its statements from the first one on, with the true / false wording.
void PracticeWindow::checkReading(bool& allRight) { checkStatements(problem_.reading.statements, 0, false, allRight); }

// Statements first.. of the list, against the choices made for them in order.
void PracticeWindow::checkStatements(const std::vector<Statement>& statements, std::size_t first, bool compare,
                                     bool& allRight) {
  // i runs through the statements and j through the choices: with `first` at 2, statement 2 is
  // held against the first group of buttons. The loop ends with the shorter of the two.
  for (std::size_t i = first, j = 0; i < statements.size() && j < choices_.size(); ++i, ++j) {
    // checkedId() is -1 when no button is chosen. The test for >= 0 comes first, so that -1 is
    // never used as an index, and an unanswered statement counts as not right.
    const int chosen = choices_[j]->checkedId();
    const bool right = chosen >= 0 && kChoiceTruths[chosen] == statements[i].truth;
    if (!right) allRight = false;
    showChoiceMark(statementMarks_[j], chosen, right);
    // The answer and its reason are shown for each statement, including those answered rightly or
    // not at all.
    reasons_[j]->setText(QStringLiteral("答え: ") + q(compare ? claimChoice(statements[i].truth) : truthChoice(statements[i].truth)) +
                         QStringLiteral("。") + q(statements[i].reason));
    reasons_[j]->show();
  }
}

// 外れ値 and 度数分布表: the typed fields, marked by the practice layer.
void PracticeWindow::checkFields(bool& allRight) {
  // Collected in the order in which fillKind made the fields; the marks come back by the same
  // index.
  std::vector<std::u16string> typed;
  for (QLineEdit* field : fields_) typed.push_back(field->text().toStdU16String());
  const TypedMarks typedMarks = markTypedAnswers(problem_, typed);
  for (std::size_t i = 0; i < typedMarks.marks.size() && i < fieldMarks_.size(); ++i)
    showMark(fieldMarks_[i], typedMarks.marks[i]);
  allRight = allRight && typedMarks.allRight;
  kindFeedback_->setText(q(typedMarks.feedback));
  kindFeedback_->show();
}

void PracticeWindow::checkMatch(bool& allRight) {
  const MatchProblem& m = problem_.match;
  QStringList lines;
  for (std::size_t i = 0; i < m.datasets.size() && i < boxChoices_.size(); ++i) {
    // The entry 「選ぶ」 has index 0 and so becomes -1, which showChoiceMark takes as no choice; the
    // first box plot becomes 0.
    const int chosen = boxChoices_[i]->currentIndex() - 1;
    const bool right = chosen == m.answer[i];
    if (!right) allRight = false;
    showChoiceMark(fieldMarks_[i], chosen, right);
    // Only wrong or open choices get their reason, so what was answered rightly stays without a
    // text.
    if (!right) lines << q(matchReason(m, static_cast<int>(i)));
  }
  kindFeedback_->setText(allRight ? QStringLiteral("全部正解です。") : lines.join(u'\n'));
  kindFeedback_->show();
}

void PracticeWindow::checkCompare(bool& allRight) {
  const CompareProblem& c = problem_.compare;
  const int chosen = betterChoice_->checkedId();
  // With no group chosen this is -1, which shows the request to choose; the next line then counts
  // it as not right.
  showChoiceMark(betterMark_, chosen, chosen == c.better);
  if (chosen != c.better) allRight = false;
  // The features that show the better group's conclusion, against those ticked.
  QStringList shown;
  bool anyTicked = false, same = true;
  for (std::size_t f = 0; f < c.features.size() && f < featureBoxes_.size(); ++f) {
    const std::vector<int>& supports = c.features[f].supports;
    // A feature can support more than one group. With c.better at 1, supports of {0, 1} make it
    // one of the features to tick.
    const bool shows = std::find(supports.begin(), supports.end(), c.better) != supports.end();
    if (shows) shown << q(c.features[f].text);
    anyTicked = anyTicked || featureBoxes_[f]->isChecked();
    // The ticks must match exactly: one feature missing or one too many makes the whole part
    // wrong.
    same = same && featureBoxes_[f]->isChecked() == shows;
  }
  // There is no single index to pass for ticks, so 0 merely says that something was ticked, and -1
  // asks for a choice.
  showChoiceMark(featuresMark_, anyTicked ? 0 : -1, same);
  if (!same) allRight = false;
  // Starts after the claims that fillKind left out, so the first statement shown meets the first
  // group of buttons.
  checkStatements(c.claims, static_cast<std::size_t>(c.conclusions()), true, allRight);
  kindFeedback_->setText(QStringLiteral("理由になる特徴: ") + shown.join(QStringLiteral("、")) + QStringLiteral("\n解答例: ") +
                         q(c.model));
  kindFeedback_->show();
}

// The insertion comes before allRight is looked at, so a failed first check is recorded too:
// checked wrong and then right, a problem leaves 1 checked and 0 all right. The kinds belong to
// the key because the same number gives another problem under other kinds.
void PracticeWindow::count(bool allRight) {
  // A problem counts once, with the result of its first 答え合わせ.
  if (problem_.number != 0 && checked_.insert({problem_.number, static_cast<int>(problem_.level), kinds_.list()}).second &&
      allRight)
    ++right_;
  score_->setText(QStringLiteral("答え合わせ %1 問　全部正解 %2 問").arg(checked_.size()).arg(right_));
}

void PracticeWindow::next() {
  // After the last number it goes on with the first one.
  showProblem(problem_.number >= kLastProblemNumber ? kFirstProblemNumber : problem_.number + 1, problem_.level);
}

std::vector<Problem> PracticeWindow::sheetProblems() const {
  // Near the end the sheet starts earlier, so that it is always full. If the last number were 100,
  // problem 97 would give the problems 91 to 100, with the current one still among them.
  const int first = std::min(problem_.number, kLastProblemNumber - kSheetCount + 1);
  std::vector<Problem> problems;
  for (int i = 0; i < kSheetCount; ++i) problems.push_back(makeProblem(first + i, problem_.level, kinds_));
  return problems;
}

// Deals with no failure itself; askForSheet runs it inside catchFailure and shows the report.
void PracticeWindow::saveSheet(const QString& path) { writePracticeSheet(sheetProblems(), problem_.level, path); }

bool PracticeWindow::printSheet(QPrinter& printer) {
  // Set here as well as before the print dialog, so a printer whose page was changed in the
  // dialog, or one handed in by another caller, gets the sheet's layout too.
  setSheetLayout(printer);
  printer.setDocName(QStringLiteral("箱ひげ図の練習問題"));
  return paintPracticeSheet(sheetProblems(), problem_.level, printer);
}

void PracticeWindow::askToPrint() {
  QPrinter printer(QPrinter::HighResolution);
  // Set before the dialog opens, so that the dialog starts from the sheet's layout.
  setSheetLayout(printer);
  QPrintDialog dialog(&printer, this);
  dialog.setWindowTitle(QStringLiteral("問題用紙を印刷"));
  // Cancelling prints nothing and is not reported as a failure.
  if (dialog.exec() != QDialog::Accepted) return;
  if (!printSheet(printer))
    QMessageBox::warning(this, QStringLiteral("練習"), QStringLiteral("印刷できませんでした。プリンターの設定を確かめてください。"));
}

void PracticeWindow::askForSheet() {
  const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("問題用紙を保存"),
                                                    QStringLiteral("練習問題_%1.pdf").arg(problem_.number),
                                                    QStringLiteral("PDF (*.pdf)"));
  // An empty path means that the dialog was cancelled.
  if (path.isEmpty()) return;
  // catchFailure gives a value only when saving failed, so a box appears for a failure and a saved
  // sheet brings no message.
  if (const std::optional<Failure> failure = catchFailure([&] { saveSheet(path); }))
    QMessageBox::warning(this, QStringLiteral("練習"), QString::fromStdString(failure->report()));
}

}  // namespace hk
