#pragma once
// DrawSummaryTable: the ruled table of five-number summaries on Picture2 (the work of ②).
// Shows and clears the surface, places the rules Line1(0..6) and Line2(0..4), prints the row
// labels, the unit in parentheses and, for every named series, its name and five values; calls
// SummariseSeries for each named series first (which sorts its values in place).
// Positions in twips: U = W / 7.6, R = H / 6, a 2050-twip pitch per series.

#include <optional>

#include "data/dataset.h"
#include "stats/explanation.h"
#include "views/surface.h"

namespace hk {

// A value cell of the table: the series of its column and the result of its row.
struct SummaryTableCell {
  int series = 0;
  Quantity result = Quantity::Minimum;
};

// The value cell at (x, y) twips on Picture2, the rows from 最大値 at the top to 最小値 at the
// bottom; none for the names row, the labels column and the margin right of the last column.
// Whether the column's series has a name is the caller's to ask.
std::optional<SummaryTableCell> summaryTableCellAt(const Surface& picture2, float x, float y);

void DrawSummaryTable(DataSet& d, Surface& picture2);

// The unit as both views print it: its text form in parentheses, so that a unit cell holding a
// number or a date shows as "(2024)"; an empty unit gives an empty text, which the views leave
// out (a CSV or a paste has no unit, and "()" would only puzzle). An error value fails with 13.
Value unitCaption(const Value& unit);

}  // namespace hk
