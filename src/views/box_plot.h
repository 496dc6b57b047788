#pragma once
// DrawBoxPlot: the box plot on Picture3 (the work of ③, after ScaleAxis). Shows and clears the
// surface (its printed texts and the items an earlier draw added), prints the names row, the tick labels and the unit, and places the column rules
// Line3, the ticks Line4, the dotted grid Line9 and, per series k, the whisker Line5(k), the caps
// Line6(k) and Line8(k), the box Shape1(k) and the median bar Line7(k). Changes no field of the
// record. Positions in twips; a value v sits at y = 0.1 H + (AxisTop - v) r, r = 0.8 H / range.
// An axis of more than ten intervals (the blank handout's grid, widened to every value) draws
// the ticks and grid lines its named figures do not hold as items added to the surface. Tick labels
// too long for the room left of the axis are set smaller (see placeTickLabels).

#include "data/dataset.h"
#include "views/axis.h"
#include "views/surface.h"

namespace hk {

void DrawBoxPlot(const DataSet& d, const AxisScale& axis, Surface& picture3);

// How far the names row is printed above the lower ends of the column rules, twips.
inline constexpr double kNamesRaise = 100;
// The top of the names row under the upright plot, twips.
double uprightNamesTop(const Surface& picture3);

}  // namespace hk
