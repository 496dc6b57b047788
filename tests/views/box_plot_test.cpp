#include "views/box_plot.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/failure.h"
#include "support/five_numbers.h"
#include "views/value_labels.h"

namespace hk {
namespace {

// Picture3's inner size: W = 15585, H = 5385, so U = 2050.657894..., H / 10 = 538.5, and
// 10 * FontSize = 202.5 (20.25 pt).
constexpr double kU = 2050.657894736842;
constexpr double kH = 5385;

using test::FiveNumbers;
using test::setFiveNumbers;

DataSet axis(double top, double bottom) {
  DataSet d;
  startUpRecord(d);
  d.AxisTop = Value::number(top);
  d.AxisBottom = Value::number(bottom);
  return d;
}

void expectLine(const LineFigure& f, double x1, double y1, double x2, double y2) {
  EXPECT_NEAR(f.X1, x1, 0.01);
  EXPECT_NEAR(f.Y1, y1, 0.01);
  EXPECT_NEAR(f.X2, x2, 0.01);
  EXPECT_NEAR(f.Y2, y2, 0.01);
}

// Top 90, bottom 10, step 10, 8 intervals: d = 0.1 H, r = 0.01 H.
TEST(BoxPlotTest, WorkedExample) {
  DataSet d = axis(90, 10);
  d.Unit = Value::text(u"点");
  setFiveNumbers(d, 0, u"A組", {12, 30, 45, 60, 87});
  Surface p = Surface::picture3();

  DrawBoxPlot(d, AxisScale{8, 10}, p);

  EXPECT_TRUE(p.Visible);
  for (int i = 0; i <= 6; ++i) {
    SCOPED_TRACE(testing::Message() << "Line3(" << i << ")");
    expectLine(p.line("Line3", i), (1 + i) * kU, 5008.05, (1 + i) * kU, 376.95);
  }
  // Tick i at 0.1 H (i + 1); its grid line is Line9(i + 1).
  for (int i = 0; i <= 11; ++i) {
    SCOPED_TRACE(testing::Message() << "Line4(" << i << ")");
    const LineFigure& tick = p.line("Line4", i);
    EXPECT_EQ(tick.Visible, i <= 8);
    if (i <= 8) expectLine(tick, kU, 0.1 * kH * (i + 1), kU - 200, 0.1 * kH * (i + 1));
  }
  for (int g = 0; g <= 11; ++g) {
    SCOPED_TRACE(testing::Message() << "Line9(" << g << ")");
    const LineFigure& grid = p.line("Line9", g);
    EXPECT_EQ(grid.Visible, g >= 1 && g <= 9);
    if (grid.Visible) expectLine(grid, kU, 0.1 * kH * g, 7 * kU, 0.1 * kH * g);
  }

  // Six names, nine tick labels, the unit.
  ASSERT_EQ(p.texts().size(), 16u);
  EXPECT_EQ(p.texts()[0].text, u"A組");
  EXPECT_NEAR(p.texts()[0].x, kU + 1000 - 300, 0.01);
  EXPECT_NEAR(p.texts()[0].y, 5008.05 - 100, 0.01);  // the names row 100 twips above the rules' ends
  for (int i = 1; i <= 5; ++i) {
    SCOPED_TRACE(testing::Message() << "name " << i);
    EXPECT_EQ(p.texts()[i].text, u"");  // unnamed, yet in its place
    EXPECT_NEAR(p.texts()[i].x, kU + 1000 + 2050 * i, 0.01);
    EXPECT_NEAR(p.texts()[i].y, 5008.05 - 100, 0.01);
  }
  const char16_t* labels[] = {u" 90 ", u" 80 ", u" 70 ", u" 60 ", u" 50 ",
                              u" 40 ", u" 30 ", u" 20 ", u" 10 "};
  for (int i = 0; i <= 8; ++i) {
    SCOPED_TRACE(testing::Message() << "label " << i);
    const PrintedText& t = p.texts()[6 + i];
    EXPECT_EQ(t.text, labels[i]);
    EXPECT_NEAR(t.x, kU - 800 - 200, 0.01);
    EXPECT_NEAR(t.y, 538.5 * (i + 1) - 202.5, 0.01);
  }
  EXPECT_EQ(p.texts()[15].text, u"(点)");
  EXPECT_EQ(p.texts()[15].x, 0.0f);
  EXPECT_EQ(p.texts()[15].y, 0.0f);

  const double x = 1.5 * kU;
  EXPECT_TRUE(p.line("Line5", 0).Visible);
  expectLine(p.line("Line5", 0), x, 0.13 * kH, x, 0.88 * kH);
  expectLine(p.line("Line6", 0), x - 200, 0.13 * kH, x + 200, 0.13 * kH);
  expectLine(p.line("Line8", 0), x - 200, 0.88 * kH, x + 200, 0.88 * kH);
  expectLine(p.line("Line7", 0), x - 300, 0.55 * kH, x + 290, 0.55 * kH);
  const RectFigure& box = p.rect("Shape1", 0);
  EXPECT_TRUE(box.Visible);
  EXPECT_NEAR(box.Left, x - 300, 0.01);
  EXPECT_NEAR(box.Top, 0.4 * kH, 0.01);
  EXPECT_EQ(box.Width, 600.0f);
  EXPECT_NEAR(box.Height, 0.3 * kH, 0.01);
  EXPECT_EQ(d.AxisTop, Value::number(90));  // the record is only read
}

// Axis 21 .. -9 in steps of 3: ten intervals of 0.08 H = 430.8; and 1000 .. 0 in steps of 100.
TEST(BoxPlotTest, TenIntervalsUseEveryTickButTheLastAndEveryGridLineButTheFirst) {
  struct Label { double top, bottom, step; int i; std::u16string text; double x; };
  const Label labels[] = {
      {21, -9, 3, 0, u" 21 ", kU - 1000},
      {21, -9, 3, 7, u" 0 ", kU - 900},
      {21, -9, 3, 8, u"-3 ", kU - 1000},
      {21, -9, 3, 10, u"-9 ", kU - 1000},
      {1000, 0, 100, 0, u" 1000 ", kU - 1200},
      {1000, 0, 100, 1, u" 900 ", kU - 1100},
      {1000, 0, 100, 10, u" 0 ", kU - 900},
  };
  for (const Label& c : labels) {
    SCOPED_TRACE(testing::Message() << "top " << c.top << " tick " << c.i);
    DataSet d = axis(c.top, c.bottom);
    Surface p = Surface::picture3();
    DrawBoxPlot(d, AxisScale{10, c.step}, p);
    for (int i = 0; i <= 10; ++i) {
      EXPECT_TRUE(p.line("Line4", i).Visible) << i;
      EXPECT_TRUE(p.line("Line9", i + 1).Visible) << i + 1;
      EXPECT_NEAR(p.line("Line9", i + 1).Y1, 538.5 + 430.8 * i, 0.01);
    }
    EXPECT_FALSE(p.line("Line4", 11).Visible);
    EXPECT_FALSE(p.line("Line9", 0).Visible);
    ASSERT_EQ(p.texts().size(), 6u + 11u);  // names and labels; no unit to print
    const PrintedText& t = p.texts()[6 + c.i];
    EXPECT_EQ(t.text, c.text);
    EXPECT_NEAR(t.x, c.x, 0.01);
    EXPECT_NEAR(t.y, 538.5 + 430.8 * c.i - 202.5, 0.01);
  }
}

TEST(BoxPlotTest, RedrawingHidesTicksOfTheEarlierPlot) {
  DataSet d = axis(21, -9);
  Surface p = Surface::picture3();
  DrawBoxPlot(d, AxisScale{10, 3}, p);
  d = axis(90, 10);
  DrawBoxPlot(d, AxisScale{8, 10}, p);
  EXPECT_TRUE(p.line("Line4", 8).Visible);
  EXPECT_FALSE(p.line("Line4", 9).Visible);
  EXPECT_FALSE(p.line("Line4", 10).Visible);
  EXPECT_FALSE(p.line("Line9", 10).Visible);
  EXPECT_FALSE(p.line("Line9", 11).Visible);
  EXPECT_EQ(p.texts().size(), 6u + 9u);  // names and labels; no unit to print
}

// Top 90, bottom 10: r = 53.85, a value v at 538.5 + (90 - v) * 53.85.
TEST(BoxPlotTest, FiguresOfUnnamedEmptyAndSingleValueSeries) {
  DataSet d = axis(90, 10);
  setFiveNumbers(d, 1, u"", {20, 30, 40, 50, 80});  // left by an earlier load
  d.SeriesName(2) = Value::text(u"空");          // named, no values: five empty results
  setFiveNumbers(d, 3, u"一", {50, 50, 50, 50, 50});
  Surface p = Surface::picture3();

  DrawBoxPlot(d, AxisScale{8, 10}, p);

  struct Case { int k; bool shown; double whiskerTop, whiskerBottom, boxTop, boxHeight, bar; };
  const Case cases[] = {
      {1, false, 1077, 4308, 2692.5, 1077, 3231},
      {2, false, 5385, 5385, 5385, 0, 5385},  // moved with empty counting as 0
      {3, true, 2692.5, 2692.5, 2692.5, 0, 2692.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "series " << c.k);
    const double x = (1.5 + c.k) * kU;
    const char* const lines[] = {"Line5", "Line6", "Line7", "Line8"};
    for (const char* a : lines) EXPECT_EQ(p.line(a, c.k).Visible, c.shown) << a;
    EXPECT_EQ(p.rect("Shape1", c.k).Visible, c.shown);
    expectLine(p.line("Line5", c.k), x, c.whiskerTop, x, c.whiskerBottom);
    expectLine(p.line("Line7", c.k), x - 300, c.bar, x + 290, c.bar);
    EXPECT_NEAR(p.rect("Shape1", c.k).Top, c.boxTop, 0.01);
    EXPECT_NEAR(p.rect("Shape1", c.k).Height, c.boxHeight, 0.01);
  }
}

// In parentheses whatever it holds; an empty unit (a CSV, a paste) prints nothing, not "()".
TEST(BoxPlotTest, UnitIsShownInParenthesesWhateverItHolds) {
  struct Case { const char* label; Value unit; std::u16string shown; };
  const Case cases[] = {
      {"number", Value::number(2024), u"(2024)"},
      {"empty", Value(), u""},
      {"empty text", Value::text(u""), u""},
      {"text", Value::text(u"kg"), u"(kg)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    DataSet d = axis(90, 10);
    d.Unit = c.unit;
    Surface p = Surface::picture3();
    DrawBoxPlot(d, AxisScale{8, 10}, p);
    std::vector<std::u16string> atCorner;
    for (const PrintedText& t : p.texts())
      if (t.x == 0 && t.y == 0) atCorner.push_back(t.text);
    EXPECT_EQ(atCorner, c.shown.empty() ? std::vector<std::u16string>{} : std::vector<std::u16string>{c.shown});
  }
}

TEST(BoxPlotTest, DegenerateAxes) {
  {
    SCOPED_TRACE("no intervals: a division by zero is reported, not drawn");
    DataSet d = axis(4, 4);
    Surface p = Surface::picture3();
    try {
      DrawBoxPlot(d, AxisScale{0, 1}, p);
      ADD_FAILURE() << "no failure";
    } catch (const Failure& f) {
      EXPECT_EQ(f.failureNumber(), FailureNumber::DivisionByZero);
    }
  }
  {
    SCOPED_TRACE("negative count: no tick, grid line or label");
    DataSet d = axis(-60, -55);
    Surface p = Surface::picture3();
    DrawBoxPlot(d, AxisScale{-5, 1}, p);
    for (int i = 0; i <= 11; ++i) {
      EXPECT_FALSE(p.line("Line4", i).Visible) << i;
      EXPECT_FALSE(p.line("Line9", i).Visible) << i;
    }
    EXPECT_EQ(p.texts().size(), 6u);  // the names; no unit to print
  }
}

}  // namespace
}  // namespace hk

namespace hk {
namespace {

// The plot of one series from 0 to 9, 99, 999, ... (`digits` nines' worth) in nine intervals.
Surface nineTicksOf(int digits) {
  double top = 9;
  for (int i = 1; i < digits; ++i) top *= 10;
  DataSet d = axis(top, 0);
  setFiveNumbers(d, 0, u"A", {0, top / 3, top / 2, top * 2 / 3, top});
  Surface p = Surface::picture3();
  DrawBoxPlot(d, AxisScale{9, top / 9}, p);
  return p;
}

// Tick labels of one to six digits: up to four where the rule puts them, longer ones 250 twips
// further left per digit beyond four. A digit of the plot's 20.25 pt is about 240 twips wide
// and the blank before it about 110, so every label's digits end left of the axis.
TEST(BoxPlotTest, LongTickLabelsEndLeftOfTheAxis) {
  for (int digits = 1; digits <= 6; ++digits) {
    SCOPED_TRACE(digits);
    const Surface p = nineTicksOf(digits);
    int labels = 0;
    for (const PrintedText& t : p.texts()) {
      if (t.x >= kU || t.text.empty() || t.text.front() != u' ') continue;  // the tick labels
      ++labels;
      const int length = static_cast<int>(t.text.size()) - 2;  // the digits between the blanks
      const double rule = kU - 800 - 100 * length;
      EXPECT_NEAR(t.x, length <= 4 ? rule : rule - 250 * (length - 4), 0.01) << length;
      EXPECT_LT(t.x + 110 + 240 * length, kU) << length;
    }
    EXPECT_EQ(labels, 10);
  }
}

// Labels of seven digits and more would start left of the surface by the rule above: every
// label is then set in the size at which the widest, by the layout's estimate (a digit 12.8
// twips a point, a blank 6), ends 60 twips before the ticks' left end and starts 60 from the
// surface's edge, right-aligned there, but never under 9 pt.
TEST(BoxPlotTest, TickLabelsOfSevenDigitsAndMoreAreFittedInside) {
  const double right = kU - 200 - 60;
  struct Case {
    int digits;
    double points;
  } cases[] = {
      {7, (right - 60) / (7 * 12.8 + 12)},    // 17.03 pt
      {10, (right - 60) / (10 * 12.8 + 12)},  // 12.36 pt
      {13, (right - 60) / (13 * 12.8 + 12)},  // 9.70 pt
      {15, 9},                                // 8.48 pt would fit: the floor, from the edge
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.digits);
    const Surface p = nineTicksOf(c.digits);
    int labels = 0;
    for (const PrintedText& t : p.texts()) {
      if (t.points == 0) continue;  // the name
      ++labels;
      EXPECT_NEAR(t.points, c.points, 1e-9);
      const double width = estimatedTextWidth(t.text, t.points);
      EXPECT_NEAR(t.x, std::max(0.0, right - width), 0.01) << std::string(t.text.begin(), t.text.end());
      EXPECT_GE(t.x, 0);
    }
    EXPECT_EQ(labels, 10);
  }
}

// More than ten intervals (the blank handout's grid): the ticks past Line4(11) and the grid
// lines past Line9(11) are added as items, and the labels share a size an em of which is
// the tick spacing, 0.8 H / 11 = 391.6 twips: 19.58 pt.
TEST(BoxPlotTest, AnEleventhIntervalGoesOnInAddedItems) {
  DataSet d = axis(10, -1);
  setFiveNumbers(d, 0, u"A", {-0.05, 2, 5, 7, 9.5});
  Surface p = Surface::picture3();
  DrawBoxPlot(d, AxisScale{11, 1}, p);
  for (int i = 0; i <= 11; ++i) EXPECT_TRUE(p.line("Line4", i).Visible) << i;
  for (int g = 1; g <= 11; ++g) EXPECT_TRUE(p.line("Line9", g).Visible) << g;
  const LineFigure* grid = p.findLine("grid 11");
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->style, LineStyle::Dotted);
  expectLine(p.line("Line4", 11), kU, 538.5 + 11 * 0.8 * kH / 11, kU - 200, 538.5 + 11 * 0.8 * kH / 11);
  EXPECT_NEAR(grid->Y1, 538.5 + 0.8 * kH, 0.01);
  EXPECT_NEAR(grid->X1, kU, 0.01);
  EXPECT_NEAR(grid->X2, 7 * kU, 0.01);
  int labels = 0;
  for (const PrintedText& t : p.texts())
    if (t.points != 0) {
      ++labels;
      EXPECT_NEAR(t.points, 0.8 * kH / 11 / 20, 1e-9);
    }
  EXPECT_EQ(labels, 12);
}

// The names row under the plot ends inside the surface: its top is 100 twips above the rules'
// lower ends, and a line of the 20.25 pt font is 1.076 em (436 twips) high.
TEST(BoxPlotTest, TheNamesRowEndsInsideThePlot) {
  DataSet d = axis(90, 10);
  setFiveNumbers(d, 0, u"１組", {12, 30, 45, 60, 87});
  Surface p = Surface::picture3();
  DrawBoxPlot(d, AxisScale{8, 10}, p);
  const PrintedText& name = p.texts().front();
  EXPECT_EQ(name.text, u"１組");
  EXPECT_LE(name.y + 1.076 * 405, kH);
  EXPECT_NEAR(name.y, 0.1f * 5385.0f * 9.3 - 100, 0.01);
  // The column rules still reach down to the layout's (H / 10) * 9.3.
  EXPECT_NEAR(p.line("Line3", 0).Y1, 5008.05, 0.01);
}

}  // namespace
}  // namespace hk
