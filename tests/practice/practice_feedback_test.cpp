// What 答え合わせ shows for the 外れ値 and 度数分布表 problems, worked by hand.
#include "practice/practice_feedback.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "data/utf8.h"
#include "stats/frequency_table.h"

namespace hk {
namespace {

// Turns the UTF-16 texts into UTF-8, so they compare with plain string literals and stay readable
// in a failure message.
std::string u8(std::u16string_view s) { return toUtf8(s); }

TEST(PracticeFeedback, OutlierStepsWorkTheFencesOut) {
  // 2 10 11 12 | 13 14 15 40: Q1 = (10 + 11) ÷ 2 = 10.5, Q3 = (14 + 15) ÷ 2 = 14.5, 四分位範囲 4,
  // fences 10.5 − 6 = 4.5 and 14.5 + 6 = 20.5, so 2 and 40 are 外れ値.
  OutlierProblem p;
  p.context = u"通学時間";
  p.unit = u"分";
  p.values = {14, 2, 40, 11, 13, 10, 15, 12};
  // Quartiles, fences and 外れ値 are entered by hand, so this test pins the wording of the steps.
  // Changing a value above means working these out again.
  p.q1 = 10.5;
  p.q3 = 14.5;
  p.iqr = 4;
  p.lower = 4.5;
  p.upper = 20.5;
  p.outliers = {2, 40};
  const OutlierSteps s = outlierSteps(p);
  EXPECT_FALSE(s.opening.empty());
  // rfind with position 0 looks at the start of the text only, so a result of 0 means that the
  // step begins with 第1四分位数.
  EXPECT_EQ(u8(s.step(OutlierField::FirstQuartile)).rfind("第1四分位数", 0), 0u);
  EXPECT_NE(u8(s.step(OutlierField::FirstQuartile)).find("10.5"), std::string::npos);
  EXPECT_NE(u8(s.step(OutlierField::ThirdQuartile)).find("14.5"), std::string::npos);
  EXPECT_EQ(u8(s.step(OutlierField::LowerFence)), "Q1 − 1.5 × 四分位範囲 = 10.5 − 1.5 × 4 = 4.5");
  EXPECT_EQ(u8(s.step(OutlierField::UpperFence)), "Q3 + 1.5 × 四分位範囲 = 14.5 + 1.5 × 4 = 20.5");
  EXPECT_EQ(u8(s.step(OutlierField::Outliers)), "4.5 以下の値と 20.5 以上の値が外れ値なので、外れ値は 2、40 です。");
  EXPECT_EQ(outlierAnswer(p, OutlierField::UpperFence).toDouble(), 20.5);
  // The values still hold 2 and 40 here. The text expected below says there are none, so it has to
  // follow the outliers list and not a new search through the values.
  p.outliers.clear();
  EXPECT_EQ(u8(outlierSteps(p).step(OutlierField::Outliers)),
            "4.5 以下の値と 20.5 以上の値が外れ値なので、このデータに外れ値はありません。");
}

TEST(PracticeFeedback, BlankCellsOfAFrequencyTable) {
  // 12 15 18 | 21 25 27 | 33 in classes of 10: 度数 3, 3, 1; 累積度数 3, 6, 7; 相対度数 3 ÷ 7 ≒ 0.43.
  FrequencyProblem p;
  p.values = {12, 15, 18, 21, 25, 27, 33};
  p.classWidth = 10;
  p.table = makeFrequencyTable(p.values, 21, 10);
  // The cases below name rows 0 to 2, so the test has to stop here if a row is absent.
  ASSERT_EQ(p.table.rows.size(), 3u);
  struct Case { FrequencyBlank blank; const char* name; double answer; const char* step; } cases[] = {
      {{2, "count"}, "度数", 1, "30 以上 40 以下の階級に入る値は 1 個なので、度数は 1 です。"},
      {{1, "cumulative"}, "累積度数", 6, "累積度数は、最初の階級から 20 以上 30 未満の階級までの度数の合計です。3 + 3 = 6"},
      {{0, "relative"}, "相対度数", 0.43, "相対度数 = 度数 ÷ 度数の合計 = 3 ÷ 7 ≒ 0.43"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(u8(blankMemberName(c.blank)), c.name);
    // The answer is the rounded number itself: 3 ÷ 7 = 0.42857… has to come back as 0.43, and the
    // unrounded quotient would fail.
    EXPECT_EQ(blankAnswer(p, c.blank).toDouble(), c.answer);
    EXPECT_EQ(u8(blankStep(p, c.blank)), c.step);
  }
}

}  // namespace
}  // namespace hk
