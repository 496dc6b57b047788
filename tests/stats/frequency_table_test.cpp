// 度数分布表: rows, 階級値, shares, cumulative counts, the median's class and the modes, against
// tables worked by hand.
#include "stats/frequency_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hk {
namespace {

struct Row {
  double lower, upper, mid;
  int count, cumulative;
  const char16_t* relative;            // shown to two decimals
  const char16_t* cumulativeRelative;  // likewise
};

TEST(MakeFrequencyTable, TablesWorkedByHand) {
  struct Case {
    const char* label;
    std::vector<double> sorted;
    double median;
    double width;
    std::vector<Row> rows;
    int medianClass;
    std::vector<double> modes;
    int shownSum;  // hundredths
  } cases[] = {
      // 20 scores: 20 opens the second class; the median (28 + 30) ÷ 2 = 29 lies in 20–30.
      {"textbook-sized scores",
       {12, 15, 18, 20, 21, 23, 25, 25, 27, 28, 30, 31, 33, 35, 36, 38, 40, 42, 45, 49},
       29,
       10,
       {{10, 20, 15, 3, 3, u"0.15", u"0.15"},
        {20, 30, 25, 7, 10, u"0.35", u"0.50"},
        {30, 40, 35, 6, 16, u"0.30", u"0.80"},
        {40, 50, 45, 4, 20, u"0.20", u"1.00"}},
       1,
       {25},
       100},
      // Three classes of one value each: 1/3 shows 0.33, so the shown column adds up to 0.99.
      {"thirds add up to 0.99, three modes", {1, 5, 9}, 5, 4,
       {{0, 4, 2, 1, 1, u"0.33", u"0.33"}, {4, 8, 6, 1, 2, u"0.33", u"0.67"}, {8, 12, 10, 1, 3, u"0.33", u"1.00"}},
       1, {2, 6, 10}, 99},
      // 1/8 = 0.125 and 3/8 = 0.375 round up: 0.13 + 0.13 + 0.38 + 0.38 = 1.02.
      {"eighths add up to 1.02", {0, 10, 20, 21, 22, 30, 31, 32}, 20.5, 10,
       {{0, 10, 5, 1, 1, u"0.13", u"0.13"},
        {10, 20, 15, 1, 2, u"0.13", u"0.25"},
        {20, 30, 25, 3, 5, u"0.38", u"0.63"},
        {30, 40, 35, 3, 8, u"0.38", u"1.00"}},
       2, {25, 35}, 102},
      // The maximum on the last edge stays in the last class, which is closed.
      {"maximum on the closed edge", {10, 20}, 15, 10, {{10, 20, 15, 2, 2, u"1.00", u"1.00"}}, 0, {15}, 100},
      // Decimal widths: edges and 階級値 are the decimals, not the products' binary tails.
      {"width 0.5", {7.7, 8.1, 9.3, 9.9, 10.5}, 9.3, 0.5,
       {{7.5, 8, 7.75, 1, 1, u"0.20", u"0.20"},
        {8, 8.5, 8.25, 1, 2, u"0.20", u"0.40"},
        {8.5, 9, 8.75, 0, 2, u"0.00", u"0.40"},
        {9, 9.5, 9.25, 1, 3, u"0.20", u"0.60"},
        {9.5, 10, 9.75, 1, 4, u"0.20", u"0.80"},
        {10, 10.5, 10.25, 1, 5, u"0.20", u"1.00"}},
       3, {7.75, 8.25, 9.25, 9.75, 10.25}, 100},
      {"width 0.1", {0.1, 0.2, 0.3}, 0.2, 0.1,
       {{0.1, 0.2, 0.15, 1, 1, u"0.33", u"0.33"}, {0.2, 0.3, 0.25, 2, 3, u"0.67", u"1.00"}}, 1, {0.25}, 100},
      {"negative values", {-7, -5, 0, 4}, -2.5, 5,
       {{-10, -5, -7.5, 1, 1, u"0.25", u"0.25"}, {-5, 0, -2.5, 1, 2, u"0.25", u"0.50"}, {0, 5, 2.5, 2, 4, u"0.50", u"1.00"}},
       1, {2.5}, 100},
      {"one value", {42}, 42, 5, {{40, 45, 42.5, 1, 1, u"1.00", u"1.00"}}, 0, {42.5}, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const FrequencyTable t = makeFrequencyTable(c.sorted, c.median, c.width);
    ASSERT_EQ(t.rows.size(), c.rows.size());
    for (std::size_t i = 0; i < t.rows.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "row " << i);
      const FrequencyRow& r = t.rows[i];
      EXPECT_EQ(r.lower, c.rows[i].lower);
      EXPECT_EQ(r.upper, c.rows[i].upper);
      EXPECT_EQ(r.mid, c.rows[i].mid);
      EXPECT_EQ(r.count, c.rows[i].count);
      EXPECT_EQ(r.cumulative, c.rows[i].cumulative);
      EXPECT_EQ(shareText(r.relative), c.rows[i].relative);
      EXPECT_EQ(shareText(r.cumulativeRelative), c.rows[i].cumulativeRelative);
      EXPECT_EQ(r.closedAbove, i + 1 == t.rows.size());
    }
    EXPECT_EQ(t.total, static_cast<int>(c.sorted.size()));
    EXPECT_EQ(t.medianClass, c.medianClass);
    EXPECT_EQ(t.modes, c.modes);
    EXPECT_EQ(shownRelativeHundredths(t), c.shownSum);
    EXPECT_EQ(t.relativesAddUp, c.shownSum == 100);
  }
}

TEST(Share, ExactQuotientToFifteenDigits) {
  EXPECT_EQ((Share{7, 20}.value()), 0.35);
  EXPECT_EQ((Share{1, 3}.value()), 0.333333333333333);
  EXPECT_EQ((Share{2, 3}.value()), 0.666666666666667);
  EXPECT_EQ((Share{40, 40}.value()), 1);
  EXPECT_EQ((Share{0, 40}.value()), 0);
}

}  // namespace
}  // namespace hk
