// 分散 and 標準偏差 (dividing by n) against hand computation with exact fractions.
#include "stats/dispersion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>


namespace hk {
namespace {

TEST(DescribeDispersion, AgainstHandComputation) {
  struct Case {
    const char* label;
    std::vector<double> values;
    double mean, variance, sd;
    long long varianceHundredths, sdHundredths;
    bool exact;
  } cases[] = {
      // Σ(x − 5)² = 9 + 1 + 1 + 1 + 0 + 0 + 4 + 16 = 32; 32 ÷ 8 = 4; √4 = 2.
      {"whole numbers", {2, 4, 4, 4, 5, 5, 7, 9}, 5, 4, 2, 400, 200, true},
      // (±0.05)² = 0.0025 twice; 0.005 ÷ 2 = 0.0025; √0.0025 = 0.05.
      {"one decimal", {0.1, 0.2}, 0.15, 0.0025, 0.05, 0, 5, true},
      // √0.000225 = 0.015 exactly: half up at the third decimal gives 0.02.
      {"root on a half hundredth", {0, 0.03}, 0.015, 0.000225, 0.015, 0, 2, true},
      // mean 7/3; (3 × 21 − 7²) ÷ 3² = 14/9 = 1.5555…; √(14/9) = 1.2472191289246…
      {"mean that does not end", {1, 2, 4}, 2.33333333333333, 1.55555555555556, 1.24721912892465, 156, 125, false},
      // (4 + 0 + 4) ÷ 3 = 8/3; √(8/3) = 1.6329931618554…
      {"negatives", {-2, 0, 2}, 0, 2.66666666666667, 1.63299316185545, 267, 163, true},
      {"one value", {5}, 5, 0, 0, 0, 0, true},
      // 39 × 66 and one 55: mean 65.725; 39 × 0.275² + 10.725² = 2.949375 + 115.025625 = 117.975;
      // ÷ 40 = 2.949375; √2.949375 = 1.71737…
      {"a class of 40", {}, 65.725, 2.949375, 1.71737445, 295, 172, true},
  };
  cases[6].values.assign(39, 66);
  cases[6].values.push_back(55);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const Dispersion d = describeDispersion(c.values);
    EXPECT_EQ(d.mean, c.mean);
    EXPECT_EQ(d.variance, c.variance);
    // √2.949375 = √4719 ÷ 40 has no short form: only its first digits are checked.
    if (c.values.size() == 40)
      EXPECT_NEAR(d.sd, c.sd, 1e-8);
    else
      EXPECT_EQ(d.sd, c.sd);
    EXPECT_EQ(d.varianceHundredths, c.varianceHundredths);
    EXPECT_EQ(d.sdHundredths, c.sdHundredths);
    EXPECT_EQ(d.deviationsExact, c.exact);
    ASSERT_EQ(d.deviations.size(), c.values.size());
  }
}

TEST(DescribeDispersion, DeviationsAndSquares) {
  const Dispersion d = describeDispersion(std::vector<double>{-3.2, -2.3, 1.5});
  // mean (−3.2 − 2.3 + 1.5) ÷ 3 = −4 ÷ 3 = −1.333…
  EXPECT_EQ(d.mean, -1.33333333333333);
  EXPECT_EQ(d.deviations[0], -1.86666666666667);
  EXPECT_EQ(d.deviations[2], 2.83333333333333);
  const Dispersion e = describeDispersion(std::vector<double>{8.2, 7.2});
  EXPECT_EQ(e.deviations, (std::vector<double>{0.5, -0.5}));
  EXPECT_EQ(e.squares, (std::vector<double>{0.25, 0.25}));
  EXPECT_EQ(e.sumOfSquares, 0.5);
  EXPECT_EQ(e.variance, 0.25);
}

TEST(DescribeDispersion, LargeAndTinyValues) {
  // 1e12 and 3e12: mean 2e12, variance 1e24, sd 1e12.
  const Dispersion big = describeDispersion(std::vector<double>{1e12, 3e12});
  EXPECT_EQ(big.variance, 1e24);
  EXPECT_EQ(big.sd, 1e12);
  // 1e-6 and 3e-6: variance 1e-12, sd 1e-6.
  const Dispersion tiny = describeDispersion(std::vector<double>{1e-6, 3e-6});
  EXPECT_EQ(tiny.variance, 1e-12);
  EXPECT_EQ(tiny.sd, 1e-6);
  // ±1e300: the squares leave a double's range; the mean 0 is still there.
  const Dispersion huge = describeDispersion(std::vector<double>{-1e300, 1e300});
  EXPECT_TRUE(huge.overflow);
  EXPECT_EQ(huge.mean, 0);
  EXPECT_TRUE(std::isinf(huge.variance));
}

// Values of more than 15 whole digits, of 12 decimals, or many values with 8 decimals: still
// exact fractions, rounded only at the end.
TEST(DescribeDispersion, LongValuesStayExact) {
  struct Case {
    const char* label;
    std::vector<double> values;
    double mean, variance, sd, tableVariance, tableSd;
    bool meanExact, varianceExact, sdExact, deviationsExact;
  } cases[] = {
      // 10^20 + {0, 3, 6} x 10^6: mean 10^20 + 3 x 10^6, deviations ∓3 x 10^6 and 0;
      // (9 + 0 + 9) x 10^12 ÷ 3 = 6 x 10^12; √(6 x 10^12) = 2449489.742783178…
      {"beyond fifteen whole digits", {1e20, 1.00000000000003e20, 1.00000000000006e20}, 1.00000000000003e20, 6e12,
       2449489.74278318, 6e12, 2449489.74, true, true, false, true},
      // Σx = 0.703703580369, mean 0.234567860123; deviations −0.111111071111, 3 x 10^-8 and
      // 0.111111041111, their squares 0.012345670123433698774321, 9 x 10^-16 and
      // 0.012345663456770332114321 (24 decimals, more than 15 digits): Σ = 12345666790102465444321 /
      // (5 x 10^23), 分散 that ÷ 3 = 0.008230444526734976…; √ = 0.0907217974179026997…
      {"twelve decimals", {0.123456789012, 0.234567890123, 0.345678901234}, 0.234567860123, 0.00823044452673498,
       0.0907217974179027, 0.01, 0.09, true, false, false, false},
      // 499 × 1234567.89012345 and one 1234567.89012845: mean 1234567.89012345 + 5 x 10^-6 ÷ 500 =
      // 1234567.89012346; Σ(x − m)² = 499 x 10^-16 + (4.99 x 10^-6)² = 2.495 x 10^-11;
      // ÷ 500 = 4.99 x 10^-14; √(4.99 x 10^-14) = 2.233830790368867… x 10^-7.
      {"500 values of 15 digits", {}, 1234567.89012346, 4.99e-14, 2.23383079036887e-7, 0, 0, true, true, false, true},
      // 10^12 and 3 x 10^12: 分散 10^24, more hundredths than a long long holds.
      {"a variance of 25 digits", {1e12, 3e12}, 2e12, 1e24, 1e12, 1e24, 1e12, true, true, true, true},
  };
  cases[2].values.assign(499, 1234567.89012345);
  cases[2].values.push_back(1234567.89012845);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const Dispersion d = describeDispersion(c.values);
    EXPECT_EQ(d.mean, c.mean);
    EXPECT_EQ(d.variance, c.variance);
    EXPECT_EQ(d.sd, c.sd);
    EXPECT_EQ(d.tableVariance, c.tableVariance);
    EXPECT_EQ(d.tableSd, c.tableSd);
    EXPECT_EQ(d.meanExact, c.meanExact);
    EXPECT_EQ(d.varianceExact, c.varianceExact);
    EXPECT_EQ(d.sdExact, c.sdExact);
    EXPECT_EQ(d.deviationsExact, c.deviationsExact);
    EXPECT_FALSE(d.overflow);
  }
  const Dispersion beyond = describeDispersion(std::vector<double>{1e20, 1.00000000000003e20, 1.00000000000006e20});
  EXPECT_EQ(beyond.deviations, (std::vector<double>{-3e6, 0, 3e6}));
  EXPECT_EQ(beyond.squares, (std::vector<double>{9e12, 0, 9e12}));
  EXPECT_EQ(beyond.sumOfSquares, 1.8e13);
  // ±1.2 x 10^154: 分散 1.44 x 10^308 is a double, but the sum of the squares, 2.88 x 10^308, is not.
  EXPECT_TRUE(describeDispersion(std::vector<double>{1.2e154, -1.2e154}).overflow);
}

TEST(ExplainDispersion, StepsInSentences) {
  struct Case {
    const char* label;
    std::vector<double> values;
    std::vector<std::u16string> lines;  // from the third line on
  } cases[] = {
      // mean 5; Σ(x − 5)² = 32; 32 ÷ 8 = 4; √4 = 2.
      {"whole results", {2, 4, 4, 4, 5, 5, 7, 9},
       {u"平均値 = 40 ÷ 8 = 5", u"偏差の例: 2 − 5 = −3", u"偏差の2乗の合計は 32 です。", u"分散 = 32 ÷ 8 = 4",
        u"標準偏差 = √4 = 2"}},
      // mean −4/3; the deviations do not end, so the table rounds them and the root is ≒.
      {"negative mean that does not end", {-3.2, -2.3, 1.5},
       {u"平均値 = (−4) ÷ 3 ≒ −1.33（小数第3位を四捨五入）", u"偏差の例: (−3.2) − (−1.33333333333333) ≒ −1.87",
        u"平均値が割り切れないので、表の偏差と偏差の2乗は小数第3位を四捨五入して書いています。分散は四捨五入する前の値から求めます。",
        // Σx² = 10.24 + 5.29 + 2.25 = 17.78; (3 × 17.78 − 16) ÷ 9 = 37.34 ÷ 9 = 4.148…; Σ(x − m)² = 37.34 ÷ 3.
        u"偏差の2乗の合計は 12.4466666666667 です。", u"分散 = 12.4466666666667 ÷ 3 ≒ 4.15（小数第3位を四捨五入）",
        u"標準偏差 = √4.14888888888889 ≒ 2.04（小数第3位を四捨五入）"}},
      // mean 10^20 + 3 x 10^6; 分散 6 x 10^12 (see above).
      {"beyond fifteen whole digits", {1e20, 1.00000000000003e20, 1.00000000000006e20},
       {u"平均値 = 3.00000000000009E+20 ÷ 3 = 1.00000000000003E+20", u"偏差の例: 1E+20 − 1.00000000000003E+20 = −3000000",
        u"偏差の2乗の合計は 18000000000000 です。", u"分散 = 18000000000000 ÷ 3 = 6000000000000",
        u"標準偏差 = √6000000000000 ≒ 2449489.74（小数第3位を四捨五入）"}},
      // The mean ends, the squares have 24 decimals (see above).
      {"squares longer than fifteen digits", {0.123456789012, 0.234567890123, 0.345678901234},
       {u"平均値 = 0.703703580369 ÷ 3 ≒ 0.23（小数第3位を四捨五入）", u"偏差の例: 0.123456789012 − 0.234567860123 ≒ −0.11",
        u"偏差の2乗の桁が多いので、表の偏差と偏差の2乗は小数第3位を四捨五入して書いています。分散は四捨五入する前の値から求めます。",
        u"偏差の2乗の合計は 0.0246913335802049 です。", u"分散 = 0.0246913335802049 ÷ 3 ≒ 0.01（小数第3位を四捨五入）",
        u"標準偏差 = √0.00823044452673498 ≒ 0.09（小数第3位を四捨五入）"}},
      // 10^14 and 1.5: the mean 50000000000000.75 has more than 15 digits, so it is not "=".
      {"a mean cut at fifteen digits", {100000000000000, 1.5},
       {u"平均値 = 100000000000002 ÷ 2 ≒ 50000000000000.8（小数第3位を四捨五入）",
        u"偏差の例: 100000000000000 − 50000000000000.8 ≒ 49999999999999.3",
        u"平均値が割り切れないので、表の偏差と偏差の2乗は小数第3位を四捨五入して書いています。分散は四捨五入する前の値から求めます。",
        // Σ(x − m)² = 2 x 49999999999999.25² = 4999999999999850000000000001.125; ÷ 2 = 2499999999999925000000000000.5625.
        u"偏差の2乗の合計は 4.99999999999985E+27 です。", u"分散 = 4.99999999999985E+27 ÷ 2 ≒ 2.49999999999993E+27（小数第3位を四捨五入）",
        u"標準偏差 = √2.49999999999993E+27 ≒ 49999999999999.3（小数第3位を四捨五入）"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const DispersionExplanation e = ExplainDispersion(1, u"2組", c.values);
    ASSERT_GE(e.lines.size(), 2u);
    EXPECT_EQ(e.lines[0], u"2組：分散と標準偏差の求め方");
    EXPECT_EQ(std::vector<std::u16string>(e.lines.begin() + 2, e.lines.end()), c.lines);
  }
}

}  // namespace
}  // namespace hk
