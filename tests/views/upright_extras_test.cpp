// What the options add to the upright plot: the five values beside each figure, and 数学I.
#include "views/upright_extras.h"
#include "views/series_figure.h"

#include <gtest/gtest.h>

#include <vector>

#include "stats/summary.h"
#include "views/box_plot.h"
#include "views/horizontal_box_plot.h"
#include "views/value_labels.h"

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
  EXPECT_TRUE(plain.p.drawnFigures().empty());
  EXPECT_TRUE(plain.p.placedTexts().empty());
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

  const MarkFigure* mean = w.p.findMark("mean 0");
  ASSERT_NE(mean, nullptr);
  EXPECT_EQ(mean->kind, MarkKind::Plus);
  EXPECT_NEAR(mean->x, 1.5 * kU, 0.01);
  EXPECT_NEAR(mean->y, yOf(13.25), 0.01);
  std::vector<double> outlierYs;
  for (const Item& f : w.p.drawnFigures())
    if (const auto* m = std::get_if<MarkFigure>(&f.shape); m && m->kind == MarkKind::Circle) outlierYs.push_back(m->y);
  ASSERT_EQ(outlierYs.size(), 2u);
  EXPECT_NEAR(outlierYs[0], yOf(1), 0.01);
  EXPECT_NEAR(outlierYs[1], yOf(30), 0.01);
}

// The labels start 330 right of the figure's centre; the room to the next rule (less 30) is
// 2 U - 30 - 1.5 U - 330 = 665.33 twips. At 12 pt a line is 300 high and lines keep 10 apart.
constexpr double kRoom = 0.5 * kU - 360;

TEST(UprightExtras, ValueLabelsBesideTheBox) {
  Drawn w;
  draw(w, {PlotOrientation::Upright, ValueLabels::Shown});
  // 10.5, 12.5 and 14.5 lie 287.2 twips apart, less than a line and its gap (310): 10.5 and
  // 12.5 share a block of two lines (600) centred at 11.5, which then lies 430.8 from 14.5, less
  // than (600 + 300) / 2 + 10: the three are one block of three lines centred at 12.5, the
  // greatest on top. "1" at y(1) = 4846.5 would reach below the names' top (9.3 x 538.5 - 100,
  // less 10, and the 30 of leading under its glyphs): it moves up to 4928.05 - 150.
  struct Line {
    std::u16string text;
    double y;
  } expected[] = {{u"1", 4778.05}, {u"10.5", yOf(12.5) + 300}, {u"12.5", yOf(12.5)}, {u"14.5", yOf(12.5) - 300},
                  {u"30", yOf(30)}};
  ASSERT_EQ(w.p.placedTexts().size(), std::size(expected));
  for (const Line& e : expected) {
    SCOPED_TRACE(std::string(e.text.begin(), e.text.end()));
    const TextFigure* t = w.p.findText(e.text);
    ASSERT_NE(t, nullptr);
    EXPECT_NEAR(t->y, e.y, 0.01);
    EXPECT_NEAR(t->x, 1.5 * kU + 330, 0.01);
    EXPECT_EQ(t->points, 12);
    EXPECT_EQ(t->anchor, TextAnchor::MiddleLeft);
  }
}

// A record of one series k with the five numbers given and the axis 90 down to 10 by 10
// (r = 0.01 H = 53.85), drawn with its values.
Surface fiveLabelled(int k, const double (&five)[5], double top = 90, double bottom = 10) {
  DataSet d;
  startUpRecord(d);
  d.AxisTop = Value::number(top);
  d.AxisBottom = Value::number(bottom);
  d.SeriesName(k) = Value::text(u"B組");
  ValueArray* fields[] = {&d.MinValue, &d.FirstQuartile, &d.Median, &d.ThirdQuartile, &d.MaxValue};
  for (int i = 0; i < 5; ++i) (*fields[i])(k) = Value::number(five[i]);
  Surface p = Surface::picture3();
  DrawBoxPlot(d, AxisScale{8, (top - bottom) / 8}, p);
  DrawUprightExtras(d, AxisScale{8, (top - bottom) / 8}, {PlotOrientation::Upright, ValueLabels::Shown}, p);
  return p;
}

// Q3 and the maximum one step of r apart share a block of two lines centred at 86.5, the
// greater on top.
TEST(UprightExtras, CloseLabelsStackGreatestOnTop) {
  const Surface p = fiveLabelled(1, {12, 30, 45, 86, 87});
  const TextFigure* q3 = p.findText(u"86");
  const TextFigure* max = p.findText(u"87");
  ASSERT_NE(q3, nullptr);
  ASSERT_NE(max, nullptr);
  EXPECT_NEAR(q3->y, 538.5 + (90 - 86.5) * 53.85 + 150, 0.01);
  EXPECT_NEAR(max->y, 538.5 + (90 - 86.5) * 53.85 - 150, 0.01);
  EXPECT_NEAR(q3->x, 2.5 * kU + 330, 0.01);
}

// Widths by the estimate: a digit 0.64 em (12.8 twips a point), a point 0.3 em (6).
TEST(UprightExtras, WideLabelsAreSetSmallerDownToTheFloor) {
  struct Case {
    const char* label;
    double five[5];
    double points;       // the size every label of the figure shares
    std::u16string wide; // the widest label
    double x;            // where it starts, from the figure's centre
  } cases[] = {
      // "14.5": 44.4 twips a point fit at 12.
      {"short", {10, 12, 13, 14.5, 30}, 12, u"14.5", 330},
      // "1234.5": 70 a point, 665.33 / 70 = 9.5 pt.
      {"set smaller", {1200, 1210, 1220, 1230, 1234.5}, kRoom / 70, u"1234.5", 330},
      // "12345.5": 82.8 a point needs 745.2 at the floor, so it ends 30 before the rule.
      {"at the floor, moved left", {12000, 12100, 12200, 12300, 12345.5}, 9, u"12345.5", 0.5 * kU - 30 - 745.2},
      // "1234567.5": 108.4 a point, 975.6 at the floor: it starts 30 right of the whisker.
      {"wider still", {1234000, 1234100, 1234200, 1234300, 1234567.5}, 9, u"1234567.5", 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const double top = c.five[4] + 10, bottom = c.five[0] - 10;
    const Surface p = fiveLabelled(0, c.five, top, bottom);
    for (const TextFigure& t : p.placedTexts()) EXPECT_NEAR(t.points, c.points, 1e-4);
    const TextFigure* wide = p.findText(c.wide);
    ASSERT_NE(wide, nullptr);
    EXPECT_NEAR(wide->x, 1.5 * kU + c.x, 0.02);
  }
}

// The widest numbers of six series, crowded at the top and the bottom of the axis: no label
// line crosses its column's rules, another line or the names' row, by the layout's own estimate.
TEST(UprightExtras, LabelsCrossNoRuleAndNoOtherLabel) {
  DataSet d;
  startUpRecord(d);
  d.AxisTop = Value::number(900000);
  d.AxisBottom = Value::number(100000);
  ValueArray* fields[] = {&d.MinValue, &d.FirstQuartile, &d.Median, &d.ThirdQuartile, &d.MaxValue};
  for (int k = 0; k < kSeriesCount; ++k) {
    d.SeriesName(k) = Value::text(u"六年三組の女子");
    const double base = k % 2 == 0 ? 100000 : 899000;
    for (int i = 0; i < 5; ++i) (*fields[i])(k) = Value::number(base + 200 * i + 0.25 * k);
  }
  Surface p = Surface::picture3();
  const AxisScale axis{8, 100000};
  DrawBoxPlot(d, axis, p);
  DrawUprightExtras(d, axis, {PlotOrientation::Upright, ValueLabels::Shown, MathOne::Off}, p);
  struct Box {
    double left, right, top, bottom;
  };
  std::vector<Box> boxes;
  for (const Item& i : p.items()) {
    if (!isText(i, TextKind::Placed)) continue;
    ASSERT_EQ(i.role, ItemRole::ValueLabel);
    const TextFigure& t = std::get<TextFigure>(i.shape);
    EXPECT_GE(t.points, 9);
    const double w = estimatedTextWidth(t.text, t.points), h = 20 * t.points;
    boxes.push_back({t.x, t.x + w, t.y - h / 2, t.y + h / 2});
  }
  ASSERT_EQ(boxes.size(), 30u);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const Box& b = boxes[i];
    const int column = static_cast<int>(b.left / kU) - 1;
    EXPECT_LE(b.right, (column + 2) * kU) << i;
    EXPECT_GE(b.top, 0) << i;
    EXPECT_LE(b.bottom, 5385 / 10.0 * 9.3 - 100) << i;
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      const Box& o = boxes[j];
      const bool apart = b.right <= o.left || o.right <= b.left || b.bottom <= o.top || o.bottom <= b.top;
      EXPECT_TRUE(apart) << i << " and " << j;
    }
  }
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
