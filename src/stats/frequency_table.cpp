/*
 * Turns a histogram's classes into table rows, keeping a running count for the cumulative columns.
 * Once the rows stand, further passes find the median's class, the modes and whether the rounded
 * shares add up. Shares stay integer pairs until they are written as text or a double.
 */
#include "stats/frequency_table.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "data/decimal.h"
#include "data/value.h"

namespace hk {

namespace {

// Hundredths of count ÷ total, rounded half up (both non-negative).
long long hundredths(const Share& s) {
  // Half a hundredth is added before the division cuts off: 7 of 40 gives (1400 + 40) / 80 = 18.
  const long long num = 200LL * s.count + s.total;
  return num / (2LL * s.total);
}

}  // namespace

std::u16string classRange(const FrequencyRow& row) {
  return numberText(row.lower) + u" 以上 " + numberText(row.upper) + (row.closedAbove ? u" 以下" : u" 未満");
}

double Share::value() const { return toFifteenDigits(static_cast<double>(count) / total); }

std::u16string shareText(const Share& s) { return hundredthsShare(hundredths(s)); }

std::u16string hundredthsShare(long long h) {
  char buf[32];
  // The padding keeps a leading zero: 5 gives "0.05", not "0.5".
  std::snprintf(buf, sizeof buf, "%lld.%02lld", h / 100, h % 100);
  return std::u16string(buf, buf + std::char_traits<char>::length(buf));
}

int shownRelativeHundredths(const FrequencyTable& t) {
  long long sum = 0;
  // Sums the rounded shares, so three rows of 1/3 give 33 + 33 + 33 = 99.
  for (const FrequencyRow& r : t.rows) sum += hundredths(r.relative);
  return static_cast<int>(sum);
}

FrequencyTable makeFrequencyTable(std::span<const double> sorted, double median, double w) {
  const Histogram h = makeHistogram(sorted, w);
  FrequencyTable t;
  t.width = w;
  t.total = h.total;
  int running = 0;
  int largest = 0;
  for (const HistogramClass& c : h.classes) {
    FrequencyRow r;
    r.lower = c.lower;
    r.upper = c.upper;
    r.mid = representable(midpoint(Decimal::fromDouble(c.lower), Decimal::fromDouble(c.upper)));
    r.count = c.count;
    running += c.count;
    r.cumulative = running;
    r.relative = {c.count, h.total};
    r.cumulativeRelative = {running, h.total};
    r.closedAbove = c.closedAbove;
    largest = std::max(largest, c.count);
    t.rows.push_back(r);
  }
  // The median lies in the class whose edges hold it as they hold any value.
  for (std::size_t i = 0; i < t.rows.size(); ++i) {
    const FrequencyRow& r = t.rows[i];
    // A median on an inner edge belongs to the class above: 20 falls in 20 to 30, not 10 to 20.
    // Only the last class takes its own upper edge.
    if (median >= r.lower && (median < r.upper || r.closedAbove)) {
      t.medianClass = static_cast<int>(i);
      break;
    }
  }
  // Needs the final largest count, hence a separate pass; row order keeps the modes ascending.
  for (const FrequencyRow& r : t.rows)
    if (r.count == largest) t.modes.push_back(r.mid);
  t.relativesAddUp = shownRelativeHundredths(t) == 100;
  return t;
}

}  // namespace hk
