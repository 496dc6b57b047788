#include "views/summary_table.h"

#include "views/name_fit.h"
#include "views/value_labels.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/failure.h"

namespace hk {
namespace {

// With the layout's inner size of Picture2: U = 15585 / 7.6 = 2050.657894..., R = 3360 / 6 = 560.
constexpr double kU = 2050.657894736842;

void loadSeries(DataSet& d, int k, std::u16string name, std::initializer_list<double> values) {
  d.SeriesName(k) = Value::text(std::move(name));
  int n = 0;
  for (double v : values) d.DataValue(++n, k) = Value::number(v);
  d.DataCount(k) = Value::integer(static_cast<std::int16_t>(n));
}

struct Text { double x, y; std::u16string text; };

void expectTexts(const Surface& s, const std::vector<Text>& expected) {
  ASSERT_EQ(s.texts().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "text " << i);
    EXPECT_NEAR(s.texts()[i].x, expected[i].x, 0.01);
    EXPECT_NEAR(s.texts()[i].y, expected[i].y, 0.01);
    EXPECT_EQ(s.texts()[i].text, expected[i].text);
  }
}

TEST(SummaryTableTest, PlacesRulesLabelsUnitAndEveryNamedSeries) {
  DataSet d;
  startUpRecord(d);
  d.Unit = Value::text(u"点");
  loadSeries(d, 0, u"A組", {9, 1, 7, 3, 5});        // 1 2 5 8 9
  loadSeries(d, 2, u"", {6, 5, 4, 3, 2, 1});       // 1 2 3.5 5 6
  d.SeriesName(2) = Value::number(101);              // a number as a name: L = 3
  Surface p = Surface::picture2();

  DrawSummaryTable(d, p);

  EXPECT_TRUE(p.Visible);
  for (int i = 0; i <= 6; ++i) {
    SCOPED_TRACE(testing::Message() << "Line1(" << i << ")");
    EXPECT_NEAR(p.line("Line1", i).X1, (i + 1) * kU, 0.01);
    EXPECT_EQ(p.line("Line1", i).X2, p.line("Line1", i).X1);
    EXPECT_EQ(p.line("Line1", i).Y1, 0.0f);
    EXPECT_EQ(p.line("Line1", i).Y2, 3360.0f);
  }
  const double rowRules[] = {560, 1120, 1680, 2240, 2800};
  for (int i = 0; i <= 4; ++i) {
    SCOPED_TRACE(testing::Message() << "Line2(" << i << ")");
    EXPECT_EQ(p.line("Line2", i).X1, 0.0f);
    EXPECT_NEAR(p.line("Line2", i).X2, 14354.6053, 0.01);
    EXPECT_NEAR(p.line("Line2", i).Y1, rowRules[i], 0.01);
    EXPECT_NEAR(p.line("Line2", i).Y2, rowRules[i], 0.01);
  }

  const double x0 = kU + 600, x2 = kU + 600 + 4100;
  expectTexts(p, {
      {550.6579, 672, u"最大値"},
      {0.6579, 1232, u"第３四分位数"},
      {0.6579, 1792, u"第２四分位数"},
      {0.6579, 2352, u"第１四分位数"},
      {550.6579, 2912, u"最小値"},
      {14559.6711, 2912, u"(点)"},
      {2750.6579, 112, u"A組"},
      {x0, 2912, u" 1 "}, {x0, 2352, u" 2 "}, {x0, 1792, u" 5 "}, {x0, 1232, u" 8 "}, {x0, 672, u" 9 "},
      // Series 1 has no name: nothing of it, and series 2 keeps its own column.
      {6700.6579, 112, u" 101 "},
      {x2, 2912, u" 1 "}, {x2, 2352, u" 2 "}, {x2, 1792, u" 3.5 "}, {x2, 1232, u" 5 "}, {x2, 672, u" 6 "},
  });
}

TEST(SummaryTableTest, SkipsUnnamedSeriesWithoutTouchingItsData) {
  DataSet d;
  startUpRecord(d);
  d.Unit = Value::text(u"点");
  loadSeries(d, 1, u"", {5, 4, 3});
  d.MaxValue(1) = Value::number(99);  // left by an earlier load
  Surface p = Surface::picture2();

  DrawSummaryTable(d, p);

  EXPECT_EQ(p.texts().size(), 6u);  // the five labels and the unit
  EXPECT_EQ(d.DataValue(1, 1), Value::number(5));
  EXPECT_EQ(d.MaxValue(1), Value::number(99));
}

TEST(SummaryTableTest, SeriesWithNoOrOneValue) {
  DataSet d;
  startUpRecord(d);
  d.Unit = Value::text(u"点");
  loadSeries(d, 0, u"空", {});
  d.DataValue(1, 0) = Value::number(77);  // left beyond the count by an earlier load
  loadSeries(d, 1, u"一", {42});
  Surface p = Surface::picture2();

  DrawSummaryTable(d, p);

  const double x0 = kU + 600, x1 = kU + 600 + 2050;
  const std::vector<Text> series = {
      {kU + 1000 - 150, 112, u"空"},
      {x0, 2912, u""}, {x0, 2352, u""}, {x0, 1792, u""}, {x0, 1232, u""}, {x0, 672, u""},
      {kU + 1000 - 150 + 2050, 112, u"一"},
      {x1, 2912, u" 42 "}, {x1, 2352, u" 42 "}, {x1, 1792, u" 42 "}, {x1, 1232, u" 42 "}, {x1, 672, u" 42 "},
  };
  ASSERT_EQ(p.texts().size(), 6 + series.size());
  for (std::size_t i = 0; i < series.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "series text " << i);
    const PrintedText& t = p.texts()[6 + i];
    EXPECT_NEAR(t.x, series[i].x, 0.01);
    EXPECT_NEAR(t.y, series[i].y, 0.01);
    EXPECT_EQ(t.text, series[i].text);
  }
}

TEST(SummaryTableTest, UnitIsShownInParenthesesWhateverItHolds) {
  struct Case { const char* label; Value unit; std::u16string shown; };
  const Case cases[] = {
      {"text", Value::text(u"cm"), u"(cm)"},
      {"whole number", Value::number(2024), u"(2024)"},
      {"fraction", Value::number(-0.5), u"(-0.5)"},
      {"date", Value::date(45292), u"(2024/01/01)"},
      {"text in parentheses", Value::text(u"(m)"), u"((m))"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    DataSet d;
    startUpRecord(d);
    d.Unit = c.unit;
    loadSeries(d, 0, u"A", {1, 2});
    Surface p = Surface::picture2();
    DrawSummaryTable(d, p);
    ASSERT_GE(p.texts().size(), 7u);
    EXPECT_EQ(p.texts()[5].text, c.shown);
    EXPECT_NEAR(p.texts()[5].x, 14559.6711, 0.01);
    EXPECT_NEAR(p.texts()[5].y, 2912, 0.01);
    EXPECT_EQ(p.texts()[6].text, u"A");  // the series are printed after the unit
  }
  // No unit (a CSV, a paste): no caption, not "()"; the series follow the row labels.
  DataSet d;
  startUpRecord(d);
  loadSeries(d, 0, u"A", {1, 2});
  Surface p = Surface::picture2();
  DrawSummaryTable(d, p);
  EXPECT_EQ(p.texts()[5].text, u"A");
}

// The widest numbers a column shows stay between its rules by the layout's own estimate: a
// number too wide is set smaller; one too wide even at the names' floor makes its column share a
// size; numbers that fit are left as they are.
TEST(SummaryTableTest, NumbersFitTheirCells) {
  DataSet d;
  startUpRecord(d);
  d.Unit = Value::text(u"歩");
  loadSeries(d, 0, u"A", {842267.5, 1.5});
  loadSeries(d, 1, u"B", {-123456.789012345, 0.0000123456789012345});
  loadSeries(d, 2, u"C", {12, 13});
  Surface p = Surface::picture2();
  DrawSummaryTable(d, p);
  const double U = p.ScaleWidth() / 7.6, R = p.ScaleHeight() / 6.0;
  std::vector<double> sizesOfB;
  for (const PrintedText& t : p.texts()) {
    const int k = static_cast<int>(std::floor(t.x / U)) - 1;
    if (t.y < R || k < 0 || k > 2) continue;  // names, row labels, the unit
    SCOPED_TRACE(testing::Message() << "column " << k);
    const double points = t.points > 0 ? t.points : p.FontSize();
    EXPECT_GE(t.x, (k + 1) * U);
    EXPECT_LE(t.x + estimatedTextWidth(t.text, points), (k + 2) * U);
    if (k == 0) {
      EXPECT_GE(points, kNameFloorPoints);
    }
    if (k == 1) sizesOfB.push_back(points);
    if (k == 2) {
      EXPECT_EQ(t.points, 0);
    }
  }
  ASSERT_EQ(sizesOfB.size(), 5u);
  for (double s : sizesOfB) EXPECT_EQ(s, sizesOfB.front());
  EXPECT_LT(sizesOfB.front(), kNameFloorPoints);
}

TEST(SummaryTableTest, DrawingTwiceGivesTheSamePicture) {
  DataSet d;
  startUpRecord(d);
  loadSeries(d, 3, u"組", {3, 1, 2, 8});
  Surface p = Surface::picture2();
  DrawSummaryTable(d, p);
  const std::vector<PrintedText> first = p.texts();
  DrawSummaryTable(d, p);
  ASSERT_EQ(p.texts().size(), first.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(p.texts()[i].text, first[i].text);
    EXPECT_EQ(p.texts()[i].x, first[i].x);
    EXPECT_EQ(p.texts()[i].y, first[i].y);
  }
}

// A name too long for the rule's place is fitted into its column: the same size in the middle,
// smaller type, two lines, or cut with its whole kept for the tool tip. A short one stays where
// the rule puts it.
TEST(SummaryTableTest, NamesFitTheirColumns) {
  struct Case {
    const char16_t* name;
    std::size_t lines;
    bool smaller, cut;
  };
  const Case cases[] = {
      {u"１組", 1, false, false},
      {u"かざはな村", 1, false, false},  // 5 kana: 1800 twips, in the middle
      {u"２年１組（男子）", 1, true, false},
      {u"とても長い系列の名前", 1, true, false},      // 10 em: 9.75 pt
      {u"とても長い系列の名前です", 2, true, false},  // 12 em: two lines of 6
      {u"とても長い系列の名前ですよ、本当にとても長い名前です", 2, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::u16string(c.name).size());
    DataSet d;
    startUpRecord(d);
    loadSeries(d, 1, c.name, {1, 2});
    Surface p = Surface::picture2();
    DrawSummaryTable(d, p);
    std::vector<PrintedText> name;
    for (const PrintedText& t : p.texts())
      if (t.y < 560 && t.x > kU + 10) name.push_back(t);  // the header row, right of the labels
    ASSERT_EQ(name.size(), c.lines);
    const double left = 2 * kU, right = 3 * kU;
    for (const PrintedText& t : name) {
      EXPECT_GE(t.x, left);
      EXPECT_LE(t.x + estimatedNameWidth(t.text, t.points > 0 ? t.points : 18), right);
      EXPECT_EQ(t.points > 0 && t.points < 18, c.smaller);
      EXPECT_GE(t.points, c.smaller ? kNameFloorPoints : 0);
      if (c.lines == 2) {  // two lines share the row; one keeps the row's own line
        EXPECT_GE(t.y, 0);
        EXPECT_LE(t.y + lineHeight(t.points), 560.5);
      }
      EXPECT_EQ(t.whole, c.cut ? std::u16string(c.name) : std::u16string());
    }
    EXPECT_EQ(name.back().text.back() == u'…', c.cut);
    if (c.lines == 1 && !c.cut && name[0].points == 0) {
      EXPECT_NEAR(name[0].x, kU + 1000 - 150 * std::u16string(c.name).size() + 2050, 0.01);  // the rule's place
    }
  }
}

}  // namespace
}  // namespace hk

namespace hk {
namespace {

TEST(SummaryTableTest, ACellIsFoundFromAPointOnIt) {
  Surface p = Surface::picture2();
  const double U = 15585.0 / 7.6, R = 3360.0 / 6;
  struct Case { const char* label; double x, y; std::optional<int> series; Quantity result; } cases[] = {
      {"first column, 最大値 row", 1.5 * U, 1.5 * R, 0, Quantity::Maximum},
      {"where a third column's median is printed", U + 600 + 2 * 2050 + 100, 3.2 * R + 100, 2, Quantity::Median},
      {"last column, 最小値 row, its lower edge", 6.99 * U, 5.99 * R, 5, Quantity::Minimum},
      {"第1四分位数 row", 3.5 * U, 4.01 * R, 2, Quantity::FirstQuartile},
      {"the labels column", 0.9 * U, 2.5 * R, std::nullopt, Quantity::Minimum},
      {"the names row", 2.5 * U, 0.9 * R, std::nullopt, Quantity::Minimum},
      {"right of the last column", 7.1 * U, 2.5 * R, std::nullopt, Quantity::Minimum},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const auto cell = summaryTableCellAt(p, static_cast<float>(c.x), static_cast<float>(c.y));
    ASSERT_EQ(cell.has_value(), c.series.has_value());
    if (!cell) continue;
    EXPECT_EQ(cell->series, *c.series);
    EXPECT_EQ(cell->result, c.result);
  }
}

}  // namespace
}  // namespace hk
