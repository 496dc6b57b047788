// Checking a pupil's answers: the same decimal as the exact answer, full-width input, and what is
// no number.
#include "practice/practice_answer.h"

#include <gtest/gtest.h>

#include "data/utf8.h"

namespace hk {
namespace {

// The digits decide, not the doubles. 0.05000000000000000001 parses to the same double as 0.05 and
// still has to be Wrong. In the other direction, -0.4 - -2.1 gives the double just above the one
// nearest 1.7, so a plain == on doubles would turn down a correct 1.7. A tolerance wide enough to
// hide such noise would let 0.0499999999999999 through.
TEST(PracticeAnswer, MarksAgainstTheExactDecimal) {
  // In most NotANumber rows the expected value is what a lenient reader would make of the text:
  // 1e1 against 10, &H10 against 16, "1 2" against 12, 3- against 3. Too generous a parser
  // therefore shows up as Right instead of slipping by as Wrong.
  struct Case { const char16_t* answer; double expected; AnswerMark mark; } cases[] = {
      {u"12.5", 12.5, AnswerMark::Right},
      {u"12.50", 12.5, AnswerMark::Right},
      {u"12.49", 12.5, AnswerMark::Wrong},
      {u"１２．５", 12.5, AnswerMark::Right},
      {u"　12.5 ", 12.5, AnswerMark::Right},
      {u"－３", -3, AnswerMark::Right},
      {u"−3", -3, AnswerMark::Right},
      {u"-3", 3, AnswerMark::Wrong},
      {u"+3", 3, AnswerMark::Right},
      {u".5", 0.5, AnswerMark::Right},
      {u"-0", 0, AnswerMark::Right},
      {u"3.85", (3.5 + 4.2) / 2, AnswerMark::Right},   // a mean in floating point
      {u"1.7", -0.4 - -2.1, AnswerMark::Right},        // a difference in floating point
      {u"1", 1, AnswerMark::Right},
      {u"1.0", 1, AnswerMark::Right},
      {u"１", 1, AnswerMark::Right},
      {u"0.050", 0.05, AnswerMark::Right},
      {u"０．０５", 0.05, AnswerMark::Right},
      {u"0.0499999999999999", 0.05, AnswerMark::Wrong},
      {u"0.05000000000000000001", 0.05, AnswerMark::Wrong},  // reads as the same double, is not 0.05
      {u"1.00000000000000001", 1, AnswerMark::Wrong},
      {u"1234567890123456789012345", 1, AnswerMark::Wrong},  // a number, more digits than any answer
      {u"十二", 12, AnswerMark::NotANumber},
      {u"12点", 12, AnswerMark::NotANumber},
      {u"", 12, AnswerMark::NotANumber},
      {u"　", 12, AnswerMark::NotANumber},
      {u"-", 12, AnswerMark::NotANumber},
      {u".", 12, AnswerMark::NotANumber},
      {u"1.2.3", 12, AnswerMark::NotANumber},
      {u"1e1", 10, AnswerMark::NotANumber},
      {u"&H10", 16, AnswerMark::NotANumber},
      {u"1 2", 12, AnswerMark::NotANumber},
      {u"3-", 3, AnswerMark::NotANumber},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(toUtf8(c.answer));
    // The expected side arrives as a double, so checkAnswer has to find its decimal form itself.
    EXPECT_EQ(checkAnswer(c.answer, Value::number(c.expected)), c.mark);
  }
}

// The problem's own unit may follow the number, with or without a blank, in either width;
// nothing else may.
TEST(PracticeAnswer, TheProblemsOwnUnitMayFollowTheNumber) {
  // The answer alone does not identify a row: 8m occurs both with the unit m and with no unit,
  // hence the label.
  struct Case { const char* label; const char16_t* answer; const char16_t* unit; double expected; AnswerMark mark; };
  // Width is ignored for the unit but case is not. Taking one m off 8mm leaves 8m, off 8cm leaves
  // 8c and off m alone leaves nothing, none of which is a number.
  const Case cases[] = {
      {"no unit", u"8", u"m", 8, AnswerMark::Right},
      {"unit", u"8m", u"m", 8, AnswerMark::Right},
      {"blank before the unit", u"8 m", u"m", 8, AnswerMark::Right},
      {"full width", u"８ｍ", u"m", 8, AnswerMark::Right},
      {"ideographic blank and a blank after", u"８　ｍ ", u"m", 8, AnswerMark::Right},
      {"wrong number with unit", u"9m", u"m", 8, AnswerMark::Wrong},
      {"decimal with unit", u"12.5点", u"点", 12.5, AnswerMark::Right},
      {"another unit", u"8cm", u"m", 8, AnswerMark::NotANumber},
      {"a unit in capitals", u"8M", u"m", 8, AnswerMark::NotANumber},
      {"the unit twice", u"8mm", u"m", 8, AnswerMark::NotANumber},
      {"the unit alone", u"m", u"m", 8, AnswerMark::NotANumber},
      {"the unit in front", u"m8", u"m", 8, AnswerMark::NotANumber},
      {"another word", u"8点", u"m", 8, AnswerMark::NotANumber},
      {"no unit in the problem", u"8m", u"", 8, AnswerMark::NotANumber},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The unit has to come off first: checkAnswer by itself rejects 12点, as the test above shows.
    EXPECT_EQ(checkAnswer(withoutUnit(c.answer, c.unit), Value::number(c.expected)), c.mark);
  }
}

TEST(PracticeAnswer, MarkTexts) {
  EXPECT_EQ(toUtf8(markText(AnswerMark::NotANumber)), "数で答えましょう");
  EXPECT_EQ(toUtf8(markText(AnswerMark::Right)), "○");
  EXPECT_EQ(toUtf8(markText(AnswerMark::Wrong)), "×");
}

// 外れ値 as a list: any order and separator, each repeated value as often as it occurs, 「なし」.
TEST(PracticeAnswer, AListOfNumbers) {
  struct Case { const char* label; const char16_t* answer; std::vector<double> expected; AnswerMark mark; };
  // Counts matter though order does not: 48 against {48, 48} and 2、48 against {48} are both Wrong.
  // One unreadable entry spoils the whole list, even beside a correct 45. A blank answer is not
  // taken for なし, even when the expected list is empty.
  const Case cases[] = {
      {"one", u"45", {45}, AnswerMark::Right},
      {"any order, 、", u"48、2", {2, 48}, AnswerMark::Right},
      {"commas and blanks", u"2, 48 ，７", {2, 7, 48}, AnswerMark::Right},
      {"units", u"2m、48 m", {2, 48}, AnswerMark::Right},
      {"a repeat listed", u"48、48", {48, 48}, AnswerMark::Right},
      {"a repeat left out", u"48", {48, 48}, AnswerMark::Wrong},
      {"one too many", u"2、48", {48}, AnswerMark::Wrong},
      {"a wrong one", u"2、47", {2, 48}, AnswerMark::Wrong},
      {"decimal form", u"8.50", {8.5}, AnswerMark::Right},
      {"none", u"なし", {}, AnswerMark::Right},
      {"none, but there is one", u"なし", {45}, AnswerMark::Wrong},
      {"a number, but there is none", u"45", {}, AnswerMark::Wrong},
      {"nothing", u"　", {}, AnswerMark::NotANumber},
      {"a word", u"45、よんじゅう", {45}, AnswerMark::NotANumber},
      {"the unit alone", u"m", {45}, AnswerMark::NotANumber},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The unit is passed in because it may follow each entry: in 2m、48 m, removing it from the end
    // of the whole answer would leave the first one.
    EXPECT_EQ(checkAnswerList(c.answer, c.expected, u"m"), c.mark);
  }
}

}  // namespace
}  // namespace hk
