#include "stats/histogram.h"

#include <algorithm>
#include <cmath>

#include "data/decimal.h"
#include "stats/round_step.h"

namespace hk {

namespace {

// The whole widths in v, exact on the decimals: 0.3 / 0.1 is 3, not 2.9999999999999996, and
// 0.29999 / 0.1 is 2.
double firstEdgeIndex(double min, double w) { return floorOfQuotient(min, w); }

// Edge number i, i w, exact on the decimals.
double edge(double i, double w) { return representable(Exact(Decimal::fromDouble(i)).times(Decimal::fromDouble(w)).rounded()); }

// The whole widths up to v, counting a part of one as one.
double widthsCovering(double v, double w) { return -floorOfQuotient(-v, w); }

}  // namespace

long long classCount(double min, double max, double w) {
  const double first = firstEdgeIndex(min, w);
  const double span = widthsCovering(max, w) - first;
  // Edges that a double cannot hold count as too many classes to make.
  if (!(span < 1e15) || !std::isfinite(first * w) || !std::isfinite((first + span + 1) * w))
    return static_cast<long long>(1e15);
  return std::max(1LL, static_cast<long long>(span));
}

namespace {

constexpr long long kFewestOffered = 5, kMostOffered = 20;

struct Offer {
  double width = 0;
  long long classes = 0;
};

std::vector<Offer> offers(std::span<const double> values) {
  std::vector<Offer> all;
  if (values.empty()) return all;
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  int places = 0;
  for (double v : values) places = std::max(places, decimalPlaces(v));
  const RoundStep finest{1, -places};
  // From the last decimal's step upwards, the classes only get fewer; a range of doubles needs at
  // most a few thousand steps.
  for (RoundStep s = finest; s.exponent < 400; s = s.larger()) {
    const double w = s.value();
    if (!std::isfinite(w)) break;
    const long long n = classCount(*low, *high, w);
    if (n < kFewestOffered) break;
    if (n <= kMostOffered) all.push_back({w, n});
  }
  // Values too close for five classes of the finest width make do with fewer; values too far
  // apart for any width are offered none.
  const long long fewest = classCount(*low, *high, finest.value());
  if (all.empty() && fewest < kFewestOffered) all.push_back({finest.value(), fewest});
  return all;
}

// How far a count of classes lies from 5 to 10, as a ratio.
double offBand(long long n) {
  const auto c = static_cast<double>(n);
  if (c < 5) return 5 / c;
  if (c > 10) return c / 10;
  return 1;
}

}  // namespace

std::vector<double> classWidthChoices(std::span<const double> values) {
  std::vector<double> widths;
  for (const Offer& o : offers(values)) widths.push_back(o.width);
  return widths;
}

std::optional<double> defaultClassWidth(std::span<const double> values) {
  const std::vector<Offer> all = offers(values);
  if (all.empty()) return std::nullopt;
  const Offer* best = &all.front();
  for (const Offer& o : all)
    if (offBand(o.classes) < offBand(best->classes)) best = &o;
  return best->width;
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
    c.lower = edge(first + static_cast<double>(i), w);
    c.upper = edge(first + static_cast<double>(i) + 1, w);
  }
  h.classes.back().closedAbove = true;
  for (double v : sorted) {
    const double index = firstEdgeIndex(v, w) - first;
    const auto i = static_cast<std::size_t>(std::clamp(index, 0.0, static_cast<double>(count - 1)));
    ++h.classes[i].count;
  }
  h.total = static_cast<int>(sorted.size());
  for (const HistogramClass& c : h.classes) h.largestCount = std::max(h.largestCount, c.count);
  return h;
}

}  // namespace hk
