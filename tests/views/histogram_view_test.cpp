// The histogram above its box plot: bars, counts, the shared axis and the counts of the parts.
#include "views/histogram_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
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
  const Surface& k = s;
  EXPECT_TRUE(s.Visible);

  const RectFigure* first = k.findRect("bar 0");
  const RectFigure* second = k.findRect("bar 1");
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
  const RectFigure* box = k.findRect("box");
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
  for (const TextFigure& t : k.placedTexts())
    if (t.text == u"2個") parts.push_back(t.x);
  EXPECT_EQ(parts.size(), 4u);
  if (parts.size() == 4) {
    EXPECT_NEAR(parts[0], xOf(1), 0.01);
    EXPECT_NEAR(parts[1], xOf(2.25), 0.01);
    EXPECT_NEAR(parts[3], xOf(8), 0.01);
  }
  bool said = false;
  for (const TextFigure& t : k.placedTexts())
    said = said || t.text == u"箱ひげ図の4つの部分の個数: 2個、2個、2個、2個。小さい順に並べて4つに分けて数えます。";
  EXPECT_TRUE(said);
}

// The 度数 axis: the step is the 1, 2 or 5 times a power of ten at or above a sixth of the
// largest count, but at least 1, so every tick is a whole number; the top is the first multiple
// of the step at or above the largest count. `largest` values 0.5 and one 9.5, in classes of 1
// from 0: the class 0-1 holds the largest count (1 and 1 when there is one 0.5).
TEST(HistogramView, CountAxisHasWholeRoundTicksUpToTheLargestCount) {
  struct Case {
    int largest;
    int step, top;
  } cases[] = {
      {1, 1, 1},       // 1 / 6 is 0.17: the step 0.2 is no whole number, so 1
      {6, 1, 6},       // 6 / 6 = 1
      {7, 2, 8},       // 1.17 -> 2, and 7 rounds up to 8
      {12, 2, 12},     // 2 exactly: six intervals
      {13, 5, 15},     // 2.17 -> 5
      {31, 10, 40},    // 5.17 -> 10
      {60, 10, 60},    // 10 exactly
      {499, 100, 500}, // 83.2 -> 100
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.largest);
    DataSet d;
    startUpRecord(d);
    d.SeriesName(0) = Value::text(u"A組");
    for (int i = 1; i <= c.largest; ++i) d.DataValue(i, 0) = Value::number(0.5);
    d.DataValue(c.largest + 1, 0) = Value::number(9.5);
    d.DataCount(0) = Value::integer(static_cast<std::int16_t>(c.largest + 1));
    SummariseSeries(d, 0);
    Surface s = histogramSurface();
    DrawHistogram(d, 0, 1, s);
    const Surface& k = s;
    const double perCount = 0.4 * 7200 / c.largest;
    for (int n = 0; n <= c.top + c.step; ++n) {
      const LineFigure* tick = k.findLine("count tick " + std::to_string(n));
      const bool expected = n % c.step == 0 && n <= c.top;
      ASSERT_EQ(tick != nullptr, expected) << n;
      if (tick != nullptr) {
        EXPECT_NEAR(tick->Y1, 4032 - n * perCount, 0.01) << n;
      }
    }
    const LineFigure* axis = k.findLine("count axis");
    ASSERT_NE(axis, nullptr);
    EXPECT_NEAR(axis->Y2, 4032 - c.top * perCount, 0.01);
    const std::string top = std::to_string(c.top);
    bool labelled = false;
    for (const TextFigure& t : k.placedTexts())
      labelled = labelled || (t.text == std::u16string(top.begin(), top.end()) && t.anchor == TextAnchor::MiddleRight &&
                              std::abs(t.y - (4032 - c.top * perCount)) < 0.01);
    EXPECT_TRUE(labelled);
    EXPECT_NE(k.findText(u"度数"), nullptr);
  }
}

TEST(HistogramView, QuartilesThatAreValuesAreSaidToBeOnTheBorders) {
  DataSet d = record();
  d.DataValue(9, 1) = Value::number(9);  // 9 values: the median is the 5th itself
  d.DataCount(1) = Value::integer(9);
  SummariseSeries(d, 1);
  Surface s = histogramSurface();
  DrawHistogram(d, 1, 5, s);
  bool said = false;
  for (const TextFigure& t : s.placedTexts())
    said = said || t.text.ends_with(u"四分位数にあたる値（1個）は、どの部分にも入れません。");
  EXPECT_TRUE(said);
}

}  // namespace
}  // namespace hk
