#pragma once
// ScaleAxis: the common value axis of the box plot, from the minima and maxima of the named
// series that have values. Sets AxisTop (rounded, whole), AxisBottom and StepIndex in the record
// and returns the interval count (1..10) and the tick step. Steps are the record's StepTable(1..12)
// and, past it, the 1-2-5 series 20000, 50000, 100000, ... so every finite range fits.
// Draws nothing.

#include "data/dataset.h"

namespace hk {

struct AxisScale {
  double IntervalCount = 0;
  double TickStep = 0;
};

AxisScale ScaleAxis(DataSet& d);

// The tick step of step index i: StepTable(i) for 1..12, the computed 1-2-5 series above it.
double stepOf(const DataSet& d, int i);

}  // namespace hk
