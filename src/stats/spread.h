#pragma once
// Spread: what 数学I adds to the five-number summary of one series: the mean, the interquartile
// range (四分位範囲) Q3 - Q1, the quartile deviation (四分位偏差) half of it, the fences
// Q1 - 1.5 IQR and Q3 + 1.5 IQR, the outliers (外れ値) and the whisker ends that stay inside.
// Pure: it reads the sorted values and the quartiles the summary found by the median-of-halves
// rule, and computes nothing of its own about the quartiles. Values in the series' own unit.
// Every number is computed exactly on the decimals the values stand for (Decimal::fromDouble) and
// kept as the double nearest the exact result rounded half up to 15 significant digits; a
// result beyond a double fails with 6, naming the series when it is given.

#include <span>
#include <string_view>
#include <vector>

#include "data/dataset.h"

namespace hk {

struct Fences {
  double lower = 0;  // Q1 - 1.5 IQR
  double upper = 0;  // Q3 + 1.5 IQR
};

struct Spread {
  double mean = 0;       // the sum / n
  double tableMean = 0;  // the mean rounded half up at the third decimal (小数第3位を四捨五入)
  double iqr = 0;        // 四分位範囲
  double qd = 0;         // 四分位偏差
  Fences fences;
  std::vector<double> outliers;  // ascending, repeated values kept
  double whiskerLow = 0;         // the smallest value that is no outlier
  double whiskerHigh = 0;        // the largest value that is no outlier
};

// sorted: the series' values in ascending order, at least one. q1, q3: its quartiles.
// A value is an outlier when it lies at or below the lower fence or at or above the upper one
// (以下 / 以上) and outside the box (below Q1 or above Q3): so with an IQR of 0 a value equal to
// Q1 is none.
Spread describeSpread(std::span<const double> sorted, double q1, double q3, std::string_view series = {});

// The spread of series k once it has been summarised.
Spread describeSpread(const DataSet& d, int k);

// The values DataValue(1..n, k) of series k as numbers, in the record's order (ascending once
// the summary has run). Empty when the series has no values.
std::vector<double> seriesValues(const DataSet& d, int k);

// True when series k takes part and holds at least one value whose summary has been made.
bool hasSummary(const DataSet& d, int k);

}  // namespace hk
