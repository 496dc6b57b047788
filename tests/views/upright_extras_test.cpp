// What the options add to the upright plot: the five values beside each figure, and 数学I.
#include "views/upright_extras.h"
#include "views/series_figure.h"

#include <gtest/gtest.h>

#include <vector>

#include "stats/summary.h"
#include "views/box_plot.h"
#include "views/horizontal_box_plot.h"

namespace hk {
namespace {

constexpr double kU = 2050.657894736842;

// Series 0 of {1, 10, 11, 12, 13, 14, 15, 30}: Q1 10.5, Q3 14.5, fences 4.5 and 20.5, so 1 and
// 30 are outliers, the whiskers end at 10 and 15 and the mean is 13.25. The axis: top 31, step 3,
// 10 intervals, bottom 1; r = 0.8 H / 30 = 143.6 and y(v) = 538.5 + (31 - v) r.
struct Drawn {
  DataSet d;
  Surface p = Surface::picture3();
};

void draw(Drawn& w, const PlotOptions& options) {
  startUpRecord(w.d);
  const double values[] = {13, 30, 10, 1, 15, 11, 14, 12};
  for (int i = 0; i < 8; ++i) w.d.DataValue(i + 1, 0) = Value::number(values[i]);
  w.d.DataCount(0) = Value::integer(8);
  w.d.SeriesName(0) = Value::text(u"A組");
  SummariseSeries(w.d, 0);
  const AxisScale axis = ScaleAxis(w.d);
  ASSERT_EQ(axis.TickStep, 3);
  DrawBoxPlot(w.d, axis, w.p);
  DrawUprightExtras(w.d, axis, options, w.p);
}

double yOf(double v) { return 538.5 + (31 - v) * 143.6; }

TEST(UprightExtras, NoOptionLeavesThePlotAsItIs) {
  Drawn plain, withExtras;
  draw(plain, {});
  EXPECT_TRUE(plain.p.sketch.figures.empty());
  EXPECT_TRUE(plain.p.sketch.texts.empty());
  EXPECT_NEAR(plain.p.line("Line5", 0).Y1, yOf(30), 0.01);
  EXPECT_NEAR(plain.p.line("Line5", 0).Y2, yOf(1), 0.01);
}

TEST(UprightExtras, MathOneMarksMeanAndOutliersAndShortensTheWhisker) {
  Drawn w;
  draw(w, {PlotOrientation::Upright, ValueLabels::Hidden, MathOne::On});
  const LineFigure& whisker = w.p.line("Line5", 0);
  EXPECT_NEAR(whisker.Y1, yOf(15), 0.01);
  EXPECT_NEAR(whisker.Y2, yOf(10), 0.01);
  EXPECT_NEAR(w.p.line("Line6", 0).Y1, yOf(15), 0.01);
  EXPECT_NEAR(w.p.line("Line6", 0).Y2, yOf(15), 0.01);
  EXPECT_NEAR(w.p.line("Line8", 0).Y1, yOf(10), 0.01);
  // The box and the bar are the summary's.
  EXPECT_NEAR(w.p.rect("Shape1", 0).Top, 538.5 + (31 - 14.5) * 143.6, 0.01);
  EXPECT_NEAR(w.p.line("Line7", 0).Y1, 538.5 + (31 - 12.5) * 143.6, 0.01);

  const SketchMark* mean = w.p.sketch.findMark("mean 0");
  ASSERT_NE(mean, nullptr);
  EXPECT_EQ(mean->kind, MarkKind::Plus);
  EXPECT_NEAR(mean->x, 1.5 * kU, 0.01);
  EXPECT_NEAR(mean->y, yOf(13.25), 0.01);
  std::vector<double> outlierYs;
  for (const SketchFigure& f : w.p.sketch.figures)
    if (const auto* m = std::get_if<SketchMark>(&f); m && m->kind == MarkKind::Circle) outlierYs.push_back(m->y);
  ASSERT_EQ(outlierYs.size(), 2u);
  EXPECT_NEAR(outlierYs[0], yOf(1), 0.01);
  EXPECT_NEAR(outlierYs[1], yOf(30), 0.01);
}

TEST(UprightExtras, ValueLabelsBesideTheBox) {
  Drawn w;
  draw(w, {PlotOrientation::Upright, ValueLabels::Shown});
  // 10.5, 12.5 and 14.5 lie 287 twips apart, less than a 12-pt line and its gap (310): 10.5 and
  // 12.5 are merged, and their middle lies 430 twips from 14.5.
  std::vector<std::u16string> texts;
  for (const SketchText& t : w.p.sketch.texts) texts.push_back(t.text);
  EXPECT_EQ(texts, (std::vector<std::u16string>{u"1", u"10.5 / 12.5", u"14.5", u"30"}));
  const SketchText* q3 = w.p.sketch.findText(u"14.5");
  EXPECT_NEAR(q3->x, 1.5 * kU + 360, 0.01);
  EXPECT_NEAR(q3->y, yOf(14.5), 0.01);
  EXPECT_EQ(q3->anchor, TextAnchor::MiddleLeft);
}

// Upright, Q3 and the maximum one step of r = 0.01 H = 53.85 apart merge, low value first.
TEST(UprightExtras, CloseLabelsMergeLowFirst) {
  DataSet d;
  startUpRecord(d);
  d.AxisTop = Value::number(90);
  d.AxisBottom = Value::number(10);
  d.SeriesName(1) = Value::text(u"B組");
  const double five[] = {12, 30, 45, 86, 87};
  ValueArray* fields[] = {&d.MinValue, &d.FirstQuartile, &d.Median, &d.ThirdQuartile, &d.MaxValue};
  for (int i = 0; i < 5; ++i) (*fields[i])(1) = Value::number(five[i]);
  Surface p = Surface::picture3();
  DrawBoxPlot(d, AxisScale{8, 10}, p);
  DrawUprightExtras(d, AxisScale{8, 10}, {PlotOrientation::Upright, ValueLabels::Shown}, p);
  const Sketch& s = p.sketch;
  const SketchText* merged = s.findText(u"86 / 87");
  ASSERT_NE(merged, nullptr);
  EXPECT_NEAR(merged->y, 538.5 + (90 - 86.5) * 53.85, 0.01);
  EXPECT_NEAR(merged->x, 2.5 * kU + 360, 0.01);
}

}  // namespace
}  // namespace hk

namespace hk {
namespace {

// With 数学I the labels also write the whiskers' ends, which are then not the least and the
// greatest value; a whisker ending on the minimum is written once.
TEST(LabelledValues, TheWhiskersEndsWithMathOne) {
  SeriesFigure f;
  f.min = 1, f.whiskerLow = 8, f.q1 = 10.5, f.median = 12.5, f.q3 = 14.5, f.whiskerHigh = 17, f.max = 30;
  EXPECT_EQ(labelledValues(f, MathOne::Off), (std::vector<double>{1, 10.5, 12.5, 14.5, 30}));
  EXPECT_EQ(labelledValues(f, MathOne::On), (std::vector<double>{1, 8, 10.5, 12.5, 14.5, 17, 30}));
  f.whiskerLow = 1;
  EXPECT_EQ(labelledValues(f, MathOne::On), (std::vector<double>{1, 10.5, 12.5, 14.5, 17, 30}));
}

}  // namespace
}  // namespace hk
