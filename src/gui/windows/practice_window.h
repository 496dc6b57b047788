#pragma once
// PracticeWindow: the window "練習" that the main window's 練習... opens, non-modal. It shows one
// practice problem at a time, chosen by its number (typeable, so a class can do one problem
// together) and a level. A compute problem asks for the five numbers and 四分位範囲 in six fields;
// 答え合わせ marks each ○, × or "数で答えましょう" and, for a wrong one, shows the step of the
// explanation (④) that finds it. A reading problem shows the box plots and a choice of 正しい /
// 正しくない / この図からはわからない per statement, then each statement's reason. 次の問題 goes to
// the next number; the score of the sitting counts the problems checked and those all right.
// The other kinds: 外れ値 (five numbers and the list of 外れ値 in fields), 度数分布表 (the table with
// fields in its blank cells), 対応 (a box plot chosen under each histogram) and 比べて説明する (the
// group whose records are better, the features that show it, and a choice per statement, then
// the model answer); each wrong answer with the step that decides it. Check boxes choose the
// kinds the problems are drawn from (one at least); the number, level and kinds fix the problem.
// Two buttons print a problem sheet of ten problems from the shown number, with its answer key,
// or save it as PDF. Esc closes it.
// It keeps no personal data: the level and the kinds are all it writes, to the user's settings.

#include <QWidget>
#include <array>
#include <set>
#include <tuple>
#include <vector>

#include "practice/practice_problem.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QStackedWidget;
class QVBoxLayout;

namespace hk {

class PracticePlotWidget;

class PracticeWindow : public QWidget {
  Q_OBJECT
public:
  explicit PracticeWindow(QWidget* parent = nullptr);

  const Problem& problem() const { return problem_; }
  void showProblem(int number, PracticeLevel level);
  const ProblemKinds& kinds() const { return kinds_; }
  QCheckBox* kindBox(ProblemKind k) const { return kindBoxes_[static_cast<std::size_t>(k)]; }
  void check();   // 答え合わせ
  void next();    // 次の問題
  void saveSheet(const QString& path);  // throws hk::Failure
  // Prints the sheet on the printer as it is set up; false when it could not be printed.
  bool printSheet(QPrinter& printer);

  // For tests and the keyboard: the fields and the marks, in the order of AnswerField.
  QLineEdit* answerField(AnswerField f) const { return answers_[static_cast<std::size_t>(f)]; }
  QLabel* answerMark(AnswerField f) const { return marks_[static_cast<std::size_t>(f)]; }
  QLabel* feedback() const { return feedback_; }
  QLabel* feedbackHint() const { return feedbackHint_; }
  QLabel* score() const { return score_; }
  // The choice groups of the reading problem's statements (ids: 0 正しい, 1 正しくない, 2 わからない)
  // and their marks and reasons.
  const std::vector<QButtonGroup*>& choices() const { return choices_; }
  const std::vector<QLabel*>& statementMarks() const { return statementMarks_; }
  const std::vector<QLabel*>& reasons() const { return reasons_; }
  // The other kinds' answers: the fields of an 外れ値 problem (in OutlierField's order) or of a
  // table's blank cells (in the problem's order), the box plot chosen under each histogram
  // (item 0 is none, then ①, ②, …), and their marks; of a comparison the group (ids the groups'
  // indexes) and the features chosen, with their marks, while choices() and the lists after it
  // hold its statements. kindFeedback() holds the steps and the model answer after checking.
  const std::vector<QLineEdit*>& fields() const { return fields_; }
  const std::vector<QComboBox*>& boxChoices() const { return boxChoices_; }
  const std::vector<QLabel*>& fieldMarks() const { return fieldMarks_; }
  QButtonGroup* betterChoice() const { return betterChoice_; }
  const std::vector<QCheckBox*>& featureBoxes() const { return featureBoxes_; }
  QLabel* betterMark() const { return betterMark_; }
  QLabel* featuresMark() const { return featuresMark_; }
  QLabel* kindFeedback() const { return kindFeedback_; }

protected:
  // A new font from the main window comes with its zoom: the values' larger type and the plot
  // follow it.
  void changeEvent(QEvent* event) override;

private:
  void buildControls();
  void keepStatementsInView();
  void fillCompute();
  void fillReading();
  void fillKind();
  QWidget* statementBox(QWidget* parent, int index, const Statement& s, bool compare);
  void clearKindPage();
  void checkCompute(bool& allRight);
  void checkReading(bool& allRight);
  void checkFields(bool& allRight);  // 外れ値 and 度数分布表
  void checkMatch(bool& allRight);
  void checkCompare(bool& allRight);
  void checkStatements(const std::vector<Statement>& statements, std::size_t first, bool compare, bool& allRight);
  void chooseKinds(ProblemKind changed, bool on);
  void count(bool allRight);
  void askForSheet();
  void askToPrint();
  std::vector<Problem> sheetProblems() const;

  Problem problem_;
  ProblemKinds kinds_ = ProblemKinds::levelDefault();
  // (number, level, kinds) of the problems checked this sitting
  std::set<std::tuple<int, int, std::vector<ProblemKind>>> checked_;
  int right_ = 0;

  QComboBox* level_ = nullptr;
  QSpinBox* number_ = nullptr;
  QLabel* score_ = nullptr;
  QLabel* question_ = nullptr;
  QStackedWidget* pages_ = nullptr;
  QLabel* values_ = nullptr;
  QLineEdit* answers_[kAnswerFieldCount] = {};
  QLabel* marks_[kAnswerFieldCount] = {};
  QLabel* feedback_ = nullptr;
  QLabel* feedbackHint_ = nullptr;  // what the explanation area will show, until the first check
  PracticePlotWidget* plot_ = nullptr;
  QScrollArea* statementsScroll_ = nullptr;
  QWidget* statements_ = nullptr;
  QVBoxLayout* statementsLayout_ = nullptr;
  std::vector<QButtonGroup*> choices_;
  std::vector<QLabel*> statementMarks_;
  std::vector<QLabel*> reasons_;
  std::array<QCheckBox*, kProblemKindCount> kindBoxes_{};
  QWidget* kindPage_ = nullptr;  // the content of the other kinds' scrolling page, made anew each problem
  QVBoxLayout* kindLayout_ = nullptr;
  std::vector<QLineEdit*> fields_;
  std::vector<QComboBox*> boxChoices_;
  std::vector<QLabel*> fieldMarks_;
  QButtonGroup* betterChoice_ = nullptr;
  std::vector<QCheckBox*> featureBoxes_;
  QLabel* betterMark_ = nullptr;
  QLabel* featuresMark_ = nullptr;
  QLabel* kindFeedback_ = nullptr;
};

}  // namespace hk
