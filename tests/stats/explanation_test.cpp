// The explanation of the table and the axis: halves, ranks, the four cases of n, the spreadsheet
// functions, the axis rules, and agreement with the table on the bundled workbook.
#include "stats/explanation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/failure.h"
#include "data/notation.h"
#include "import/import.h"
#include "stats/summary.h"
#include "support/failures.h"
#include "support/fraction.h"
#include "views/axis.h"

namespace hk {
namespace {

using Ranks = std::vector<int>;

// Series k named `name` with the values in sheet order, summarised as ② does.
void loadSeries(DataSet& d, int k, const std::u16string& name, const std::vector<double>& values) {
  d.SeriesName(k) = Value::text(name);
  // Data rows count from 1 while the vector counts from 0.
  for (std::size_t i = 0; i < values.size(); ++i) d.DataValue(static_cast<int>(i) + 1, k) = Value::number(values[i]);
  // The count is held as a 16-bit integer, so a series passed here must stay within 32767 values.
  d.DataCount(k) = Value::integer(static_cast<std::int16_t>(values.size()));
  // The summary comes last because it works on the name, values and count set above.
  SummariseSeries(d, k);
}

// Series 2 stands in column D, which the expected headings repeat. The record ends with this call,
// so the tests rely on the returned explanation standing on its own.
SeriesExplanation explain(const std::vector<double>& values) {
  DataSet d;
  startUpRecord(d);
  loadSeries(d, 2, u"A組", values);
  return ExplainSeries(d, 2);
}

// 3, 6, 9, ... 3n, given in descending order so the sort has work to do.
std::vector<double> threes(int n) {
  // The value at rank r is 3r, so each expected number shows which ranks were used: 10.5 can only
  // be the mean of ranks 3 and 4.
  std::vector<double> v;
  for (int r = n; r >= 1; --r) v.push_back(3.0 * r);
  return v;
}

// A rank list holds one rank when a value is taken as it is and two when they are averaged. The
// halves are inclusive spans and are empty for a single value; middle is set for odd counts only,
// where that rank belongs to neither half. k is the whole quotient of the count by 4.
struct Expected {
  const char* label;
  std::vector<double> values;
  std::optional<CountCase> countCase;
  int k;
  std::optional<RankSpan> lower, upper;
  std::optional<int> middle;
  Ranks min, q1, median, q3, max;
  double q1Value, medianValue, q3Value;
};

// The cases take each remainder of the count by 4, then the smallest counts. With 13 values rank 7
// is the median and is left out, so each half has 6 values and the first quartile is the mean of
// ranks 3 and 4, (9 + 12) / 2 = 10.5.
TEST(ExplainSeries, HalvesMiddleAndRanksOfEveryCase) {
  const Expected cases[] = {
      {"n 12 = 4k", threes(12), CountCase::FourK, 3, RankSpan{1, 6}, RankSpan{7, 12}, std::nullopt,
       {1}, {3, 4}, {6, 7}, {9, 10}, {12}, 10.5, 19.5, 28.5},
      {"n 13 = 4k+1", threes(13), CountCase::FourKPlus1, 3, RankSpan{1, 6}, RankSpan{8, 13}, 7,
       {1}, {3, 4}, {7}, {10, 11}, {13}, 10.5, 21, 31.5},
      {"n 14 = 4k+2", threes(14), CountCase::FourKPlus2, 3, RankSpan{1, 7}, RankSpan{8, 14}, std::nullopt,
       {1}, {4}, {7, 8}, {11}, {14}, 12, 22.5, 33},
      {"n 15 = 4k+3", threes(15), CountCase::FourKPlus3, 3, RankSpan{1, 7}, RankSpan{9, 15}, 8,
       {1}, {4}, {8}, {12}, {15}, 12, 24, 36},
      {"n 2", {8, 3}, CountCase::FourKPlus2, 0, RankSpan{1, 1}, RankSpan{2, 2}, std::nullopt,
       {1}, {1}, {1, 2}, {2}, {2}, 3, 5.5, 8},
      {"n 3", {30, 10, 20}, CountCase::FourKPlus3, 0, RankSpan{1, 1}, RankSpan{3, 3}, 2,
       {1}, {1}, {2}, {3}, {3}, 10, 20, 30},
      {"ties: the ranks, not the values, decide", {2, 5, 2, 2}, CountCase::FourK, 1, RankSpan{1, 2}, RankSpan{3, 4},
       std::nullopt, {1}, {1, 2}, {2, 3}, {3, 4}, {4}, 2, 2, 3.5},
      {"n 1", {7}, CountCase::FourKPlus1, 0, std::nullopt, std::nullopt, 1, {1}, {1}, {1}, {1}, {1}, 7, 7, 7},
  };
  for (const Expected& c : cases) {
    SCOPED_TRACE(c.label);
    const SeriesExplanation e = explain(c.values);
    EXPECT_EQ(e.count, static_cast<int>(c.values.size()));
    EXPECT_EQ(e.countCase, c.countCase);
    EXPECT_EQ(e.k, c.k);
    EXPECT_EQ(e.lower, c.lower);
    EXPECT_EQ(e.upper, c.upper);
    EXPECT_EQ(e.middle, c.middle);
    // Ranks are checked apart from values because ties hide a wrong rank: in 2, 2, 2, 5 the ranks
    // 1 to 3 all hold 2.
    EXPECT_EQ(e.result(Quantity::Minimum).ranks, c.min);
    EXPECT_EQ(e.result(Quantity::FirstQuartile).ranks, c.q1);
    EXPECT_EQ(e.result(Quantity::Median).ranks, c.median);
    EXPECT_EQ(e.result(Quantity::ThirdQuartile).ranks, c.q3);
    EXPECT_EQ(e.result(Quantity::Maximum).ranks, c.max);
    EXPECT_EQ(e.result(Quantity::FirstQuartile).value, Value::number(c.q1Value));
    EXPECT_EQ(e.result(Quantity::Median).value, Value::number(c.medianValue));
    EXPECT_EQ(e.result(Quantity::ThirdQuartile).value, Value::number(c.q3Value));
    // This holds the sorted list to ascending order with ties allowed; the ranks above count
    // positions in it from 1.
    for (std::size_t r = 1; r < e.sorted.size(); ++r) EXPECT_LE(compare(e.sorted[r - 1], e.sorted[r]), 0);
  }
}

TEST(ExplainSeries, TheWholeTextOfAnOddCount) {
  const SeriesExplanation e = explain({9, 1, 7, 3, 5, 11, 13});
  // Comparing the whole list fixes the order and number of the sentences as well as their words.
  // The functions' quartiles interpolate: rank 2.5 lies halfway between 3 and 5 and gives 4, while
  // the half's own median is 3.
  const std::vector<std::u16string> expected = {
      u"A組（列 D）",
      u"値は 7 個です。小さい順に並べて、番号を付けます。",
      u"1〜7番目: 1, 3, 5, 7, 9, 11, 13",
      u"7 個は奇数なので、真ん中の 4番目が中央値です。",
      u"中央値の 4番目は前半にも後半にも入りません。前半は 1〜3番目の 3 個、後半は 5〜7番目の 3 個です。",
      u"前半の 3 個は奇数なので、真ん中の 2番目が第1四分位数です。",
      u"後半の 3 個は奇数なので、真ん中の 6番目が第3四分位数です。",
      u"最小値 = 1番目の 1",
      u"第1四分位数 = 前半の中央値 = 2番目の 3",
      u"中央値（第2四分位数） = 4番目の 7",
      u"第3四分位数 = 後半の中央値 = 6番目の 11",
      u"最大値 = 7番目の 13",
      u"範囲 = 最大値 − 最小値 = 13 − 1 = 12",
      u"四分位範囲 = 第3四分位数 − 第1四分位数 = 11 − 3 = 8",
      u"表計算ソフトの関数で求めると、次のようになります。",
      // INC at ranks 2.5 and 5.5, EXC at ranks 2 and 6.
      u"QUARTILE.INC: 第1四分位数 4、第3四分位数 10",
      u"QUARTILE.EXC: 第1四分位数 3、第3四分位数 11",
      u"これらの関数は前半・後半の中央値ではなく、順位の間を割合で補って求めるので、値が違うことがあります。",
  };
  EXPECT_EQ(e.lines, expected);
  // Each result points at its own line.
  EXPECT_EQ(e.result(Quantity::Minimum).line, 7);
  EXPECT_EQ(e.result(Quantity::Maximum).line, 11);
}

TEST(ExplainSeries, AveragedRanksAndRowsOfTen) {
  // Twelve values fill one row of ten and a second row of two, which moves each later sentence
  // down by one compared with a single row.
  const SeriesExplanation e = explain(threes(12));
  EXPECT_EQ(e.lines[2], u"1〜10番目: 3, 6, 9, 12, 15, 18, 21, 24, 27, 30");
  EXPECT_EQ(e.lines[3], u"11〜12番目: 33, 36");
  EXPECT_EQ(e.lines[4], u"12 個は偶数なので、真ん中の 6番目と7番目の平均が中央値です。");
  EXPECT_EQ(e.lines[5], u"前半は 1〜6番目の 6 個、後半は 7〜12番目の 6 個です。");
  EXPECT_EQ(e.lines[6], u"前半の 6 個は偶数なので、真ん中の 3番目と4番目の平均が第1四分位数です。");
  EXPECT_EQ(e.lines[7], u"後半の 6 個は偶数なので、真ん中の 9番目と10番目の平均が第3四分位数です。");
  // The result's own line index is used, since the position of this sentence depends on how many
  // rows the values take.
  EXPECT_EQ(e.lines[e.result(Quantity::FirstQuartile).line],
            u"第1四分位数 = 前半の中央値 = 3番目と4番目の平均 = (9 + 12) ÷ 2 = 10.5");
  EXPECT_EQ(e.lines[e.result(Quantity::Median).line], u"中央値（第2四分位数） = 6番目と7番目の平均 = (18 + 21) ÷ 2 = 19.5");
  // 28.5 - 10.5 = 18.
  EXPECT_EQ(e.interquartileRange, Value::number(18));
}

// Small counts in whole sentences, and negative numbers as a textbook writes them: in
// parentheses as operands, braces around a sum that holds them, one minus sign.
TEST(ExplainSeries, SmallCountsAndNegativeOperandsInATextbooksWords) {
  // Only chosen sentences are listed, and each may stand anywhere in the explanation, so these
  // cases say nothing about order.
  struct Case {
    const char* label;
    std::vector<double> values;
    std::vector<std::u16string> lines;  // each one of the explanation's lines
  } cases[] = {
      {"n 2, both negative", {-2.3, -3.2},
       {u"2 個は偶数なので、真ん中の 1番目と2番目の平均が中央値です。",
        u"前半は 1番目の 1 個、後半は 2番目の 1 個です。",
        u"前半は 1 個だけなので、その 1番目の値が第1四分位数です。",
        u"後半は 1 個だけなので、その 2番目の値が第3四分位数です。",
        u"中央値（第2四分位数） = 1番目と2番目の平均 = {(−3.2) + (−2.3)} ÷ 2 = −2.75",
        u"範囲 = 最大値 − 最小値 = (−2.3) − (−3.2) = 0.9",
        u"QUARTILE.EXC: 値が 3 個より少ないので、第1四分位数も第3四分位数も求められません。"}},
      {"n 3, the middle value in neither half", {21.5, -7.6, 0},
       {u"3 個は奇数なので、真ん中の 2番目が中央値です。",
        u"中央値の 2番目は前半にも後半にも入りません。前半は 1番目の 1 個、後半は 3番目の 1 個です。",
        u"最小値 = 1番目の −7.6",
        u"範囲 = 最大値 − 最小値 = 21.5 − (−7.6) = 29.1",
        // INC at ranks 1.5 and 2.5, EXC at ranks 1 and 3.
        u"QUARTILE.INC: 第1四分位数 −3.8、第3四分位数 10.75",
        u"QUARTILE.EXC: 第1四分位数 −7.6、第3四分位数 21.5"}},
      {"n 4, signs mixed in a mean", {-5, 3, -1, 7},
       {u"1〜4番目: −5, −1, 3, 7",
        u"第1四分位数 = 前半の中央値 = 1番目と2番目の平均 = {(−5) + (−1)} ÷ 2 = −3",
        u"中央値（第2四分位数） = 2番目と3番目の平均 = {(−1) + 3} ÷ 2 = 1",
        u"第3四分位数 = 後半の中央値 = 3番目と4番目の平均 = (3 + 7) ÷ 2 = 5",
        u"四分位範囲 = 第3四分位数 − 第1四分位数 = 5 − (−3) = 8"}},
      {"n 21: odd, halves of 10", threes(21),
       {u"21 個は奇数なので、真ん中の 11番目が中央値です。",
        u"中央値の 11番目は前半にも後半にも入りません。前半は 1〜10番目の 10 個、後半は 12〜21番目の 10 個です。",
        u"前半の 10 個は偶数なので、真ん中の 5番目と6番目の平均が第1四分位数です。",
        u"後半の 10 個は偶数なので、真ん中の 16番目と17番目の平均が第3四分位数です。"}},
      {"n 10: even, odd halves", threes(10),
       {u"10 個は偶数なので、真ん中の 5番目と6番目の平均が中央値です。",
        u"前半は 1〜5番目の 5 個、後半は 6〜10番目の 5 個です。",
        u"前半の 5 個は奇数なので、真ん中の 3番目が第1四分位数です。",
        u"後半の 5 個は奇数なので、真ん中の 8番目が第3四分位数です。"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const SeriesExplanation e = explain(c.values);
    for (const std::u16string& line : c.lines)
      EXPECT_NE(std::find(e.lines.begin(), e.lines.end(), line), e.lines.end()) << toUtf8(line);
    // No ASCII minus and no 4k shorthand is left in any sentence.
    for (const std::u16string& line : e.lines) {
      // The sentences write negative numbers with the true minus sign, so an ASCII hyphen would
      // mean that a number was put in without the sentence form.
      EXPECT_EQ(line.find(u'-'), std::u16string::npos) << toUtf8(line);
      EXPECT_EQ(line.find(u"4k"), std::u16string::npos) << toUtf8(line);
    }
  }
}

TEST(ExplainSeries, NoValueAndOneValueInWords) {
  // With no values the text stops after two lines, and the optional parts are absent instead of
  // holding zeros.
  const SeriesExplanation none = explain({});
  EXPECT_EQ(none.lines, (std::vector<std::u16string>{u"A組（列 D）", u"値がありません。"}));
  EXPECT_FALSE(none.countCase);
  EXPECT_FALSE(none.inc);
  EXPECT_FALSE(none.exc);
  EXPECT_TRUE(none.interquartileRange.isEmpty());
  // The results are still there for an empty series, but with no ranks, so a caller has to check
  // before taking the first rank.
  for (const Derivation& r : none.results) EXPECT_TRUE(r.ranks.empty());

  const SeriesExplanation one = explain({-2.5});
  EXPECT_EQ(one.lines[1], u"値は 1 個なので、5 つの値はすべてその値です。");
  // A single value has no sentences about halves, so its one row of values comes straight after
  // the statement of the count.
  EXPECT_EQ(one.lines[2], u"1番目: −2.5");
  EXPECT_EQ(one.lines[one.result(Quantity::ThirdQuartile).line], u"第3四分位数 = 1番目の −2.5");
  // The sentence on the range directly follows the one on the maximum.
  EXPECT_EQ(one.lines[one.result(Quantity::Maximum).line + 1], u"範囲 = 最大値 − 最小値 = (−2.5) − (−2.5) = 0");
  EXPECT_EQ(one.interquartileRange, Value::number(0));
  EXPECT_EQ(one.inc->q1, Value::number(-2.5));
  // For one value exc is present but its quartiles are empty: the rank (1 + 1) / 4 = 0.5 lies
  // before the first value. For an empty series exc itself is absent.
  EXPECT_TRUE(one.exc->q1.isEmpty());
}

TEST(ExplainSeries, DifferencesInTheTextForm) {
  // 0.3 - 0.1 is 0.19999999999999998 in binary; the pupil's 0.2 is what is kept.
  const SeriesExplanation e = explain({0.1, 0.3});
  // The difference is compared as a decimal, so subtracting the two doubles directly would fail
  // here.
  EXPECT_EQ(e.range, Value::number(0.2));
  EXPECT_EQ(e.lines[e.result(Quantity::Median).line], u"中央値（第2四分位数） = 1番目と2番目の平均 = (0.1 + 0.3) ÷ 2 = 0.2");

  // A range too large for a double is said to be so; the interpolation does not overflow.
  const SeriesExplanation wide = explain({-1.7e308, 1.7e308});
  // The range would be 3.4e308. The value is left empty, yet its sentence is still written in the
  // usual place and gives the reason.
  EXPECT_TRUE(wide.range.isEmpty());
  EXPECT_EQ(wide.lines[wide.result(Quantity::Maximum).line + 1],
            u"範囲 = 最大値 − 最小値 = 1.7E+308 − (−1.7E+308) は大きすぎて求められません");
  // INC takes rank 1.25, a quarter of the way up: -1.7e308 + 0.25 * 3.4e308 = -8.5e307. The result
  // fits a double although the full difference does not.
  EXPECT_EQ(wide.inc->q1, Value::number(-8.5e307));
}

TEST(ExplainSeries, AHeaderWithoutTextFormFailsNamingItsCell) {
  DataSet d;
  loadSeries(d, 1, u"x", {1, 2});
  // The error goes in after loadSeries, which writes the name itself and runs the summary; set
  // earlier it would be overwritten. Series 1 has its heading in C1, the cell that the message
  // must name.
  d.SeriesName(1) = Value::error(u"#N/A");
  EXPECT_EQ(test::failureOf([&] { ExplainSeries(d, 1); }), "エラー 13: 型が一致しません。 C1 #N/A");
}

TEST(SpreadsheetQuartiles, IncAndExcAgainstHandValues) {
  // The data are 1 to n, so each quartile equals the rank it is read at. INC uses ranks 1 + (n -
  // 1) / 4 and 1 + 3(n - 1) / 4, EXC uses (n + 1) / 4 and 3(n + 1) / 4. For n = 6 that is 2.25 and
  // 4.75 against 1.75 and 5.25. For n = 2 the EXC ranks 0.75 and 2.25 fall outside the data, so no
  // value is expected.
  struct Case { int n; std::optional<double> inc1, inc3, exc1, exc3; } cases[] = {
      {1, 1, 1, std::nullopt, std::nullopt},
      {2, 1.25, 1.75, std::nullopt, std::nullopt},
      {3, 1.5, 2.5, 1, 3},
      {5, 2, 4, 1.5, 4.5},
      {6, 2.25, 4.75, 1.75, 5.25},
      {7, 2.5, 5.5, 2, 6},
  };
  // A missing expectation demands an empty value, so a 0 in its place fails.
  auto same = [](const Value& v, std::optional<double> e) { return e ? v == Value::number(*e) : v.isEmpty(); };
  for (const Case& c : cases) {
    SCOPED_TRACE("1.." + std::to_string(c.n));
    std::vector<double> x;
    for (int i = 1; i <= c.n; ++i) x.push_back(i);
    const SpreadsheetQuartiles inc = quartileInc(x), exc = quartileExc(x);
    EXPECT_TRUE(same(inc.q1, c.inc1));
    EXPECT_TRUE(same(inc.q3, c.inc3));
    EXPECT_TRUE(same(exc.q1, c.exc1));
    EXPECT_TRUE(same(exc.q3, c.exc3));
  }
}

// Interpolated on the decimals: 0.2 + 0.25 (0.3 - 0.2) is 0.225, never 0.22500000000000003.
TEST(SpreadsheetQuartiles, IncAndExcOnDecimalData) {
  // The lists are given in ascending order, as the ranks need. For six values EXC reads rank 5.25,
  // which is 0.5 + 0.25 * (0.65 - 0.5) = 0.5375.
  struct Case { const char* label; std::vector<double> x; double inc1, inc3, exc1, exc3; } cases[] = {
      {"n 5, negatives", {-1.6, 0.05, 0.9, 1.7, 2.35}, 0.05, 1.7, -0.775, 2.025},
      {"n 6, quarters", {0.1, 0.2, 0.3, 0.45, 0.5, 0.65}, 0.225, 0.4875, 0.175, 0.5375},
      {"n 4, three decimals", {1.001, 1.002, 1.004, 1.008}, 1.00175, 1.005, 1.00125, 1.007},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const SpreadsheetQuartiles inc = quartileInc(c.x), exc = quartileExc(c.x);
    EXPECT_EQ(inc.q1, Value::number(c.inc1));
    EXPECT_EQ(inc.q3, Value::number(c.inc3));
    EXPECT_EQ(exc.q1, Value::number(c.exc1));
    EXPECT_EQ(exc.q3, Value::number(c.exc3));
  }
}

// On every sheet of the bundled workbook, the ranks of each result give the table's number.
TEST(ExplainSeries, EveryDerivationGivesTheTablesNumberOnTheBundledWorkbook) {
  // The path starts from the source directory set by the build, so the test does not depend on the
  // directory it is run from.
  const std::filesystem::path workbook = std::filesystem::path(HK_SOURCE_DIR) / "assets" / "データＣ.xlsx";
  for (int sheet = 0; sheet < kWorksheetCount; ++sheet) {
    // Each sheet gets a fresh record, so no series of the sheet before can remain in it.
    DataSet d;
    startUpRecord(d);
    ImportWorksheet(d, workbook, worksheetName(sheet));
    for (int k = 0; k < kSeriesCount; ++k) {
      if (!d.isNamed(k)) continue;
      // The summary fills the table cells that are compared below, so it has to run after the
      // import and before they are read.
      SummariseSeries(d, k);
      const SeriesExplanation e = ExplainSeries(d, k);
      SCOPED_TRACE(toUtf8(worksheetName(sheet)) + " " + toUtf8(e.name));
      // The order must match the numbering of the quantities, because the same index q picks the
      // table cell and the derivation.
      const Value* table[] = {&d.MinValue(k), &d.FirstQuartile(k), &d.Median(k), &d.ThirdQuartile(k), &d.MaxValue(k)};
      for (int q = 0; q < kQuantityCount; ++q) {
        const Derivation& r = e.results[static_cast<std::size_t>(q)];
        // An empty series has no ranks, and reading its first one below would go past the end of
        // the list.
        if (e.count == 0) continue;
        // Ranks count from 1, hence the subtraction. The fraction is built from the decimal text,
        // so the mean of two values is worked out exactly and apart from the code under test.
        auto at = [&](int rank) { return test::fractionOf(toUtf8(textForm(e.sorted[static_cast<std::size_t>(rank - 1)]))); };
        test::Fraction fromRanks = at(r.ranks[0]);
        if (r.ranks.size() == 2) fromRanks = (fromRanks + at(r.ranks[1])) / 2;
        // Rounding is left to the end and the texts are compared, so the last digit has to agree
        // with what the table shows.
        EXPECT_EQ(test::roundedText(fromRanks), toUtf8(textForm(*table[q])));
        // The sentence has to show the table's number too, in the form used in sentences.
        EXPECT_NE(e.lines[static_cast<std::size_t>(r.line)].find(sentenceNumber(*table[q])), std::u16string::npos);
      }
    }
  }
}

// The series numbers count from 0 and say which series holds the least and the greatest value. An
// empty rule means that the greatest value is itself the top. The three texts are the whole
// sentences for the top, the step and the bottom.
struct AxisCase {
  const char* label;
  std::vector<std::vector<double>> series;
  std::optional<TopRule> rule;
  int minSeries, maxSeries;
  double top, step, intervals, bottom;
  std::u16string ruleLine, stepLine, bottomLine;
};

TEST(ExplainAxis, RuleStepAndBottom) {
  // A quotient's fraction of 0.1 or more adds an interval and a smaller one is dropped: 7.1 gives
  // 8 intervals, 7.0999 gives 7. A dropped fraction leaves the bottom above the least value, as
  // with 1 above 0.7001.
  const AxisCase cases[] = {
      {"top 100 or below", {{12, 40}, {30, 87}}, TopRule::R2, 0, 1, 90, 10, 8, 10,
       u"最大値 87 は 50 以上 1000 未満なので、87 より大きい 10 の倍数のうち最も小さい 90 を上端にします。",
       u"区間が 10 以下になる最も小さい刻みは 10 です（78 ÷ 10 = 7.8 なので 8 区間）。",
       u"下端 = 上端 − 刻み × 区間数 = 90 − 10 × 8 = 10"},
      {"positive top above 1000", {{45800, 3000}, {1200, 2000}}, TopRule::R1, 1, 0, 46000, 5000, 9, 1000,
       u"最大値 45800 は 1000 以上なので、1000 の倍数に切り上げて 46000 を上端にします。",
       u"区間が 10 以下になる最も小さい刻みは 5000 です（44800 ÷ 5000 = 8.96 なので 9 区間）。",
       u"下端 = 上端 − 刻み × 区間数 = 46000 − 5000 × 9 = 1000"},
      {"negative top", {{-55, -52}}, TopRule::R4, 0, 0, -50, 1, 5, -55,
       u"最大値 −52 は −1000 より大きく −50 以下なので、−52 以上の 10 の倍数のうち最も小さい −50 を上端にします。",
       u"区間が 10 以下になる最も小さい刻みは 1 です（5 ÷ 1 = 5 なので 5 区間）。",
       u"下端 = 上端 − 刻み × 区間数 = (−50) − 1 × 5 = −55"},
      // 29.6 ÷ 2 = 14.8 makes 15 intervals; 29.6 ÷ 3 = 9.866… does not come out and is cut.
      {"a quotient that does not come out", {{-7.6, 4}, {21.5, 3}}, TopRule::R3, 0, 1, 22, 3, 10, -8,
       u"最大値 21.5 は −50 より大きく 50 未満なので、21.5 より大きい整数のうち最も小さい 22 を上端にします。",
       u"区間が 10 以下になる最も小さい刻みは 3 です（29.6 ÷ 3 ≒ 9.86 なので 10 区間）。",
       u"下端 = 上端 − 刻み × 区間数 = 22 − 3 × 10 = −8"},
      // 7.1 ÷ 1 has a fraction of exactly 0.1, which adds an interval; binary 7.1 + 0.9 might not.
      {"a fraction of exactly 0.1", {{-0.1, 6.5}}, TopRule::R3, 0, 0, 7, 1, 8, -1,
       u"最大値 6.5 は −50 より大きく 50 未満なので、6.5 より大きい整数のうち最も小さい 7 を上端にします。",
       u"区間が 10 以下になる最も小さい刻みは 1 です（7.1 ÷ 1 = 7.1 なので 8 区間）。",
       u"下端 = 上端 − 刻み × 区間数 = 7 − 1 × 8 = −1"},
      // 21.2999 ÷ 3 = 7.0999666…: cut, its fraction stays below 0.1 as the count of intervals says.
      {"a cut quotient just below a tenth", {{0.7001, 21.5}}, TopRule::R3, 0, 0, 22, 3, 7, 1,
       u"最大値 21.5 は −50 より大きく 50 未満なので、21.5 より大きい整数のうち最も小さい 22 を上端にします。",
       u"区間が 10 以下になる最も小さい刻みは 3 です（21.2999 ÷ 3 ≒ 7.09 なので 7 区間）。",
       u"下端 = 上端 − 刻み × 区間数 = 22 − 3 × 7 = 1"},
      {"flat at a multiple of 1000", {{1000, 1000}}, std::nullopt, 0, 0, 1000, 1, 1, 999,
       u"最大値 1000 は 1000 の倍数なので、そのまま上端にします。",
       u"幅が 0.1 より小さいので、刻み 1 で 1 区間にします。",
       u"下端 = 上端 − 刻み × 区間数 = 1000 − 1 × 1 = 999"},
  };
  for (const AxisCase& c : cases) {
    SCOPED_TRACE(c.label);
    DataSet d;
    startUpRecord(d);
    for (std::size_t k = 0; k < c.series.size(); ++k)
      loadSeries(d, static_cast<int>(k), u"組" + std::u16string(1, static_cast<char16_t>(u'1' + k)), c.series[k]);
    // The axis is scaled first because the explanation takes its interval count and step as
    // arguments.
    const AxisScale scale = ScaleAxis(d);
    const std::optional<AxisExplanation> a = ExplainAxis(d, scale.IntervalCount, scale.TickStep);
    // The explanation is optional, so the case must stop here if there is none, before it is
    // dereferenced.
    ASSERT_TRUE(a);
    EXPECT_EQ(a->rule, c.rule);
    EXPECT_EQ(a->minimumSeries, c.minSeries);
    EXPECT_EQ(a->maximumSeries, c.maxSeries);
    EXPECT_EQ(a->top, c.top);
    EXPECT_EQ(a->step, c.step);
    EXPECT_EQ(a->intervals, c.intervals);
    EXPECT_EQ(a->bottom, c.bottom);
    EXPECT_EQ(a->lines[3], c.ruleLine);
    // The step's sentence is searched for, not indexed, so its position is left open here.
    EXPECT_NE(std::find(a->lines.begin(), a->lines.end(), c.stepLine), a->lines.end());
    // The bottom's line ends the explanation, but for the line on a least value below it.
    const std::size_t bottomAt = a->lines.size() - (a->minimum.toDouble() < a->bottom ? 3 : 1);
    // Two more sentences follow the bottom's when the least value lies below it, which puts this
    // one third from the end. Among these cases only 0.7001 with the bottom 1 takes that path.
    EXPECT_EQ(a->lines[bottomAt], c.bottomLine);
  }
}

TEST(ExplainAxis, TheStepBeforeTheChosenOneAndTheBottom) {
  DataSet d;
  startUpRecord(d);
  loadSeries(d, 0, u"A組", {12, 87});
  const AxisScale scale = ScaleAxis(d);
  const AxisExplanation a = *ExplainAxis(d, scale.IntervalCount, scale.TickStep);
  // Series 0 stands in column B, since the first column of the sheet is not a series.
  EXPECT_EQ(a.lines[1], u"最小値がいちばん小さいのは A組（列 B） の 12 です。");
  EXPECT_EQ(a.lines[4], u"上端 90 から最小値 12 までの幅は 78 です。");
  // Step 5 comes just before 10 in the table: 78 / 5 = 15.6 makes 16 intervals. The sentence shows
  // why the finer step was passed over.
  EXPECT_EQ(a.lines[6], u"刻み 5 では 16 区間になり、10 をこえます。");
  EXPECT_EQ(a.lines.back(), u"下端 = 上端 − 刻み × 区間数 = 90 − 10 × 8 = 10");
}

// 11850 rounds up to 12000; 9050 / 1000 = 9.05 drops its 0.05, so the bottom 3000 lies 50 above
// the least value 2950.
TEST(ExplainAxis, SaysWhenTheLeastValueLiesBelowTheBottom) {
  DataSet d;
  startUpRecord(d);
  loadSeries(d, 0, u"A組", {2950, 6000, 11850, 5000});
  const AxisScale scale = ScaleAxis(d);
  const AxisExplanation a = *ExplainAxis(d, scale.IntervalCount, scale.TickStep);
  // The size is unsigned, so with fewer than three lines the subtraction below would wrap to a
  // huge index.
  ASSERT_GE(a.lines.size(), 3u);
  EXPECT_EQ(a.lines[a.lines.size() - 3], u"下端 = 上端 − 刻み × 区間数 = 12000 − 1000 × 9 = 3000");
  // The gap is the dropped fraction times the step: 0.05 * 1000 = 50.
  EXPECT_EQ(a.lines[a.lines.size() - 2], u"最小値 2950 は下端 3000 より 50 下です（切り捨てた端数の分）。");
  EXPECT_EQ(a.lines.back(), u"その値は下端の目盛りより少し下にかかれます。");
}

TEST(ExplainAxis, NoneWithoutValues) {
  DataSet d;
  startUpRecord(d);
  // The series has a name but a count of 0, so being named is not enough for an axis to be
  // explained.
  loadSeries(d, 0, u"A組", {});
  // Scaling still has to return normally without values, because its result is passed on before
  // the explanation is found to be absent.
  const AxisScale scale = ScaleAxis(d);
  EXPECT_FALSE(ExplainAxis(d, scale.IntervalCount, scale.TickStep));
}

}  // namespace
}  // namespace hk
