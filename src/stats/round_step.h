#pragma once
// Round steps: the series 1, 2 and 5 times a power of ten (…, 0.1, 0.2, 0.5, 1, 2, 5, 10, …) that
// round axes and class widths are chosen from, and whole multiples of such a step worked out on
// the values' decimals, so that 0.3 is three steps of 0.1 (a binary division would say
// 2.9999999999999996) and a tick's value is the double nearest its exact decimal. A value is
// taken as the decimal it stands for (Decimal::fromDouble, data/decimal.h). Pure; no units.

#include <cstdint>
#include <optional>

namespace hk {

struct RoundStep {
  int mantissa = 1;  // 1, 2 or 5
  int exponent = 0;  // the power of ten

  // The step as the double nearest it (0.1 for 1 x 10^-1).
  double value() const;
  RoundStep larger() const;   // 1 -> 2 -> 5 -> 10
  RoundStep smaller() const;  // 10 -> 5 -> 2 -> 1

  // The round step at or above d > 0 (0.3 -> 0.5, 1 -> 1).
  static RoundStep atOrAbove(double d);
  friend bool operator==(const RoundStep&, const RoundStep&) = default;
};

// The number of decimals of v's text form: 7.7 -> 1, 8 -> 0, 1200 -> 0, 0.000001 -> 6.
int decimalPlaces(double v);

// The whole number of steps at or below v, and at or above v; none when it would not fit in 64
// bits (a step far too small for the value).
std::optional<std::int64_t> stepsBelow(double v, RoundStep s);
std::optional<std::int64_t> stepsAbove(double v, RoundStep s);

// n steps as the double nearest the exact decimal n x step (3 x 0.1 -> 0.3); infinite when it
// lies beyond a double's range.
double stepsValue(std::int64_t n, RoundStep s);

}  // namespace hk
