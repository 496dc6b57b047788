#include "views/axis.h"

#include <cmath>

#include "data/failure.h"

namespace hk {

double stepOf(const DataSet& d, int i) {
  if (i <= kLastStepSlot) return d.StepTable(i);
  // Past the table the steps go on as 20000, 50000, 100000, 200000, ...
  static const double multiples[3] = {2, 5, 10};
  const int j = i - (kLastStepSlot + 1);
  const double step = multiples[j % 3] * std::pow(10.0, 4 + j / 3);
  if (!std::isfinite(step)) throw Failure(FailureNumber::Overflow);
  return step;
}

namespace {

// The top is rounded up to a tidy value at or above the largest value.
double roundTop(double top) {
  if (1000 <= top && top != Int(top / 1000) * 1000) top = Int(top / 1000 + 1) * 1000;
  if (50 <= top && top < 1000) top = Int(top / 10 + 1) * 10;
  if (-50 < top && top < 50) top = Int(top + 1);
  // Negative tops go up to the multiple at or above, never below the largest value.
  if (-1000 < top && top <= -50) top = -Int(-top / 10) * 10;
  if (top <= -1000) top = -Int(-top / 1000) * 1000;
  return top;
}

}  // namespace

AxisScale ScaleAxis(DataSet& d) {
  // The range comes from the named series that have values; without any it is 0 to 0.
  bool seeded = false;
  double bottom = 0, top = 0;
  for (int k = 0; k < kSeriesCount; ++k) {
    if (!d.isNamed(k) || d.MinValue(k).isEmpty()) continue;
    const double low = d.MinValue(k).toDouble();
    const double high = d.MaxValue(k).toDouble();
    if (!seeded) {
      bottom = low;
      top = high;
      seeded = true;
      continue;
    }
    if (low < bottom) bottom = low;
    if (high > top) top = high;
  }

  top = roundTop(top);
  d.AxisBottom = Value::number(bottom);
  d.AxisTop = Value::number(top);

  const double range = top - bottom;
  if (!std::isfinite(range)) throw Failure(FailureNumber::Overflow);

  // The smallest step that needs at most ten intervals; a fraction below 0.1 is dropped.
  AxisScale axis;
  int index = 1;
  for (;; ++index) {
    d.StepIndex = Value::integer(static_cast<std::int16_t>(index));
    axis.TickStep = stepOf(d, index);
    axis.IntervalCount = Int(range / axis.TickStep + 0.9);
    if (axis.IntervalCount <= 10) break;
  }
  // All values at a top that rounding leaves alone still get one interval.
  if (axis.IntervalCount < 1) axis.IntervalCount = 1;

  d.AxisBottom = Value::number(top - axis.TickStep * axis.IntervalCount);
  return axis;
}

}  // namespace hk
