// The value axis as a pure computation: rule, step and bottom from a range, with no record.
#include "stats/axis_scale.h"

#include <gtest/gtest.h>

#include "support/failures.h"

namespace hk {
namespace {

TEST(ScaleValueAxis, RuleStepAndBottomOfARange) {
  struct Case {
    const char* label;
    double low, high, top;
    std::optional<TopRule> rule;
    int stepIndex;
    double step, intervals, bottom;
  };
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
  EXPECT_EQ(a.step, 25);
  EXPECT_EQ(a.intervalCount, 4);
  EXPECT_EQ(a.bottom, -10);
}

TEST(ScaleValueAxis, ARangeTooWideForDoublesIsAnOverflow) {
  EXPECT_EQ(test::failureNumberOf([] { scaleValueAxis(-1e308, 1e308); }), 6);
}

}  // namespace
}  // namespace hk
