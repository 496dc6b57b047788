#include "stats/summary.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "data/decimal.h"
#include "data/failure.h"
#include "data/numeric_reading.h"
#include "data/text.h"
#include "data/utf8.h"

namespace hk {

namespace {

// The mean of two neighbours, exact on the decimals they were written as: (7.2 + 7.3) / 2 is 7.25.
double meanOf(double a, double b, std::string_view series = {}) {
  return representable(midpoint(Decimal::fromDouble(a), Decimal::fromDouble(b)), series);
}

// The exchange sort: every pair (i, j > i) in turn, exchanged through SortSwap when the first is
// strictly greater. A loaded series holds only doubles, so the same exchanges are made on a plain
// copy of them, which keeps a full series of 500 well under a millisecond.
void exchangeSort(DataSet& d, int k, int n) {
  if (n < 2) return;
  std::vector<double> values(static_cast<std::size_t>(n) + 1);
  bool plain = true;
  for (int i = 1; i <= n && plain; ++i) {
    const Value& v = d.DataValue(i, k);
    plain = v.kind() == ValueKind::Double;
    if (plain) values[static_cast<std::size_t>(i)] = v.doubleContent();
  }
  if (!plain) {
    for (int i = 1; i <= n - 1; ++i) {
      for (int j = i + 1; j <= n; ++j) {
        if (compare(d.DataValue(i, k), d.DataValue(j, k)) > 0) {
          d.SortSwap = d.DataValue(i, k);
          d.DataValue(i, k) = d.DataValue(j, k);
          d.DataValue(j, k) = d.SortSwap;
        }
      }
    }
    return;
  }
  bool swapped = false;
  double lastSwap = 0;
  for (std::size_t i = 1; i + 1 <= static_cast<std::size_t>(n); ++i) {
    for (std::size_t j = i + 1; j <= static_cast<std::size_t>(n); ++j) {
      if (values[i] > values[j]) {
        lastSwap = values[i];
        values[i] = values[j];
        values[j] = lastSwap;
        swapped = true;
      }
    }
  }
  for (int i = 1; i <= n; ++i) d.DataValue(i, k) = Value::number(values[static_cast<std::size_t>(i)]);
  if (swapped) d.SortSwap = Value::number(lastSwap);
}

}  // namespace

std::vector<int> ResultRanks::list() const {
  if (rank == 0) return {};
  if (averagedWith == 0) return {rank};
  return {rank, averagedWith};
}

SummaryPositions summaryPositions(int n) {
  SummaryPositions p;
  p.count = n;
  auto set = [&p](SummaryResult r, int rank, int averagedWith = 0) {
    p.results[static_cast<std::size_t>(r)] = {rank, averagedWith};
  };
  if (n <= 0) return p;
  if (n == 1) {
    // One value stands for all five results.
    p.middle = 1;
    for (int r = 0; r < kSummaryResultCount; ++r) set(static_cast<SummaryResult>(r), 1);
    return p;
  }

  // For a whole n the positions are whole numbers, so integer arithmetic picks the same values
  // as the floating-point positions rounded to the nearest integer would.
  const int m = n / 2;
  p.halfCount = m;
  p.lower = {1, m};
  p.upper = {n - m + 1, n};
  set(SummaryResult::Minimum, 1);
  set(SummaryResult::Maximum, n);
  if (n % 2 == 0) {
    set(SummaryResult::Median, n / 2, n / 2 + 1);
  } else {
    p.middle = (n + 1) / 2;
    set(SummaryResult::Median, (n + 1) / 2);
  }
  // Each quartile is the median of its half.
  if (m % 2 == 0) {
    set(SummaryResult::FirstQuartile, m / 2, m / 2 + 1);
    set(SummaryResult::ThirdQuartile, n - m / 2, n - m / 2 + 1);
  } else {
    set(SummaryResult::FirstQuartile, (m + 1) / 2);
    set(SummaryResult::ThirdQuartile, n - (m + 1) / 2 + 1);
  }
  return p;
}

std::optional<FiveNumberSummary> summariseSorted(std::span<const double> ascending) {
  if (ascending.empty()) return std::nullopt;
  FiveNumberSummary s;
  s.positions = summaryPositions(static_cast<int>(ascending.size()));
  auto at = [&](int rank) { return ascending[static_cast<std::size_t>(rank - 1)]; };
  for (int r = 0; r < kSummaryResultCount; ++r) {
    const ResultRanks& from = s.positions.results[static_cast<std::size_t>(r)];
    double v = at(from.rank);
    if (from.averaged()) v = meanOf(v, at(from.averagedWith));
    s.results[static_cast<std::size_t>(r)] = v;
  }
  return s;
}

std::string seriesLabel(const DataSet& d, int k) {
  const Value& name = d.SeriesName(k);
  const std::string shown = name.isText() || name.isError() ? toUtf8(name.textContent()) : toUtf8(textForm(name));
  // The column of the file: a table's 国語 in C is 列 C.
  std::string letters = seriesColumnLetter(d, k);
  if (letters.empty()) letters = std::string(1, static_cast<char>('B' + k));
  return "列 " + letters + "「" + quotedText(shown) + "」";
}

namespace {

// Series k's value n in the order it was read, as the record holds it: RawCell's number, or the
// numeric reading of its text (② sorts DataValue in place, RawCell stays as read). A record not
// read from a file holds only DataValue.
double valueAsRead(const DataSet& d, int n, int k) {
  if (d.SeriesRows[static_cast<std::size_t>(k)].empty()) return d.DataValue(n, k).toDouble();
  const Value& raw = d.RawCell(n, k);
  if (raw.kind() == ValueKind::Double || raw.kind() == ValueKind::Integer) return raw.toDouble();
  try {
    return numericReading(asciiNumberText(textForm(raw)));
  } catch (const Failure&) {
    return 0;  // a text beyond a double fails the load already; nothing here is such
  }
}

// How far |x| lies from 1 in decimal digits: what makes a value the one at fault.
double digitsFromOne(double x) { return x == 0 ? 0 : std::fabs(std::log10(std::fabs(x))); }

}  // namespace

Failure valuesBeyondDouble(const DataSet& d, int k) {
  int bestSeries = -1, bestN = 0;
  double best = 0, bestDigits = -1;
  for (int s = k < 0 ? 0 : k; s < (k < 0 ? kSeriesCount : k + 1); ++s) {
    if (!d.isNamed(s)) continue;
    const int n = toIndex(d.DataCount(s));
    for (int i = 1; i <= n; ++i) {
      const double x = valueAsRead(d, i, s);
      if (const double digits = digitsFromOne(x); digits > bestDigits) {
        bestDigits = digits;
        best = x;
        bestSeries = s;
        bestN = i;
      }
    }
  }
  if (bestSeries < 0) return Failure(FailureReason::Overflow);
  const std::vector<int>& rows = d.SeriesRows[static_cast<std::size_t>(bestSeries)];
  const std::string cell = static_cast<std::size_t>(bestN) <= rows.size()
                               ? seriesColumnLetter(d, bestSeries) + std::to_string(rows[static_cast<std::size_t>(bestN - 1)])
                               : std::string();
  return valueBeyondDouble(seriesLabel(d, bestSeries), toUtf8(textForm(Value::number(best))),
                           std::fabs(best) >= 1 ? Extreme::Large : Extreme::NearZero, cell, toUtf8(d.SheetName));
}

void SummariseSeries(DataSet& d, int k) {
  namingValuesBeyondDouble(d, k, [&] {
    const int n = toIndex(d.DataCount(k));
    auto at = [&](int i) -> Value& { return d.DataValue(i, k); };

    exchangeSort(d, k, n);

    // With fewer than two values the halves are empty: one value stands for all five results,
    // no value leaves all five empty, so nothing from an earlier load is shown.
    if (n <= 1) {
      const Value only = n == 1 ? at(1) : Value::empty();
      d.MinValue(k) = only;
      d.FirstQuartile(k) = only;
      d.Median(k) = only;
      d.ThirdQuartile(k) = only;
      d.MaxValue(k) = only;
      d.HalfCount(k) = Value::integer(0);
      return;
    }

    const SummaryPositions p = summaryPositions(n);
    auto result = [&](SummaryResult r) {
      const ResultRanks& from = p[r];
      if (!from.averaged()) return at(from.rank);
      return Value::number(meanOf(at(from.rank).toDouble(), at(from.averagedWith).toDouble(), seriesLabel(d, k)));
    };
    // The results are written in this order, so a mean that fails leaves the earlier ones written.
    d.MinValue(k) = result(SummaryResult::Minimum);
    d.MaxValue(k) = result(SummaryResult::Maximum);
    d.Median(k) = result(SummaryResult::Median);
    d.HalfCount(k) = Value::integer(static_cast<std::int16_t>(p.halfCount));
    d.FirstQuartile(k) = result(SummaryResult::FirstQuartile);
    d.ThirdQuartile(k) = result(SummaryResult::ThirdQuartile);
  });
}

}  // namespace hk
