#include "stats/spread.h"

#include <algorithm>

#include "data/decimal.h"
#include "stats/summary.h"

namespace hk {

namespace {

// q - 1.5 x iqr or q + 1.5 x iqr (sign -1 or 1), exact before it is rounded.
Decimal fence(const Decimal& q, const Decimal& iqr, int sign) {
  return (Exact(q) + Exact(iqr).times(3 * sign).halved()).rounded();
}

}  // namespace

Spread describeSpread(std::span<const double> sorted, double q1, double q3, std::string_view series) {
  Spread s;
  if (sorted.empty()) return s;
  DecimalSum total;
  for (double v : sorted) total.add(Decimal::fromDouble(v));
  const Exact sum = total.total();
  const Decimal count = Decimal::of(static_cast<std::int64_t>(sorted.size()));
  s.mean = representable(sum.dividedBy(count).value, series);
  s.tableMean = representable(sum.dividedBy(count, Rounding::atPlace(-2)).value, series);

  const Decimal first = Decimal::fromDouble(q1), third = Decimal::fromDouble(q3);
  const Decimal iqr = difference(third, first);
  s.iqr = representable(iqr, series);
  s.qd = representable(half(iqr), series);
  s.fences = {representable(fence(first, iqr, -1), series), representable(fence(third, iqr, 1), series)};

  // The doubles of decimals of at most 15 digits are in the decimals' order, so they compare as
  // the decimals do.
  const auto isLow = [&](double v) { return v <= s.fences.lower && v < q1; };
  const auto isHigh = [&](double v) { return v >= s.fences.upper && v > q3; };
  for (double v : sorted) {
    if (isLow(v) || isHigh(v)) s.outliers.push_back(v);
  }
  // Q1 and Q3 lie between data values, so some value is always inside the box.
  const auto firstInside = std::find_if_not(sorted.begin(), sorted.end(), isLow);
  const auto lastInside = std::find_if_not(sorted.rbegin(), sorted.rend(), isHigh);
  s.whiskerLow = firstInside != sorted.end() ? *firstInside : sorted.front();
  s.whiskerHigh = lastInside != sorted.rend() ? *lastInside : sorted.back();
  return s;
}

Spread describeSpread(const DataSet& d, int k) {
  return namingValuesBeyondDouble(d, k, [&] {
    return describeSpread(seriesValues(d, k), d.FirstQuartile(k).toDouble(), d.ThirdQuartile(k).toDouble(),
                          seriesLabel(d, k));
  });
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
