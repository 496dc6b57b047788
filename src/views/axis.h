#pragma once
// ScaleAxis: the common value axis of the box plot, from the minima and maxima of the named
// series that have values, chosen by scaleValueAxis (stats/axis_scale.h) with the record's step
// table. Sets AxisTop (rounded, whole), AxisBottom and StepIndex in the record and returns the
// interval count (1..10) and the tick step. When the range is too wide for doubles it fails with
// 6 after AxisTop holds the rounded top and AxisBottom the smallest minimum. Draws nothing.
// Without a named series that has values the range is 0 to 0.

#include "data/dataset.h"
#include "stats/axis_scale.h"

namespace hk {

struct AxisScale {
  double IntervalCount = 0;
  double TickStep = 0;
};

AxisScale ScaleAxis(DataSet& d);

// The axis ScaleAxis would choose for the record, leaving the record as it is.
ValueAxis recordAxis(const DataSet& d);

// The tick step of step index i: StepTable(i) for 1..12, the computed 1-2-5 series above it.
double stepOf(const DataSet& d, int i);

}  // namespace hk
