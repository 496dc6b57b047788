#pragma once
// Histogram: the classes (階級) of one series and the number of values (度数) in each.
// Classes have one width w and start at the largest multiple of w not above the minimum; each is
// "a 以上 b 未満" except the last, which is "a 以上 b 以下", so the maximum falls in the last class
// even when it is an edge, and every value is in exactly one class. Edges are whole multiples
// of w (edge i = (first + i) w), so no rounding accumulates along the row. Pure; values in the
// series' unit.

#include <optional>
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

// The most classes a histogram is drawn with.
inline constexpr long long kMostClasses = 50;

// The number of classes of width w (> 0) that cover min..max; at least 1, and 10^15 when there
// are more or their edges lie beyond a double's range.
long long classCount(double min, double max, double w);

// The class widths offered for values (any order, at least one), ascending: the round steps
// (0.1, 0.2, 0.5, 1, 2, 5, 10, …) no finer than the values' decimals that give 5 to 20 classes.
// Values too close together for five classes (one value, all equal) are offered the step of their
// last decimal alone; values too far apart for any width to hold (beyond a double's range), none.
std::vector<double> classWidthChoices(std::span<const double> values);

// The offered width whose count of classes is nearest to 5 to 10 (the smaller width on a tie);
// none when none is offered.
std::optional<double> defaultClassWidth(std::span<const double> values);

// sorted: ascending values, at least one; w > 0 and classCount(...) small enough to hold.
Histogram makeHistogram(std::span<const double> sorted, double w);

}  // namespace hk
