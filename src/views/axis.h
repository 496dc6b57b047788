#pragma once
// ScaleAxis: the common value axis of the box plot, from the minima and maxima of the named
// series that have values, chosen by scaleValueAxis (stats/axis_scale.h) with the record's step
// table, or with round ticks by roundValueAxis. Sets AxisTop (rounded; whole with the table's
// steps), AxisBottom and StepIndex (0 for round ticks, which use no step of the table) in the
// record and returns the interval count (1..10; 4..10 for round ticks) and the tick step. When the range is too wide for doubles it fails with
// 6 after AxisTop holds the rounded top and AxisBottom the smallest minimum. Draws nothing.
// Without a named series that has values the range is 0 to 0.

#include "data/dataset.h"
#include "stats/axis_scale.h"

namespace hk {

struct AxisScale {
  double IntervalCount = 0;
  double TickStep = 0;
  AxisRule rule = AxisRule::Standard;
};

AxisScale ScaleAxis(DataSet& d, AxisRule rule = AxisRule::Standard);

// The axis widened by whole steps at either end until every value of the named series lies on
// it: the standard axis can leave the least value up to a tenth of a step below its bottom tick,
// and a negative top rounded down below the greatest value. Sets AxisTop and AxisBottom in the
// record to the new ends; an axis that holds every value already, or has no intervals, comes
// back as it is. Round ticks always hold every value.
AxisScale axisToEveryValue(DataSet& d, const AxisScale& axis);

// The axis ScaleAxis would choose for the record, leaving the record as it is.
ValueAxis recordAxis(const DataSet& d, AxisRule rule = AxisRule::Standard);

// The tick step of step index i: StepTable(i) for 1..12, the computed 1-2-5 series above it.
double stepOf(const DataSet& d, int i);

}  // namespace hk
