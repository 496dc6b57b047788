#include "stats/histogram.h"

#include <algorithm>
#include <cmath>

#include "data/value.h"

namespace hk {

namespace {

// v / w as a count of widths, a quotient within rounding of a whole number taken as that
// number: 0.3 / 0.1 is 3, not 2.9999999999999996.
double widths(double v, double w) {
  const double q = v / w;
  const double whole = std::nearbyint(q);
  return std::fabs(q - whole) <= 1e-9 * std::max(1.0, std::fabs(q)) ? whole : q;
}

double firstEdgeIndex(double min, double w) { return std::floor(widths(min, w)); }

}  // namespace

long long classCount(double min, double max, double w) {
  const double first = firstEdgeIndex(min, w);
  const double span = std::ceil(widths(max, w) - first);
  // Edges that a double cannot hold count as too many classes to make.
  if (!(span < 1e15) || !std::isfinite(first * w) || !std::isfinite((first + span + 1) * w))
    return static_cast<long long>(1e15);
  return std::max(1LL, static_cast<long long>(span));
}

Histogram makeHistogram(std::span<const double> sorted, double w) {
  Histogram h;
  h.width = w;
  if (sorted.empty()) return h;
  const double first = firstEdgeIndex(sorted.front(), w);
  const long long count = classCount(sorted.front(), sorted.back(), w);
  h.classes.resize(static_cast<std::size_t>(count));
  for (long long i = 0; i < count; ++i) {
    HistogramClass& c = h.classes[static_cast<std::size_t>(i)];
    // An edge is a decimal such as 0.3, not the product's binary tail 0.30000000000000004.
    c.lower = toFifteenDigits((first + static_cast<double>(i)) * w);
    c.upper = toFifteenDigits((first + static_cast<double>(i) + 1) * w);
  }
  h.classes.back().closedAbove = true;
  for (double v : sorted) {
    const double index = std::floor(widths(v, w)) - first;
    const auto i = static_cast<std::size_t>(std::clamp(index, 0.0, static_cast<double>(count - 1)));
    ++h.classes[i].count;
  }
  h.total = static_cast<int>(sorted.size());
  for (const HistogramClass& c : h.classes) h.largestCount = std::max(h.largestCount, c.count);
  return h;
}

}  // namespace hk
