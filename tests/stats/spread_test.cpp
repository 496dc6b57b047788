// The 数学I measures: mean, 四分位範囲, 四分位偏差, fences, outliers and the whisker ends.
#include "stats/spread.h"

#include <gtest/gtest.h>

#include <vector>

#include "stats/summary.h"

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
      {"values on the fences are inside", {-5, 4, 6, 8, 10, 19}, 4, 10, 7, 6, -5, 19, {}, -5, 19},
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
// comes out just below 0.8, which must not make 0.8 an outlier.
TEST(DescribeSpread, DecimalValueOnAFenceIsNoOutlier) {
  const Spread s = describeSpread(std::vector<double>{0.0, 0.3, 0.3, 0.5, 0.5, 0.8}, 0.3, 0.5);
  EXPECT_TRUE(s.outliers.empty());
  EXPECT_EQ(s.whiskerLow, 0.0);
  EXPECT_EQ(s.whiskerHigh, 0.8);
  const Spread beyond = describeSpread(std::vector<double>{0.0, 0.3, 0.3, 0.5, 0.5, 0.81}, 0.3, 0.5);
  EXPECT_EQ(beyond.outliers, std::vector<double>{0.81});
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

}  // namespace
}  // namespace hk
