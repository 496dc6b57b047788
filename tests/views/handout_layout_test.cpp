// The handout's pages: what the blank version takes out, where a long surface is cut, and that
// everything lies inside the margins of an A4 landscape page.
#include "views/handout_layout.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "views/name_fit.h"

#include "stats/axis_scale.h"
#include "stats/summary.h"
#include "views/axis.h"
#include "views/box_plot.h"
#include "views/horizontal_box_plot.h"
#include "views/math_one_table.h"
#include "views/summary_table.h"
#include "views/upright_extras.h"

namespace hk {
namespace {

void loadSeries(DataSet& d, int k, std::u16string name, std::initializer_list<double> values) {
  d.SeriesName(k) = Value::text(std::move(name));
  int n = 0;
  for (double v : values) d.DataValue(++n, k) = Value::number(v);
  d.DataCount(k) = Value::integer(static_cast<std::int16_t>(n));
}

// One series, 1 3 5 7 9 sorted: 最小値 1, 第1四分位数 2, 中央値 5, 第3四分位数 8, 最大値 9.
DataSet example() {
  DataSet d;
  startUpRecord(d);
  d.Unit = Value::text(u"点");
  loadSeries(d, 0, u"A組", {9, 1, 7, 3, 5});
  return d;
}

std::multiset<std::u16string> textsOf(const Surface& s) {
  std::multiset<std::u16string> all;
  for (const PrintedText& t : s.texts()) all.insert(t.text);
  return all;
}

TEST(HandoutBlank, TableKeepsLabelsNamesAndUnitOnlyAndGetsAnEmptyIqrRow) {
  struct Case {
    const char* label;
    bool mathOne;
    std::multiset<std::u16string> kept;
    float addedHeight;
  };
  const Case cases[] = {
      {"five rows and an empty 四分位範囲", false,
       {u"最大値", u"第３四分位数", u"第２四分位数", u"第１四分位数", u"最小値", u"四分位範囲", u"(点)", u"A組"}, 560},
      {"数学I rows, 四分位範囲 among them", true,
       {u"最大値", u"第３四分位数", u"第２四分位数", u"第１四分位数", u"最小値", u"平均値", u"四分位範囲",
        u"四分位偏差", u"分散", u"標準偏差", u"(点)", u"A組"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    DataSet d = example();
    Surface table = c.mathOne ? mathOneTableSurface() : Surface::picture2();
    if (c.mathOne) DrawMathOneTable(d, table);
    else DrawSummaryTable(d, table);
    ASSERT_TRUE(textsOf(table).count(u" 8 "));  // the values were there

    const Surface blank = blankTable(table, 6);
    EXPECT_EQ(textsOf(blank), c.kept);
    EXPECT_EQ(blank.ScaleHeight(), table.ScaleHeight() + c.addedHeight);
    EXPECT_EQ(blank.ScaleWidth(), table.ScaleWidth());
    EXPECT_TRUE(blank.line("Line1", 6).Visible);  // the rules stay
    EXPECT_EQ(blank.line("Line1", 6).Y2, blank.ScaleHeight());
    // A rule under every row, the last one under 四分位範囲.
    const int rules = blank.count("Line2");
    EXPECT_EQ(rules, table.count("Line2") + (c.mathOne ? 0 : 1));
    EXPECT_EQ(blank.line("Line2", rules - 1).Y1, 560.0f * static_cast<float>(rules));
  }
}

// Only the columns up to the last named series are drawn; the unit follows the last of them.
TEST(HandoutBlank, TableDrawsOnlyTheColumnsOfNamedSeries) {
  DataSet d = example();
  loadSeries(d, 2, u"C組", {4, 2});
  Surface table = Surface::picture2();
  DrawSummaryTable(d, table);
  const Surface blank = blankTable(table, 3);
  // U = 15585 / 7.6 = 2050.66; columns at (i + 1) U; the unit at 7.1 U, 0.1 U after the last rule.
  const double U = 15585.0 / 7.6;
  ASSERT_EQ(blank.count("Line1"), 4);
  EXPECT_FLOAT_EQ(blank.line("Line1", 3).X1, static_cast<float>(4 * U));
  for (int i = 0; i < blank.count("Line2"); ++i) EXPECT_FLOAT_EQ(blank.line("Line2", i).X2, static_cast<float>(4 * U));
  EXPECT_NEAR(blank.ScaleWidth(), 15585 - 3 * U, 0.5);
  const PrintedText* unit = nullptr;
  for (const PrintedText& t : blank.texts())
    if (t.text == u"(点)") unit = &t;
  ASSERT_NE(unit, nullptr);
  EXPECT_NEAR(unit->x, 4.1 * U, 0.5);
  EXPECT_EQ(textsOf(blank).count(u"C組"), 1u);
}

// The example's plot with the values shown and the 数学I marks, upright or lying.
Surface plotOf(PlotOrientation orientation, DataSet d = example()) {
  Surface table = Surface::picture2();
  DrawSummaryTable(d, table);
  const AxisScale axis = ScaleAxis(d);
  Surface plot = Surface::picture3();
  const PlotOptions options{orientation, ValueLabels::Shown, MathOne::On};
  if (orientation == PlotOrientation::Horizontal) {
    DrawHorizontalBoxPlot(d, axis, options, plot);
  } else {
    DrawBoxPlot(d, axis, plot);
    DrawUprightExtras(d, axis, options, plot);
  }
  return plot;
}

TEST(HandoutBlank, UprightPlotKeepsTheAxisAndLosesTheSeriesFigures) {
  const Surface plot = plotOf(PlotOrientation::Upright);
  ASSERT_FALSE(plot.drawnFigures().empty());

  const Surface blank = plotWithoutBoxes(plot);
  for (const char* array : {"Line5", "Line6", "Line7", "Line8", "Shape1"})
    for (int i = 0; i < blank.count(array); ++i) {
      SCOPED_TRACE((FigureRef{array, i}.label()));
      EXPECT_FALSE(isVisible(blank.figure({array, i})));
    }
  for (int i = 0; i < blank.count("Line4"); ++i)
    EXPECT_EQ(isVisible(blank.figure({"Line4", i})), isVisible(plot.figure({"Line4", i})));
  EXPECT_EQ(textsOf(blank), textsOf(plot));  // tick labels, names, unit
  EXPECT_TRUE(blank.drawnFigures().empty());  // the mean and the outliers
  EXPECT_TRUE(blank.placedTexts().empty());    // the value labels
}

TEST(HandoutBlank, LyingPlotKeepsTicksGridRulesAndLabels) {
  const Surface plot = plotOf(PlotOrientation::Horizontal);

  const Surface blank = plotWithoutBoxes(plot);
  for (const char* gone : {"whisker 0", "max cap 0", "min cap 0", "median 0"})
    EXPECT_EQ(blank.findLine(gone), nullptr) << gone;
  EXPECT_EQ(blank.findRect("box 0"), nullptr);
  EXPECT_EQ(blank.findMark("mean 0"), nullptr);
  for (const char* kept : {"axis", "tick 0", "grid 0", "rule 0"})
    EXPECT_NE(blank.findLine(kept), nullptr) << kept;
  EXPECT_NE(blank.findText(u"A組"), nullptr);
  const auto valueLabel = [](const Item& i) { return i.role == ItemRole::ValueLabel; };
  const auto placed = [](const Item& i) { return isText(i, TextKind::Placed); };
  EXPECT_FALSE(std::any_of(blank.items().begin(), blank.items().end(), valueLabel));
  EXPECT_EQ(blank.placedTexts().size(),
            static_cast<std::size_t>(std::count_if(plot.items().begin(), plot.items().end(), [&](const Item& i) {
              return placed(i) && !valueLabel(i);
            })));
}

// A name of 31 characters is fitted smaller (and on two lines) in the table and the lying plot; the
// blank version keeps it exactly as fitted, though its size is also that of a value label.
TEST(HandoutBlank, KeepsALongNameAtItsFittedSize) {
  const std::u16string name = u"第一学年二組と三組の合同の数学の期末テストの得点記録表（前期）";
  ASSERT_EQ(name.size(), 31u);
  DataSet d = example();
  d.SeriesName(0) = Value::text(name);

  Surface table = Surface::picture2();
  DrawSummaryTable(d, table);
  std::vector<PrintedText> fitted;
  for (const PrintedText& t : table.texts())
    if (t.points != 0) fitted.push_back(t);
  ASSERT_FALSE(fitted.empty());
  ASSERT_LT(fitted.front().points, table.FontSize());
  const Surface blank = blankTable(table, 1);
  std::vector<PrintedText> kept;
  for (const PrintedText& t : blank.texts())
    if (t.points != 0) kept.push_back(t);
  EXPECT_EQ(kept, fitted);  // the same lines at the same size, with the whole name
  for (const PrintedText& t : blank.texts()) EXPECT_NE(t.text, u" 8 ");

  for (PlotOrientation orientation : {PlotOrientation::Upright, PlotOrientation::Horizontal}) {
    SCOPED_TRACE(orientation == PlotOrientation::Upright ? "upright" : "lying");
    const Surface plot = plotOf(orientation, d);
    const Surface bare = plotWithoutBoxes(plot);
    EXPECT_EQ(bare.texts(), plot.texts());  // the upright plot prints its names
    std::vector<std::pair<std::u16string, double>> names, left;
    for (const Item& i : plot.items())
      if (const auto* t = std::get_if<TextFigure>(&i.shape); t && i.role == ItemRole::Name) names.emplace_back(t->text, t->points);
    for (const Item& i : bare.items()) {
      const auto* t = std::get_if<TextFigure>(&i.shape);
      if (t == nullptr) continue;
      EXPECT_NE(i.role, ItemRole::ValueLabel) << "a value label is left: " << t->points;
      if (i.role == ItemRole::Name) left.emplace_back(t->text, t->points);
    }
    EXPECT_EQ(left, names);
    if (orientation == PlotOrientation::Horizontal) {
      ASSERT_FALSE(names.empty());
      EXPECT_EQ(names.front().second, kNameFloorPoints);  // fitted down to the names' floor
      EXPECT_EQ(bare.drawnFigures().size(), std::size_t(std::count_if(
          plot.drawnFigures().begin(), plot.drawnFigures().end(), [](const Item& f) {
            return std::holds_alternative<LineFigure>(f.shape) &&
                   (f.role == ItemRole::Grid || f.role == ItemRole::Tick || f.role == ItemRole::Rule || f.role == ItemRole::Axis);
          })));
    }
  }
}

// The standard axis may leave the least value up to a tenth of a step below its bottom tick;
// the blank plot's grid goes on by whole steps until it reaches it.
TEST(HandoutBlank, GridReachesTheLeastValue) {
  struct Case {
    const char* label;
    std::initializer_list<double> values;
    double top, bottom, step, count;  // the axis ScaleAxis chooses
    double widenedBottom, widenedCount;
  } cases[] = {
      // 12000 by 1000 down to 3000, nine intervals: 2950 lies 50 below, so one more step.
      {"2950 below 3000", {2950, 6000, 11850, 5000}, 12000, 3000, 1000, 9, 2000, 10},
      // 10 by 1 down to 0, ten intervals: -0.05 needs an eleventh, past the fixed figures.
      {"an eleventh interval", {-0.05, 9.5, 5}, 10, 0, 1, 10, -1, 11},
      {"every value on the axis", {1, 3, 5, 7, 9}, 10, 1, 1, 9, 1, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    DataSet d;
    startUpRecord(d);
    loadSeries(d, 0, u"A組", c.values);
    SummariseSeries(d, 0);
    const AxisScale axis = ScaleAxis(d);
    ASSERT_EQ(d.AxisTop.toDouble(), c.top);
    ASSERT_EQ(d.AxisBottom.toDouble(), c.bottom);
    ASSERT_EQ(axis.TickStep, c.step);
    ASSERT_EQ(axis.IntervalCount, c.count);

    DataSet wider = d;
    const AxisScale widened = axisToEveryValue(wider, axis);
    EXPECT_EQ(widened.IntervalCount, c.widenedCount);
    EXPECT_EQ(widened.TickStep, c.step);
    EXPECT_EQ(wider.AxisTop.toDouble(), c.top);
    EXPECT_EQ(wider.AxisBottom.toDouble(), c.widenedBottom);

    const std::u16string lowest = printedForm(Value::number(c.widenedBottom));
    for (PlotOrientation orientation : {PlotOrientation::Upright, PlotOrientation::Horizontal}) {
      SCOPED_TRACE(orientation == PlotOrientation::Upright ? "upright" : "lying");
      const PlotOptions options{orientation, ValueLabels::Shown, MathOne::Off};
      Surface plot = Surface::picture3();
      if (orientation == PlotOrientation::Horizontal) {
        DrawHorizontalBoxPlot(d, axis, options, plot);
      } else {
        DrawBoxPlot(d, axis, plot);
        DrawUprightExtras(d, axis, options, plot);
      }
      const Surface blank = blankPlot(d, axis, options, plot);
      if (c.widenedCount == c.count) {
        EXPECT_EQ(blank.texts(), plotWithoutBoxes(plot).texts());
        EXPECT_EQ(blank.placedTexts().size(), plotWithoutBoxes(plot).placedTexts().size());
        continue;
      }
      std::size_t ticks = 0, grid = 0;
      for (int i = 0; i < blank.count("Line4"); ++i) ticks += blank.line("Line4", i).Visible ? 1 : 0;
      for (int i = 0; i < blank.count("Line9"); ++i) grid += blank.line("Line9", i).Visible ? 1 : 0;
      for (const Item& f : blank.drawnFigures()) {
        ASSERT_TRUE(std::holds_alternative<LineFigure>(f.shape));
        ticks += f.role == ItemRole::Tick ? 1 : 0;
        grid += f.role == ItemRole::Grid ? 1 : 0;
      }
      EXPECT_EQ(ticks, static_cast<std::size_t>(c.widenedCount) + 1);
      EXPECT_EQ(grid, static_cast<std::size_t>(c.widenedCount) + 1);
      const bool labelled = std::any_of(blank.texts().begin(), blank.texts().end(), [&](const PrintedText& t) { return t.text == lowest; }) ||
                            blank.findText(lowest) != nullptr;
      EXPECT_TRUE(labelled);
    }
  }
}

TEST(HandoutCut, FallsInTheClearSpaceBetweenTexts) {
  // 12-point texts are 300 twips high: [0, 300], [300, 600] touching, [1000, 1300]; then a line
  // from 1400 down to 1800, whose pen reaches 7.5 twips further. A cut keeps 30 twips clear.
  Surface s = Surface::blank("Cut", 5000, 3000, 12);
  for (float y : {0.0f, 300.0f, 1000.0f}) s.drawText(0, y, u"12", 12, TextAnchor::TopLeft);
  s.drawLine(100, 1400, 100, 1800, LineStyle::Solid, "line");
  struct Case {
    float from, limit, cut;
  };
  const Case cases[] = {
      {0, 800, 800},         // the limit lies in the clear
      {0, 1100, 970},        // inside the third text: just above it
      {0, 500, 500},         // no clear place: the limit, so the pages go on
      {0, 1600, 1362.5f},    // above the line
      {1400, 1900, 1900},    // below everything
      {1362.5f, 1600, 1600}, // nothing clear after `from` within the line: the limit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << ".." << c.limit);
    EXPECT_FLOAT_EQ(safeCut(s, c.from, c.limit), c.cut);
  }
}

// Every item of every page inside the margins.
void expectInsideMargins(const Handout& h) {
  for (std::size_t p = 0; p < h.pages.size(); ++p)
    for (const PlacedSurface& item : h.pages[p].items) {
      SCOPED_TRACE(testing::Message() << "page " << p + 1 << " " << item.surface.name());
      EXPECT_GE(item.left, kHandoutMargin - 0.5f);
      EXPECT_GE(item.top, kHandoutMargin - 0.5f);
      EXPECT_LE(item.left + item.width(), kA4LongTwips - kHandoutMargin + 0.5f);
      EXPECT_LE(item.top + item.height(), kA4ShortTwips - kHandoutMargin + 0.5f);
    }
}

const PlacedSurface* find(const HandoutPage& page, const std::string& name) {
  for (const PlacedSurface& item : page.items)
    if (item.surface.name() == name) return &item;
  return nullptr;
}

TEST(HandoutLayout, FirstPageHoldsHeadingTableAndPlotInsideTheMargins) {
  struct Case {
    const char* label;
    bool tallTable, blank;
  };
  const Case cases[] = {{"answers", false, false}, {"数学I table", true, false}, {"blank with data", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    HandoutContent content;
    content.heading = u"四分位数と箱ひげ図Ｃ";
    content.title = u"算数テストの得点";
    content.unit = u"点";
    content.file = u"データＣ.xlsx";
    content.date = u"2026年12月22日";
    content.table = c.tallTable ? mathOneTableSurface() : Surface::picture2();
    content.plot = Surface::picture3();
    content.blank = c.blank;
    if (c.blank) content.data = {{u"A組", {u"1", u"3", u"5", u"7", u"9"}}};

    const Handout h = layoutHandout(content);
    ASSERT_EQ(h.pages.size(), 1u);
    EXPECT_EQ(h.width, kA4LongTwips);
    EXPECT_EQ(h.height, kA4ShortTwips);
    expectInsideMargins(h);
    const PlacedSurface* heading = find(h.pages[0], "HandoutHeading");
    const PlacedSurface* table = find(h.pages[0], "Picture2");
    const PlacedSurface* plot = find(h.pages[0], "Picture3");
    ASSERT_TRUE(heading && table && plot);
    EXPECT_EQ(find(h.pages[0], "HandoutData") != nullptr, c.blank);
    EXPECT_EQ(table->scale, plot->scale);
    EXPECT_LE(table->scale, 1.0f);
    EXPECT_GT(table->scale, 0.7f);  // still readable
    EXPECT_LE(heading->top + heading->height(), table->top);
    EXPECT_LE(table->top + table->height(), plot->top);
    EXPECT_EQ(heading->surface.findText(u"名前（　　　　　　　　　　　　）") != nullptr, c.blank);
    EXPECT_NE(heading->surface.findText(u"ファイル：データＣ.xlsx"), nullptr);
  }
}

TEST(HandoutLayout, LongDataGoOnPagesOfTheirOwn) {
  HandoutContent content;
  content.blank = true;
  content.table = Surface::picture2();
  content.plot = Surface::picture3();
  for (int k = 0; k < 6; ++k) {
    HandoutData d{u"系列" + std::u16string(1, static_cast<char16_t>(u'1' + k)), {}};
    for (int i = 0; i < 500; ++i) d.values.push_back(u"1234.5");
    content.data.push_back(d);
  }
  const Handout h = layoutHandout(content);
  ASSERT_GT(h.pages.size(), 2u);
  EXPECT_EQ(find(h.pages[0], "HandoutData"), nullptr);
  EXPECT_NE(find(h.pages[0], "HandoutHeading")->surface.findText(u"データは次のページにあります。"), nullptr);
  for (std::size_t p = 1; p < h.pages.size(); ++p) EXPECT_NE(find(h.pages[p], "HandoutData"), nullptr);
  expectInsideMargins(h);
}

TEST(HandoutLayout, ALongExplanationRunsOnInBandsCutBetweenItsLines) {
  // 12-point lines (300 twips) every 700 twips down a surface taller than three pages, then a
  // short one, which follows on the same page when it fits.
  Surface tall = Surface::blank("Tall", 11400, 35000, 12);
  for (float y = 0; y < 35000; y += 700) tall.drawText(0, y, u"line", 12, TextAnchor::TopLeft);
  const Surface shortOne = Surface::blank("Short", 11400, 1500, 12);
  HandoutContent content;
  content.table = Surface::picture2();
  content.plot = Surface::picture3();
  content.explanations = {tall, shortOne};

  const Handout h = layoutHandout(content);
  expectInsideMargins(h);
  float covered = 0;
  for (std::size_t p = 1; p < h.pages.size(); ++p) {
    const PlacedSurface* band = find(h.pages[p], "Tall");
    if (band == nullptr) continue;
    SCOPED_TRACE(testing::Message() << "page " << p + 1);
    EXPECT_EQ(band->bandTop, covered);
    covered = band->bandTop + band->bandHeight;
    // No cut runs through a line of text.
    const float cut = covered;
    EXPECT_FALSE(std::fmod(cut, 700.0f) > 0 && std::fmod(cut, 700.0f) < 300) << cut;
  }
  EXPECT_EQ(covered, 35000.0f);
  EXPECT_GE(h.pages.size(), 5u);  // 35000 twips at 10206 to a page: four pages at least, after the first
  EXPECT_NE(find(h.pages.back(), "Short"), nullptr);
  EXPECT_NE(find(h.pages.back(), "Tall"), nullptr);
}

TEST(HandoutLayout, APrinterThatCannotReachTheMarginGetsASmallerPage) {
  // The content is 15138 x 10206 twips inside margins of 850; an edge of 1000 leaves
  // 14838 x 9906: 14838 / 15138 = 0.98018, 9906 / 10206 = 0.97061.
  const struct {
    float edge, scale;
  } cases[] = {{0, 1}, {850, 1}, {1000, 9906.0f / 10206.0f}, {6000, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edge);
    EXPECT_FLOAT_EQ(scaleForUnprintableEdge(c.edge), c.scale);
  }
}

}  // namespace
}  // namespace hk
