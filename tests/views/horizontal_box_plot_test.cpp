// The lying box plot: the upright worked example turned a quarter.
#include "views/horizontal_box_plot.h"

#include <gtest/gtest.h>

#include <string>

#include "support/five_numbers.h"
#include "views/name_fit.h"

namespace hk {
namespace {

// Picture3: W 15585, H 5385. Axis 90 .. 10 in 8 steps of 10: r = 0.75 W / 80 = 146.109375,
// x(v) = 0.2 W + (v - 10) r = 3117 + (v - 10) r; ticks 0.75 W / 8 = 1461.09375 apart from
// 0.95 W = 14805.75 leftwards; the axis at 0.82 H = 4415.7.
constexpr double kR = 146.109375;
double xOf(double v) { return 3117 + (v - 10) * kR; }

using test::FiveNumbers;
using test::setFiveNumbers;

DataSet workedExample() {
  DataSet d;
  startUpRecord(d);
  d.Unit = Value::text(u"点");
  d.AxisTop = Value::number(90);
  d.AxisBottom = Value::number(10);
  setFiveNumbers(d, 0, u"A組", {12, 30, 45, 60, 87});
  return d;
}

void expectLine(const LineFigure* l, double x1, double y1, double x2, double y2) {
  ASSERT_NE(l, nullptr);
  EXPECT_NEAR(l->X1, x1, 0.01);
  EXPECT_NEAR(l->Y1, y1, 0.01);
  EXPECT_NEAR(l->X2, x2, 0.01);
  EXPECT_NEAR(l->Y2, y2, 0.01);
}

TEST(HorizontalBoxPlot, WorkedExampleTurned) {
  const DataSet d = workedExample();
  Surface p = Surface::picture3();
  DrawHorizontalBoxPlot(d, AxisScale{8, 10}, {PlotOrientation::Horizontal}, p);
  const Surface& s = p;

  EXPECT_TRUE(p.Visible);
  EXPECT_TRUE(p.texts().empty());
  for (const FigureRef& f : p.stackingOrder()) EXPECT_FALSE(isVisible(p.figure(f))) << f.label();

  // One row: V = 0.78 H = 4200.3, its centre at 0.04 H + V / 2 = 2315.55; the box 600 high.
  const double yc = 2315.55;
  expectLine(s.findLine("whisker 0"), xOf(12), yc, xOf(87), yc);
  expectLine(s.findLine("max cap 0"), xOf(87), yc - 200, xOf(87), yc + 200);
  expectLine(s.findLine("min cap 0"), xOf(12), yc - 200, xOf(12), yc + 200);
  expectLine(s.findLine("median 0"), xOf(45), yc - 300, xOf(45), yc + 300);
  const RectFigure* box = s.findRect("box 0");
  ASSERT_NE(box, nullptr);
  EXPECT_NEAR(box->Left, xOf(30), 0.01);
  EXPECT_NEAR(box->Left, 6039.1875, 0.01);
  EXPECT_NEAR(box->Width, 30 * kR, 0.01);
  EXPECT_NEAR(box->Top, yc - 300, 0.01);
  EXPECT_NEAR(box->Height, 600, 0.01);
  EXPECT_EQ(s.findLine("median 0")->style, LineStyle::Thick);

  for (int i = 0; i <= 8; ++i) {
    SCOPED_TRACE(testing::Message() << "tick " << i);
    const double x = 14805.75 - i * 1461.09375;
    expectLine(s.findLine("tick " + std::to_string(i)), x, 4415.7, x, 4615.7);
    expectLine(s.findLine("grid " + std::to_string(i)), x, 215.4, x, 4415.7);
    EXPECT_EQ(s.findLine("grid " + std::to_string(i))->style, LineStyle::Dotted);
  }
  EXPECT_EQ(s.findLine("tick 9"), nullptr);
  // Tick 8 carries the bottom, at the left end of the value extent.
  EXPECT_NEAR(s.findLine("tick 8")->X1, xOf(10), 0.01);
  const TextFigure* ninety = s.findText(u" 90 ");
  ASSERT_NE(ninety, nullptr);
  EXPECT_NEAR(ninety->x, 14805.75, 0.01);
  EXPECT_NEAR(ninety->y, 4665.7, 0.01);
  EXPECT_EQ(ninety->anchor, TextAnchor::TopCentre);

  const TextFigure* name = s.findText(u"A組");
  ASSERT_NE(name, nullptr);
  EXPECT_NEAR(name->x, 2549.45, 0.01);
  EXPECT_NEAR(name->y, yc, 0.01);
  EXPECT_EQ(name->anchor, TextAnchor::MiddleRight);
  ASSERT_NE(s.findText(u"(点)"), nullptr);
  EXPECT_NEAR(s.findText(u"(点)")->x, 0, 0.01);

  // The box is drawn after the grid and the whisker, so it hides them.
  std::size_t boxAt = 0, gridAt = 0, whiskerAt = 0, medianAt = 0;
  for (std::size_t i = 0; i < s.drawnFigures().size(); ++i) {
    const Item& f = s.drawnFigures()[i];
    if (std::holds_alternative<RectFigure>(f.shape) && f.label == "box 0") boxAt = i;
    if (std::holds_alternative<LineFigure>(f.shape)) {
      if (f.label == "grid 4") gridAt = i;
      if (f.label == "whisker 0") whiskerAt = i;
      if (f.label == "median 0") medianAt = i;
    }
  }
  EXPECT_GT(boxAt, gridAt);
  EXPECT_GT(boxAt, whiskerAt);
  EXPECT_GT(medianAt, boxAt);
}

// Rows only for the named series, in sheet order; a named series without values keeps its row.
TEST(HorizontalBoxPlot, OneRowPerNamedSeries) {
  DataSet d = workedExample();
  setFiveNumbers(d, 2, u"C組", {20, 40, 50, 70, 80});
  d.SeriesName(4) = Value::text(u"E組");  // named, no values
  Surface p = Surface::picture3();
  DrawHorizontalBoxPlot(d, AxisScale{8, 10}, {PlotOrientation::Horizontal}, p);
  const Surface& s = p;

  // V = 0.78 H / 3 = 1400.1; row centres 215.4 + (j + 0.5) V; the box min(600, 0.34 V) = 476.034.
  const double V = 1400.1;
  EXPECT_NEAR(s.findText(u"A組")->y, 215.4 + 0.5 * V, 0.01);
  EXPECT_NEAR(s.findText(u"C組")->y, 215.4 + 1.5 * V, 0.01);
  EXPECT_NEAR(s.findText(u"E組")->y, 215.4 + 2.5 * V, 0.01);
  EXPECT_NEAR(s.findRect("box 2")->Top, 215.4 + 1.5 * V - 238.017, 0.01);
  EXPECT_NEAR(s.findRect("box 2")->Height, 476.034, 0.01);
  EXPECT_NEAR(s.findLine("max cap 2")->Y1, 215.4 + 1.5 * V - 158.678, 0.01);
  EXPECT_EQ(s.findRect("box 4"), nullptr);
  EXPECT_EQ(s.findLine("whisker 4"), nullptr);
  EXPECT_NE(s.findLine("rule 2"), nullptr);
  EXPECT_EQ(s.findLine("rule 3"), nullptr);
}

TEST(HorizontalBoxPlot, ValueLabelsMergeWhereTheyWouldOverlap) {
  struct Case { const char* label; FiveNumbers five; std::vector<std::u16string> texts; } cases[] = {
      {"apart", {12, 30, 45, 60, 87}, {u"12", u"30", u"45", u"60", u"87"}},
      // 86 and 87 are one r = 146 twips apart; two labels of 2 digits need about 260.
      {"Q3 next to the maximum", {12, 30, 45, 86, 87}, {u"12", u"30", u"45", u"86 / 87"}},
      {"Q3 equal to the maximum", {12, 30, 45, 87, 87}, {u"12", u"30", u"45", u"87"}},
      {"a flat box", {50, 50, 50, 50, 50}, {u"50"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    DataSet d = workedExample();
    setFiveNumbers(d, 0, u"A組", c.five);
    Surface p = Surface::picture3();
      DrawHorizontalBoxPlot(d, AxisScale{8, 10}, {PlotOrientation::Horizontal, ValueLabels::Shown}, p);
    const Surface& s = p;
    std::vector<std::u16string> got;
    for (const Item& i : s.items())
      if (i.role == ItemRole::ValueLabel) got.push_back(std::get<TextFigure>(i.shape).text);
    EXPECT_EQ(got, c.texts);
  }
  // Above the box, centred on the value: the box top 2015.55, 30 twips free.
  DataSet d = workedExample();
  Surface p = Surface::picture3();
  DrawHorizontalBoxPlot(d, AxisScale{8, 10}, {PlotOrientation::Horizontal, ValueLabels::Shown}, p);
    const Surface& s = p;
  const TextFigure* q1 = s.findText(u"30");
  ASSERT_NE(q1, nullptr);
  EXPECT_NEAR(q1->x, xOf(30), 0.01);
  EXPECT_NEAR(q1->y, 1985.55, 0.01);
  EXPECT_EQ(q1->anchor, TextAnchor::BottomCentre);
}

// Rows V = 0.78 H / m high: the labels get the room between the box and the row's rule, less 30
// twips each side, an em of it; with six rows (V = 700.05) even the floor's em (180) does not fit
// above a box of 0.34 V, so the box is thinned to V - 2 (60 + 180) = 220.05 and the labels are
// set at 9 pt. With five (V = 840.06) the box stays 0.34 V = 285.62 and the labels take
// (420.03 - 142.81 - 60) / 20 = 10.86 pt; with four or fewer they are 12 pt.
TEST(HorizontalBoxPlot, ValueLabelsStayBetweenTheBoxAndTheRowsRule) {
  struct Case {
    int rows;
    double thickness, points;
  } cases[] = {{6, 700.05 - 480, 9}, {5, 0.34 * 840.06, (420.03 - 0.17 * 840.06 - 60) / 20}, {4, 0.34 * 1050.075, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    DataSet d = workedExample();
    for (int k = 0; k < c.rows; ++k) setFiveNumbers(d, k, u"組", {12, 30, 45, 60, 87});
    Surface p = Surface::picture3();
    DrawHorizontalBoxPlot(d, AxisScale{8, 10}, {PlotOrientation::Horizontal, ValueLabels::Shown}, p);
    const double V = 0.78 * 5385 / c.rows;
    for (int k = 0; k < c.rows; ++k) EXPECT_NEAR(p.findRect("box " + std::to_string(k))->Height, c.thickness, 0.01);
    int labels = 0;
    for (const Item& i : p.items()) {
      if (i.role != ItemRole::ValueLabel) continue;
      const TextFigure& t = std::get<TextFigure>(i.shape);
      ++labels;
      EXPECT_NEAR(t.points, c.points, 0.01);
      // Its row: the one whose box lies under it.
      const int row = static_cast<int>((t.y - 0.04 * 5385) / V);
      const double rule = 0.04 * 5385 + row * V;
      EXPECT_GE(t.y - 20 * t.points, rule + 30 - 0.01);
    }
    EXPECT_EQ(labels, 5 * c.rows);
  }
}

// The names end 100 twips left of the rules, at 0.17 W - 100 = 2549.45; a name wider than that
// room is set smaller (two lines at the floor at most) and never reaches the surface's left edge.
TEST(HorizontalBoxPlot, LongNamesAreFittedLeftOfTheRules) {
  struct Case { const char* label; std::u16string name; bool fitted; } cases[] = {
      {"short", u"A組", false},
      {"eight ideographs and kana", u"A組の男子と女子", true},
      {"far too long", u"第2学年の体力テストの記録のうち男子と女子をまとめたもの", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    DataSet d = workedExample();
    d.SeriesName(0) = Value::text(c.name);
    Surface p = Surface::picture3();
    DrawHorizontalBoxPlot(d, AxisScale{8, 10}, {PlotOrientation::Horizontal}, p);
    std::u16string joined;
    for (const TextFigure& t : p.placedTexts()) {
      if (t.anchor != TextAnchor::MiddleRight) continue;
      EXPECT_NEAR(t.x, 2549.45, 0.01);
      EXPECT_LE(estimatedNameWidth(t.text, t.points), 2549.45) << "reaches the left edge";
      EXPECT_EQ(t.points < p.FontSize(), c.fitted);
      EXPECT_GE(t.points, kNameFloorPoints);
      joined += t.text;
    }
    if (c.fitted && joined.back() == u'…') {
      EXPECT_EQ(c.name.substr(0, joined.size() - 1), joined.substr(0, joined.size() - 1));
    } else {
      EXPECT_EQ(joined, c.name);
    }
  }
}

}  // namespace
}  // namespace hk
