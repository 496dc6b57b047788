/*
 * Turns the stored minima and maxima of the summarised series into the ends and tick step of one
 * shared axis. Summaries must therefore be made first, since the data values themselves are not
 * read here. ScaleAxis writes its choice into the record, while recordAxis works from the same
 * range and writes nothing. axisToEveryValue starts from the AxisTop and AxisBottom in the record,
 * so it has to follow the ScaleAxis call that returned its axis.
 */
#include "views/axis.h"

#include <cmath>

#include "stats/spread.h"
#include "stats/summary.h"

namespace hk {

double stepOf(const DataSet& d, int i) {
  if (i <= kLastStepSlot) return d.StepTable(i);
  return tickStep(i);
}

namespace {

struct SeriesRange {
  double low = 0, high = 0;
};

// From the named series that have values; without any it is 0 to 0.
SeriesRange seriesRange(const DataSet& d) {
  // Without this flag the initial 0 to 0 would count as data, and minima and maxima of 40 to 90
  // would give 0 to 90.
  bool seeded = false;
  SeriesRange r;
  for (int k = 0; k < kSeriesCount; ++k) {
    if (!hasSummary(d, k)) continue;
    const double low = d.MinValue(k).toDouble();
    const double high = d.MaxValue(k).toDouble();
    if (!seeded) {
      r = {low, high};
      seeded = true;
      continue;
    }
    if (low < r.low) r.low = low;
    if (high > r.high) r.high = high;
  }
  return r;
}

}  // namespace

AxisScale axisToEveryValue(DataSet& d, const AxisScale& axis) {
  // Returning here also keeps the division by TickStep below away from a zero step.
  if (axis.rule == AxisRule::Round || !(axis.IntervalCount > 0 && axis.TickStep > 0)) return axis;
  const SeriesRange r = seriesRange(d);
  const double top = d.AxisTop.toDouble(), bottom = d.AxisBottom.toDouble();
  // The standard ticks are whole numbers, so a quotient a hair above a whole number is that
  // number.
  const auto stepsFor = [&](double beyond) { return beyond > 0 ? std::ceil(beyond / axis.TickStep - 1e-9) : 0.0; };
  // With a top of 80, a step of 10 and a greatest value of 93, 13 / 10 rounds up to 2 steps, so
  // the top becomes 100.
  const double above = stepsFor(r.high - top), below = stepsFor(bottom - r.low);
  if (above == 0 && below == 0) return axis;
  // Moving by whole steps keeps the existing ticks at their values; the count grows by the steps
  // added and may pass ten.
  d.AxisTop = Value::number(top + above * axis.TickStep);
  d.AxisBottom = Value::number(bottom - below * axis.TickStep);
  return {axis.IntervalCount + above + below, axis.TickStep, axis.rule};
}

ValueAxis recordAxis(const DataSet& d, AxisRule rule) {
  const SeriesRange r = seriesRange(d);
  if (rule == AxisRule::Round) return roundValueAxis(r.low, r.high);
  return scaleValueAxis(r.low, r.high, [&d](int i) { return stepOf(d, i); });
}

namespace {

AxisScale scaleAxisOf(DataSet& d, AxisRule rule) {
  const SeriesRange r = seriesRange(d);
  if (rule == AxisRule::Round) {
    d.AxisBottom = Value::number(r.low);
    const ValueAxis axis = roundValueAxis(r.low, r.high);
    d.AxisTop = Value::number(axis.top);
    d.AxisBottom = Value::number(axis.bottom);
    d.StepIndex = Value::integer(0);
    return {axis.intervalCount, axis.step, AxisRule::Round};
  }
  // Both ends are stored before scaleValueAxis runs, so they remain in the record if it throws.
  // AxisBottom is then overwritten with the chosen bottom, but AxisTop is not written again.
  d.AxisBottom = Value::number(r.low);
  d.AxisTop = Value::number(roundTop(r.high).top);
  const ValueAxis axis = scaleValueAxis(r.low, r.high, [&d](int i) { return stepOf(d, i); });
  d.StepIndex = Value::integer(static_cast<std::int16_t>(axis.stepIndex));
  d.AxisBottom = Value::number(axis.bottom);
  return {axis.intervalCount, axis.step};
}

}  // namespace

// An axis beyond a double names the value that takes it there.
AxisScale ScaleAxis(DataSet& d, AxisRule rule) {
  return namingValuesBeyondDouble(d, -1, [&] { return scaleAxisOf(d, rule); });
}

}  // namespace hk
