// The counts in the four parts of the box: places in ascending order, not values, decide.
#include "stats/quarters.h"

#include <gtest/gtest.h>

namespace hk {
namespace {

TEST(CountQuarters, PartsAndBorders) {
  struct Case { int n; QuarterCounts expected; } cases[] = {
      {0, {{0, 0, 0, 0}, {0, 0, 0}}},
      {1, {{0, 0, 0, 0}, {0, 1, 0}}},   // the one value is the median
      {2, {{0, 0, 0, 0}, {1, 0, 1}}},   // Q1 and Q3 are the two values
      {3, {{0, 0, 0, 0}, {1, 1, 1}}},
      {8, {{2, 2, 2, 2}, {0, 0, 0}}},   // halves of 4, quartiles between values
      {9, {{2, 2, 2, 2}, {0, 1, 0}}},   // the 5th value is the median
      {10, {{2, 2, 2, 2}, {1, 0, 1}}},  // halves of 5: the 3rd and 8th values are Q1 and Q3
      {11, {{2, 2, 2, 2}, {1, 1, 1}}},  // the 3rd, 6th and 9th values
      {500, {{125, 125, 125, 125}, {0, 0, 0}}},
      {499, {{124, 124, 124, 124}, {1, 1, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "n " << c.n);
    const QuarterCounts q = countQuarters(c.n);
    EXPECT_EQ(q.parts, c.expected.parts);
    EXPECT_EQ(q.borders, c.expected.borders);
  }
}

}  // namespace
}  // namespace hk
