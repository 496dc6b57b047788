// The practice window: marking the six answers with the steps for a wrong one, the choices of a
// reading problem with their reasons, the number and level, the score, and the button that opens
// it from the main window.
#include "gui/windows/practice_window.h"

#include <QApplication>
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "gui/windows/form1/form1.h"
#include "gui/windows/zoom.h"
#include "views/twips.h"

namespace hk {
namespace {

QString mark(const PracticeWindow& w, AnswerField f) { return w.answerMark(f)->text(); }

// The typed answers cover the forms the marking must tell apart: full-width digits and a trailing
// zero still count as numbers (２０ is 20, 26.50 is 26.5), 35 is a number but not 35.5, and 四十三 or
// an empty field is no number, so it gets a prompt instead of ×.
TEST(PracticeWindow, MarksEachAnswerAndShowsTheStepOfAWrongOne) {
  PracticeWindow w;
  w.showProblem(1, PracticeLevel::Normal);
  // 5 6 14 19 21 23 25 26 | 27 31 34 35 36 38 39 43: min 5, Q1 20, median 26.5, Q3 35.5, max 43.
  const char16_t* typed[] = {u"5", u"２０", u"26.50", u"35", u"四十三", u""};
  // The index is cast straight to the field, so typed must stay in the order of AnswerField:
  // minimum, Q1, median, Q3, maximum, interquartile range. A reordered enum would put these
  // answers in the wrong fields.
  for (int i = 0; i < kAnswerFieldCount; ++i)
    w.answerField(static_cast<AnswerField>(i))->setText(QString::fromStdU16String(typed[i]));
  w.check();
  EXPECT_EQ(mark(w, AnswerField::Minimum), QStringLiteral("○"));
  EXPECT_EQ(mark(w, AnswerField::FirstQuartile), QStringLiteral("○"));
  EXPECT_EQ(mark(w, AnswerField::Median), QStringLiteral("○"));
  EXPECT_EQ(mark(w, AnswerField::ThirdQuartile), QStringLiteral("×"));
  EXPECT_EQ(mark(w, AnswerField::Maximum), QStringLiteral("数で答えましょう"));
  EXPECT_EQ(mark(w, AnswerField::InterquartileRange), QStringLiteral("数で答えましょう"));
  const QString feedback = w.feedback()->text();
  // With 16 values the upper half runs from the 9th to the 16th, so its middle pair is the 12th
  // and 13th, 35 and 36. The step has to name those positions as well as the result.
  EXPECT_TRUE(feedback.contains(QStringLiteral("第3四分位数 = 後半の中央値 = 12番目と13番目の平均 = (35 + 36) ÷ 2 = 35.5")))
      << feedback.toStdString();
  EXPECT_FALSE(feedback.contains(QStringLiteral("第1四分位数 =")));  // right answers get no step
  // One press of check counts the problem as checked, and with wrong answers in it the count of
  // fully right problems stays at 0.
  EXPECT_EQ(w.score()->text(), QStringLiteral("答え合わせ 1 問　全部正解 0 問"));

  // Put right, the same problem does not count again.
  w.answerField(AnswerField::ThirdQuartile)->setText(QStringLiteral("35.5"));
  w.answerField(AnswerField::Maximum)->setText(QStringLiteral("43"));
  w.answerField(AnswerField::InterquartileRange)->setText(QStringLiteral("15.5"));
  // The first check settles the score of a problem. This second one finds 35.5, 43 and 35.5 − 20 =
  // 15.5 right and changes the feedback, but both counts stay as they were.
  w.check();
  EXPECT_EQ(w.feedback()->text(), QStringLiteral("全部正解です。"));
  EXPECT_EQ(w.score()->text(), QStringLiteral("答え合わせ 1 問　全部正解 0 問"));
}

// The room between the fields and the buttons is the explanation's area, framed, with a word on
// what will appear there until the first check.
TEST(PracticeWindow, TheExplanationAreaTakesTheRoomAboveTheButtons) {
  PracticeWindow w;
  w.showProblem(1, PracticeLevel::Easy);
  w.resize(760, 720);
  w.show();
  // Positions and sizes are read below, so the window has to be shown and its pending layout
  // events handled first; until then the widgets don't have their final geometry.
  QApplication::processEvents();
  auto* area = w.findChild<QScrollArea*>(QStringLiteral("feedbackArea"));
  auto* button = w.findChild<QPushButton*>(QStringLiteral("check"));
  ASSERT_NE(area, nullptr);
  ASSERT_NE(button, nullptr);
  EXPECT_NE(area->frameShape(), QFrame::NoFrame);
  // The area, the fields and the button may sit in different parents, so each position is mapped
  // to the window before they are compared.
  const QRect room(area->mapTo(&w, QPoint(0, 0)), area->size());
  const int fieldsBottom = w.answerField(AnswerField::InterquartileRange)->mapTo(&w, QPoint(0, 0)).y() +
                           w.answerField(AnswerField::InterquartileRange)->height();
  EXPECT_GE(room.top(), fieldsBottom);
  EXPECT_LT(button->mapTo(&w, QPoint(0, 0)).y() - room.bottom(), 40);  // only the layout's spacing between
  EXPECT_TRUE(w.feedbackHint()->isVisible());
  EXPECT_EQ(w.feedbackHint()->text(), QStringLiteral("答えを書いて「答え合わせ」を押すと、ここに求め方が出ます。"));
  // Checking with six empty fields still replaces the hint, here by a request to write numbers.
  w.check();
  EXPECT_FALSE(w.feedbackHint()->isVisible());
  EXPECT_EQ(w.feedback()->text(), QStringLiteral("答えを数で書きましょう。"));
  // Going to problem 2 and back makes problem 1 a newly shown problem, which must clear the
  // earlier feedback.
  w.showProblem(2, PracticeLevel::Easy);
  w.showProblem(1, PracticeLevel::Easy);
  EXPECT_TRUE(w.feedbackHint()->isVisible());  // a new problem starts with the word again
}

TEST(PracticeWindow, ReadingProblemMarksTheChoicesAndGivesTheReasons) {
  PracticeWindow w;
  w.showProblem(2, PracticeLevel::Normal);
  ASSERT_EQ(w.problem().kind, ProblemKind::Read);
  ASSERT_EQ(w.choices().size(), 4u);
  // 平均値は 8月 > 5月: 正しい; 8月に 30 ℃の日: わからない; 範囲が最も大きいのは7月: 正しい; 5月に 24 ℃の日: 正しくない.
  const int picks[] = {0, 2, 0, 0};
  // The button ids are the same for each statement: 0 is 正しい, 1 is 正しくない and 2 is わからない. The picks
  // are therefore right for the first three statements and wrong for the fourth, whose answer is
  // 正しくない.
  for (std::size_t i = 0; i < 4; ++i) w.choices()[i]->button(picks[i])->setChecked(true);
  // This window is never shown, so isVisible() would be false for the reasons both before and
  // after the check. isHidden() tells whether the label itself has been shown, which is what the
  // check changes.
  for (QLabel* reason : w.reasons()) EXPECT_TRUE(reason->isHidden());
  w.check();
  EXPECT_EQ(w.statementMarks()[0]->text(), QStringLiteral("○"));
  EXPECT_EQ(w.statementMarks()[1]->text(), QStringLiteral("○"));
  EXPECT_EQ(w.statementMarks()[2]->text(), QStringLiteral("○"));
  EXPECT_EQ(w.statementMarks()[3]->text(), QStringLiteral("×"));
  EXPECT_EQ(w.reasons()[3]->text(), QStringLiteral("答え: 正しくない。5月の最大値は 21 ℃なので、24 ℃の日はありません。正しくありません。"));
  // Unlike the steps of a computing problem, the reasons appear for right answers too.
  for (QLabel* reason : w.reasons()) EXPECT_FALSE(reason->isHidden());
}

TEST(PracticeWindow, NumberLevelAndScoreOfTheSitting) {
  PracticeWindow w;
  auto* number = w.findChild<QSpinBox*>(QStringLiteral("number"));
  auto* level = w.findChild<QComboBox*>(QStringLiteral("level"));
  ASSERT_TRUE(number && level);
  // Setting the spin box must by itself bring up the problem of that number, without a further
  // call on the window.
  number->setValue(1234);
  EXPECT_EQ(w.problem().number, 1234);
  // Index 2 of the level box is Hard. Changing the level redraws the problem but keeps its number.
  level->setCurrentIndex(2);
  EXPECT_EQ(w.problem().level, PracticeLevel::Hard);
  EXPECT_EQ(w.problem().number, 1234);
  // Moving on has to update the spin box along with the problem, or the number displayed would lag
  // one behind.
  w.next();
  EXPECT_EQ(w.problem().number, 1235);
  EXPECT_EQ(number->value(), 1235);

  // The level is remembered, and with the kinds is all the window writes.
  const QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("hakohige"), QStringLiteral("hakohige"));
  // QSettings objects on the same file share their values within a process, so the window's write
  // is seen here without a sync. The level is stored as its word, so the index in the box may
  // change without spoiling the setting.
  EXPECT_EQ(s.value(QStringLiteral("practice/level")).toString(), QStringLiteral("むずかしい"));
  for (const QString& key : s.allKeys().filter(QStringLiteral("practice")))
    EXPECT_TRUE(key == QStringLiteral("practice/level") || key == QStringLiteral("practice/kinds")) << key.toStdString();
  // A second window reads the level on construction, while the first one is still open.
  const PracticeWindow again;
  EXPECT_EQ(again.problem().level, PracticeLevel::Hard);

  // Nothing has been checked in this window so far, so the score starts from zero here. Problem 1
  // has no 0 among its answers, which makes this first check a wrong one.
  w.showProblem(1, PracticeLevel::Normal);
  for (int i = 0; i < kAnswerFieldCount; ++i) w.answerField(static_cast<AnswerField>(i))->setText(QStringLiteral("0"));
  w.check();
  w.showProblem(3, PracticeLevel::Normal);  // 0 2 4 5 7 | 9 | 11 12 13 17 19
  // Eleven values leave the median 9 out of both halves: Q1 is the middle of 0 2 4 5 7, Q3 the
  // middle of 11 12 13 17 19, and the range between them 13 − 4 = 9. That makes two checked and
  // one fully right.
  const char* right[] = {"0", "4", "9", "13", "19", "9"};
  for (int i = 0; i < kAnswerFieldCount; ++i) w.answerField(static_cast<AnswerField>(i))->setText(QString::fromLatin1(right[i]));
  w.check();
  EXPECT_EQ(w.score()->text(), QStringLiteral("答え合わせ 2 問　全部正解 1 問"));
}

// Only the kinds checked are drawn; one stays checked; the choice is remembered.
void onlyKind(PracticeWindow& w, ProblemKind only) {
  // The wanted kind is checked before the others are unchecked. The window refuses to uncheck the
  // last one, so the other order would leave a second kind checked when the wanted one was off at
  // the start.
  w.kindBox(only)->setChecked(true);
  for (int k = 0; k < kProblemKindCount; ++k)
    if (static_cast<ProblemKind>(k) != only) w.kindBox(static_cast<ProblemKind>(k))->setChecked(false);
}

TEST(PracticeWindow, KindsChosenByCheckBoxesOneAtLeastAndRemembered) {
  {
    PracticeWindow w;
    // The default set stands for no choice made, and it shows as Compute and Read checked. This
    // needs settings without a stored choice of kinds; no test above changes a kind box.
    EXPECT_EQ(w.kinds(), ProblemKinds::levelDefault());
    EXPECT_TRUE(w.kindBox(ProblemKind::Compute)->isChecked() && w.kindBox(ProblemKind::Read)->isChecked());
    // The same problem as without a choice of kinds.
    w.showProblem(2, PracticeLevel::Normal);
    EXPECT_EQ(w.problem().kind, ProblemKind::Read);

    // Changing the kinds redraws at once under the same number: problem 2 was a reading problem
    // and becomes an outlier problem.
    onlyKind(w, ProblemKind::Outlier);
    EXPECT_EQ(w.problem().kind, ProblemKind::Outlier);
    EXPECT_EQ(w.problem().number, 2);
    EXPECT_TRUE(w.kindBox(ProblemKind::Outlier)->isChecked());
    EXPECT_FALSE(w.kindBox(ProblemKind::Outlier)->isEnabled());  // the last one cannot be unchecked
    // Being disabled stops the user's clicks but not setChecked(), so the window must itself undo
    // the removal of the last kind.
    w.kindBox(ProblemKind::Outlier)->setChecked(false);
    EXPECT_TRUE(w.kindBox(ProblemKind::Outlier)->isChecked());
    // With a second kind checked, the first may be given up again, so its box is enabled.
    w.kindBox(ProblemKind::Compare)->setChecked(true);
    EXPECT_TRUE(w.kindBox(ProblemKind::Outlier)->isEnabled());
    const QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("hakohige"), QStringLiteral("hakohige"));
    // The kinds are stored as words joined by a comma, independent of the numbers of the enum.
    EXPECT_EQ(s.value(QStringLiteral("practice/kinds")).toString(), QStringLiteral("outlier,compare"));
  }
  // The first window is gone by now, so what this one shows can only have come from the settings.
  const PracticeWindow again;
  ProblemKinds expected;
  expected.add(ProblemKind::Outlier);
  expected.add(ProblemKind::Compare);
  EXPECT_EQ(again.kinds(), expected);
  EXPECT_TRUE(again.kindBox(ProblemKind::Compare)->isChecked());
  EXPECT_FALSE(again.kindBox(ProblemKind::Compute)->isChecked());
}

// Problem `number` of that kind alone; false when the window shows another kind.
bool showOnly(PracticeWindow& w, ProblemKind kind, int number, PracticeLevel level) {
  // The kinds are narrowed first, so that the number is then drawn from this kind alone. The
  // result is returned because the callers assert on it before they index fields that exist for
  // one kind only.
  onlyKind(w, kind);
  w.showProblem(number, level);
  return w.problem().kind == kind;
}

// Joining a row of marks with spaces lets one comparison cover the number of marks, their order
// and their texts.
QString marks(const std::vector<QLabel*>& labels) {
  QStringList all;
  for (QLabel* l : labels) all << l->text();
  return all.join(u' ');
}

TEST(PracticeWindow, OutlierProblemMarksFencesAndTheList) {
  PracticeWindow w;
  ASSERT_TRUE(showOnly(w, ProblemKind::Outlier, 1, PracticeLevel::Easy));
  // 0 14 16 16 18 19 | 19 19 19 20 21 22: Q1 16, Q3 (19 + 20) ÷ 2 = 19.5, 四分位範囲 3.5,
  // fences 16 − 5.25 = 10.75 and 19.5 + 5.25 = 24.75, so 0 is the one 外れ値.
  ASSERT_EQ(w.fields().size(), 6u);
  // The fields are Q1, Q3, the interquartile range, the lower fence, the upper fence and the list
  // of outliers. A unit after the number is accepted (19.5分), 3 is wrong for 3.5, and なし is
  // understood as an answer but wrong because 0 lies below 10.75.
  const char16_t* typed[] = {u"16", u"19.5分", u"3", u"10.75", u"24.75", u"なし"};
  for (std::size_t i = 0; i < 6; ++i) w.fields()[i]->setText(QString::fromStdU16String(typed[i]));
  EXPECT_TRUE(w.kindFeedback()->isHidden());
  w.check();
  EXPECT_EQ(marks(w.fieldMarks()), QStringLiteral("○ ○ × ○ ○ ×"));
  const QString feedback = w.kindFeedback()->text();
  EXPECT_TRUE(feedback.startsWith(QStringLiteral("求め方:\n"))) << feedback.toStdString();
  EXPECT_TRUE(feedback.contains(QStringLiteral("10.75 以下の値と 24.75 以上の値が外れ値なので、外れ値は 0 です。")));
  EXPECT_FALSE(feedback.contains(QStringLiteral("Q3 + 1.5 × 四分位範囲 =")));  // right answers get no step
  w.fields()[2]->setText(QStringLiteral("3.5"));
  // A full-width ０ is read as the outlier 0 in the list as well.
  w.fields()[5]->setText(QStringLiteral("０"));
  w.check();
  EXPECT_EQ(w.kindFeedback()->text(), QStringLiteral("全部正解です。"));
  // れい is neither a number nor なし, so the list asks for a number instead of marking ×.
  w.fields()[5]->setText(QStringLiteral("れい"));
  w.check();
  EXPECT_EQ(w.fieldMarks()[5]->text(), QStringLiteral("数で答えましょう"));
}

TEST(PracticeWindow, FrequencyProblemMarksTheBlankCells) {
  PracticeWindow w;
  ASSERT_TRUE(showOnly(w, ProblemKind::Frequency, 1, PracticeLevel::Normal));
  // Classes of 5 m from 10: 度数 3, 9, 9, 9 (30 in the last, 以下), so 累積度数 3, 12, 21, 30; the
  // first three 累積度数 are blank.
  ASSERT_EQ(w.fields().size(), 3u);
  w.fields()[0]->setText(QStringLiteral("3"));
  // The second cell should be 3 + 9 = 12, so 11 gets × and its step. The kanji number in the third
  // cell gets the prompt and no step, which the exact comparison of the feedback below confirms.
  w.fields()[1]->setText(QStringLiteral("11"));
  w.fields()[2]->setText(QStringLiteral("二十一"));
  w.check();
  EXPECT_EQ(marks(w.fieldMarks()), QStringLiteral("○ × 数で答えましょう"));
  EXPECT_EQ(w.kindFeedback()->text(),
            QStringLiteral("求め方:\n累積度数は、最初の階級から 15 以上 20 未満の階級までの度数の合計です。3 + 9 = 12"));
}

TEST(PracticeWindow, MatchProblemChoosesABoxPlotUnderEachHistogram) {
  PracticeWindow w;
  ASSERT_TRUE(showOnly(w, ProblemKind::Match, 1, PracticeLevel::Easy));
  // The figures follow the window's zoom.
  auto* figure = w.findChild<QWidget*>(QStringLiteral("matchFigure"));
  ASSERT_NE(figure, nullptr);
  // The size before zooming is the base for the comparison; the zoom and the enlarged font are
  // then both applied, and rounding may cost a pixel in each direction.
  const QSize at100 = figure->sizeHint();
  setWindowZoom(&w, 1.5);
  QFont larger = w.font();
  larger.setPointSizeF(larger.pointSizeF() * 1.5);
  w.setFont(larger);  // as the main window hands its zoom on
  EXPECT_NEAR(figure->sizeHint().width(), 1.5 * at100.width(), 1);
  EXPECT_NEAR(figure->sizeHint().height(), 1.5 * at100.height(), 1);
  // The box plots in the order イ, ウ, ア: ア is ③, イ ①, ウ ②.
  ASSERT_EQ(w.boxChoices().size(), 3u);
  // Four entries for three box plots: entry 0 is the state with nothing chosen, and entries 1 to 3
  // are ① to ③.
  EXPECT_EQ(w.boxChoices()[0]->count(), 4);
  // ア gets ③, which is right, イ gets ② where ① belongs, and ウ is left unchosen.
  w.boxChoices()[0]->setCurrentIndex(3);
  w.boxChoices()[1]->setCurrentIndex(2);
  w.check();
  EXPECT_EQ(marks(w.fieldMarks()), QStringLiteral("○ × 選んでください"));
  // There is one line for イ and one for ウ: an unchosen plot is explained like a wrong one, and the
  // right ア gets no line.
  const QStringList lines = w.kindFeedback()->text().split(u'\n');
  ASSERT_EQ(lines.size(), 2);
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("イのヒストグラム")) && lines[0].endsWith(QStringLiteral("箱ひげ図は ① だけです。")))
      << lines[0].toStdString();
  EXPECT_TRUE(lines[1].startsWith(QStringLiteral("ウのヒストグラム")) && lines[1].endsWith(QStringLiteral("② だけです。")));
}

TEST(PracticeWindow, CompareProblemChecksTheGroupTheFeaturesAndTheStatements) {
  PracticeWindow w;
  ASSERT_TRUE(showOnly(w, ProblemKind::Compare, 7, PracticeLevel::Easy));
  // Worked in the core's test: A組 is better by its median, its box and both ends; B組's median 38
  // makes "35 回以上が半分以上" true; B組's 範囲 13 is not greater than A組's 21.
  ASSERT_NE(w.betterChoice(), nullptr);
  ASSERT_EQ(w.featureBoxes().size(), 5u);
  ASSERT_EQ(w.choices().size(), 2u);
  // Checking with nothing chosen must ask for a choice in both parts and not count the blanks as
  // wrong.
  w.check();
  EXPECT_EQ(w.betterMark()->text(), QStringLiteral("選んでください"));
  EXPECT_EQ(w.featuresMark()->text(), QStringLiteral("選んでください"));
  w.betterChoice()->button(0)->setChecked(true);
  // The features are marked as a set: two of the three that fit still give ×, and adding the last
  // box (index 4) below makes it ○.
  w.featureBoxes()[0]->setChecked(true);
  w.featureBoxes()[1]->setChecked(true);
  w.choices()[0]->button(0)->setChecked(true);
  // わからない is wrong here because the ranges can be read from the figure: 13 is less than 21, so the
  // statement is false.
  w.choices()[1]->button(2)->setChecked(true);
  w.check();
  EXPECT_EQ(w.betterMark()->text(), QStringLiteral("○"));
  EXPECT_EQ(w.featuresMark()->text(), QStringLiteral("×"));  // 最大値・最小値 shows it too
  EXPECT_EQ(marks(w.statementMarks()), QStringLiteral("○ ×"));
  EXPECT_EQ(w.reasons()[1]->text(), QStringLiteral("答え: 正しくない。範囲は B組が 44 − 31 = 13 回、A組が 65 − 44 = 21 回で、B組の方が小さいので、正しくありません。"));
  EXPECT_TRUE(w.kindFeedback()->text().startsWith(
      QStringLiteral("理由になる特徴: 中央値、箱の位置（第1四分位数から第3四分位数まで）、最大値・最小値\n解答例: A組の方が記録がよいといえます。")))
      << w.kindFeedback()->text().toStdString();
  w.featureBoxes()[4]->setChecked(true);
  w.choices()[1]->button(1)->setChecked(true);
  w.check();
  EXPECT_EQ(w.featuresMark()->text(), QStringLiteral("○"));
  EXPECT_EQ(marks(w.statementMarks()), QStringLiteral("○ ○"));
}

TEST(PracticeWindow, PrintsTenProblemsFromTheShownOneWithTheirKey) {
  QTemporaryDir dir;
  PracticeWindow w;
  w.showProblem(40, PracticeLevel::Normal);
  QPrinter printer(QPrinter::HighResolution);
  // Printing to a PDF file needs no real printer and leaves something whose text can be read back.
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath(QStringLiteral("printed.pdf")));
  ASSERT_TRUE(w.printSheet(printer));
  QProcess text;
  // The dash makes pdftotext write to standard output. If the tool isn't installed the process
  // fails to start, waitForFinished() returns false and the test fails there.
  text.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {printer.outputFileName(), QStringLiteral("-")});
  ASSERT_TRUE(text.waitForFinished(30000));
  const QString all = QString::fromUtf8(text.readAllStandardOutput());
  // Ten problems from 40 end at 49, while on the sheet they are numbered from 問1, so 問10 must be
  // present and 問11 absent.
  EXPECT_TRUE(all.contains(QStringLiteral("問題番号 40〜49")));
  EXPECT_TRUE(all.contains(QStringLiteral("解答（ふつう")));
  EXPECT_TRUE(all.contains(QStringLiteral("問10")));
  EXPECT_FALSE(all.contains(QStringLiteral("問11")));
}

TEST(PracticeWindow, OpensFromTheMainWindowsButton) {
  QTemporaryDir dir;
  // The test never creates this workbook, so the form and its button must work without it.
  Form1 form(std::filesystem::path(dir.filePath(QStringLiteral("データＣ.xlsx")).toStdString()));
  auto* button = form.findChild<QPushButton*>(QStringLiteral("PracticeButton"));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), QStringLiteral("練習..."));
  // The position and size are given in twips, 1440 to the inch. At 96 pixels to the inch, 15 twips
  // make a pixel and the button would be 105 by 25 pixels at (136, 632).
  EXPECT_EQ(button->geometry(), QRect(nearestPixel(2040), nearestPixel(9480), nearestPixel(1575), nearestPixel(375)));
  // The practice window is made on the first click, not together with the form.
  EXPECT_EQ(form.practiceWindow(), nullptr);
  button->click();
  ASSERT_NE(form.practiceWindow(), nullptr);
  EXPECT_TRUE(form.practiceWindow()->isVisible());
  PracticeWindow* first = form.practiceWindow();
  first->close();
  button->click();
  // Closing hides the window without destroying it, so the next click brings back the same object.
  // The pointer kept in first relies on that.
  EXPECT_EQ(form.practiceWindow(), first);
  EXPECT_TRUE(first->isVisible());
}

}  // namespace
}  // namespace hk
