#pragma once
// The explanation drawn as a textbook draws it, on a surface of its own (named "Explanation" for
// a series, "AxisExplanation" for the axis) that the window, the export and the tests share.
//
// A series: its name, then the sorted values in numbered cells by halves: the lower half, the
// middle value of an odd count (boxed, named 真ん中) and the upper half each start a row of their
// own and wrap at ten a row; a bracket runs under each half's rows, with its ends where the half
// begins and ends and its name (前半 / 後半) once, under its first row. A ▲ stands under the
// value or between the two values each quartile and the median come from, with its name below,
// kept inside the surface; an even count's median is a line of its own between the halves
// (▲ under the lower half's last value, ▼ over the upper half's first). A series of more than 60
// values is set in rows of twenty at a smaller size, and a half of more than five rows shows its
// first and last rows and those holding a result, the rows between named in one line
// (「… 20〜114番目の 95 個は省略」). Then the lines of the derivation, the marked one (a clicked
// cell of the table) with ▶ before it and a rule under it.
// The axis: its lines beside a small number line with the ticks from the top to the bottom and the
// smallest minimum and largest maximum marked on it.
//
// Twips, y downwards; the width is given (the window's is kExplanationWidth), the height is what
// the content needs. Lines of text that
// would pass the width are wrapped. Text widths are estimated on the safe side
// (estimatedTextWidth), so that no two texts meet.

#include <optional>
#include <string>

#include "stats/explanation.h"
#include "views/surface.h"

namespace hk {

inline constexpr float kExplanationWidth = 11400.0f;

Surface layoutSeriesExplanation(const SeriesExplanation& e, std::optional<Quantity> marked,
                                float width = kExplanationWidth);
Surface layoutAxisExplanation(const AxisExplanation& a, float width = kExplanationWidth);

}  // namespace hk
