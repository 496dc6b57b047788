#pragma once
// DrawFrequencyTable: one series' 度数分布表 as a textbook prints it, drawn wholly as items added to
// a blank surface (frequencyTableSurface(rows), 15585 twips wide, 12 pt): a heading with the
// series and the class width, a ruled table with the columns 階級（単位）, 階級値, 度数, 相対度数,
// 累積度数, 累積相対度数, one row per class and a 計 row, and under it the class that holds the
// median, the 最頻値 and, when the shown 相対度数 do not add up to 1.00, why. A text too wide for
// its cell is set smaller, down to 8 pt. Twips, y downwards. Changes nothing but the surface.

#include <string>

#include "data/dataset.h"
#include "stats/frequency_table.h"
#include "views/surface.h"

namespace hk {

// A surface tall enough for a table of `rows` classes.
Surface frequencyTableSurface(int rows);

// name: the series' name; unit: its unit, empty for none.
void DrawFrequencyTable(const FrequencyTable& table, const std::u16string& name, const std::u16string& unit,
                        Surface& surface);

// The table of series k of the record after ② (hasSummary(d, k)) for class width `width` (at
// most kMostClasses classes), on a surface of its own.
Surface seriesFrequencyTable(const DataSet& d, int k, double width);

// The row height and where the table's first rule lies, twips: for tests and hit tests.
inline constexpr float kFrequencyRowHeight = 420;
inline constexpr float kFrequencyTableTop = 560;

}  // namespace hk
