#include "data/number_chars.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace hk {

namespace fallback {

namespace {

std::to_chars_result put(char* first, char* last, std::string_view text) {
  if (static_cast<std::size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), std::errc()};
}

std::string printed(const char* format, int precision, double value) {
  char buffer[512];
  const int n = std::snprintf(buffer, sizeof buffer, format, precision, value);
  if (n >= 0 && static_cast<std::size_t>(n) < sizeof buffer) return std::string(buffer, static_cast<std::size_t>(n));
  // %f of a large number, or a large precision: as long as printf needs.
  std::string text(static_cast<std::size_t>(n) + 1, '\0');
  std::snprintf(text.data(), text.size(), format, precision, value);
  text.resize(static_cast<std::size_t>(n));
  return text;
}

// A positive decimal d.ddd × 10^exponent: its significant digits without the point.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

// From printf's %e text of a positive number.
Decimal decimalOf(const std::string& e) {
  Decimal d;
  const std::size_t mark = e.find('e');
  for (std::size_t i = 0; i < mark; ++i)
    if (e[i] != '.') d.digits += e[i];
  d.exponent = std::atoi(e.c_str() + mark + 1);
  return d;
}

std::string scientificText(const Decimal& d) {
  std::string out(1, d.digits[0]);
  if (d.digits.size() > 1) out += "." + d.digits.substr(1);
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "e%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
  return out + exponent;
}

// The text read back as the type written: a float as strtof rounds it, not through a double.
template <typename T>
T readBack(const std::string& text) {
  if constexpr (std::is_same_v<T, float>) return std::strtof(text.c_str(), nullptr);
  else return std::strtod(text.c_str(), nullptr);
}

// The decimal of as many digits one unit of the last digit above (step +1) or below (-1), across
// a power of ten where need be: 9.99e2 + 1 is 1.00e3, 1.00e3 - 1 is 9.99e2.
Decimal neighbour(Decimal d, int step) {
  std::string& s = d.digits;
  std::size_t i = s.size();
  if (step > 0) {
    while (i > 0 && s[i - 1] == '9') s[--i] = '0';
    if (i == 0) {
      s.insert(s.begin(), '1');
      s.pop_back();
      ++d.exponent;
    } else {
      ++s[i - 1];
    }
  } else {
    while (i > 0 && s[i - 1] == '0') s[--i] = '9';
    --s[i - 1];
    if (s[0] == '0') {
      s.erase(0, 1);
      s.push_back('9');
      --d.exponent;
    }
  }
  return d;
}

// The decimal of p significant digits nearest `a` that reads back as `a`, if any does. The nearest
// decimal of p digits is printf's; where it does not read back, the one on the other side of `a`
// still may, for the numbers on either side of a power of two lie at unequal distances.
template <typename T>
std::optional<Decimal> readingBack(T a, int p) {
  const std::string nearest = printed("%.*e", p - 1, a);
  const T back = readBack<T>(nearest);
  Decimal d = decimalOf(nearest);
  if (back == a) return d;
  Decimal other = neighbour(d, back > a ? -1 : +1);
  if (readBack<T>(scientificText(other)) == a) return other;
  return std::nullopt;
}

// The shortest decimal that reads back as `a` (positive, finite), the nearest of those. Where p
// digits suffice, so do p + 1 (a zero more), so the fewest digits are found by halving.
template <typename T>
Decimal shortestDecimal(T a) {
  int low = 1, high = std::numeric_limits<T>::max_digits10;  // high always suffices
  std::optional<Decimal> best = readingBack(a, high);
  while (low < high) {
    const int middle = (low + high) / 2;
    if (std::optional<Decimal> d = readingBack(a, middle)) {
      best = std::move(d);
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return *best;
}

// The %f form of a shortest decimal: a whole number as printf writes it (its exact value, which
// for a large one need not end in the decimal's zeros), else the decimal's digits with a point.
std::string fixedText(const Decimal& d, double a) {
  const int n = static_cast<int>(d.digits.size());
  if (d.exponent >= n - 1) return printed("%.*f", 0, a);
  if (d.exponent >= 0)
    return d.digits.substr(0, static_cast<std::size_t>(d.exponent) + 1) + "." +
           d.digits.substr(static_cast<std::size_t>(d.exponent) + 1);
  return "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
}

bool startsWithNoCase(const char* p, const char* last, const char* word) {
  const std::size_t n = std::strlen(word);
  if (static_cast<std::size_t>(last - p) < n) return false;
  for (std::size_t i = 0; i < n; ++i)
    if ((p[i] | 0x20) != word[i]) return false;
  return true;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The shortest text in `format`: fixed, scientific, or (general) whichever is shorter.
template <typename T>
std::to_chars_result shortestChars(char* first, char* last, T value, std::chars_format format) {
  const std::string sign = std::signbit(value) ? "-" : "";
  if (std::isnan(value)) return put(first, last, sign + "nan");
  if (std::isinf(value)) return put(first, last, sign + "inf");
  if (value == 0) return put(first, last, sign + (format == std::chars_format::scientific ? "0e+00" : "0"));
  const T a = std::fabs(value);
  Decimal d = shortestDecimal(a);
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  const std::string scientific = scientificText(d);
  const std::string fixed = fixedText(d, a);
  if (format == std::chars_format::fixed) return put(first, last, sign + fixed);
  if (format == std::chars_format::scientific) return put(first, last, sign + scientific);
  return put(first, last, sign + (scientific.size() < fixed.size() ? scientific : fixed));
}

}  // namespace

std::to_chars_result toChars(char* first, char* last, double value) {
  return shortestChars(first, last, value, std::chars_format::general);
}
std::to_chars_result toChars(char* first, char* last, float value) {
  return shortestChars(first, last, value, std::chars_format::general);
}
std::to_chars_result toChars(char* first, char* last, double value, std::chars_format format) {
  return shortestChars(first, last, value, format);
}

std::to_chars_result toChars(char* first, char* last, double value, std::chars_format format, int precision) {
  if (precision < 0) precision = 6;
  const char* pattern = format == std::chars_format::scientific ? "%.*e"
                        : format == std::chars_format::fixed    ? "%.*f"
                                                                : "%.*g";
  return put(first, last, printed(pattern, precision, value));
}

std::from_chars_result fromChars(const char* first, const char* last, double& value, std::chars_format format) {
  const char* p = first;
  const bool negative = p < last && *p == '-';
  if (negative) ++p;
  if (startsWithNoCase(p, last, "inf")) {
    p += startsWithNoCase(p, last, "infinity") ? 8 : 3;
    value = negative ? -HUGE_VAL : HUGE_VAL;
    return {p, std::errc()};
  }
  if (startsWithNoCase(p, last, "nan")) {
    p += 3;
    if (p < last && *p == '(') {
      const char* q = p + 1;
      while (q < last && (isDigit(*q) || ((*q | 0x20) >= 'a' && (*q | 0x20) <= 'z') || *q == '_')) ++q;
      if (q < last && *q == ')') p = q + 1;
    }
    value = negative ? -std::nan("") : std::nan("");
    return {p, std::errc()};
  }
  const bool fixedAllowed = (format & std::chars_format::fixed) == std::chars_format::fixed;
  const bool exponentAllowed = (format & std::chars_format::scientific) == std::chars_format::scientific;
  bool anyDigit = false, nonZero = false;
  for (; p < last && isDigit(*p); ++p) anyDigit = true, nonZero = nonZero || *p != '0';
  if (p < last && *p == '.') {
    ++p;
    for (; p < last && isDigit(*p); ++p) anyDigit = true, nonZero = nonZero || *p != '0';
  }
  if (!anyDigit) return {first, std::errc::invalid_argument};
  bool exponentSeen = false;
  if (exponentAllowed && p < last && (*p == 'e' || *p == 'E')) {
    const char* q = p + 1;
    if (q < last && (*q == '+' || *q == '-')) ++q;
    if (q < last && isDigit(*q)) {
      while (q < last && isDigit(*q)) ++q;
      p = q;
      exponentSeen = true;
    }
  }
  if (!exponentSeen && !fixedAllowed) return {first, std::errc::invalid_argument};
  const std::string text(first, p);
  const double result = std::strtod(text.c_str(), nullptr);
  if (std::isinf(result) || (result == 0 && nonZero)) return {p, std::errc::result_out_of_range};
  value = result;
  return {p, std::errc()};
}

}  // namespace fallback

}  // namespace hk
