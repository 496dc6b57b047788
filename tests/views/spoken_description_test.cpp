// The texts a screen reader is given for the table and the plot, against hand-written ones.
#include "views/spoken_description.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "lesson/lesson.h"
#include "stats/summary.h"

namespace hk {
namespace {

// サンプル by hand: １組 35 56.5 69 79 95, ２組 28 55 67 79.5 98, ３組 23 51 70 82 96. The largest
// median is ３組's 70; the boxes are 22.5, 24.5 and 31 long, so ３組's is the widest. The axis runs
// from 20 to 100 in steps of 10.
TEST(SpokenDescription, BundledSampleSaysTheTableAndThePlotAsTheyAreDrawn) {
  Lesson lesson(std::filesystem::path(HK_SOURCE_DIR) / "assets" / "データＣ.xlsx");
  lesson.load();
  lesson.table();
  lesson.plot();
  EXPECT_EQ(describeSummaryTable(lesson.dataSet()),
            u"１組: 最小値 35, 第1四分位数 56.5, 中央値 69, 第3四分位数 79, 最大値 95\n"
            u"２組: 最小値 28, 第1四分位数 55, 中央値 67, 第3四分位数 79.5, 最大値 98\n"
            u"３組: 最小値 23, 第1四分位数 51, 中央値 70, 第3四分位数 82, 最大値 96");
  EXPECT_EQ(describeBoxPlot(lesson.dataSet(), PlotOrientation::Upright),
            u"縦軸 20 から 100、10 刻みです。\n"
            u"中央値がいちばん大きいのは ３組 で、70 です。\n"
            u"箱がいちばん長い（四分位範囲がいちばん大きい）のは ３組 で、31 です。");
}

void fill(DataSet& d, int k, const char16_t* name, const std::vector<double>& values) {
  d.SeriesName(k) = Value::text(name);
  int n = 0;
  for (double v : values) d.DataValue(++n, k) = Value::number(v);
  d.DataCount(k) = Value::integer(static_cast<std::int16_t>(n));
  SummariseSeries(d, k);
}

// A: 1 2 3 4 gives 1, 1.5, 2.5, 3.5, 4 (box 2); B: 0 2.5 2.5 10 gives 0, 1.25, 2.5, 6.25, 10
// (box 5); C has a name and no values; the fourth column has no name and is not spoken of.
TEST(SpokenDescription, TiesAreNamedTogetherAndASeriesWithoutValuesSaysSo) {
  DataSet d;
  startUpRecord(d);
  fill(d, 0, u"A", {4, 1, 3, 2});
  fill(d, 1, u"B", {10, 2.5, 0, 2.5});
  fill(d, 2, u"C", {});
  d.DataValue(1, 3) = Value::number(99);
  d.AxisTop = Value::number(10);
  d.AxisBottom = Value::number(0);
  d.StepIndex = Value::integer(2);  // a step of 2
  EXPECT_EQ(describeSummaryTable(d),
            u"A: 最小値 1, 第1四分位数 1.5, 中央値 2.5, 第3四分位数 3.5, 最大値 4\n"
            u"B: 最小値 0, 第1四分位数 1.25, 中央値 2.5, 第3四分位数 6.25, 最大値 10\n"
            u"C: 値がありません");
  EXPECT_EQ(describeBoxPlot(d, PlotOrientation::Horizontal),
            u"横軸 0 から 10、2 刻みです。\n"
            u"中央値がいちばん大きいのは AとB で、2.5 です。\n"
            u"箱がいちばん長い（四分位範囲がいちばん大きい）のは B で、5 です。");

  // Without a series that has values only the axis is spoken of.
  DataSet none;
  startUpRecord(none);
  fill(none, 0, u"A", {});
  none.AxisTop = Value::number(0);
  none.AxisBottom = Value::number(0);
  none.StepIndex = Value::integer(1);
  EXPECT_EQ(describeBoxPlot(none, PlotOrientation::Upright), u"縦軸 0 から 0、1 刻みです。");
}

}  // namespace
}  // namespace hk
