#pragma once
// The explanation drawn as a textbook draws it, on a surface of its own (named "Explanation" for
// a series, "AxisExplanation" for the axis) that the window, the export and the tests share.
//
// A series: its name, then the sorted values in numbered cells, as many to a row as the width
// takes and as many rows as the values need (the surface grows downwards, it never narrows the
// cells); a bracket under the values of each half, labelled 前半 / 後半, the middle value of an odd
// count boxed apart; a ▲ under the value or between the two values each quartile and the median
// come from, with its name below; then the lines of the derivation, the marked one (a clicked
// cell of the table) with ▶ before it and a rule under it.
// The axis: its lines beside a small number line with the ticks from the top to the bottom and the
// smallest minimum and largest maximum marked on it.
//
// Twips, y downwards; the width is fixed, the height is what the content needs. Lines of text that
// would pass the width are wrapped. Text widths are estimated on the safe side
// (estimatedTextWidth), so that no two texts meet.

#include <optional>
#include <string>

#include "stats/explanation.h"
#include "views/surface.h"

namespace hk {

inline constexpr float kExplanationWidth = 11400.0f;

Surface layoutSeriesExplanation(const SeriesExplanation& e, std::optional<Quantity> marked);
Surface layoutAxisExplanation(const AxisExplanation& a);

}  // namespace hk
