#pragma once
// DrawHorizontalBoxPlot: the box plot turned a quarter ("横向き") on Picture3: one row per named
// series, top to bottom in sheet order with the names at the left, the value axis along the
// bottom with the same top, bottom, step and intervals as the upright plot, a dotted grid line
// up from every tick, and per series the whisker, the caps, the opaque box and the thick median
// bar. Shows and clears the surface and hides its named figures; everything is drawn as items
// added to it (those of an earlier draw erased first). Changes nothing in the record. Twips, y downwards.
//
// How the upright formulas turn (W, H the surface's inner size, F its font size in points):
//   upright                                    lying
//   column unit U = W / 7.6, column k          row height V = 0.78 H / m (m named series),
//     between (1 + k) U and (2 + k) U            row j from 0.04 H + j V to 0.04 H + (j + 1) V
//   figure centre x = (1.5 + k) U              row centre y = 0.04 H + (j + 0.5) V
//   y = 0.1 H + (AxisTop - v) r,               x = 0.2 W + (v - AxisBottom) r,
//     r = 0.8 H / (AxisTop - AxisBottom)         r = 0.75 W / (AxisTop - AxisBottom)
//   tick i at y = 0.1 H + i d, d = 0.8 H / n   tick i at x = 0.95 W - i d, d = 0.75 W / n
//     (value AxisTop - TickStep i)               (the same value), so AxisTop is at the right
//   tick from x = U to U - 200                 tick from y = A to A + 200, A = 0.82 H (the axis)
//   axis rule x = U, from 0.07 H to 0.93 H     axis rule y = A, from 0.17 W to 0.98 W
//   column rules x = (1 + i) U                 row rules y = 0.04 H + j V, j = 0 .. m - 1
//   grid y = tick, from rule 0 to rule 6       grid x = tick, dotted, from 0.04 H down to A
//   tick label left of the tick, centred       tick label under the tick, centred, top A + 250,
//                                                smaller than F where it would reach the next
//   name under its column at 0.93 H            name at the left, right-aligned at 0.17 W - 100,
//                                                centred in its row
//   unit "(点)" at (0, 0)                       unit at the left of the tick labels (0, A + 250)
//   box 600 wide, x - 300 .. x + 300           box t = min(600, 0.34 V) high, y - t/2 .. y + t/2
//   caps 400 long, x - 200 .. x + 200          caps 2t/3 long, y - t/3 .. y + t/3
//   median bar x - 300 .. x + 290              median bar across the whole box, y - t/2 .. y + t/2
// The labels of "値を表示" lie above the box at 12 pt, or smaller where the row leaves less room
// between the box and its rule (down to the names' floor; the box is made thinner for that room
// where it must), centred on their values, merged where they would overlap; the 数学I marks are "+" at the mean and "○" at each outlier on the row's centre.
// A named series without values keeps its row and name and draws no figure.

#include "data/dataset.h"
#include "views/axis.h"
#include "views/plot_options.h"
#include "views/surface.h"

namespace hk {

void DrawHorizontalBoxPlot(const DataSet& d, const AxisScale& axis, const PlotOptions& options, Surface& picture3);

// The size in points of the value labels on both plots: 12, to be read on a projector at 100 %.
inline constexpr double kValueLabelPoints = 12;

}  // namespace hk
