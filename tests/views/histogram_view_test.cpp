// The histogram above its box plot: bars, counts, the shared axis and the counts of the parts.
#include "views/histogram_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stats/summary.h"

namespace hk {
namespace {

// 8 values: 0 2 2 2 3 5 7 10. With width 5: classes 0-5, 5-10 (closed) with 5 and 3 values.
// The summary: Q1 (2 + 2) / 2 = 2, median (2 + 3) / 2 = 2.5, Q3 (5 + 7) / 2 = 6.
// Surface 15585 x 7200: x(v) = 1558.5 + v r, r = 0.84 W / 10 = 1309.14; the base at 4032,
// 0.4 H = 2880 twips for the largest count 5, so 576 a value.
DataSet record() {
  DataSet d;
  startUpRecord(d);
  d.Unit = Value::text(u"分");
  d.SeriesName(1) = Value::text(u"B組");
  const double values[] = {7, 2, 10, 0, 2, 5, 3, 2};
  for (int i = 0; i < 8; ++i) d.DataValue(i + 1, 1) = Value::number(values[i]);
  d.DataCount(1) = Value::integer(8);
  SummariseSeries(d, 1);
  return d;
}

constexpr double kR = 0.84 * 15585 / 10;
double xOf(double v) { return 0.1 * 15585 + v * kR; }

TEST(HistogramView, BarsAndBoxOnOneAxis) {
  const DataSet d = record();
  Surface s = histogramSurface();
  DrawHistogram(d, 1, 5, s);
  const Sketch& k = s.sketch;
  EXPECT_TRUE(s.Visible);

  const SketchRect* first = k.findRect("bar 0");
  const SketchRect* second = k.findRect("bar 1");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NEAR(first->Left, xOf(0), 0.01);
  EXPECT_NEAR(first->Width, 5 * kR, 0.01);
  EXPECT_NEAR(first->Top, 4032 - 5 * 576, 0.01);
  EXPECT_NEAR(first->Height, 5 * 576, 0.01);
  EXPECT_NEAR(second->Left, xOf(5), 0.01);
  EXPECT_NEAR(second->Height, 3 * 576, 0.01);
  EXPECT_EQ(first->fill, RectFill::Shaded);
  EXPECT_NE(k.findText(u"5"), nullptr);
  EXPECT_NE(k.findText(u"3"), nullptr);

  // The box plot under the bars on the same scale.
  const SketchRect* box = k.findRect("box");
  ASSERT_NE(box, nullptr);
  EXPECT_NEAR(box->Left, xOf(2), 0.01);
  EXPECT_NEAR(box->Width, 4 * kR, 0.01);
  EXPECT_NEAR(k.findLine("median")->X1, xOf(2.5), 0.01);
  EXPECT_NEAR(k.findLine("whisker")->X2, xOf(10), 0.01);
  // Ticks at the three edges, labelled.
  for (int i = 0; i <= 2; ++i) EXPECT_NEAR(k.findLine("tick " + std::to_string(i))->X1, xOf(5 * i), 0.01);
  EXPECT_EQ(k.findLine("tick 3"), nullptr);
  EXPECT_NE(k.findText(u"10"), nullptr);
  EXPECT_NE(k.findText(u"(分)"), nullptr);

  // Two values in each part, however wide it is, under the middle of each part.
  std::vector<double> parts;
  for (const SketchText& t : k.texts)
    if (t.text == u"2個") parts.push_back(t.x);
  EXPECT_EQ(parts.size(), 4u);
  if (parts.size() == 4) {
    EXPECT_NEAR(parts[0], xOf(1), 0.01);
    EXPECT_NEAR(parts[1], xOf(2.25), 0.01);
    EXPECT_NEAR(parts[3], xOf(8), 0.01);
  }
  bool said = false;
  for (const SketchText& t : k.texts)
    said = said || t.text == u"箱ひげ図の4つの部分の個数: 2個、2個、2個、2個。小さい順に並べて4つに分けて数えます。";
  EXPECT_TRUE(said);
}

TEST(HistogramView, QuartilesThatAreValuesAreSaidToBeOnTheBorders) {
  DataSet d = record();
  d.DataValue(9, 1) = Value::number(9);  // 9 values: the median is the 5th itself
  d.DataCount(1) = Value::integer(9);
  SummariseSeries(d, 1);
  Surface s = histogramSurface();
  DrawHistogram(d, 1, 5, s);
  bool said = false;
  for (const SketchText& t : s.sketch.texts)
    said = said || t.text.ends_with(u"四分位数にあたる値（1個）は、どの部分にも入れません。");
  EXPECT_TRUE(said);
}

}  // namespace
}  // namespace hk
