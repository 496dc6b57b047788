#pragma once
// A second, simple reading of a box plot, written apart from the generator, for the tests of the
// reading and the comparison problems: the five numbers of a 4k+3 series at their ranks, the
// means its plot allows, and a statement's truth by the textbook's readings.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "practice/practice_problem.h"

namespace hk::reading_checker {

struct Plot {
  std::vector<double> sorted;
  double min, q1, median, q3, max;
};

// With n = 4k + 3 the five numbers are the values at ranks 1, k+1, 2k+2, 3k+3 and 4k+3.
inline Plot plotOf(const ReadingSeries& s) {
  Plot p{s.values, 0, 0, 0, 0, 0};
  std::sort(p.sorted.begin(), p.sorted.end());
  const std::size_t k = (p.sorted.size() - 3) / 4;
  p.min = p.sorted[0];
  p.q1 = p.sorted[k];
  p.median = p.sorted[2 * k + 1];
  p.q3 = p.sorted[3 * k + 2];
  p.max = p.sorted[4 * k + 2];
  return p;
}

// The lowest and highest mean of any data of that size with these five numbers: every other
// value pushed down to the number below it, or up to the one above it.
inline std::pair<double, double> meanRange(const Plot& p) {
  const std::size_t n = p.sorted.size(), k = (n - 3) / 4;
  const std::vector<std::pair<std::size_t, double>> anchors = {
      {0, p.min}, {k, p.q1}, {2 * k + 1, p.median}, {3 * k + 2, p.q3}, {n - 1, p.max}};
  double low = 0, high = 0;
  for (std::size_t r = 0; r < n; ++r) {
    double below = 0, above = 0;
    for (const auto& [rank, v] : anchors)
      if (rank <= r) below = v;  // the last anchor at or before r
    for (auto it = anchors.rbegin(); it != anchors.rend(); ++it)
      if (it->first >= r) above = it->second;  // the first anchor at or after r
    low += below;
    high += above;
  }
  return {low / n, high / n};
}

inline std::size_t countIf(const std::vector<double>& v, auto pred) {
  return static_cast<std::size_t>(std::count_if(v.begin(), v.end(), pred));
}

// The truth of a statement by the textbook's readings of the plot; Unknown where the plot
// cannot decide. Also checks that the real data agree with a decided truth.
inline Truth judge(const ReadingProblem& r, const Statement& s) {
  const Plot a = plotOf(r.series[static_cast<std::size_t>(s.a)]);
  const Plot b = plotOf(r.series[static_cast<std::size_t>(s.b)]);
  const std::size_t n = a.sorted.size();
  auto truth = [](bool t) { return t ? Truth::True : Truth::False; };
  switch (s.kind) {
    case StatementKind::MedianGreater: return truth(a.median > b.median);
    case StatementKind::RangeGreater: return truth(a.max - a.min > b.max - b.min);
    case StatementKind::IqrGreater: return truth(a.q3 - a.q1 > b.q3 - b.q1);
    case StatementKind::RangeLargest:
    case StatementKind::MaximumIn: {
      bool largest = true;
      for (const ReadingSeries& other : r.series) {
        const Plot o = plotOf(other);
        const double mine = s.kind == StatementKind::RangeLargest ? a.max - a.min : a.max;
        const double theirs = s.kind == StatementKind::RangeLargest ? o.max - o.min : o.max;
        if (theirs > mine) largest = false;
      }
      return truth(largest);
    }
    case StatementKind::HalfAtLeast: {
      const bool t = a.median >= s.x;
      EXPECT_EQ(2 * countIf(a.sorted, [&](double v) { return v >= s.x; }) >= n, t);
      return truth(t);
    }
    case StatementKind::QuarterAtLeast: {
      const bool t = a.q3 >= s.x;
      EXPECT_EQ(4 * countIf(a.sorted, [&](double v) { return v >= s.x; }) >= n, t);
      return truth(t);
    }
    case StatementKind::QuarterAtMost: {
      const bool t = a.q1 <= s.x;
      EXPECT_EQ(4 * countIf(a.sorted, [&](double v) { return v <= s.x; }) >= n, t);
      return truth(t);
    }
    case StatementKind::MeanGreater: {
      const auto [aLow, aHigh] = meanRange(a);
      const auto [bLow, bHigh] = meanRange(b);
      if (aLow > bHigh) return Truth::True;
      if (aHigh <= bLow) return Truth::False;
      return Truth::Unknown;
    }
    case StatementKind::ValueExists: {
      if (s.x < a.min || s.x > a.max) return Truth::False;
      if (s.x == a.min || s.x == a.q1 || s.x == a.median || s.x == a.q3 || s.x == a.max) return Truth::True;
      return Truth::Unknown;
    }
    case StatementKind::RecordBetter: break;  // a comparison's conclusion: its own test judges it
  }
  ADD_FAILURE() << "not a reading statement";
  return Truth::Unknown;
}

}  // namespace hk::reading_checker
