#pragma once
// The table of ② with the 数学I rows: the five-number table as DrawSummaryTable lays it out, on a
// surface five rows taller (15585 x 6160 twips, the same row height R = 560), with the rows
// 平均値, 四分位範囲 (Q3 - Q1), 四分位偏差 (half of it), 分散 and 標準偏差 below 最小値 at 6.2 R
// to 10.2 R, their row rules Line2(5..9) at 6 R to 10 R and the column rules Line1 reaching the
// new bottom. The mean, 分散 and 標準偏差 are shown rounded half up at the third decimal
// (小数第3位を四捨五入), the others as they are. Summarises every named series first, as
// DrawSummaryTable does (sorting it in place).

#include "data/dataset.h"
#include "views/surface.h"

namespace hk {

// The taller table surface, named "Picture2" as the one it stands in for.
Surface mathOneTableSurface();
// Whether the surface is that taller table: it has the row rules of the 数学I rows.
bool isMathOneTable(const Surface& table);

void DrawMathOneTable(DataSet& d, Surface& table);

}  // namespace hk
