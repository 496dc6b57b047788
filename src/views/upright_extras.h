#pragma once
// DrawUprightExtras: what the options add to the upright box plot that DrawBoxPlot has just
// drawn on Picture3, as items added to it (DrawBoxPlot erased those of an earlier draw). "値を表示": the values of each
// figure written to its right at 12 pt, each at its value's height, smaller where the widest
// would reach the next column's rule (down to the names' floor), stacked one line each where two
// would overlap. 数学I: "+" at the mean and "○" at each outlier on the figure's centre line; the
// whisker Line5(k) and the caps Line6(k), Line8(k) move to the most extreme values inside the
// fences (the box and the bar stay). With no option on the surface is left as DrawBoxPlot left it.
// Uses the upright mapping y = 0.1 H + (AxisTop - v) r, r = 0.8 H / (AxisTop - AxisBottom).

#include "data/dataset.h"
#include "views/axis.h"
#include "views/plot_options.h"
#include "views/surface.h"

namespace hk {

void DrawUprightExtras(const DataSet& d, const AxisScale& axis, const PlotOptions& options, Surface& picture3);

}  // namespace hk
