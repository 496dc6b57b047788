#include "stats/round_step.h"

#include <cmath>
#include <limits>

#include "data/decimal.h"

namespace hk {

namespace {

__extension__ typedef __int128 Wide;  // room for an 18-digit coefficient times 10^20

Wide power10(int n) {
  Wide p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

Wide floorDivide(Wide a, Wide b) {
  Wide q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

constexpr Wide kLimit = static_cast<Wide>(std::numeric_limits<std::int64_t>::max());

// v / s as a fraction a / b of whole numbers, with b > 0; none when a would not fit.
struct Ratio {
  Wide a = 0, b = 1;
};

std::optional<Ratio> ratioOf(double v, RoundStep s) {
  const Decimal d = Decimal::fromDouble(v);
  if (d.isZero()) return Ratio{0, 1};
  const int shift = d.exponent() - s.exponent;
  if (shift >= 0) {
    // |c| < 10^18, so up to 10^20 more still fits in 128 bits; past 10^18 steps nothing is wanted.
    if (shift > 20) return std::nullopt;
    return Ratio{d.coefficient() * power10(shift), s.mantissa};
  }
  // A step more than 10^30 times the value's last digit: the value is less than one step from 0.
  if (-shift > 30) return Ratio{d.sign(), 2};
  return Ratio{d.coefficient(), s.mantissa * power10(-shift)};
}

std::optional<std::int64_t> fitted(Wide n) {
  if (n > kLimit || n < -kLimit) return std::nullopt;
  return static_cast<std::int64_t>(n);
}

}  // namespace

double RoundStep::value() const { return stepsValue(1, *this); }

RoundStep RoundStep::larger() const {
  if (mantissa == 1) return {2, exponent};
  if (mantissa == 2) return {5, exponent};
  return {1, exponent + 1};
}

RoundStep RoundStep::smaller() const {
  if (mantissa == 5) return {2, exponent};
  if (mantissa == 2) return {1, exponent};
  return {5, exponent - 1};
}

RoundStep RoundStep::atOrAbove(double d) {
  RoundStep s{1, static_cast<int>(std::floor(std::log10(d)))};
  // log10 may miss by one near a power of ten; the loops put it right.
  while (s.value() >= d && s.smaller().value() >= d) s = s.smaller();
  while (s.value() < d) s = s.larger();
  return s;
}

int decimalPlaces(double v) {
  const Decimal d = Decimal::fromDouble(v);
  return d.isWhole() ? 0 : -d.exponent();
}

std::optional<std::int64_t> stepsBelow(double v, RoundStep s) {
  const std::optional<Ratio> r = ratioOf(v, s);
  if (!r) return std::nullopt;
  return fitted(floorDivide(r->a, r->b));
}

std::optional<std::int64_t> stepsAbove(double v, RoundStep s) {
  const std::optional<Ratio> r = ratioOf(v, s);
  if (!r) return std::nullopt;
  return fitted(-floorDivide(-r->a, r->b));
}

double stepsValue(std::int64_t n, RoundStep s) {
  return Exact(Decimal::of(s.mantissa, s.exponent)).times(n).rounded().toDouble();
}

}  // namespace hk
