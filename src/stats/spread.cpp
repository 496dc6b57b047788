#include "stats/spread.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace hk {

namespace {

// Neumaier's compensated sum: the mean of 500 decimals keeps its last digit.
double sumOf(std::span<const double> values) {
  double sum = 0, compensation = 0;
  for (double v : values) {
    const double t = sum + v;
    if (std::fabs(sum) >= std::fabs(v)) {
      compensation += (sum - t) + v;
    } else {
      compensation += (v - t) + sum;
    }
    sum = t;
  }
  return sum + compensation;
}

// How far past a fence a value must lie to count as beyond it: a few units in the last place
// of the numbers the fence was made from.
double slack(double q1, double q3) {
  return 64 * std::numeric_limits<double>::epsilon() * std::max({std::fabs(q1), std::fabs(q3), 1.0});
}

}  // namespace

Spread describeSpread(std::span<const double> sorted, double q1, double q3) {
  Spread s;
  if (sorted.empty()) return s;
  // Each result is kept to the 15 digits the values themselves are read to, so that decimal
  // data give what a hand calculation gives (10.25 - 9.1 is 1.15, half of it 0.575).
  s.mean = toFifteenDigits(sumOf(sorted) / static_cast<double>(sorted.size()));
  s.iqr = toFifteenDigits(q3 - q1);
  s.qd = toFifteenDigits(s.iqr / 2);
  s.fences = {toFifteenDigits(q1 - 1.5 * s.iqr), toFifteenDigits(q3 + 1.5 * s.iqr)};
  const double eps = slack(q1, q3);
  const auto isLow = [&](double v) { return v < s.fences.lower - eps; };
  const auto isHigh = [&](double v) { return v > s.fences.upper + eps; };
  for (double v : sorted) {
    if (isLow(v) || isHigh(v)) s.outliers.push_back(v);
  }
  // Q1 and Q3 lie between data values, so some value is always inside both fences.
  const auto first = std::find_if_not(sorted.begin(), sorted.end(), isLow);
  const auto last = std::find_if_not(sorted.rbegin(), sorted.rend(), isHigh);
  s.whiskerLow = first != sorted.end() ? *first : sorted.front();
  s.whiskerHigh = last != sorted.rend() ? *last : sorted.back();
  return s;
}

std::vector<double> seriesValues(const DataSet& d, int k) {
  const int n = toIndex(d.DataCount(k));
  std::vector<double> values;
  values.reserve(static_cast<std::size_t>(std::max(n, 0)));
  for (int i = 1; i <= n; ++i) values.push_back(d.DataValue(i, k).toDouble());
  return values;
}

bool hasSummary(const DataSet& d, int k) { return d.isNamed(k) && !d.MinValue(k).isEmpty(); }

}  // namespace hk
