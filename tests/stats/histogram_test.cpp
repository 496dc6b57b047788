// Histogram classes: "a 以上 b 未満", the last closed, every value in exactly one class.
#include "stats/histogram.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace hk {
namespace {

TEST(MakeHistogram, ClassesAndCounts) {
  struct Case {
    const char* label;
    std::vector<double> sorted;
    double width;
    double firstEdge;
    std::vector<int> counts;
  } cases[] = {
      // 20 opens the second class; 30, the last edge, closes it.
      {"values on edges, last class closed", {10, 20, 25, 30}, 10, 10, {1, 3}},
      {"width not dividing the range", {3, 7, 12, 18}, 5, 0, {1, 1, 1, 1}},
      {"maximum just past an edge opens a class", {0, 9.5, 10.5}, 5, 0, {1, 1, 1}},
      {"negative values", {-7, -5, 0, 4}, 5, -10, {1, 1, 2}},
      {"decimal width", {0.1, 0.2, 0.3}, 0.1, 0.1, {1, 2}},
      {"all equal inside a class", {5, 5}, 2, 4, {2}},
      {"all equal on an edge", {4, 4, 4}, 2, 4, {3}},
      {"ties at an edge", {0, 2, 2, 2, 3, 5}, 2, 0, {1, 4, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const Histogram h = makeHistogram(c.sorted, c.width);
    ASSERT_EQ(h.classes.size(), c.counts.size());
    int total = 0, largest = 0;
    for (std::size_t i = 0; i < h.classes.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "class " << i);
      EXPECT_DOUBLE_EQ(h.classes[i].lower, c.firstEdge + c.width * static_cast<double>(i));
      EXPECT_DOUBLE_EQ(h.classes[i].upper, c.firstEdge + c.width * static_cast<double>(i + 1));
      EXPECT_EQ(h.classes[i].count, c.counts[i]);
      EXPECT_EQ(h.classes[i].closedAbove, i + 1 == h.classes.size());
      total += c.counts[i];
      largest = std::max(largest, c.counts[i]);
    }
    EXPECT_EQ(h.total, static_cast<int>(c.sorted.size()));
    EXPECT_EQ(total, h.total);
    EXPECT_EQ(h.largestCount, largest);
  }
}

// A value just below an edge stays in the class below it, however near; the edges are decimals.
TEST(MakeHistogram, ValuesNearAnEdgeAreClassedExactly) {
  const std::vector<double> values = {-0.25, 0.1, 0.29999999999, 0.3, 0.5};
  const Histogram h = makeHistogram(values, 0.1);
  ASSERT_EQ(h.classes.size(), 8u);
  EXPECT_EQ(h.classes[0].lower, -0.3);
  EXPECT_EQ(h.classes[0].count, 1);  // -0.25 in -0.3 以上 -0.2 未満
  EXPECT_EQ(h.classes[4].lower, 0.1);
  EXPECT_EQ(h.classes[5].lower, 0.2);
  EXPECT_EQ(h.classes[5].count, 1);  // 0.29999999999
  EXPECT_EQ(h.classes[6].lower, 0.3);
  EXPECT_EQ(h.classes[6].count, 1);  // 0.3
  EXPECT_EQ(h.classes[7].upper, 0.5);
  EXPECT_EQ(h.classes[7].count, 1);  // the maximum on the last edge
}

TEST(ClassCount, CoversMinimumToMaximum) {
  EXPECT_EQ(classCount(12, 87, 10), 8);  // 10 .. 90
  EXPECT_EQ(classCount(0, 100, 10), 10);  // 100 closes the last class
  EXPECT_EQ(classCount(3, 3, 1), 1);
  EXPECT_EQ(classCount(0, 100000, 0.001), 100000000);
  EXPECT_GE(classCount(-1e300, 1e300, 1), 1000000000000000LL);  // too many to make, still counted
  EXPECT_GE(classCount(-1.7e308, 1.7e308, 1e308), 1000000000000000LL);  // edges beyond a double
}

// The widths offered are round steps no finer than the data's decimals with 5 to 20 classes; the
// default is the one nearest 5 to 10 classes, the smaller on a tie.
TEST(ClassWidthChoices, RoundWidthsAtTheDataPrecision) {
  struct Case {
    const char* label;
    std::vector<double> values;
    std::vector<double> widths;
    std::optional<double> chosen;
  } cases[] = {
      // 8.4 .. 10.2 s: 0.1 gives 84..102, 18 classes; 0.2 gives 8.4..10.2, 9; 0.5 gives 8..10.5, 5;
      // 1 gives 8..11, 3. 9 and 5 are both in 5..10: the smaller width.
      {"データ１ ５年男子", {8.4, 9.1, 10.2, 8.6, 9.5}, {0.1, 0.2, 0.5}, 0.2},
      // 7.7 .. 10.5 s: 0.1 gives 28 classes; 0.2 gives 7.6..10.6, 15; 0.5 gives 7.5..10.5, 6; 1, 4.
      {"データ１ ５年女子", {7.7, 10.5, 9.1, 10}, {0.2, 0.5}, 0.5},
      // 3134 .. 10476 歩: 200 gives 3000..10600, 38; 500 gives 3000..10500, 15; 1000 gives
      // 3000..11000, 8; 2000 gives 2000..12000, 5; 5000 gives 0..15000, 3.
      {"データ３ 月", {3134, 6524, 7431, 9214, 10476}, {500, 1000, 2000}, 1000},
      // 2952 .. 11136 歩: 500 gives 2500..11500, 18; 1000 gives 2000..12000, 10; 2000, 5.
      {"データ３ 火", {2952, 11136, 8129}, {500, 1000, 2000}, 1000},
      // 0 .. 100 点: 5 gives 20 classes (100 closes the last); 10 gives 10; 20 gives 5.
      {"a test out of 100", {0, 100, 55}, {5, 10, 20}, 10},
      {"one value", {8}, {1}, 1},
      {"all equal, one decimal", {7.5, 7.5, 7.5}, {0.1}, 0.1},
      {"too close for five classes", {8, 9}, {1}, 1},
      // -3.25 .. 1.5: 0.01 gives far too many; 0.2 gives -3.4..1.6, 25; 0.5 gives -3.5..1.5, 10;
      // 1 gives -4..2, 6; 2 gives -4..2, 3.
      {"negative, two decimals", {-3.25, 1.5, 0}, {0.5, 1}, 0.5},
      // 0.000001 gives 8 classes, 0.000002 gives 0..0.00001, 5; 0.000005 gives 2.
      {"tiny values", {0.000001, 0.000009}, {0.000001, 0.000002}, 0.000001},
      // 0 .. 1e12: 5e10 gives 20 classes, 1e11 gives 10, 2e11 gives 5.
      {"huge values", {0, 1e12}, {5e10, 1e11, 2e11}, 1e11},
      {"too far apart for any width", {-1.7e308, 1.7e308}, {}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(classWidthChoices(c.values), c.widths);
    EXPECT_EQ(defaultClassWidth(c.values), c.chosen);
  }
}

}  // namespace
}  // namespace hk
