#include "views/axis.h"

namespace hk {

double stepOf(const DataSet& d, int i) {
  if (i <= kLastStepSlot) return d.StepTable(i);
  return tickStep(i);
}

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

  d.AxisBottom = Value::number(bottom);
  d.AxisTop = Value::number(roundTop(top).top);
  const ValueAxis axis = scaleValueAxis(bottom, top, [&d](int i) { return stepOf(d, i); });
  d.StepIndex = Value::integer(static_cast<std::int16_t>(axis.stepIndex));
  d.AxisBottom = Value::number(axis.bottom);
  return {axis.intervalCount, axis.step};
}

}  // namespace hk
