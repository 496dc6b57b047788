#include "stats/round_step.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace hk {

namespace {

__extension__ typedef __int128 Wide;  // room for a 15-digit coefficient times 10^22

// v as c x 10^e with |c| < 10^15 and no trailing zeros in c, from its 15 significant digits.
struct Decimal {
  std::int64_t coefficient = 0;
  int exponent = 0;
};

Decimal decimalOf(double v) {
  if (v == 0 || !std::isfinite(v)) return {};
  char buf[40];
  const char* end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14).ptr;
  std::string digits;
  const char* p = buf;
  const bool negative = *p == '-';
  if (negative) ++p;
  for (; p < end && *p != 'e'; ++p)
    if (*p != '.') digits += *p;
  int e = 0;
  if (p < end) std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, e);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  Decimal d;
  std::from_chars(digits.data(), digits.data() + digits.size(), d.coefficient);
  if (negative) d.coefficient = -d.coefficient;
  d.exponent = e - static_cast<int>(digits.size() - 1);
  return d;
}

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
  const Decimal d = decimalOf(v);
  if (d.coefficient == 0) return Ratio{0, 1};
  const int shift = d.exponent - s.exponent;
  if (shift >= 0) {
    // |c| < 10^15, so up to 10^22 more still fits in 128 bits; past 10^18 steps nothing is wanted.
    if (shift > 22) return std::nullopt;
    return Ratio{d.coefficient * power10(shift), s.mantissa};
  }
  // A step more than 10^30 times the value's last digit: the value is less than one step from 0.
  if (-shift > 30) return Ratio{d.coefficient > 0 ? 1 : -1, 2};
  return Ratio{d.coefficient, s.mantissa * power10(-shift)};
}

std::optional<std::int64_t> fitted(Wide n) {
  if (n > kLimit || n < -kLimit) return std::nullopt;
  return static_cast<std::int64_t>(n);
}

std::string wholeText(Wide n) {
  if (n == 0) return "0";
  const bool negative = n < 0;
  std::string digits;
  for (; n != 0; n /= 10) digits.insert(digits.begin(), static_cast<char>('0' + std::abs(static_cast<int>(n % 10))));
  return negative ? "-" + digits : digits;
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
  const Decimal d = decimalOf(v);
  return d.coefficient == 0 || d.exponent >= 0 ? 0 : -d.exponent;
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
  // The exact decimal written out and read back: the double nearest it.
  const std::string text = wholeText(static_cast<Wide>(n) * s.mantissa) + "e" + std::to_string(s.exponent);
  double v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec == std::errc::result_out_of_range) {
    const bool huge = s.exponent > 0;
    if (!huge) return 0.0;
    return n < 0 ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  }
  return v;
}

}  // namespace hk
