#include "gui/windows/practice_window.h"

#include <QButtonGroup>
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

#include "cli/failure_catcher.h"
#include "gui/paint/fonts.h"
#include "gui/paint/practice_sheet.h"
#include "gui/paint/surface_export.h"
#include "gui/paint/surface_painter.h"
#include "practice/practice_answer.h"
#include "practice/practice_feedback.h"
#include "practice/practice_plot.h"
#include "gui/windows/zoom.h"
#include "views/twips.h"

namespace hk {

namespace {

constexpr int kSheetCount = 10;
constexpr double kValuesPointSize = 14.25;
const char* const kLevelKey = "practice/level";
const Truth kChoiceTruths[] = {Truth::True, Truth::False, Truth::Unknown};

QString q(std::u16string_view s) { return QString::fromStdU16String(std::u16string(s)); }

QSettings settings() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("hakohige"), QStringLiteral("hakohige"));
}

// A mark's colour on white of its own, whatever the desktop's ground: each of the three colours
// has at least 5.9 : 1 against white (the green 10 : 1, so that the thin ring of ○ still reads
// where its edge is smoothed), where on a dark ground they would all but vanish.
QString markStyle(const char* colour) {
  return QStringLiteral("color: %1; background-color: white; font-weight: bold; padding: 0 2px;").arg(QLatin1String(colour));
}

void showMark(QLabel* label, AnswerMark mark) {
  label->setText(q(markText(mark)));
  label->setStyleSheet(markStyle(mark == AnswerMark::Right ? "#004d00" : mark == AnswerMark::Wrong ? "#c00000" : "#8a5a00"));
}

}  // namespace

// The reading problem's box plots from their twips at the window's zoom, as the main window's
// surfaces, cut after the last series; narrowed to the widget's width only where it is narrower.
class PracticePlotWidget : public QWidget {
public:
  explicit PracticePlotWidget(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  }
  void setPlot(PracticePlot plot) {
    plot_ = std::move(plot);
    updateGeometry();
    update();
  }
  QSize sizeHint() const override {
    const double zoom = zoomOf(this);
    return {static_cast<int>(std::ceil(pixelsFromTwips(plot_.usedWidth) * zoom)),
            static_cast<int>(std::ceil(pixelsFromTwips(plot_.surface.ScaleHeight()) * zoom))};
  }
  QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const double w = pixelsFromTwips(plot_.usedWidth), h = pixelsFromTwips(plot_.surface.ScaleHeight());
    if (w <= 0 || h <= 0) return;
    const double scale = std::min({zoomOf(this), width() / w, height() / h});
    painter.translate((width() - w * scale) / 2, 0);
    painter.scale(scale, scale);
    painter.setClipRect(QRectF(0, 0, w, h));
    const QPalette light(Qt::black, Qt::white);
    paintSurface(painter, plot_.surface, surfaceColours(plot_.surface, light));
  }

private:
  PracticePlot plot_;
};

PracticeWindow::PracticeWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("PracticeWindow"));
  setWindowTitle(QStringLiteral("練習"));
  buildControls();
  const std::optional<PracticeLevel> remembered =
      levelFromName(settings().value(QString::fromLatin1(kLevelKey)).toString().toStdU16String());
  showProblem(kFirstProblemNumber, remembered.value_or(PracticeLevel::Easy));
  resize(760, 720);
}

void PracticeWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::FontChange || !values_ || !plot_) return;
  values_->setFont(layoutFont(kValuesPointSize, zoomOf(this)));
  plot_->updateGeometry();
  plot_->update();
}

void PracticeWindow::buildControls() {
  auto* layout = new QVBoxLayout(this);

  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(QStringLiteral("レベル"), this));
  level_ = new QComboBox(this);
  level_->setObjectName(QStringLiteral("level"));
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

  question_ = new QLabel(this);
  question_->setObjectName(QStringLiteral("question"));
  question_->setWordWrap(true);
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
    grid->addWidget(marks_[i], i, 2);
    connect(answers_[i], &QLineEdit::returnPressed, this, [this] { check(); });
  }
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
  computeLayout->addWidget(feedbackArea, 1);
  pages_->addWidget(compute);

  // Reading: the plot, then the statements with their choices, marks and reasons.
  auto* reading = new QWidget;
  auto* readingLayout = new QVBoxLayout(reading);
  plot_ = new PracticePlotWidget(reading);
  readingLayout->addWidget(plot_);
  auto* scroll = new QScrollArea(reading);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  statements_ = new QWidget;
  statementsLayout_ = new QVBoxLayout(statements_);
  scroll->setWidget(statements_);
  readingLayout->addWidget(scroll, 1);
  pages_->addWidget(reading);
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
  connect(number_, &QSpinBox::valueChanged, this, [this](int n) {
    if (n != problem_.number) showProblem(n, problem_.level);
  });
  connect(level_, &QComboBox::currentIndexChanged, this, [this](int i) {
    const PracticeLevel l = kPracticeLevels[std::clamp(i, 0, 2)];
    if (l == problem_.level) return;
    settings().setValue(QString::fromLatin1(kLevelKey), q(levelName(l)));
    showProblem(problem_.number, l);
  });
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
  count(false);
}

void PracticeWindow::showProblem(int number, PracticeLevel level) {
  problem_ = makeProblem(std::clamp(number, kFirstProblemNumber, kLastProblemNumber), level);
  const QSignalBlocker numberBlock(number_), levelBlock(level_);
  number_->setValue(problem_.number);
  level_->setCurrentIndex(static_cast<int>(level));
  question_->setText(QStringLiteral("問題番号 %1（%2）\n").arg(problem_.number).arg(q(levelName(level))) +
                     q(problemQuestion(problem_)));
  if (problem_.kind == ProblemKind::Compute) fillCompute();
  else fillReading();
}

void PracticeWindow::fillCompute() {
  values_->setText(q(problemValuesText(problem_.compute, u",  ")));
  for (int i = 0; i < kAnswerFieldCount; ++i) {
    answers_[i]->clear();
    marks_[i]->clear();
  }
  feedback_->clear();
  feedbackHint_->show();
  pages_->setCurrentIndex(0);
  answers_[0]->setFocus();
}

void PracticeWindow::fillReading() {
  plot_->setPlot(readingPlot(problem_.reading));
  while (QLayoutItem* item = statementsLayout_->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  choices_.clear();
  statementMarks_.clear();
  reasons_.clear();
  const std::vector<Statement>& statements = problem_.reading.statements;
  for (std::size_t i = 0; i < statements.size(); ++i) {
    auto* box = new QWidget(statements_);
    auto* boxLayout = new QGridLayout(box);
    boxLayout->setContentsMargins(0, 4, 0, 4);
    auto* text = new QLabel(QStringLiteral("(%1) ").arg(i + 1) + q(statements[i].text), box);
    text->setWordWrap(true);
    boxLayout->addWidget(text, 0, 0, 1, 4);
    auto* group = new QButtonGroup(box);
    for (int c = 0; c < 3; ++c) {
      auto* radio = new QRadioButton(q(truthChoice(kChoiceTruths[c])), box);
      group->addButton(radio, c);
      boxLayout->addWidget(radio, 1, c);
    }
    auto* mark = new QLabel(box);
    boxLayout->addWidget(mark, 1, 3);
    boxLayout->setColumnStretch(3, 1);
    auto* reason = new QLabel(box);
    reason->setWordWrap(true);
    reason->setIndent(20);
    reason->hide();
    boxLayout->addWidget(reason, 2, 0, 1, 4);
    statementsLayout_->addWidget(box);
    choices_.push_back(group);
    statementMarks_.push_back(mark);
    reasons_.push_back(reason);
  }
  statementsLayout_->addStretch();
  pages_->setCurrentIndex(1);
}

void PracticeWindow::check() {
  bool allRight = true;
  if (problem_.kind == ProblemKind::Compute) checkCompute(allRight);
  else checkReading(allRight);
  count(allRight);
}

void PracticeWindow::checkCompute(bool& allRight) {
  const ComputeSteps steps = computeSteps(problem_.compute);
  QStringList wrong;
  for (int i = 0; i < kAnswerFieldCount; ++i) {
    const AnswerField f = static_cast<AnswerField>(i);
    const std::u16string typed = answers_[i]->text().toStdU16String();
    const AnswerMark mark = checkAnswer(withoutUnit(typed, problem_.compute.unit), problem_.compute.answer(f));
    showMark(marks_[i], mark);
    if (mark != AnswerMark::Right) allRight = false;
    if (mark == AnswerMark::Wrong) wrong << q(steps.step(f));
  }
  feedbackHint_->hide();
  if (allRight) {
    feedback_->setText(QStringLiteral("全部正解です。"));
  } else if (wrong.isEmpty()) {
    feedback_->setText(QStringLiteral("答えを数で書きましょう。"));
  } else {
    QStringList lines;
    for (const std::u16string& line : steps.opening) lines << q(line);
    feedback_->setText(QStringLiteral("求め方:\n") + lines.join(u'\n') + u'\n' + wrong.join(u'\n'));
  }
}

void PracticeWindow::checkReading(bool& allRight) {
  const std::vector<Statement>& statements = problem_.reading.statements;
  for (std::size_t i = 0; i < statements.size() && i < choices_.size(); ++i) {
    const int chosen = choices_[i]->checkedId();
    QLabel* mark = statementMarks_[i];
    if (chosen < 0) {
      allRight = false;
      mark->setText(QStringLiteral("選びましょう"));
      mark->setStyleSheet(markStyle("#8a5a00"));
    } else {
      const bool right = kChoiceTruths[chosen] == statements[i].truth;
      if (!right) allRight = false;
      showMark(mark, right ? AnswerMark::Right : AnswerMark::Wrong);
    }
    reasons_[i]->setText(QStringLiteral("答え: ") + q(truthChoice(statements[i].truth)) + QStringLiteral("。") +
                         q(statements[i].reason));
    reasons_[i]->show();
  }
}

void PracticeWindow::count(bool allRight) {
  // A problem counts once, with the result of its first 答え合わせ.
  if (problem_.number != 0 && checked_.insert({problem_.number, static_cast<int>(problem_.level)}).second && allRight)
    ++right_;
  score_->setText(QStringLiteral("答え合わせ %1 問　全部正解 %2 問").arg(checked_.size()).arg(right_));
}

void PracticeWindow::next() {
  showProblem(problem_.number >= kLastProblemNumber ? kFirstProblemNumber : problem_.number + 1, problem_.level);
}

std::vector<Problem> PracticeWindow::sheetProblems() const {
  const int first = std::min(problem_.number, kLastProblemNumber - kSheetCount + 1);
  std::vector<Problem> problems;
  for (int i = 0; i < kSheetCount; ++i) problems.push_back(makeProblem(first + i, problem_.level));
  return problems;
}

void PracticeWindow::saveSheet(const QString& path) { writePracticeSheet(sheetProblems(), problem_.level, path); }

bool PracticeWindow::printSheet(QPrinter& printer) {
  setSheetLayout(printer);
  printer.setDocName(QStringLiteral("箱ひげ図の練習問題"));
  return paintPracticeSheet(sheetProblems(), problem_.level, printer);
}

void PracticeWindow::askToPrint() {
  QPrinter printer(QPrinter::HighResolution);
  setSheetLayout(printer);
  QPrintDialog dialog(&printer, this);
  dialog.setWindowTitle(QStringLiteral("問題用紙を印刷"));
  if (dialog.exec() != QDialog::Accepted) return;
  if (!printSheet(printer))
    QMessageBox::warning(this, QStringLiteral("練習"), QStringLiteral("印刷できませんでした。プリンターの設定を確かめてください。"));
}

void PracticeWindow::askForSheet() {
  const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("問題用紙を保存"),
                                                    QStringLiteral("練習問題_%1.pdf").arg(problem_.number),
                                                    QStringLiteral("PDF (*.pdf)"));
  if (path.isEmpty()) return;
  if (const std::optional<Failure> failure = catchFailure([&] { saveSheet(path); }))
    QMessageBox::warning(this, QStringLiteral("練習"), QString::fromStdString(failure->report()));
}

}  // namespace hk
