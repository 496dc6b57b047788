#include "data/decimal.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "data/failure.h"
#include "data/number_chars.h"

namespace hk {

namespace {

__extension__ typedef unsigned __int128 Wide;

// The largest power of ten below 2^32: a limb fits 32 bits, a product of two limbs fits 64, and a
// limb stands for exactly nine decimal digits.
constexpr std::uint32_t kBase = 1000000000;
constexpr int kLimbDigits = 9;

constexpr std::uint64_t kPowers[19] = {1ULL,
                                       10ULL,
                                       100ULL,
                                       1000ULL,
                                       10000ULL,
                                       100000ULL,
                                       1000000ULL,
                                       10000000ULL,
                                       100000000ULL,
                                       1000000000ULL,
                                       10000000000ULL,
                                       100000000000ULL,
                                       1000000000000ULL,
                                       10000000000000ULL,
                                       100000000000000ULL,
                                       1000000000000000ULL,
                                       10000000000000000ULL,
                                       100000000000000000ULL,
                                       1000000000000000000ULL};

// The powers of ten a double holds exactly, for the quick conversion.
constexpr double kExactPowers[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                     1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Negates as unsigned, so the lowest int64 value, whose negative does not fit int64, gives 2^63.
std::uint64_t magnitude(std::int64_t c) { return c < 0 ? 0ULL - static_cast<std::uint64_t>(c) : static_cast<std::uint64_t>(c); }

int digitsOf(std::uint64_t m) {
  int n = 1;
  while (n < 19 && m >= kPowers[n]) ++n;
  return n;
}

std::uint64_t digitValue(std::string_view s) {
  std::uint64_t v = 0;
  for (char ch : s) v = v * 10 + static_cast<std::uint64_t>(ch - '0');
  return v;
}


// A decimal in the forms to_chars and a pupil write: a sign, digits with at most one point and,
// when allowed, an exponent ("-1.5e+20"). Leading and trailing zeros are no significant digits;
// `significant` is set to the count of the others.
std::optional<Decimal> readDecimal(std::string_view text, bool exponentAllowed, int& significant) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  std::string digits;
  long long exponent = 0;
  bool point = false, anyDigit = false;
  for (; i < text.size(); ++i) {
    const char ch = text[i];
    if (ch == '.') {
      if (point) return std::nullopt;
      point = true;
    } else if (ch >= '0' && ch <= '9') {
      anyDigit = true;
      // Each digit after the point lowers the exponent, even a zero that is not stored: "0.050"
      // gives digits "50" with -3, and the stripping below leaves 5 x 10^-2.
      if (point) --exponent;
      if (ch != '0' || !digits.empty()) digits += ch;
    } else if ((ch == 'e' || ch == 'E') && exponentAllowed && anyDigit) {
      int power = 0;
      const char* first = text.data() + i + 1;
      if (first < text.data() + text.size() && *first == '+') ++first;
      const auto read = std::from_chars(first, text.data() + text.size(), power);
      if (read.ec != std::errc() || read.ptr != text.data() + text.size()) return std::nullopt;
      exponent += power;
      break;
    } else {
      return std::nullopt;
    }
  }
  if (!anyDigit) return std::nullopt;
  while (!digits.empty() && digits.back() == '0') {
    digits.pop_back();
    ++exponent;
  }
  significant = static_cast<int>(digits.size());
  if (digits.empty()) return Decimal();
  // Eighteen digits stay below 10^18 and so fit int64; the limits on the exponent let it fit an
  // int.
  if (digits.size() > 18 || exponent < -100000 || exponent > 100000) return std::nullopt;
  const auto c = static_cast<std::int64_t>(digitValue(digits));
  return Decimal::of(negative ? -c : c, static_cast<int>(exponent));
}

}  // namespace

// Strips trailing zeros so that equal values have equal fields: 1200 x 10^0 becomes 12 x 10^2.
// Zero is answered first, as the loop would not end on it.
Decimal Decimal::of(std::int64_t coefficient, int exponent) {
  if (coefficient == 0) return Decimal();
  while (coefficient % 10 == 0) {
    coefficient /= 10;
    ++exponent;
  }
  return Decimal(coefficient, exponent);
}

Decimal Decimal::fromDouble(double d) {
  if (d == 0 || !std::isfinite(d)) return Decimal();
  // Whole numbers of up to 15 digits, the commonest values, need no text.
  if (std::fabs(d) < 1e15 && d == std::trunc(d)) return of(static_cast<std::int64_t>(d));
  // A few decimals, as data have: the decimal that reads back as d is the only one of at most
  // 15 digits that does, so it is the shortest one.
  if (std::fabs(d) < 1e9) {
    // Takes the fewest decimals that divide back to d: 2.25 tries 22 / 10, which is 2.2, then 225
    // / 100, which matches. Below 10^9 and with six decimals the scaled value stays within 10^15,
    // where a double holds whole numbers exactly.
    for (int k = 1; k <= 6; ++k) {
      const double scaled = std::nearbyint(d * kExactPowers[k]);
      if (scaled / kExactPowers[k] == d) return of(static_cast<std::int64_t>(scaled), -k);
    }
  }
  char buffer[64];
  auto end = toChars(buffer, buffer + sizeof buffer, d).ptr;
  int significant = 0;
  const std::optional<Decimal> shortest = readDecimal(std::string_view(buffer, static_cast<std::size_t>(end - buffer)), true, significant);
  if (shortest && significant <= kShownDigits) return *shortest;
  end = toChars(buffer, buffer + sizeof buffer, d, std::chars_format::scientific, kShownDigits - 1).ptr;
  return readDecimal(std::string_view(buffer, static_cast<std::size_t>(end - buffer)), true, significant).value_or(Decimal());
}

Decimal Decimal::fromFloat(float f) {
  if (f == 0 || !std::isfinite(f)) return Decimal();
  char buffer[64];
  const auto end = toChars(buffer, buffer + sizeof buffer, f).ptr;
  int significant = 0;
  return readDecimal(std::string_view(buffer, static_cast<std::size_t>(end - buffer)), true, significant).value_or(Decimal());
}

std::optional<Decimal> Decimal::parse(std::string_view text) {
  int significant = 0;
  return readDecimal(text, false, significant);
}

int Decimal::digitCount() const { return digitsOf(magnitude(coefficient_)); }

double Decimal::toDouble() const {
  if (coefficient_ == 0) return 0;
  // A coefficient and a power of ten that a double holds exactly: one rounding, the nearest.
  if (magnitude(coefficient_) < (1ULL << 53) && exponent_ >= -22 && exponent_ <= 22) {
    const auto c = static_cast<double>(coefficient_);
    return exponent_ >= 0 ? c * kExactPowers[exponent_] : c / kExactPowers[-exponent_];
  }
  char buffer[48];
  const int length = std::snprintf(buffer, sizeof buffer, "%llde%d", static_cast<long long>(coefficient_), exponent_);
  double v = 0;
  const auto read = fromChars(buffer, buffer + length, v);
  // The size tells which end of the range was passed: 1 x 10^400 becomes infinity and 1 x 10^-400
  // zero, both with the coefficient's sign.
  if (read.ec == std::errc::result_out_of_range)
    return std::copysign(leadingExponent() > 0 ? HUGE_VAL : 0.0, static_cast<double>(coefficient_));
  return v;
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
  if (a.sign() != b.sign()) return a.sign() <=> b.sign();
  if (a.sign() == 0) return std::strong_ordering::equal;
  std::strong_ordering m = a.leadingExponent() <=> b.leadingExponent();
  if (m == 0) {
    // The same leading place: the exponents differ by at most 17, so both fit aligned.
    const int e = std::min(a.exponent(), b.exponent());
    // Brought to the lower exponent: 12 and 12.5 share the leading place, so 12 x 10^0 becomes 120
    // and is compared with 125.
    const Wide x = static_cast<Wide>(magnitude(a.coefficient())) * kPowers[a.exponent() - e];
    const Wide y = static_cast<Wide>(magnitude(b.coefficient())) * kPowers[b.exponent() - e];
    m = x <=> y;
  }
  return a.sign() > 0 ? m : 0 <=> m;
}

// Empty when d is beyond the doubles or when a subnormal result does not read back as d. A tiny
// value that would turn into zero is refused this way too, while zero itself passes.
std::optional<double> heldDouble(const Decimal& d) {
  const double v = d.toDouble();
  // Below the normal doubles digits drop away; a result that loses one cannot be kept.
  if (std::isfinite(v) && (std::fabs(v) >= DBL_MIN || Decimal::fromDouble(v) == d)) return v;
  return std::nullopt;
}

double representable(const Decimal& d, std::string_view series) {
  if (const std::optional<double> v = heldDouble(d)) return *v;
  if (series.empty()) throw Failure(FailureNumber::Overflow);
  throw unrepresentableIn(series);
}

// Splits the coefficient, lowest limb first: 1234567890123 is stored as 567890123, 1234. Zero
// stores no limb.
Exact::Exact(const Decimal& d) {
  std::uint64_t m = magnitude(d.coefficient());
  negative_ = d.coefficient() < 0;
  exponent_ = d.exponent();
  while (m != 0) {
    limbs_.push_back(static_cast<std::uint32_t>(m % kBase));
    m /= kBase;
  }
}

namespace {

using Limbs = std::vector<std::uint32_t>;

// compareMagnitudes decides by length first, so zero limbs at the top must go. Equal operands of a
// subtraction end as an empty list, which is zero.
void trim(Limbs& l) {
  while (!l.empty() && l.back() == 0) l.pop_back();
}

int compareMagnitudes(const Limbs& a, const Limbs& b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  for (std::size_t i = a.size(); i-- > 0;)
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  return 0;
}

void addInto(Limbs& a, const Limbs& b) {
  if (a.size() < b.size()) a.resize(b.size(), 0);
  std::uint32_t carry = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const std::uint64_t s = static_cast<std::uint64_t>(a[i]) + (i < b.size() ? b[i] : 0) + carry;
    a[i] = static_cast<std::uint32_t>(s % kBase);
    carry = static_cast<std::uint32_t>(s / kBase);
    if (carry == 0 && i >= b.size()) break;
  }
  if (carry != 0) a.push_back(carry);
}

// a -= b where |a| >= |b|.
void subtractFrom(Limbs& a, const Limbs& b) {
  std::int64_t borrow = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    std::int64_t s = static_cast<std::int64_t>(a[i]) - (i < b.size() ? b[i] : 0) - borrow;
    borrow = s < 0 ? 1 : 0;
    if (s < 0) s += kBase;
    a[i] = static_cast<std::uint32_t>(s);
    if (borrow == 0 && i >= b.size()) break;
  }
  trim(a);
}

// The carry can be nearly as large as k and span several limbs, hence the loop at the end. k must
// not be zero: the limbs would stay behind as untrimmed zeros, so `times` answers that case before
// it calls this.
void multiplyBy(Limbs& a, std::uint64_t k) {
  Wide carry = 0;
  for (std::uint32_t& limb : a) {
    const Wide p = static_cast<Wide>(limb) * k + carry;
    limb = static_cast<std::uint32_t>(p % kBase);
    carry = p / kBase;
  }
  while (carry != 0) {
    a.push_back(static_cast<std::uint32_t>(carry % kBase));
    carry /= kBase;
  }
}

}  // namespace

// Lowers the exponent and multiplies the magnitude to match, so the value stays the same: eleven
// digits put one zero limb at the bottom and multiply by 100. Two numbers can be added limb by
// limb only once their exponents agree.
void Exact::scaleDown(int digits) {
  if (digits <= 0 || limbs_.empty()) {
    exponent_ -= std::max(digits, 0);
    return;
  }
  limbs_.insert(limbs_.begin(), static_cast<std::size_t>(digits / kLimbDigits), 0);
  if (digits % kLimbDigits != 0) multiplyBy(limbs_, kPowers[digits % kLimbDigits]);
  exponent_ -= digits;
}

void Exact::addMagnitude(std::uint64_t coefficient, int exponent) {
  if (coefficient == 0) return;
  if (limbs_.empty()) {
    *this = Exact(Decimal::of(static_cast<std::int64_t>(coefficient), exponent));
    return;
  }
  if (exponent < exponent_) scaleDown(exponent_ - exponent);
  // Where the new digits start: with exponent_ at -2 and exponent at 8 the shift is 10, so the
  // coefficient times 10 goes in from limb 1 upward.
  const int shift = exponent - exponent_;
  auto at = static_cast<std::size_t>(shift / kLimbDigits);
  Wide carry = static_cast<Wide>(coefficient) * kPowers[shift % kLimbDigits];
  for (; carry != 0; ++at) {
    if (at >= limbs_.size()) limbs_.resize(at + 1, 0);
    const Wide s = carry + limbs_[at];
    limbs_[at] = static_cast<std::uint32_t>(s % kBase);
    carry = s / kBase;
  }
}

Exact& Exact::operator+=(const Exact& other) {
  if (other.limbs_.empty()) return *this;
  if (limbs_.empty()) return *this = other;
  // A copy, because aligning may change it and because `other` can be *this.
  Exact o = other;
  if (exponent_ > o.exponent_) scaleDown(exponent_ - o.exponent_);
  if (o.exponent_ > exponent_) o.scaleDown(o.exponent_ - exponent_);
  // Equal signs add. Otherwise the smaller magnitude is taken from the larger, whose sign the
  // result keeps, since subtractFrom cannot go below zero.
  if (negative_ == o.negative_) {
    addInto(limbs_, o.limbs_);
  } else if (compareMagnitudes(limbs_, o.limbs_) >= 0) {
    subtractFrom(limbs_, o.limbs_);
  } else {
    subtractFrom(o.limbs_, limbs_);
    limbs_ = std::move(o.limbs_);
    negative_ = o.negative_;
  }
  if (limbs_.empty()) negative_ = false;
  return *this;
}

Exact& Exact::operator-=(const Exact& other) { return *this += other.negated(); }

Exact Exact::negated() const {
  Exact e = *this;
  if (!e.limbs_.empty()) e.negative_ = !e.negative_;
  return e;
}

Exact Exact::times(std::int64_t k) const {
  Exact e = *this;
  if (k == 0 || e.limbs_.empty()) return Exact();
  multiplyBy(e.limbs_, magnitude(k));
  if (k < 0) e.negative_ = !e.negative_;
  return e;
}

Exact Exact::times(const Decimal& d) const {
  Exact e = times(d.coefficient());
  e.exponent_ += d.exponent();
  return e;
}

Exact Exact::times(const Exact& other) const {
  if (limbs_.empty() || other.limbs_.empty()) return Exact();
  Exact e;
  e.limbs_.assign(limbs_.size() + other.limbs_.size(), 0);
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    // Each step stays below 10^18 + 2 x 10^9, well inside 64 bits.
    std::uint64_t carry = 0;
    for (std::size_t j = 0; j < other.limbs_.size(); ++j) {
      const std::uint64_t p = static_cast<std::uint64_t>(limbs_[i]) * other.limbs_[j] + e.limbs_[i + j] + carry;
      e.limbs_[i + j] = static_cast<std::uint32_t>(p % kBase);
      carry = p / kBase;
    }
    e.limbs_[i + other.limbs_.size()] = static_cast<std::uint32_t>(carry);
  }
  trim(e.limbs_);
  e.negative_ = negative_ != other.negative_;
  e.exponent_ = exponent_ + other.exponent_;
  return e;
}

// Half is five tenths, so no digit is lost: 3 x 10^0 becomes 15 x 10^-1.
Exact Exact::halved() const {
  Exact e = times(5);
  e.exponent_ -= 1;
  return e;
}

// Magnitude only, without sign or exponent. Lower limbs are padded to nine digits: limbs 5, 12
// give "12000000005", not "125".
std::string Exact::digits() const {
  if (limbs_.empty()) return "0";
  std::string s = std::to_string(limbs_.back());
  char buffer[16];
  for (std::size_t i = limbs_.size() - 1; i-- > 0;) {
    std::snprintf(buffer, sizeof buffer, "%09u", static_cast<unsigned>(limbs_[i]));
    s += buffer;
  }
  return s;
}

Decimal Exact::rounded(Rounding rounding) const { return dividedBy(Decimal::of(1), rounding).value; }

// Long division of the magnitude, drawing as many digits as the rounding needs. For 2 / 3 to three
// significant digits with HalfUp, the whole part is empty and the rest is 2; the digits 6666 are
// drawn, cut is -3, and the fourth 6 raises 666 to 667, giving 667 x 10^-3. `ended` tells whether
// the digits kept were the whole quotient. The divisor must not be zero.
Exact::Quotient Exact::dividedBy(const Decimal& divisor, Rounding rounding) const {
  if (limbs_.empty()) return {};
  const bool negative = negative_ != (divisor.coefficient() < 0);
  const std::uint64_t d = magnitude(divisor.coefficient());
  const int e = exponent_ - divisor.exponent();  // the quotient is (magnitude / d) x 10^e

  // The whole part of magnitude / d, limb by limb from the top, and what is left.
  Limbs quotient(limbs_.size(), 0);
  Wide rest = 0;
  for (std::size_t i = limbs_.size(); i-- > 0;) {
    const Wide part = rest * kBase + limbs_[i];
    quotient[i] = static_cast<std::uint32_t>(part / d);
    rest = part % d;
  }
  trim(quotient);
  Exact whole;
  whole.limbs_ = std::move(quotient);
  std::string ds = whole.limbs_.empty() ? std::string() : whole.digits();

  // ds[i] is the digit at 10^(high - i); further digits come from the rest, one at a time.
  const int high = e + static_cast<int>(ds.size()) - 1;
  const auto nextExponent = [&] { return high - static_cast<int>(ds.size()); };
  const auto extend = [&] {
    rest *= 10;
    ds += static_cast<char>('0' + static_cast<int>(rest / d));
    rest %= d;
  };
  std::size_t lead = ds.find_first_not_of('0');
  while (lead == std::string::npos) {
    // Nothing but zeros down to the digit that decides the place's rounding: it rounds to 0.
    if (rounding.place && nextExponent() < *rounding.place - 1) return {Decimal(), false};
    extend();
    lead = ds.find_first_not_of('0');
  }
  const int top = high - static_cast<int>(lead);
  // Two limits apply, a count of significant digits and, if given, a fixed place; the coarser one
  // wins.
  int cut = top - (rounding.significant - 1);
  if (rounding.place) cut = std::max(cut, *rounding.place);
  while (nextExponent() >= cut - 1) extend();

  const int kept = high - cut + 1;  // the digits at or above 10^cut
  if (kept < 0) return {Decimal(), false};
  const auto deciding = static_cast<std::size_t>(kept);
  // Nothing is kept when the first nonzero digit lies below the cut, yet rounding can still raise
  // it: 0.7 at place 0 has c = 0, then the deciding 7 makes it 1.
  std::uint64_t c = kept > static_cast<int>(lead) ? digitValue(std::string_view(ds).substr(lead, deciding - lead)) : 0;
  const bool ended = rest == 0 && ds.find_first_not_of('0', deciding) == std::string::npos;
  // Works on the magnitude, so ties go away from zero: -2.5 at place 0 becomes -3. Without HalfUp
  // the tail is simply dropped.
  if (rounding.mode == RoundingMode::HalfUp && ds[deciding] >= '5') ++c;
  const auto signedC = static_cast<std::int64_t>(c);
  return {Decimal::of(negative ? -signedC : signedC, cut), ended};
}

// Positive and negative values gather apart, since addMagnitude takes no sign; they meet only in
// total().
void DecimalSum::add(const Decimal& d) {
  ++count_;
  (d.sign() < 0 ? negative_ : positive_).addMagnitude(magnitude(d.coefficient()), d.exponent());
}

Exact DecimalSum::total() const { return positive_ - negative_; }

Decimal sum(const Decimal& a, const Decimal& b) { return (Exact(a) + Exact(b)).rounded(); }
Decimal difference(const Decimal& a, const Decimal& b) { return (Exact(a) - Exact(b)).rounded(); }
Decimal half(const Decimal& a) { return Exact(a).halved().rounded(); }
Decimal midpoint(const Decimal& a, const Decimal& b) { return (Exact(a) + Exact(b)).halved().rounded(); }

// Subtracts the decimals the doubles are written as: 0.3 - 0.1 gives 0.2, where double subtraction
// gives 0.19999999999999998. Empty when no double can hold the result, where exactDifference fails
// instead.
std::optional<double> differenceOf(double a, double b) {
  return heldDouble(difference(Decimal::fromDouble(a), Decimal::fromDouble(b)));
}

double exactDifference(double a, double b) { return representable(difference(Decimal::fromDouble(a), Decimal::fromDouble(b))); }

double floorOfQuotient(double a, double b) {
  const double q = a / b;
  // Well away from a whole number, the double quotient already has the right floor. Near one it
  // may fall on the wrong side: 0.3 / 0.1 comes out as 2.9999999999999996, so the decimals are
  // divided instead and give 3.
  if (std::isfinite(q) && std::fabs(q - std::nearbyint(q)) > 1e-9 * std::max(1.0, std::fabs(q))) return std::floor(q);
  const Decimal x = Decimal::fromDouble(a), y = Decimal::fromDouble(b);
  const Exact::Quotient whole = Exact(x).dividedBy(y, Rounding::atPlace(0, RoundingMode::Down));
  // Cut toward zero; a negative quotient with a fraction goes one further down.
  const bool negative = x.sign() * y.sign() < 0;
  // -1e-12 / 1 cuts to 0 with something left over, so its floor is -1; -6 / 2 ends exactly and
  // stays at -3.
  return whole.value.toDouble() - (negative && !whole.ended ? 1 : 0);
}

// Changes between plain and exponent notation at the same sizes as JavaScript does for its
// numbers: 12 x 10^1 gives "120", 1 x 10^-6 gives "0.000001", 1 x 10^-7 gives "1e-7" and 1 x 10^21
// gives "1e+21".
std::string decimalText(const Decimal& d) {
  if (d.isZero()) return "0";
  const std::string digits = std::to_string(magnitude(d.coefficient()));
  const int k = static_cast<int>(digits.size());
  const int n = d.leadingExponent() + 1;  // the value is 0.digits x 10^n
  std::string out = d.sign() < 0 ? "-" : "";
  if (k <= n && n <= 21) {
    out += digits + std::string(static_cast<std::size_t>(n - k), '0');
  } else if (0 < n && n <= 21) {
    out += digits.substr(0, static_cast<std::size_t>(n)) + "." + digits.substr(static_cast<std::size_t>(n));
  } else if (-6 < n && n <= 0) {
    out += "0." + std::string(static_cast<std::size_t>(-n), '0') + digits;
  } else {
    out += digits.substr(0, 1);
    if (k > 1) out += "." + digits.substr(1);
    out += n - 1 < 0 ? "e-" : "e+";
    out += std::to_string(std::abs(n - 1));
  }
  return out;
}

}  // namespace hk
