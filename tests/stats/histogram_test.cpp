// Histogram classes: "a 以上 b 未満", the last closed, every value in exactly one class.
#include "stats/histogram.h"

#include <gtest/gtest.h>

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

TEST(ClassCount, CoversMinimumToMaximum) {
  EXPECT_EQ(classCount(12, 87, 10), 8);  // 10 .. 90
  EXPECT_EQ(classCount(0, 100, 10), 10);  // 100 closes the last class
  EXPECT_EQ(classCount(3, 3, 1), 1);
  EXPECT_EQ(classCount(0, 100000, 0.001), 100000000);
  EXPECT_GE(classCount(-1e300, 1e300, 1), 1000000000000000LL);  // too many to make, still counted
  EXPECT_GE(classCount(-1.7e308, 1.7e308, 1e308), 1000000000000000LL);  // edges beyond a double
}

}  // namespace
}  // namespace hk
