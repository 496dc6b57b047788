// The table with the 数学I rows: the five-number table unchanged above three more rows.
#include "views/math_one_table.h"

#include <gtest/gtest.h>

#include <vector>

#include "views/summary_table.h"

namespace hk {
namespace {

constexpr double kU = 15585 / 7.6;

DataSet record(const std::vector<double>& values) {
  DataSet d;
  startUpRecord(d);
  d.Unit = Value::text(u"点");
  d.SeriesName(0) = Value::text(u"A組");
  d.SeriesName(1) = Value::text(u"空いている長い名前の系列");  // no values: blank cells; a name set smaller
  for (std::size_t i = 0; i < values.size(); ++i) d.DataValue(static_cast<int>(i) + 1, 0) = Value::number(values[i]);
  d.DataCount(0) = Value::integer(static_cast<std::int16_t>(values.size()));
  return d;
}

const PrintedText* textAt(const Surface& s, double x, double y) {
  for (const PrintedText& t : s.texts())
    if (std::abs(t.x - x) < 0.01 && std::abs(t.y - y) < 0.01) return &t;
  return nullptr;
}

// 4 1 3 2: Q1 1.5, Q3 3.5; mean 2.5, 四分位範囲 2, 四分位偏差 1; deviations ±1.5 and ±0.5, so
// 分散 (2.25 + 0.25 + 2.25 + 0.25) ÷ 4 = 1.25 and 標準偏差 √1.25 = 1.118… ≒ 1.12. Rows are R = 560 high.
TEST(MathOneTable, FiveRowsBelowTheFiveNumberTable) {
  DataSet d = record({4, 1, 3, 2});
  Surface tall = mathOneTableSurface();
  DrawMathOneTable(d, tall);
  DataSet again = record({4, 1, 3, 2});
  Surface standard = Surface::picture2();
  DrawSummaryTable(again, standard);

  EXPECT_TRUE(tall.Visible);
  EXPECT_EQ(tall.name(), "Picture2");
  EXPECT_EQ(tall.ScaleHeight(), 6160);
  ASSERT_GE(tall.texts().size(), standard.texts().size());
  for (std::size_t i = 0; i < standard.texts().size(); ++i) {
    EXPECT_EQ(tall.texts()[i].text, standard.texts()[i].text);
    EXPECT_EQ(tall.texts()[i].x, standard.texts()[i].x);
    EXPECT_EQ(tall.texts()[i].y, standard.texts()[i].y);
    EXPECT_EQ(tall.texts()[i].points, standard.texts()[i].points);
    EXPECT_EQ(tall.texts()[i].whole, standard.texts()[i].whole);
  }
  struct Row { double y; const char16_t* label; double labelX; const char16_t* value; } rows[] = {
      {3472, u"平均値", kU - 1500, u" 2.5 "},
      {4032, u"四分位範囲", kU - 1870, u" 2 "},
      {4592, u"四分位偏差", kU - 1870, u" 1 "},
      {5152, u"分散", kU - 1325, u" 1.25 "},
      {5712, u"標準偏差", kU - 1685, u" 1.12 "},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.y);
    ASSERT_NE(textAt(tall, r.labelX, r.y), nullptr);
    EXPECT_EQ(textAt(tall, r.labelX, r.y)->text, r.label);
    ASSERT_NE(textAt(tall, kU + 600, r.y), nullptr);
    EXPECT_EQ(textAt(tall, kU + 600, r.y)->text, r.value);
    EXPECT_EQ(textAt(tall, kU + 600 + 2050, r.y), nullptr);  // the series without values
  }
  for (int i = 0; i <= 9; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(tall.line("Line2", i).Y1, 560 * (i + 1), 0.01);
    EXPECT_NEAR(tall.line("Line2", i).X2, 7 * kU, 0.01);
  }
  EXPECT_EQ(tall.line("Line1", 3).Y2, 6160);
  EXPECT_NEAR(tall.line("Line1", 3).X1, 4 * kU, 0.01);
}

// A click on the taller table finds the cells of the five-number rows; the 数学I rows are none.
TEST(MathOneTable, CellsAreFoundOnTheTallerTable) {
  DataSet d = record({4, 1, 3, 2});
  Surface tall = mathOneTableSurface();
  DrawMathOneTable(d, tall);
  const auto q1 = summaryTableCellAt(tall, static_cast<float>(1.5 * kU), 4.5f * 560);
  ASSERT_TRUE(q1.has_value());
  EXPECT_EQ(q1->series, 0);
  EXPECT_EQ(q1->result, Quantity::FirstQuartile);
  EXPECT_EQ(summaryTableCellAt(tall, static_cast<float>(1.5 * kU), 5.5f * 560)->result, Quantity::Minimum);
  EXPECT_FALSE(summaryTableCellAt(tall, static_cast<float>(1.5 * kU), 6.5f * 560).has_value());
}

// 39 pupils with 66 and one with 55: 2629 / 40 = 65.725, rounded half up at the third decimal.
TEST(MathOneTable, TheMeanIsRoundedHalfUpAtTheThirdDecimal) {
  std::vector<double> scores(39, 66);
  scores.push_back(55);
  DataSet d = record(scores);
  Surface tall = mathOneTableSurface();
  DrawMathOneTable(d, tall);
  ASSERT_NE(textAt(tall, kU + 600, 3472), nullptr);
  EXPECT_EQ(textAt(tall, kU + 600, 3472)->text, u" 65.73 ");
}

}  // namespace
}  // namespace hk
