// The five-number summary: the sort in place and the median-of-halves quartiles.
#include "stats/summary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <random>
#include <vector>

#include "data/utf8.h"
#include "import/data_file.h"
#include "import/import.h"
#include "stats/spread.h"

#include "support/failures.h"

namespace hk {
namespace {

void load(DataSet& d, int k, const std::vector<double>& values) {
  for (std::size_t i = 0; i < values.size(); ++i) d.DataValue(static_cast<int>(i) + 1, k) = Value::number(values[i]);
  d.DataCount(k) = Value::integer(static_cast<std::int16_t>(values.size()));
}

struct Five { double min, q1, median, q3, max; int half; };

void expectFive(const DataSet& d, int k, const Five& f) {
  EXPECT_EQ(d.MinValue(k), Value::number(f.min));
  EXPECT_EQ(d.FirstQuartile(k), Value::number(f.q1));
  EXPECT_EQ(d.Median(k), Value::number(f.median));
  EXPECT_EQ(d.ThirdQuartile(k), Value::number(f.q3));
  EXPECT_EQ(d.MaxValue(k), Value::number(f.max));
  EXPECT_EQ(d.HalfCount(k), Value::integer(static_cast<std::int16_t>(f.half)));
}

TEST(SummariseSeries, MedianOfHalves) {
  struct Case { const char* label; std::vector<double> values; Five five; } cases[] = {
      {"n 5", {1, 3, 5, 7, 9}, {1, 2, 5, 8, 9, 2}},
      {"n 6", {1, 2, 3, 4, 5, 6}, {1, 2, 3.5, 5, 6, 3}},
      {"n 7", {1, 2, 3, 4, 5, 6, 7}, {1, 2, 4, 6, 7, 3}},
      {"n 8", {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2.5, 4.5, 6.5, 8, 4}},
      {"n 9", {1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2.5, 5, 7.5, 9, 4}},
      {"n 2", {8, 3}, {3, 3, 5.5, 8, 8, 1}},
      {"n 3", {30, 10, 20}, {10, 10, 20, 30, 30, 1}},
      {"n 4", {4, 1, 3, 2}, {1, 1.5, 2.5, 3.5, 4, 2}},
      {"repeated values", {2, 5, 2, 2}, {2, 2, 2, 3.5, 5, 2}},
      {"negative and fractional", {-1.5, 0, -3}, {-3, -3, -1.5, 0, 0, 1}},
      {"mean exact on the decimals", {0.1, 0.2}, {0.1, 0.1, 0.15, 0.2, 0.2, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    DataSet d;
    load(d, 3, c.values);
    SummariseSeries(d, 3);
    expectFive(d, 3, c.five);
  }
}

// Decimal data of every count modulo 4, worked by hand: each mean of two is the decimal halfway.
TEST(SummariseSeries, DecimalDataGiveTheHandCalculation) {
  struct Case { const char* label; std::vector<double> values; Five five; } cases[] = {
      // 6.6 7 7.2 7.3 7.3 | 8 8 8.2 8.9 10.3
      {"4k+2, one decimal: 50m走", {8, 8, 7.3, 8.9, 8.2, 7.3, 7, 6.6, 10.3, 7.2}, {6.6, 7.2, 7.65, 8.2, 10.3, 5}},
      // -2.8 -1.6 1.7 1.8 (2.2) 2.6 7.2 10.1 10.1
      {"4k+1, negatives: 最低気温", {-2.8, 10.1, 1.7, 7.2, 2.2, 2.6, -1.6, 10.1, 1.8}, {-2.8, 0.05, 2.2, 8.65, 10.1, 4}},
      {"4k, one decimal", {7.7, 8.9, 9, 9.1, 9.6, 9.8, 9.9, 10.7}, {7.7, 8.95, 9.35, 9.85, 10.7, 4}},
      {"4k+2, two values", {2.68, 2.67}, {2.67, 2.67, 2.675, 2.68, 2.68, 1}},
      {"4k+3, three decimals and negatives", {3.142, -0.125, 1.005, 0.001, 2.5, -0.005, 0.333},
       {-0.125, -0.005, 0.333, 2.5, 3.142, 3}},
      {"4k+2, two decimals and negatives", {2.99, -1.25, 0.15, -0.75, 1.01, 0.05}, {-1.25, -0.75, 0.1, 1.01, 2.99, 3}},
      {"4k+1, two decimals", {0.11, 0.01, 0.07, 0.02, 0.04}, {0.01, 0.015, 0.04, 0.09, 0.11, 2}},
      {"4k, three decimals and negatives", {4.015, -2.675, 0.145, -1.005}, {-2.675, -1.84, -0.43, 2.08, 4.015, 2}},
      {"4k+3, 15-digit integers", {999999999999999, 999999999999998, 999999999999997},
       {999999999999997, 999999999999997, 999999999999998, 999999999999999, 999999999999999, 1}},
      {"4k, fifteen digits: the mean of two rounds half up", {999999999999998, 999999999999999, 1, 2},
       {1, 1.5, 500000000000000, 999999999999999, 999999999999999, 2}},
      {"4k+2, far apart", {1e-300, 1e308}, {1e-300, 1e-300, 5e307, 1e308, 1e308, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    DataSet d;
    load(d, 1, c.values);
    SummariseSeries(d, 1);
    expectFive(d, 1, c.five);
  }
}

// The results the examples showed with binary tails, on the bundled workbook.
TEST(SummariseSeries, TheBundledWorkbookShowsItsDecimals) {
  struct Case { const char16_t* sheet; const char16_t* series; const Value& (*pick)(const DataSet&, int); const char16_t* shown; };
  const Case cases[] = {
      {u"データ１", u"５年女子", [](const DataSet& d, int k) -> const Value& { return d.FirstQuartile(k); }, u"9.1"},
      {u"データ２", u"ゆきみ町", [](const DataSet& d, int k) -> const Value& { return d.Median(k); }, u"6.9"},
      {u"データ２", u"かざはな村", [](const DataSet& d, int k) -> const Value& { return d.ThirdQuartile(k); }, u"18.55"},
  };
  const std::filesystem::path workbook = std::filesystem::path(HK_SOURCE_DIR) / "assets" / "データＣ.xlsx";
  for (const Case& c : cases) {
    SCOPED_TRACE(toUtf8(c.series));
    DataSet d;
    startUpRecord(d);
    ImportWorksheet(d, workbook, c.sheet);
    int k = 0;
    while (k < kSeriesCount && textForm(d.SeriesName(k)) != c.series) ++k;
    ASSERT_LT(k, kSeriesCount);
    SummariseSeries(d, k);
    EXPECT_EQ(textForm(c.pick(d, k)), c.shown);
  }
}

// A result no double holds fails naming the value behind it: of a record not read from a file,
// by its series; of a load, by its cell, a table's row counted over blank and skipped cells.
TEST(SummariseSeries, ANumberNoDoubleHoldsNamesTheValueBehindIt) {
  DataSet d;
  d.SeriesName(2) = Value::text(u"１組");
  load(d, 2, {0, 5e-324});
  EXPECT_EQ(test::reportOf([&] { SummariseSeries(d, 2); }),
            "エラー 6: オーバーフローしました。 列 D「１組」の値 4.94065645841247E-324 から求める数が、表せる大きさをこえます\n"
            "列 D「１組」の値 4.94065645841247E-324 は 0 に極端に近いので、確かめて直してから、もう一度読み込んでください。");

  // Q3 + 1.5 × IQR of 5 and 1E+308 lies beyond a double; the value is in row 5 of the paste.
  DataSet table;
  importData(table, DataSource{{}, u"a\tb\n5\t3\n\n欠\t4\n1e308\t6\n", {}}, u"");
  SummariseSeries(table, 0);
  EXPECT_EQ(test::reportOf([&] { describeSpread(table, 0); }),
            "エラー 6: オーバーフローしました。 セル A5 の値 1E+308（列 A「a」）から求める数が、表せる大きさをこえます\n"
            "セル A5 の値 1E+308 は極端に大きいので、確かめて直してから、もう一度読み込んでください。");

  // An IQR from −1E+308 to 1E+308: the first of the two in the sheet is named.
  DataSet book;
  importData(book, DataSource{{}, u"題\t組\n\t5\n\t-1e308\n\t1e308\n", {}, SheetLayout::Book}, u"");
  book.SheetName = u"データ１";
  SummariseSeries(book, 0);
  EXPECT_EQ(test::reportOf([&] { describeSpread(book, 0); }),
            "エラー 6: オーバーフローしました。 シート「データ１」のセル B3 の値 -1E+308（列 B「組」）から求める数が、表せる大きさをこえます\n"
            "シート「データ１」のセル B3 の値 -1E+308 は極端に大きいので、確かめて直してから、もう一度読み込んでください。");
}

TEST(SummariseSeries, SortsInPlaceThroughTheSwapSlot) {
  DataSet d;
  load(d, 0, {5, 4, 3, 2, 1});
  SummariseSeries(d, 0);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(d.DataValue(i, 0), Value::number(i));
  EXPECT_FALSE(d.SortSwap.isEmpty());

  // Already ascending: nothing is exchanged, so the swap slot is not touched.
  DataSet sorted;
  load(sorted, 0, {1, 2, 3});
  SummariseSeries(sorted, 0);
  EXPECT_TRUE(sorted.SortSwap.isEmpty());

  // A second run on the sorted data gives the same results.
  SummariseSeries(d, 0);
  expectFive(d, 0, {1, 1.5, 3, 4.5, 5, 2});
}

TEST(SummariseSeries, FiveHundredValues) {
  std::vector<double> values(500);
  std::iota(values.begin(), values.end(), 1.0);
  std::shuffle(values.begin(), values.end(), std::mt19937(7));
  DataSet d;
  load(d, 5, values);
  SummariseSeries(d, 5);
  // Positions 125/126, 250/251 and 375/376 of 1..500.
  expectFive(d, 5, {1, 125.5, 250.5, 375.5, 500, 250});
}

TEST(SummariseSeries, FewerThanTwoValuesShowNothingStale) {
  DataSet d;
  // What an earlier, longer load left behind at positions 1 and 2.
  load(d, 1, {70, 90, 80});
  SummariseSeries(d, 1);

  d.DataValue(1, 1) = Value::number(42);
  d.DataCount(1) = Value::integer(1);
  SummariseSeries(d, 1);
  expectFive(d, 1, {42, 42, 42, 42, 42, 0});

  d.DataCount(1) = Value::integer(0);
  SummariseSeries(d, 1);
  EXPECT_TRUE(d.MinValue(1).isEmpty());
  EXPECT_TRUE(d.FirstQuartile(1).isEmpty());
  EXPECT_TRUE(d.Median(1).isEmpty());
  EXPECT_TRUE(d.ThirdQuartile(1).isEmpty());
  EXPECT_TRUE(d.MaxValue(1).isEmpty());
  EXPECT_EQ(d.HalfCount(1), Value::integer(0));

  // A count never written (empty) is no values.
  DataSet fresh;
  SummariseSeries(fresh, 4);
  EXPECT_TRUE(fresh.Median(4).isEmpty());
}

// Which ranks each result comes from, worked by hand for the four cases of n = 4k + 0..3 and the
// degenerate counts.
TEST(SummaryPositions, RanksAndHalves) {
  using R = ResultRanks;
  struct Case {
    int n, half, middle;
    RankSpan lower, upper;
    R min, q1, median, q3, max;
  };
  const Case cases[] = {
      {0, 0, 0, {}, {}, {}, {}, {}, {}, {}},
      {1, 0, 1, {}, {}, {1}, {1}, {1}, {1}, {1}},
      {2, 1, 0, {1, 1}, {2, 2}, {1}, {1}, {1, 2}, {2}, {2}},
      {7, 3, 4, {1, 3}, {5, 7}, {1}, {2}, {4}, {6}, {7}},
      {8, 4, 0, {1, 4}, {5, 8}, {1}, {2, 3}, {4, 5}, {6, 7}, {8}},
      {9, 4, 5, {1, 4}, {6, 9}, {1}, {2, 3}, {5}, {7, 8}, {9}},
      {10, 5, 0, {1, 5}, {6, 10}, {1}, {3}, {5, 6}, {8}, {10}},
      {500, 250, 0, {1, 250}, {251, 500}, {1}, {125, 126}, {250, 251}, {375, 376}, {500}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    const SummaryPositions p = summaryPositions(c.n);
    EXPECT_EQ(p.count, c.n);
    EXPECT_EQ(p.halfCount, c.half);
    EXPECT_EQ(p.middle, c.middle);
    EXPECT_EQ(p.lower, c.lower);
    EXPECT_EQ(p.upper, c.upper);
    EXPECT_EQ(p[SummaryResult::Minimum], c.min);
    EXPECT_EQ(p[SummaryResult::FirstQuartile], c.q1);
    EXPECT_EQ(p[SummaryResult::Median], c.median);
    EXPECT_EQ(p[SummaryResult::ThirdQuartile], c.q3);
    EXPECT_EQ(p[SummaryResult::Maximum], c.max);
  }
  EXPECT_EQ(summaryPositions(8)[SummaryResult::Median].list(), (std::vector<int>{4, 5}));
  EXPECT_EQ(summaryPositions(7)[SummaryResult::Median].list(), (std::vector<int>{4}));
  EXPECT_TRUE(summaryPositions(0)[SummaryResult::Median].list().empty());
}

TEST(SummariseSorted, ResultsOfAPlainListWithoutARecord) {
  const std::vector<double> eight = {1, 2, 3, 4, 5, 6, 7, 8};
  const std::optional<FiveNumberSummary> s = summariseSorted(eight);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->results, (std::array<double, 5>{1, 2.5, 4.5, 6.5, 8}));
  EXPECT_EQ(s->positions.halfCount, 4);

  const std::vector<double> one = {-3.5};
  EXPECT_EQ(summariseSorted(one)->results, (std::array<double, 5>{-3.5, -3.5, -3.5, -3.5, -3.5}));
  EXPECT_FALSE(summariseSorted(std::vector<double>{}));

  // The mean of two values near the largest double is exact, though their sum is beyond a double.
  const std::vector<double> huge = {1.6e308, 1.7e308};
  EXPECT_EQ(summariseSorted(huge)->results, (std::array<double, 5>{1.6e308, 1.6e308, 1.65e308, 1.7e308, 1.7e308}));
  // Half the smallest denormal is no double: the mean cannot be kept, as in the record.
  const std::vector<double> tiny = {0, 5e-324};
  EXPECT_EQ(test::failureNumberOf([&] { summariseSorted(tiny); }), 6);
}

}  // namespace
}  // namespace hk
