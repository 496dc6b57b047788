#pragma once
// Exact decimal arithmetic for every number a pupil sees, types or is marked on.
//
// Decimal is a value: a coefficient of at most 18 digits times a power of ten, kept normalised
// (no trailing zeros in the coefficient, 0 as 0 x 10^0), so two equal numbers are equal members.
// A double from the record stands for the decimal it was written as: the shortest decimal that
// reads back as that double when it has at most 15 significant digits (9.1, not
// 9.0999999999999996), otherwise its 15-digit text form (a computed cell such as 0.1 + 0.2 is 0.3).
//
// Exact is a decimal of any length, what a derived number is on the way: sums, differences,
// multiples, products and halves of Decimals are exact, however far apart their exponents lie (1e308 and
// 1e-300 make a sum of 609 digits). Only rounding makes a Decimal again: half away from zero
// (四捨五入 on the magnitude) to 15 significant digits, the digits the text form shows, or at a
// decimal place when that cuts more. A quotient by a whole number or a Decimal is exact up to
// its rounding, and says whether the division ended.
// Pure; no failures are thrown here except by representable() (6, overflow).

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hk {

// The significant digits of the program's text form of a number.
inline constexpr int kShownDigits = 15;

class Decimal {
public:
  Decimal() = default;  // 0

  // coefficient x 10^exponent; |coefficient| < 10^18.
  static Decimal of(std::int64_t coefficient, int exponent = 0);
  // The decimal a finite double stands for (see above); -0 is 0.
  static Decimal fromDouble(double d);
  // The same for a single-precision number: its shortest form, at most 9 digits.
  static Decimal fromFloat(float f);
  // A plain decimal in ASCII: an optional sign, digits with at most one point, a digit somewhere
  // ("12", "-0.050", ".5", "3."). Leading and trailing zeros do not count; none when it does not
  // read or has more than 18 significant digits.
  static std::optional<Decimal> parse(std::string_view text);

  std::int64_t coefficient() const { return coefficient_; }
  int exponent() const { return exponent_; }
  int sign() const { return (coefficient_ > 0) - (coefficient_ < 0); }
  bool isZero() const { return coefficient_ == 0; }
  Decimal negated() const { return Decimal(-coefficient_, exponent_); }
  int digitCount() const;  // significant digits; 1 for 0
  // The exponent of the leading digit: 1 for 12.5, -2 for 0.05; 0 for 0.
  int leadingExponent() const { return exponent_ + digitCount() - 1; }
  // True when it has no digits below the point.
  bool isWhole() const { return exponent_ >= 0; }

  // The nearest double; +-infinity beyond the doubles' range, a denormal or 0 below it.
  double toDouble() const;

  friend bool operator==(const Decimal&, const Decimal&) = default;
  friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);

private:
  Decimal(std::int64_t coefficient, int exponent) : coefficient_(coefficient), exponent_(exponent) {}
  std::int64_t coefficient_ = 0;
  int exponent_ = 0;
};

// The double nearest d when it reads back as d; none beyond the doubles' range, or so near 0
// that digits would be lost.
std::optional<double> heldDouble(const Decimal& d);

// The double nearest d, which reads back as d; fails with 6 (overflow) when none does (beyond
// the doubles' range, or so small that digits would be lost), naming `series` when there is one.
double representable(const Decimal& d, std::string_view series = {});

// How an exact result becomes a Decimal: half away from zero, keeping at most `significant`
// digits and, with a place, no digit below 10^place (place -2: two decimals, 小数第3位を四捨五入).
// Whichever of the two cuts more decides.
// Down drops the digits below the cut (toward zero), for a count of whole steps.
enum class RoundingMode { HalfUp, Down };

struct Rounding {
  int significant = kShownDigits;
  std::optional<int> place;
  RoundingMode mode = RoundingMode::HalfUp;

  static Rounding shown() { return {}; }
  static Rounding atPlace(int place, RoundingMode mode = RoundingMode::HalfUp) { return {kShownDigits, place, mode}; }
};

class Exact {
public:
  Exact() = default;  // 0
  explicit Exact(const Decimal& d);

  Exact& operator+=(const Exact& other);
  Exact& operator-=(const Exact& other);
  friend Exact operator+(Exact a, const Exact& b) { return a += b; }
  friend Exact operator-(Exact a, const Exact& b) { return a -= b; }
  Exact negated() const;
  // k times this; any 64-bit k.
  Exact times(std::int64_t k) const;
  // This times a Decimal, and times another Exact.
  Exact times(const Decimal& d) const;
  Exact times(const Exact& other) const;
  // This divided by 2, which a decimal always holds exactly.
  Exact halved() const;

  int sign() const { return limbs_.empty() ? 0 : (negative_ ? -1 : 1); }
  // By value, whatever the exponents: 0.50 and 0.5 are equal.
  friend std::strong_ordering operator<=>(const Exact& a, const Exact& b) { return (a - b).sign() <=> 0; }
  friend bool operator==(const Exact& a, const Exact& b) { return (a - b).sign() == 0; }
  Decimal rounded(Rounding rounding = Rounding::shown()) const;

  // The quotient by a Decimal, rounded; `ended` tells whether it is the exact quotient.
  struct Quotient {
    Decimal value;
    bool ended = true;
  };
  // divisor != 0.
  Quotient dividedBy(const Decimal& divisor, Rounding rounding = Rounding::shown()) const;

  // The digits of the magnitude, most significant first ("0" for 0), and the power of ten of the
  // last one.
  std::string digits() const;
  int lowestExponent() const { return exponent_; }

private:
  friend class DecimalSum;
  void addMagnitude(std::uint64_t coefficient, int exponent);  // this >= 0, exponent any
  void scaleDown(int digits);                                  // exponent_ -= digits, value kept

  bool negative_ = false;
  std::vector<std::uint32_t> limbs_;  // base 10^9, least significant first, no leading zeros
  int exponent_ = 0;                  // the power of ten of the lowest digit
};

// The exact sum of many Decimals (the mean's numerator), without a copy for each one added.
class DecimalSum {
public:
  void add(const Decimal& d);
  Exact total() const;
  int count() const { return count_; }

private:
  Exact positive_, negative_;
  int count_ = 0;
};

// Results computed exactly and rounded to the shown digits.
Decimal sum(const Decimal& a, const Decimal& b);
Decimal difference(const Decimal& a, const Decimal& b);
Decimal half(const Decimal& a);
Decimal midpoint(const Decimal& a, const Decimal& b);  // (a + b) / 2
// a - b on the decimals two doubles stand for, as the double nearest the rounded result; none
// when no double holds it.
std::optional<double> differenceOf(double a, double b);
// The same, failing with 6 (overflow) when no double holds it.
double exactDifference(double a, double b);

// The greatest whole number not above a / b (b != 0), exact on the decimals the doubles stand
// for: 0.3 / 0.1 is 3, 0.2999999 / 0.1 is 2. Quick where the binary quotient lies well away
// from a whole number.
double floorOfQuotient(double a, double b);

// The one way a number is written for other programs: the shortest form of the decimal, whole
// numbers and numbers from 10^-6 up to 10^21 without an exponent ("100000", "0.05", "-2.8"),
// beyond them with one ("1e+21", "1.5e-7"); 0 never signed.
std::string decimalText(const Decimal& d);

}  // namespace hk
