#pragma once
// What the table and the box plot say, as text for a screen reader: the same record that
// DrawSummaryTable and the box plots draw from, put into short Japanese sentences. Pure: reads
// the record, changes nothing.
//
// The table: one line per named series, in column order, its name and the five values with their
// words ("１組: 最小値 35, 第1四分位数 56.5, 中央値 69, 第3四分位数 79, 最大値 95"); a series without
// values says so.
// The plot: the value axis ("縦軸 20 から 100、10 刻み。", "横軸 …" when the plot lies), then the
// series with the largest median and the one with the widest box (the largest 四分位範囲), ties
// named together.

#include <string>

#include "data/dataset.h"
#include "views/plot_options.h"

namespace hk {

// After ② (the five values of every named series are in the record).
std::u16string describeSummaryTable(const DataSet& d);

// After ③ (AxisTop, AxisBottom and StepIndex are in the record as well).
std::u16string describeBoxPlot(const DataSet& d, PlotOrientation orientation);

}  // namespace hk
