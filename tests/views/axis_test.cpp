// Axis scaling: the rounded top, the smallest step with at most ten intervals, the bottom.
#include "views/axis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/failure.h"
#include "support/failures.h"

namespace hk {
namespace {

struct Series { double min, max; };

// A record whose named series 0, 1, ... have the given extremes.
DataSet recordWith(const std::vector<Series>& series) {
  DataSet d;
  startUpRecord(d);
  for (std::size_t k = 0; k < series.size(); ++k) {
    const int i = static_cast<int>(k);
    // The names are 列A, 列B and so on; a series needs a name that is not empty to count for the
    // axis.
    d.SeriesName(i) = Value::text(u"列" + std::u16string(1, static_cast<char16_t>(u'A' + i)));
    d.MinValue(i) = Value::number(series[k].min);
    d.MaxValue(i) = Value::number(series[k].max);
  }
  return d;
}

// The fields stand in the order of the braces below: {90, 10, 8, 10, 6} is top 90, step 10, 8
// intervals, bottom 10, step index 6. In each case the bottom equals the top less step times
// intervals, here 90 - 80.
struct Expected { double top, step, intervals, bottom; int stepIndex; };

// Checks both outlets of ScaleAxis: step and interval count come back in the result, while top,
// bottom and step index are written into the record, so the record is passed by reference.
void expectAxis(DataSet& d, const Expected& e) {
  AxisScale a = ScaleAxis(d);
  EXPECT_EQ(d.AxisTop, Value::number(e.top));
  EXPECT_EQ(a.TickStep, e.step);
  EXPECT_EQ(a.IntervalCount, e.intervals);
  EXPECT_EQ(d.AxisBottom, Value::number(e.bottom));
  EXPECT_EQ(d.StepIndex, Value::integer(static_cast<std::int16_t>(e.stepIndex)));
}

TEST(ScaleAxis, WorkedResults) {
  // For 0..10 the top is 11, and steps of 1 would need eleven intervals, so the step becomes 2.
  // The last two cases sit on either side of the limit: from -2 to 8 is exactly 10 and keeps step
  // 1, from -2.1 to 8 is 10.1 and moves to step 2.
  struct Case { const char* label; Series range; Expected e; } cases[] = {
      {"12..87", {12, 87}, {90, 10, 8, 10, 6}},
      {"0.5..3.2", {0.5, 3.2}, {4, 1, 4, 0, 1}},
      {"0..9", {0, 9}, {10, 1, 10, 0, 1}},
      {"0..10", {0, 10}, {11, 2, 6, -1, 2}},
      {"-7..20", {-7, 20}, {21, 3, 10, -9, 3}},
      {"3..3", {3, 3}, {4, 1, 1, 3, 1}},
      {"1200..45800", {1200, 45800}, {46000, 5000, 9, 1000, 11}},
      {"0..99999", {0, 99999}, {100000, 10000, 10, 0, 12}},
      {"range of exactly 10", {-2, 7}, {8, 1, 10, -2, 1}},
      {"range of 10.1", {-2.1, 7}, {8, 2, 5, -2, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    DataSet d = recordWith({c.range});
    expectAxis(d, c.e);
  }
}

TEST(ScaleAxis, RoundingOfTheTop) {
  // Below 1000 a positive value already on a multiple still moves up, 7 to 8 and 50 to 60, whereas
  // 1000 and -50 stay where they are.
  struct Case { double largest, top; } cases[] = {
      {87, 90},   {50, 60},     {990, 1000},  {995, 1000}, {1000, 1000}, {1000.5, 2000},
      {49.99, 50}, {7, 8},      {7.2, 8},     {0, 1},      {-0.5, 0},    {-3.5, -3},
      {-50, -50},
      // Negative tops go up to the multiple at or above, never below the largest value.
      {-55, -50}, {-999, -990}, {-1500, -1000}, {-1000, -1000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.largest);
    DataSet d = recordWith({{c.largest - 1, c.largest}});
    ScaleAxis(d);
    EXPECT_EQ(d.AxisTop, Value::number(c.top));
  }
}

TEST(ScaleAxis, NegativeRangesStayRightSideUp) {
  DataSet d = recordWith({{-55, -52}});
  expectAxis(d, {-50, 1, 5, -55, 1});
}

TEST(ScaleAxis, ATopThatRoundingLeavesAloneStillGetsAnInterval) {
  // With all values at 1000 the top is 1000 as well and the range is zero; one interval of 1 is
  // still expected, which puts the bottom at 999.
  struct Case { const char* label; double value; Expected e; } cases[] = {
      {"all 1000", 1000, {1000, 1, 1, 999, 1}},
      {"all 5000", 5000, {5000, 1, 1, 4999, 1}},
      {"all 3.95", 3.95, {4, 1, 1, 3, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    DataSet d = recordWith({{c.value, c.value}});
    expectAxis(d, c.e);
  }
}

TEST(ScaleAxis, StepsGoOnPastTheTable) {
  // For 12345678 the top is 12346000. A step of 1000000 would need more than ten intervals, so
  // 2000000 is taken, and seven of them reach down to -1654000.
  struct Case { const char* label; Series range; Expected e; } cases[] = {
      {"0..100500", {0, 100500}, {101000, 20000, 5, 1000, 13}},
      {"amounts in yen", {0, 12345678}, {12346000, 2000000, 7, -1654000, 19}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    DataSet d = recordWith({c.range});
    expectAxis(d, c.e);
  }
  DataSet d;
  startUpRecord(d);
  // From index 12 on, three indexes make a factor of ten: 12 is 10000, 15 is 100000, 18 is
  // 1000000.
  EXPECT_EQ(stepOf(d, 12), 10000);
  EXPECT_EQ(stepOf(d, 14), 50000);
  EXPECT_EQ(stepOf(d, 15), 100000);
  EXPECT_EQ(stepOf(d, 18), 1000000);
}

TEST(ScaleAxis, OnlyNamedSeriesWithValuesTakePart) {
  // Series 0 has no name and stale extremes, series 2 is named but has no values,
  // series 3 has no name and far-off extremes: only series 1 and 4 count.
  DataSet d = recordWith({{-500, 900}, {12, 40}, {0, 0}, {-9000, 9000}, {20, 87}});
  d.SeriesName(0) = Value::empty();
  d.MinValue(2) = Value::empty();
  d.MaxValue(2) = Value::empty();
  d.SeriesName(3) = Value::text(u"");
  // Series 1 and 4 together span 12..87, so the result equals that of the single series 12..87 in
  // WorkedResults.
  expectAxis(d, {90, 10, 8, 10, 6});

  // With no series at all the axis is still usable: one interval from 0 to 1.
  DataSet none = recordWith({});
  expectAxis(none, {1, 1, 1, 0, 1});
}

TEST(ScaleAxis, ARangeTooWideForDoublesIsAnOverflow) {
  // Each extreme fits in a double, but their distance of 2e308 exceeds the largest one, about
  // 1.8e308.
  DataSet d = recordWith({{-1e308, 1e308}});
  EXPECT_EQ(test::failureNumberOf([&] { ScaleAxis(d); }), 6);
}

TEST(RecordAxis, IsTheAxisScaleAxisChoosesAndLeavesTheRecordAlone) {
  DataSet d = recordWith({{12, 40}, {20, 87}});
  // A text that no scaling would produce serves as a marker: if recordAxis wrote the top into the
  // record, the last check would no longer find it.
  d.AxisTop = Value::text(u"earlier");
  const ValueAxis a = recordAxis(d);
  EXPECT_EQ(a.low, 12);
  EXPECT_EQ(a.high, 87);
  EXPECT_EQ(a.top, 90);
  EXPECT_EQ(a.rule, TopRule::R2);
  EXPECT_EQ(a.step, 10);
  EXPECT_EQ(a.intervalCount, 8);
  EXPECT_EQ(a.bottom, 10);
  EXPECT_EQ(d.AxisTop, Value::text(u"earlier"));
}

}  // namespace
}  // namespace hk
