// Round steps (1, 2, 5 x 10^k) and whole multiples of them, on the values' decimals.
#include "stats/round_step.h"

#include <gtest/gtest.h>

#include <limits>

namespace hk {
namespace {

TEST(RoundStep, TheSeriesBothWays) {
  // Exponents carry at the ends of the series: above 5 x 10^-1 comes 1 x 10^0, and below 1 the way
  // back is 5 x 10^-1. Between 1, 2 and 5 the exponent stays.
  EXPECT_EQ((RoundStep{5, -1}.larger()), (RoundStep{1, 0}));
  EXPECT_EQ((RoundStep{1, 0}.smaller()), (RoundStep{5, -1}));
  EXPECT_EQ((RoundStep{2, 3}.larger()), (RoundStep{5, 3}));
  EXPECT_EQ((RoundStep{2, 3}.smaller()), (RoundStep{1, 3}));
  EXPECT_EQ((RoundStep{2, -1}.value()), 0.2);
  EXPECT_EQ((RoundStep{5, 10}.value()), 5e10);
  // A value already on a step keeps it, the least excess moves to the next (1.0000001 gives 2),
  // and 7, past 5, gives 10, written {1, 1}.
  struct Case { double d; RoundStep s; } cases[] = {
      {0.3, {5, -1}}, {1, {1, 0}}, {1.0000001, {2, 0}}, {0.1, {1, -1}}, {7, {1, 1}}, {250, {5, 2}}, {1e-6, {1, -6}},
  };
  for (const Case& c : cases) EXPECT_EQ(RoundStep::atOrAbove(c.d), c.s) << c.d;
}

TEST(RoundStep, DecimalPlacesOfTheTextForm) {
  // 0.1 + 0.2 is 0.30000000000000004 as a double, yet must count as one place; whole numbers give
  // 0, never a negative count for trailing zeros.
  struct Case { double v; int places; } cases[] = {
      {7.7, 1}, {8, 0}, {1200, 0}, {0.000001, 6}, {-3.25, 2}, {0, 0}, {9.1, 1}, {1e12, 0}, {0.1 + 0.2, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(decimalPlaces(c.v), c.places) << c.v;
}

TEST(RoundStep, WholeStepsBelowAndAboveAValue) {
  struct Case {
    const char* label;
    double v;
    RoundStep s;
    // Counts of whole steps, rounded down and up, not towards zero: -7.7 / 0.5 = -15.4 gives -16
    // and -15.
    std::int64_t below, above;
  } cases[] = {
      {"on a step of a tenth", 0.3, {1, -1}, 3, 3},
      {"between steps", 0.35, {1, -1}, 3, 4},
      {"negative between steps", -7.7, {5, -1}, -16, -15},
      {"negative on a step", -7.5, {5, -1}, -15, -15},
      {"zero", 0, {2, 3}, 0, 0},
      {"large value, large step", 11850, {1, 3}, 11, 12},
      {"tiny value, large step", 1e-300, {1, 0}, 0, 1},
      {"negative tiny value", -1e-300, {1, 0}, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(stepsBelow(c.v, c.s), c.below);
    EXPECT_EQ(stepsAbove(c.v, c.s), c.above);
  }
  EXPECT_EQ(stepsBelow(1e300, {1, 0}), std::nullopt);  // far past 64 bits
}

TEST(RoundStep, StepsAreTheNearestDoubleOfTheirDecimal) {
  // Compared exactly: 3 * 0.1 in doubles misses 0.3 by its last bit.
  EXPECT_EQ(stepsValue(3, {1, -1}), 0.3);
  EXPECT_EQ(stepsValue(-21, {5, -1}), -10.5);
  EXPECT_EQ(stepsValue(7, {1, -6}), 0.000007);
  EXPECT_EQ(stepsValue(12, {1, 3}), 12000);
  // 2 x 10^308 exceeds the largest double, about 1.8 x 10^308, so the result is a signed infinity.
  EXPECT_EQ(stepsValue(2, {1, 308}), std::numeric_limits<double>::infinity());
  EXPECT_EQ(stepsValue(-2, {1, 308}), -std::numeric_limits<double>::infinity());
}

}  // namespace
}  // namespace hk
