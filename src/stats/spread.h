#pragma once
// Spread: what 数学I adds to the five-number summary of one series: the mean, the interquartile
// range (四分位範囲) Q3 - Q1, the quartile deviation (四分位偏差) half of it, the fences
// Q1 - 1.5 IQR and Q3 + 1.5 IQR, the outliers beyond them and the whisker ends that stay inside.
// Pure: it reads the sorted values and the quartiles the summary found by the median-of-halves
// rule, and computes nothing of its own about the quartiles. Values in the series' own unit.

#include <span>
#include <vector>

#include "data/dataset.h"

namespace hk {

struct Fences {
  double lower = 0;  // Q1 - 1.5 IQR
  double upper = 0;  // Q3 + 1.5 IQR
};

struct Spread {
  double mean = 0;
  double iqr = 0;  // 四分位範囲
  double qd = 0;   // 四分位偏差
  Fences fences;
  std::vector<double> outliers;  // ascending, repeated values kept
  double whiskerLow = 0;         // the smallest value on or inside the lower fence
  double whiskerHigh = 0;        // the largest value on or inside the upper fence
};

// sorted: the series' values in ascending order, at least one. q1, q3: its quartiles.
// A value is an outlier only when it lies strictly beyond a fence; one that meets a fence to
// within the last few digits of double precision counts as on it, so decimal data such as
// 0.1 steps are judged as they would be by hand.
Spread describeSpread(std::span<const double> sorted, double q1, double q3);

// The values DataValue(1..n, k) of series k as numbers, in the record's order (ascending once
// the summary has run). Empty when the series has no values.
std::vector<double> seriesValues(const DataSet& d, int k);

// True when series k takes part and holds at least one value whose summary has been made.
bool hasSummary(const DataSet& d, int k);

}  // namespace hk
