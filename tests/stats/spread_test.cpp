// The 数学I measures: mean, 四分位範囲, 四分位偏差, fences, outliers and the whisker ends.
#include "stats/spread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <random>
#include <string>
#include <vector>

#include "data/number_chars.h"
#include "stats/explanation.h"
#include "stats/summary.h"
#include "support/failures.h"
#include "support/fraction.h"

namespace hk {
namespace {

TEST(DescribeSpread, FencesOutliersAndWhiskers) {
  struct Case {
    const char* label;
    std::vector<double> sorted;
    double q1, q3;
    double mean, iqr, lower, upper;
    std::vector<double> outliers;
    double whiskerLow, whiskerHigh;
  } cases[] = {
      // Q1 (10 + 11) / 2, Q3 (14 + 15) / 2: fences 10.5 - 6 and 14.5 + 6.
      {"outliers on both sides", {1, 10, 11, 12, 13, 14, 15, 30}, 10.5, 14.5, 13.25, 4, 4.5, 20.5, {1, 30}, 10, 15},
      {"outlier above only", {2, 4, 5, 6, 7, 8, 20}, 4, 8, 52.0 / 7, 4, -2, 14, {20}, 2, 8},
      {"outliers below only, repeated", {-9, -9, 4, 5, 6, 7}, -9, 6, 4.0 / 6, 15, -31.5, 28.5, {}, -9, 7},
      {"none", {1, 2, 3, 4}, 1.5, 3.5, 2.5, 2, -1.5, 6.5, {}, 1, 4},
      {"values on the fences are outliers", {-5, 4, 6, 8, 10, 19}, 4, 10, 7, 6, -5, 19, {-5, 19}, 4, 10},
      {"values just inside the fences", {-4, 4, 6, 8, 10, 18}, 4, 10, 7, 6, -5, 19, {}, -4, 18},
      {"all equal: IQR 0, no outlier", {5, 5, 5, 5}, 5, 5, 5, 0, 5, 5, {}, 5, 5},
      {"IQR 0 but spread: beyond the quartile", {1, 5, 5, 5, 5, 5, 5, 9}, 5, 5, 5, 0, 5, 5, {1, 9}, 5, 5},
      {"one value", {7}, 7, 7, 7, 0, 7, 7, {}, 7, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const Spread s = describeSpread(c.sorted, c.q1, c.q3);
    EXPECT_DOUBLE_EQ(s.mean, c.mean);
    EXPECT_DOUBLE_EQ(s.iqr, c.iqr);
    EXPECT_DOUBLE_EQ(s.qd, c.iqr / 2);
    EXPECT_DOUBLE_EQ(s.fences.lower, c.lower);
    EXPECT_DOUBLE_EQ(s.fences.upper, c.upper);
    EXPECT_EQ(s.outliers, c.outliers);
    EXPECT_EQ(s.whiskerLow, c.whiskerLow);
    EXPECT_EQ(s.whiskerHigh, c.whiskerHigh);
  }
}

TEST(DescribeSpread, RepeatedOutliersAreEachListed) {
  const Spread s = describeSpread(std::vector<double>{0, 0, 10, 11, 12, 13, 14, 15, 16, 40, 40}, 10, 15);
  EXPECT_EQ(s.outliers, (std::vector<double>{0, 0, 40, 40}));
  EXPECT_EQ(s.whiskerLow, 10);
  EXPECT_EQ(s.whiskerHigh, 16);
}

// By hand Q1 0.3 and Q3 0.5 put the fences at 0 and 0.8 exactly; in binary 0.5 + 1.5 (0.5 - 0.3)
// comes out just below 0.8. A value on a fence is an outlier (以下 / 以上), one just inside is not.
TEST(DescribeSpread, DecimalValueOnAFenceIsAnOutlier) {
  const Spread s = describeSpread(std::vector<double>{0.0, 0.3, 0.3, 0.5, 0.5, 0.8}, 0.3, 0.5);
  EXPECT_EQ(s.fences.lower, 0.0);
  EXPECT_EQ(s.fences.upper, 0.8);
  EXPECT_EQ(s.outliers, (std::vector<double>{0.0, 0.8}));
  EXPECT_EQ(s.whiskerLow, 0.3);
  EXPECT_EQ(s.whiskerHigh, 0.5);
  const Spread inside = describeSpread(std::vector<double>{0.01, 0.3, 0.3, 0.5, 0.5, 0.79}, 0.3, 0.5);
  EXPECT_TRUE(inside.outliers.empty());
  EXPECT_EQ(inside.whiskerLow, 0.01);
  EXPECT_EQ(inside.whiskerHigh, 0.79);
}

// The quartiles are the summary's: the record's series after ②, read back in order.
TEST(DescribeSpread, FromTheSummarisedRecord) {
  DataSet d;
  const double raw[] = {30, 1, 12, 14, 10, 13, 15, 11};
  for (int i = 0; i < 8; ++i) d.DataValue(i + 1, 2) = Value::number(raw[i]);
  d.DataCount(2) = Value::integer(8);
  d.SeriesName(2) = Value::text(u"C組");
  EXPECT_FALSE(hasSummary(d, 2));
  SummariseSeries(d, 2);
  ASSERT_TRUE(hasSummary(d, 2));
  const std::vector<double> values = seriesValues(d, 2);
  EXPECT_EQ(values, (std::vector<double>{1, 10, 11, 12, 13, 14, 15, 30}));
  const Spread s = describeSpread(values, d.FirstQuartile(2).toDouble(), d.ThirdQuartile(2).toDouble());
  EXPECT_EQ(s.outliers, (std::vector<double>{1, 30}));
  EXPECT_TRUE(seriesValues(d, 0).empty());
}

TEST(DescribeSpread, DecimalsGiveWhatAHandCalculationGives) {
  // 0.1 added ten times in binary is 0.9999999999999999; the mean of ten 0.1 is 0.1.
  const std::vector<double> tenths(10, 0.1);
  EXPECT_EQ(describeSpread(tenths, 0.1, 0.1).mean, 0.1);
  // 10.25 - 9.1 is 1.1500000000000004 in binary; by hand 1.15, half of it 0.575.
  const Spread s = describeSpread(std::vector<double>{7.7, 9.1, 10, 10.25, 10.5}, 9.1, 10.25);
  EXPECT_EQ(s.iqr, 1.15);
  EXPECT_EQ(s.qd, 0.575);
  EXPECT_EQ(s.fences.lower, 7.375);
  EXPECT_EQ(s.fences.upper, 11.975);
}

// 7.7 8.9 9 9.1 | 9.6 9.8 9.9 10.7: Q1 8.95, Q3 9.85 and so 0.9, 0.45 and fences 7.6, 11.2.
TEST(DescribeSpread, TheIssuesDecimalExample) {
  const Spread s = describeSpread(std::vector<double>{7.7, 8.9, 9, 9.1, 9.6, 9.8, 9.9, 10.7}, 8.95, 9.85);
  EXPECT_EQ(s.iqr, 0.9);
  EXPECT_EQ(s.qd, 0.45);
  EXPECT_EQ(s.fences.lower, 7.6);
  EXPECT_EQ(s.fences.upper, 11.2);
  EXPECT_EQ(s.mean, 9.3375);
  EXPECT_EQ(s.tableMean, 9.34);
  EXPECT_TRUE(s.outliers.empty());
}

// The mean is sum / n exactly: shown to 15 digits, and in the table rounded half up at the third
// decimal.
TEST(DescribeSpread, TheMeanIsExactAndTheTableRoundsItHalfUp) {
  std::vector<double> class40(39, 66);
  class40.insert(class40.begin(), 55);
  struct Case { const char* label; std::vector<double> sorted; double mean, table; } cases[] = {
      {"2629 / 40", class40, 65.725, 65.73},
      {"1.005", {1, 1.01}, 1.005, 1.01},
      {"0.145", {0.14, 0.15}, 0.145, 0.15},
      {"4.015", {4.01, 4.02}, 4.015, 4.02},
      {"-1.005: half up on the magnitude", {-1.01, -1}, -1.005, -1.01},
      {"one third", {0, 0, 1}, 0.333333333333333, 0.33},
      {"two thirds", {0, 1, 1}, 0.666666666666667, 0.67},
      {"ten tenths", std::vector<double>(10, 0.1), 0.1, 0.1},
      {"a sum beyond a double", {1.7e308, 1.7e308}, 1.7e308, 1.7e308},
      {"two decimals kept", {1.25, 1.25}, 1.25, 1.25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const Spread s = describeSpread(c.sorted, c.sorted.front(), c.sorted.back());
    EXPECT_EQ(s.mean, c.mean);
    EXPECT_EQ(s.tableMean, c.table);
  }
}

TEST(DescribeSpread, ANumberNoDoubleHoldsFailsNamingTheSeries) {
  DataSet d;
  d.SeriesName(0) = Value::text(u"大きな値");
  const double values[] = {-1.7e308, 0, 1.7e308};
  for (int i = 0; i < 3; ++i) d.DataValue(i + 1, 0) = Value::number(values[i]);
  d.DataCount(0) = Value::integer(3);
  SummariseSeries(d, 0);
  EXPECT_EQ(test::failureOf([&] { describeSpread(d, 0); }),
            "エラー 6: オーバーフローしました。 列 B「大きな値」の値 -1.7E+308 から求める数が、表せる大きさをこえます");
}

// The program's double in plain digits: the shortest text that reads back as it, which for the
// double nearest a decimal of at most 15 digits is that decimal.
std::string plain(double v) {
  char buffer[400];
  const auto end = toChars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed).ptr;
  const std::string s(buffer, end);
  return s == "-0" ? "0" : s;
}

// The median of fractions in ascending order.
test::Fraction medianOf(const std::vector<test::Fraction>& f, std::size_t first, std::size_t count) {
  const std::size_t mid = first + count / 2;
  return count % 2 == 1 ? f[mid] : (f[mid - 1] + f[mid]) / 2;
}

// QUARTILE.INC / .EXC by hand at rank r4 / 4 (1-based), exact.
test::Fraction interpolated(const std::vector<test::Fraction>& f, long long r4) {
  const auto i = static_cast<std::size_t>(r4 / 4 - 1);
  const test::Fraction part(r4 % 4, 4);
  return r4 % 4 == 0 ? f[i] : f[i] + part * (f[i + 1] - f[i]);
}

// Many random series of one-, two- and three-decimal values, negative ones among them, against the
// tests' own fractions: the five numbers, 範囲, 四分位範囲, 四分位偏差, the fences, the outliers, the
// mean as shown and as the table rounds it, QUARTILE.INC and QUARTILE.EXC.
TEST(DescribeSpread, RandomDecimalSeriesGiveTheExactResults) {
  std::mt19937 random(20261225u);
  auto between = [&](long long low, long long high) { return std::uniform_int_distribution<long long>(low, high)(random); };
  for (int trial = 0; trial < 3000; ++trial) {
    SCOPED_TRACE(trial);
    const int n = static_cast<int>(between(1, 41));
    const int decimals = static_cast<int>(between(0, 3));
    long long scale = 1;
    for (long long digits = between(1, 7); digits > 0; --digits) scale *= 10;
    const long long low = between(0, 2) == 0 ? 0 : -scale;
    std::vector<test::Fraction> f;
    DataSet d;
    d.SeriesName(0) = Value::text(u"乱数");
    for (int i = 0; i < n; ++i) {
      // Ties now and then, as real data have.
      f.push_back(i > 0 && between(0, 5) == 0 ? f[static_cast<std::size_t>(between(0, i - 1))]
                                               : test::decimalFraction(between(low, scale), decimals));
      d.DataValue(i + 1, 0) = Value::number(test::nearestDouble(f.back()));
    }
    d.DataCount(0) = Value::integer(static_cast<std::int16_t>(n));
    SummariseSeries(d, 0);
    std::sort(f.begin(), f.end());
    const auto m = static_cast<std::size_t>(n / 2);
    const auto count = static_cast<std::size_t>(n);
    const test::Fraction q1 = n == 1 ? f[0] : medianOf(f, 0, m);
    const test::Fraction q3 = n == 1 ? f[0] : medianOf(f, count - m, m);
    const test::Fraction median = medianOf(f, 0, count);
    ASSERT_EQ(plain(d.MinValue(0).toDouble()), test::roundedText(f.front()));
    ASSERT_EQ(plain(d.FirstQuartile(0).toDouble()), test::roundedText(q1));
    ASSERT_EQ(plain(d.Median(0).toDouble()), test::roundedText(median));
    ASSERT_EQ(plain(d.ThirdQuartile(0).toDouble()), test::roundedText(q3));
    ASSERT_EQ(plain(d.MaxValue(0).toDouble()), test::roundedText(f.back()));

    const Spread s = describeSpread(d, 0);
    test::Fraction sum;
    for (const test::Fraction& x : f) sum = sum + x;
    const test::Fraction iqr = q3 - q1;
    const test::Fraction lower = q1 - test::Fraction(3, 2) * iqr, upper = q3 + test::Fraction(3, 2) * iqr;
    ASSERT_EQ(plain(s.mean), test::roundedText(sum / n));
    ASSERT_EQ(plain(s.tableMean), test::roundedText(sum / n, 15, 2));
    ASSERT_EQ(plain(s.iqr), test::roundedText(iqr));
    ASSERT_EQ(plain(s.qd), test::roundedText(iqr / 2));
    ASSERT_EQ(plain(s.fences.lower), test::roundedText(lower));
    ASSERT_EQ(plain(s.fences.upper), test::roundedText(upper));
    std::vector<std::string> outliers, expected;
    for (double v : s.outliers) outliers.push_back(plain(v));
    for (const test::Fraction& x : f)
      if ((x <= lower && x < q1) || (upper <= x && q3 < x)) expected.push_back(test::roundedText(x));
    ASSERT_EQ(outliers, expected);

    const SeriesExplanation e = ExplainSeries(d, 0);
    ASSERT_EQ(plain(e.range.toDouble()), test::roundedText(f.back() - f.front()));
    ASSERT_EQ(plain(e.interquartileRange.toDouble()), test::roundedText(iqr));
    const auto nn = static_cast<long long>(n);
    ASSERT_EQ(plain(e.inc->q1.toDouble()), test::roundedText(interpolated(f, nn - 1 + 4)));
    ASSERT_EQ(plain(e.inc->q3.toDouble()), test::roundedText(interpolated(f, 3 * (nn - 1) + 4)));
    // QUARTILE.EXC is undefined below rank 1 and above rank n.
    if (nn + 1 >= 4) {
      ASSERT_EQ(plain(e.exc->q1.toDouble()), test::roundedText(interpolated(f, nn + 1)));
    } else {
      ASSERT_TRUE(e.exc->q1.isEmpty());
    }
    if (3 * (nn + 1) <= 4 * nn) {
      ASSERT_EQ(plain(e.exc->q3.toDouble()), test::roundedText(interpolated(f, 3 * (nn + 1))));
    } else {
      ASSERT_TRUE(e.exc->q3.isEmpty());
    }
  }
}

}  // namespace
}  // namespace hk
