#pragma once
// Fraction: the tests' own exact reference for decimal results, a quotient of two 128-bit integers
// kept in lowest terms. Values are made from their digits (decimalFraction(-28, 1) is -2.8), means
// and halves are exact quotients, and a result is written as the program's text form writes the
// exact value rounded half away from zero ("65.73", "-0.05", "1"). Only for the moderate numbers
// of the tests: nothing checks that the products stay within 128 bits.

#include <optional>
#include <string>

namespace hk::test {

__extension__ typedef __int128 Big;

struct Fraction {
  Big num = 0, den = 1;

  Fraction() = default;
  Fraction(Big n, Big d = 1) : num(n), den(d) {  // NOLINT: a whole number is a fraction
    if (den < 0) {
      num = -num;
      den = -den;
    }
    Big a = num < 0 ? -num : num, b = den;
    while (b != 0) {
      const Big t = a % b;
      a = b;
      b = t;
    }
    if (a > 1) {
      num /= a;
      den /= a;
    }
  }

  friend Fraction operator+(const Fraction& a, const Fraction& b) { return {a.num * b.den + b.num * a.den, a.den * b.den}; }
  friend Fraction operator-(const Fraction& a, const Fraction& b) { return {a.num * b.den - b.num * a.den, a.den * b.den}; }
  friend Fraction operator*(const Fraction& a, const Fraction& b) { return {a.num * b.num, a.den * b.den}; }
  friend Fraction operator/(const Fraction& a, const Fraction& b) { return {a.num * b.den, a.den * b.num}; }
  friend bool operator==(const Fraction& a, const Fraction& b) { return a.num == b.num && a.den == b.den; }
  friend bool operator<(const Fraction& a, const Fraction& b) { return a.num * b.den < b.num * a.den; }
  friend bool operator<=(const Fraction& a, const Fraction& b) { return !(b < a); }
};

// digits x 10^-decimals.
inline Fraction decimalFraction(long long digits, int decimals) {
  Big p = 1;
  for (int i = 0; i < decimals; ++i) p *= 10;
  return {digits, p};
}

// A plain decimal as the text form writes it ("-2.8", "10", "0.05").
inline Fraction fractionOf(const std::string& text) {
  long long digits = 0;
  int decimals = -1;
  for (char c : text) {
    if (c == '.') decimals = 0;
    if (c < '0' || c > '9') continue;
    digits = digits * 10 + (c - '0');
    if (decimals >= 0) ++decimals;
  }
  return decimalFraction(!text.empty() && text[0] == '-' ? -digits : digits, decimals < 0 ? 0 : decimals);
}

// The double a decimal of fewer than 16 digits is stored as, the nearest one: one division of
// two numbers a double holds exactly.
inline double nearestDouble(const Fraction& f) {
  return static_cast<double>(static_cast<long long>(f.num)) / static_cast<double>(static_cast<long long>(f.den));
}

// The exact value rounded half away from zero to `significant` digits and, with `decimals`, to no
// more than that many decimals; written without exponent, as the text form writes numbers from
// 1e-4 up to 1e15.
inline std::string roundedText(const Fraction& f, int significant = 15, std::optional<int> decimals = std::nullopt) {
  if (f.num == 0) return "0";
  const bool negative = f.num < 0;
  Big rest = negative ? -f.num : f.num;
  // The digits of the whole part, then of the fraction one at a time, with the power of ten of
  // the first one.
  Big whole = rest / f.den;
  rest %= f.den;
  std::string digits;
  while (whole > 0) {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(whole % 10)));
    whole /= 10;
  }
  int firstPower = static_cast<int>(digits.size()) - 1;  // -1 when the whole part is 0
  if (digits.empty()) firstPower = -1;
  auto next = [&] {
    rest *= 10;
    digits += static_cast<char>('0' + static_cast<int>(rest / f.den));
    rest %= f.den;
  };
  // Leading zeros of a number below 1 are dropped as they come.
  while (digits.empty() || digits[0] == '0') {
    if (!digits.empty()) {
      digits.erase(0, 1);
      --firstPower;
    }
    if (digits.empty()) next();
  }
  int lowest = firstPower - (significant - 1);  // the power of ten of the last digit kept
  if (decimals && -*decimals > lowest) lowest = -*decimals;
  while (firstPower - static_cast<int>(digits.size()) + 1 > lowest - 1) next();
  const int keep = firstPower - lowest + 1;
  std::string kept = keep > 0 ? digits.substr(0, static_cast<std::size_t>(keep)) : "";
  const char decider = keep >= 0 ? digits[static_cast<std::size_t>(keep)] : '0';
  if (decider >= '5') {
    int i = static_cast<int>(kept.size()) - 1;
    while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') kept[static_cast<std::size_t>(i--)] = '0';
    if (i >= 0) {
      ++kept[static_cast<std::size_t>(i)];
    } else {
      kept.insert(kept.begin(), '1');
      ++firstPower;
    }
  }
  if (kept.empty() || kept.find_first_not_of('0') == std::string::npos) return "0";
  // kept's last digit is at 10^lowest; write it out.
  std::string text;
  if (lowest >= 0) {
    text = kept + std::string(static_cast<std::size_t>(lowest), '0');
  } else {
    const auto fractionDigits = static_cast<std::size_t>(-lowest);
    if (kept.size() <= fractionDigits) kept.insert(0, fractionDigits - kept.size() + 1, '0');
    text = kept.substr(0, kept.size() - fractionDigits) + "." + kept.substr(kept.size() - fractionDigits);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return negative ? "-" + text : text;
}

}  // namespace hk::test
