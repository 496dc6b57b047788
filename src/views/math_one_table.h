#pragma once
// The table of ② with the 数学I rows: the five-number table as DrawSummaryTable lays it out, on a
// surface three rows taller (15585 x 5040 twips, the same row height R = 560), with the rows
// 平均値, 四分位範囲 (Q3 - Q1) and 四分位偏差 (half of it) below 最小値 at 6.2 R, 7.2 R and 8.2 R,
// their row rules Line2(5..7) at 6 R, 7 R, 8 R and the column rules Line1 reaching the new
// bottom. A mean with more than two decimals is shown rounded to two (四捨五入); the others are
// exact. Summarises every named series first, as DrawSummaryTable does (sorting it in place).

#include "data/dataset.h"
#include "views/surface.h"

namespace hk {

// The taller table surface, named "Picture2" as the one it stands in for.
Surface mathOneTableSurface();

void DrawMathOneTable(DataSet& d, Surface& table);

// The mean as the table shows it: rounded half away from zero to two decimals when it has more.
double shownMean(double mean);

}  // namespace hk
