#pragma once
// DrawHistogram: one series' histogram above its lying box plot on one value axis, drawn wholly
// as items added to a blank surface (histogramSurface(), 15585 x 7200 twips, 12 pt). Each bar is a
// class "a 以上 b 未満" (the last "a 以上 b 以下") with its count printed on it; under the box
// the count of values in each of its four parts, and a line saying how they were counted.
// The axis spans the classes' edges, one tick at every edge (every second or fifth edge when
// there are many), a dotted line up from each through both figures. Reads the record after ②:
// the series' sorted values and its five-number summary; changes nothing. Twips, y downwards.
//   x(v) = 0.1 W + (v - first edge) r, r = 0.84 W / (last edge - first edge)
//   bars from the base line 0.56 H up to 0.16 H for the largest count
//   box plot centred at 0.68 H, 600 high, the part counts under it; the axis at 0.8 H

#include <vector>

#include "data/dataset.h"
#include "views/surface.h"

namespace hk {

Surface histogramSurface();

// Whether the 度数折れ線 is drawn over the bars: a line through the middle of each bar's top,
// continued down to the base line in the empty class beyond each end, as far as the room
// before the first edge and after the last allows.
enum class FrequencyPolygon { Hidden, Shown };

// Precondition: hasSummary(d, k); width > 0 with at most kMostClasses classes (stats/histogram.h).
void DrawHistogram(const DataSet& d, int k, double width, Surface& surface,
                   FrequencyPolygon polygon = FrequencyPolygon::Hidden);

}  // namespace hk
