#pragma once
// The five-number summary by the median-of-halves rule, in two forms.
//
// summaryPositions(n) and summariseSorted(values) are pure: they say which values of an ascending
// list of n values each result is taken from (ranks count from 1; a result is one value or the
// mean of two neighbours) and what the results are. Any view that has sorted values can use them,
// with or without a record.
//
// SummariseSeries(d, k) is the work of ② on the record: it sorts DataValue(1..n, k) ascending in
// place through SortSwap (an exchange sort, equal values never exchanged) and writes MinValue,
// FirstQuartile, Median, ThirdQuartile, MaxValue and HalfCount of series k, where n = DataCount(k),
// taking the results from the ranks summaryPositions(n) names. A series of one value gives that
// value for all five results; a series of no values gives five empty results. HalfCount is 0 in
// both cases.
// A mean of two values too large for a double fails with 6 (overflow) in both forms. Means are
// exact on the decimals the values were written as, so (7.2 + 7.3) / 2 is 7.25 and the record
// keeps the double nearest it.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/dataset.h"
#include "data/failure.h"
#include "stats/five_number.h"

namespace hk {

// Ranks first..last of the ascending list; an empty span is {0, 0}.
struct RankSpan {
  int first = 0, last = 0;
  bool empty() const { return first == 0; }
  friend bool operator==(const RankSpan&, const RankSpan&) = default;
};

// The values one result is taken from: a single rank, or two neighbouring ranks averaged.
struct ResultRanks {
  int rank = 0;          // 0 when there is no value at all
  int averagedWith = 0;  // the second rank of a mean, else 0
  bool averaged() const { return averagedWith != 0; }
  std::vector<int> list() const;  // {rank} or {rank, averagedWith}; {} when there is no value
  friend bool operator==(const ResultRanks&, const ResultRanks&) = default;
};

// The five results in the order a pupil finds them (stats/five_number.h); an index into
// SummaryPositions::results.
using SummaryResult = FiveNumber;
inline constexpr int kSummaryResultCount = kFiveNumberCount;

struct SummaryPositions {
  int count = 0;      // n
  int halfCount = 0;  // m, the values in each half; 0 for n < 2
  RankSpan lower;     // ranks 1..m; empty for n < 2
  RankSpan upper;     // ranks n - m + 1..n; empty for n < 2
  int middle = 0;     // the rank in neither half: (n + 1) / 2 for odd n, else 0 (1 for n = 1)
  std::array<ResultRanks, kSummaryResultCount> results;  // by SummaryResult

  const ResultRanks& operator[](SummaryResult r) const { return results[static_cast<std::size_t>(r)]; }
};

// Where every result of n sorted values comes from (n >= 0).
SummaryPositions summaryPositions(int n);

struct FiveNumberSummary {
  SummaryPositions positions;
  std::array<double, kSummaryResultCount> results{};  // by SummaryResult

  double operator[](SummaryResult r) const { return results[static_cast<std::size_t>(r)]; }
};

// The summary of values already in ascending order; none for no values. A mean of two values is
// exact on the decimals they stand for (Decimal::fromDouble), kept as the double nearest it.
std::optional<FiveNumberSummary> summariseSorted(std::span<const double> ascending);

// A result too large for a double, or too near 0 to keep its digits, fails with 6 naming the
// series.
void SummariseSeries(DataSet& d, int k);

// How a failure names series k: "列 B「１組」".
std::string seriesLabel(const DataSet& d, int k);

// Failure 6 for a number found from the values of series k (k = -1: of every named series) that a
// double cannot hold. It names the most extreme value, the one furthest from 1 in its digits
// (1E+308 as much as 1E-300), with its cell where the record knows it (SeriesRows).
Failure valuesBeyondDouble(const DataSet& d, int k);

// Runs `work`; its failure 6 that does not name a value yet becomes valuesBeyondDouble(d, k).
template <class Work>
decltype(auto) namingValuesBeyondDouble(const DataSet& d, int k, Work&& work) {
  try {
    return work();
  } catch (const Failure& f) {
    if (f.reason() == FailureReason::Overflow) throw valuesBeyondDouble(d, k);
    throw;
  }
}

}  // namespace hk
