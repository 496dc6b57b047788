#pragma once
// Histogram: the classes (階級) of one series and the number of values (度数) in each.
// Classes have one width w and start at the largest multiple of w not above the minimum; each is
// "a 以上 b 未満" except the last, which is "a 以上 b 以下", so the maximum falls in the last class
// even when it is an edge, and every value is in exactly one class. Edges are whole multiples
// of w (edge i = (first + i) w), so no rounding accumulates along the row. Pure; values in the
// series' unit.

#include <span>
#include <vector>

namespace hk {

struct HistogramClass {
  double lower = 0;
  double upper = 0;
  int count = 0;
  bool closedAbove = false;  // the last class also takes a value equal to its upper edge
};

struct Histogram {
  double width = 0;
  std::vector<HistogramClass> classes;
  int total = 0;
  int largestCount = 0;
};

// The number of classes of width w (> 0) that cover min..max; at least 1, and 10^15 when there
// are more or their edges lie beyond a double's range.
long long classCount(double min, double max, double w);

// sorted: ascending values, at least one; w > 0 and classCount(...) small enough to hold.
Histogram makeHistogram(std::span<const double> sorted, double w);

}  // namespace hk
