// The value axis as a pure computation: rule, step and bottom from a range, with no record.
#include "stats/axis_scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "support/failures.h"

namespace hk {
namespace {

// The step is the first of the table that needs at most ten intervals between the top and the low.
// For 12..87 the top is 90 and the width 78; step 5 would need 16 intervals, step 10 needs 8, so
// the bottom is 90 - 8 * 10 = 10.
TEST(ScaleValueAxis, RuleStepAndBottomOfARange) {
  struct Case {
    const char* label;
    double low, high, top;
    std::optional<TopRule> rule;
    int stepIndex;
    double step, intervals, bottom;
  };
  // The bottom can end above the low, because a small fraction of an interval is dropped: in "past
  // the table" 101000 / 20000 = 5.05 counts as 5 intervals, so the bottom is 1000 although the low
  // is 0.
  const Case cases[] = {
      {"12..87", 12, 87, 90, TopRule::R2, 6, 10, 8, 10},
      {"1200..45800", 1200, 45800, 46000, TopRule::R1, 11, 5000, 9, 1000},
      {"0..1000 keeps its top", 0, 1000, 1000, std::nullopt, 9, 100, 10, 0},
      {"-7..20", -7, 20, 21, TopRule::R3, 3, 3, 10, -9},
      {"-55..-52", -55, -52, -50, TopRule::R4, 1, 1, 5, -55},
      {"-50 stays under its rule", -53, -50, -50, TopRule::R4, 1, 1, 3, -53},
      {"-3000..-1500", -3000, -1500, -1000, TopRule::R5, 10, 1000, 2, -3000},
      {"past the table", 0, 100500, 101000, TopRule::R1, 13, 20000, 5, 1000},
      {"one value", 3, 3, 4, TopRule::R3, 1, 1, 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const ValueAxis a = scaleValueAxis(c.low, c.high);
    EXPECT_EQ(a.low, c.low);
    EXPECT_EQ(a.high, c.high);
    EXPECT_EQ(a.top, c.top);
    EXPECT_EQ(a.rule, c.rule);
    EXPECT_EQ(a.stepIndex, c.stepIndex);
    EXPECT_EQ(a.step, c.step);
    EXPECT_EQ(a.intervalCount, c.intervals);
    EXPECT_EQ(a.bottom, c.bottom);
    EXPECT_EQ(a.tick(0), c.top);
    // Ticks are numbered downward from the top, so the index equal to the interval count is the
    // bottom.
    EXPECT_EQ(a.tick(static_cast<int>(c.intervals)), c.bottom);
  }
}

TEST(ScaleValueAxis, StepsOfTheTableAndBeyond) {
  struct Case { int i; double step; } cases[] = {
      {1, 1}, {5, 5}, {6, 10}, {9, 100}, {10, 1000}, {12, 10000}, {13, 20000}, {14, 50000}, {15, 100000}, {19, 2000000},
  };
  for (const Case& c : cases) EXPECT_EQ(tickStep(c.i), c.step) << c.i;
  // A caller's own steps: the first that needs at most ten intervals wins.
  const ValueAxis a = scaleValueAxis(0, 87, [](int i) { return 25.0 * i; });
  // The top for 87 is 90; 90 / 25 = 3.6 makes 4 intervals, and 90 - 4 * 25 = -10.
  EXPECT_EQ(a.step, 25);
  EXPECT_EQ(a.intervalCount, 4);
  EXPECT_EQ(a.bottom, -10);
}

// Round ticks: data -> top, bottom, step and intervals, each worked out by hand.
TEST(RoundValueAxis, TopBottomAndStepOfARange) {
  // Both ends are rounded outward to multiples of the step, and the finest step with at most ten
  // intervals is taken. For 12..87, step 5 gives 10..90 in 16 intervals and step 10 gives the same
  // ends in 8.
  struct Case {
    const char* label;
    double low, high, top, bottom, step;
    int intervals;
  } cases[] = {
      // Step 10: 30..100, 7 intervals; step 5 would need 13.
      {"best score 100", 35, 100, 100, 30, 10, 7},
      {"0 to 100", 0, 100, 100, 0, 10, 10},
      // 0.5: 7.5..10.5, 6; 0.2: 7.6..10.6, 15.
      {"50 m times", 7.7, 10.5, 10.5, 7.5, 0.5, 6},
      // 5: -15..30, 9 (0 the seventh tick); 2: -12..30, 21.
      {"crossing 0", -10.5, 28.7, 30, -15, 5, 9},
      {"touching 0", 0, 9, 9, 0, 1, 9},
      // 1000: 2000..12000, 10; 500: 2500..12000, 19.
      {"the minimum a little above a tick", 2950, 11850, 12000, 2000, 1000, 10},
      {"12 to 87", 12, 87, 90, 10, 10, 8},
      // 0.5: -55..-52, 6; 0.2: -55..-52, 15.
      {"negative only", -55, -52, -52, -55, 0.5, 6},
      // Widened to 0..3: 0.5 gives 6, 0.2 gives 15.
      {"one value", 3, 3, 3, 0, 0.5, 6},
      {"all equal and negative", -60, -60, 0, -60, 10, 6},
      {"a single 0", 0, 0, 1, 0, 0.1, 10},
      // 1e-7: 10 intervals; 5e-8 would need 20.
      {"a range of a millionth", 1.000001, 1.000002, 1.000002, 1.000001, 0.0000001, 10},
      {"a range of a million millions", 0, 1e12, 1e12, 0, 1e11, 10},
      {"millionths", 0.000001, 0.000009, 0.000009, 0.000001, 0.000001, 8},
      {"tenths a binary division misses", 0.3, 1.2, 1.2, 0.3, 0.1, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const ValueAxis a = roundValueAxis(c.low, c.high);
    EXPECT_EQ(a.kind, AxisRule::Round);
    EXPECT_EQ(a.top, c.top);
    EXPECT_EQ(a.bottom, c.bottom);
    EXPECT_EQ(a.step, c.step);
    EXPECT_EQ(a.intervalCount, c.intervals);
    EXPECT_EQ(a.tick(0), c.top);
    EXPECT_EQ(a.tick(c.intervals), c.bottom);
  }
  EXPECT_EQ(roundValueAxis(-10.5, 28.7).tick(6), 0);
  // Plain doubles would give 1.2 - 3 * 0.1 = 0.8999999999999999, so this exact comparison holds
  // only if ticks are formed as decimals.
  EXPECT_EQ(roundValueAxis(0.3, 1.2).tick(3), 0.9);
  EXPECT_TRUE(roundValueAxis(3, 3).widenedToZero);
  EXPECT_FALSE(roundValueAxis(2, 3).widenedToZero);
}

// Over ranges of every size and sign: 4 to 10 intervals of a 1-2-5 step, the values inside,
// the ticks its multiples, and 0 a tick when the values reach it.
TEST(RoundValueAxis, EveryRangeGetsRoundTicks) {
  std::uint64_t seed = 12345;
  // The fixed seed repeats the same ranges on each run. Unsigned overflow wraps by definition, and
  // the upper 53 bits divided by 2^53 give a double in [0, 1).
  auto next = [&] {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(seed >> 11) / 9007199254740992.0;
  };
  // A value as a file gives it: the double nearest a decimal of three or four digits.
  auto decimal = [&](int exponent) {
    // The digits run from -6000 to 13999, so about three values in ten are negative and many
    // ranges cross 0.
    const auto digits = static_cast<long long>(std::floor((next() * 2 - 0.6) * 10000));
    // Parsing the decimal text rounds once; multiplying by a power of ten could round a second
    // time and miss the nearest double.
    return std::stod(std::to_string(digits) + "e" + std::to_string(exponent));
  };
  for (int run = 0; run < 20000; ++run) {
    // Exponents run from -16 to 7.
    const int exponent = static_cast<int>(std::floor(next() * 24)) - 16;
    const double a = decimal(exponent);
    // Every tenth run has two equal ends, which covers the widening of a single value.
    const double b = run % 10 == 0 ? a : decimal(exponent);
    const double low = std::min(a, b), high = std::max(a, b);
    SCOPED_TRACE(testing::Message() << low << " .. " << high);
    const ValueAxis axis = roundValueAxis(low, high);
    // The assertion ends the test here, before the mantissa is read from an empty optional.
    ASSERT_TRUE(axis.roundStep);
    EXPECT_TRUE(axis.roundStep->mantissa == 1 || axis.roundStep->mantissa == 2 || axis.roundStep->mantissa == 5);
    EXPECT_GE(axis.intervalCount, 4);
    EXPECT_LE(axis.intervalCount, 10);
    EXPECT_GT(axis.step, 0);
    EXPECT_LE(axis.bottom, low);
    EXPECT_GE(axis.top, high);
    bool zero = false;
    for (int i = 0; i <= axis.intervalCount; ++i) {
      const double q = axis.tick(i) / axis.step;
      // The tolerance grows with the quotient, because the rounding error of a double is relative
      // to its size.
      EXPECT_NEAR(q, std::round(q), 1e-6 * std::max(1.0, std::fabs(q)));
      zero = zero || axis.tick(i) == 0;
    }
    if (low <= 0 && high >= 0) {
      EXPECT_TRUE(zero);
    }
  }
}

TEST(RoundValueAxis, EndsBeyondADoubleAreAnOverflow) {
  // Both ends are finite, but their distance, 3.4e308, is beyond the largest double of about
  // 1.8e308.
  EXPECT_EQ(test::failureNumberOf([] { roundValueAxis(-1.7e308, 1.7e308); }), 6);
  EXPECT_EQ(test::failureNumberOf([] { roundValueAxis(0, std::numeric_limits<double>::infinity()); }), 6);
}

TEST(ScaleValueAxis, ARangeTooWideForDoublesIsAnOverflow) {
  EXPECT_EQ(test::failureNumberOf([] { scaleValueAxis(-1e308, 1e308); }), 6);
}

}  // namespace
}  // namespace hk
