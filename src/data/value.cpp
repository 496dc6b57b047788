#include "data/value.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <system_error>

#include "data/failure.h"
#include "data/number_chars.h"
#include "data/text.h"

namespace hk {

namespace {
// Declared ahead because dateText falls back on it, while its definition stands further down.
std::string numberTextAscii(double d);
}  // namespace

// Each factory names its alternative through in_place_type, so the kind never depends on how the
// variant would convert a bool, an integer or a double.
Value Value::integer(std::int16_t i) { return Value(Data(std::in_place_type<std::int16_t>, i)); }
Value Value::number(double d) { return Value(Data(std::in_place_type<double>, d)); }
Value Value::text(std::u16string t) { return Value(Data(std::in_place_type<std::u16string>, std::move(t))); }
Value Value::boolean(bool b) { return Value(Data(std::in_place_type<bool>, b)); }
Value Value::date(double serial) { return Value(Data(std::in_place_type<DateSerial>, DateSerial{serial})); }
// The amount is in ten-thousandths: 12500 stands for 1.25.
Value Value::currency(std::int64_t amount) { return Value(Data(std::in_place_type<Money>, Money{amount})); }
Value Value::error(std::u16string code) { return Value(Data(std::in_place_type<ErrorCode>, ErrorCode{std::move(code)})); }

namespace {

// Being noreturn, it can end a switch case without a break or a return. Kinds other than text and
// error give an empty detail.
[[noreturn]] void typeMismatch(const Value& v) {
  std::string detail;
  // Texts from a workbook: quoted so that they cannot break or flood the message.
  if (v.isError()) detail = quotedText(toUtf8(v.textContent()));
  else if (v.isText()) detail = "\"" + quotedText(toUtf8(v.textContent())) + "\"";
  throw Failure(FailureNumber::TypeMismatch, detail);
}

double checked(double d) {
  if (!std::isfinite(d)) throw Failure(FailureNumber::Overflow);
  return d;
}

// Widens char by char, so it is right for ASCII input only.
std::u16string ascii(const std::string& s) { return std::u16string(s.begin(), s.end()); }

std::u16string currencyText(std::int64_t amount) {
  bool negative = amount < 0;
  // Negated as unsigned, because the lowest int64 has no positive counterpart in the signed type.
  unsigned long long a = negative ? 0ULL - static_cast<unsigned long long>(amount) : static_cast<unsigned long long>(amount);
  std::string s = std::to_string(a / 10000);
  unsigned long long frac = a % 10000;
  if (frac != 0) {
    char buf[8];
    // Padding to four digits keeps the leading zeros of the fraction: 10500 leaves 500, printed
    // "0500" and trimmed to "05", giving 1.05.
    std::snprintf(buf, sizeof buf, "%04llu", frac);
    std::string f = buf;
    while (!f.empty() && f.back() == '0') f.pop_back();
    s += "." + f;
  }
  return ascii((negative ? "-" : "") + s);
}

// Days from 1970-01-01 to a civil date and back (proleptic Gregorian).
void civilFromDays(long long z, long long& y, unsigned& m, unsigned& d) {
  // Moves day 0 to 1 March of year 0. With years that start in March the leap day comes last, so
  // it does not disturb the month arithmetic.
  z += 719468;
  // An era is 400 years, or 146097 days. The adjustment makes the division round down for negative
  // days, which keeps doe from going below 0.
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  y = static_cast<long long>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Months count from March as 0. Day 31 gives (5*31+2)/153 = 1, April, and the next line gives
  // day 31-31+1 = 1.
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  // January and February close the March-based year, so they belong to the next civil one.
  if (m <= 2) ++y;
}

std::u16string dateText(double serial) {
  // Such serials print as plain numbers; the limit also keeps the cast to long long below within
  // range.
  if (!std::isfinite(serial) || std::fabs(serial) > 3e6) return ascii(numberTextAscii(serial));
  double dayPart = std::floor(serial);
  long long seconds = std::llround((serial - dayPart) * 86400.0);
  long long days = static_cast<long long>(dayPart);
  // Rounding can reach a full day: 0.999999 gives 86400 seconds, which carries into day 1 at
  // midnight instead of printing 24:00:00.
  if (seconds >= 86400) { ++days; seconds -= 86400; }
  char buf[48];
  std::string out;
  // Day 0 with a time prints the time alone: 0.5 gives "12:00:00", 0 gives "1899/12/30" and 1.5
  // gives "1899/12/31 12:00:00".
  if (days != 0 || seconds == 0) {
    long long y; unsigned m, d;
    civilFromDays(days - 25569, y, m, d);  // day 0 is 1899-12-30
    std::snprintf(buf, sizeof buf, "%04lld/%02u/%02u", y, m, d);
    out = buf;
  }
  if (seconds != 0) {
    std::snprintf(buf, sizeof buf, "%s%lld:%02lld:%02lld", out.empty() ? "" : " ", seconds / 3600,
                  seconds / 60 % 60, seconds % 60);
    out += buf;
  }
  return ascii(out);
}

Value fromDouble(double d) { return Value::number(checked(d)); }

bool fitsInteger(long long v) { return v >= -32768 && v <= 32767; }

double operand(const Value& v) {
  if (v.isError()) typeMismatch(v);
  return v.toDouble();
}

}  // namespace

double Value::toDouble() const {
  switch (kind()) {
    case ValueKind::Empty: return 0;
    case ValueKind::Integer: return std::get<std::int16_t>(data_);
    case ValueKind::Double: return std::get<double>(data_);
    case ValueKind::Text: {
      auto n = strictNumber(std::get<std::u16string>(data_));
      if (!n) typeMismatch(*this);
      return *n;
    }
    // True counts as -1, so adding True to 5 gives 4.
    case ValueKind::Boolean: return std::get<bool>(data_) ? -1 : 0;
    case ValueKind::Date: return std::get<DateSerial>(data_).serial;
    case ValueKind::Currency: return static_cast<double>(std::get<Money>(data_).amount) / 10000.0;
    case ValueKind::Error: typeMismatch(*this);
  }
  return 0;
}

// The reference points into this value and lasts only as long as it does; other kinds get a shared
// empty string.
const std::u16string& Value::textContent() const {
  static const std::u16string none;
  if (kind() == ValueKind::Text) return std::get<std::u16string>(data_);
  if (kind() == ValueKind::Error) return std::get<ErrorCode>(data_).code;
  return none;
}

// The typed getters need a matching kind; std::get throws bad_variant_access on any other.
std::int16_t Value::integerContent() const { return std::get<std::int16_t>(data_); }
double Value::doubleContent() const {
  return kind() == ValueKind::Date ? std::get<DateSerial>(data_).serial : std::get<double>(data_);
}
bool Value::booleanContent() const { return std::get<bool>(data_); }
std::int64_t Value::currencyContent() const { return std::get<Money>(data_).amount; }

// A zero or False is not equal to empty text, and an error value raises a type mismatch instead of
// answering.
bool equalsEmptyText(const Value& v) {
  switch (v.kind()) {
    case ValueKind::Empty: return true;
    case ValueKind::Text: return v.textContent().empty();
    case ValueKind::Error: typeMismatch(v);
    default: return false;
  }
}

// Two texts compare by UTF-16 code units, so "10" sorts before "9"; against a number, text is read
// as one, so "10" is greater than 9. Text that is no number then fails.
int compare(const Value& a, const Value& b) {
  if (a.kind() == ValueKind::Double && b.kind() == ValueKind::Double) {
    const double x = a.doubleContent(), y = b.doubleContent();
    return (x > y) - (x < y);
  }
  if (a.isText() && b.isText()) {
    int c = a.textContent().compare(b.textContent());
    return (c > 0) - (c < 0);
  }
  double x = operand(a), y = operand(b);
  return (x > y) - (x < y);
}

// The order of the tests matters: errors fail before anything else, two texts join ("1" + "2" is
// "12"), and an Empty side returns the other value with its kind unchanged. What is left is added
// as numbers, so "1" + 2 is 3.
Value operator+(const Value& a, const Value& b) {
  if (a.isError()) typeMismatch(a);
  if (b.isError()) typeMismatch(b);
  if (a.isText() && b.isText()) return Value::text(a.textContent() + b.textContent());
  if (a.isEmpty() && b.isEmpty()) return Value::integer(0);
  if (a.isEmpty()) return b;
  if (b.isEmpty()) return a;
  if (a.kind() == ValueKind::Integer && b.kind() == ValueKind::Integer) {
    long long s = static_cast<long long>(a.integerContent()) + b.integerContent();
    // Integers widen instead of failing: 32767 + 1 becomes the Double 32768.
    if (fitsInteger(s)) return Value::integer(static_cast<std::int16_t>(s));
    return Value::number(static_cast<double>(s));
  }
  return fromDouble(operand(a) + operand(b));
}

// Two texts are read as numbers here, unlike in addition, and Empty counts as 0.
Value operator-(const Value& a, const Value& b) {
  if (a.kind() == ValueKind::Integer && b.kind() == ValueKind::Integer) {
    long long s = static_cast<long long>(a.integerContent()) - b.integerContent();
    if (fitsInteger(s)) return Value::integer(static_cast<std::int16_t>(s));
    return Value::number(static_cast<double>(s));
  }
  return fromDouble(operand(a) - operand(b));
}

Value operator*(const Value& a, const Value& b) {
  if (a.kind() == ValueKind::Integer && b.kind() == ValueKind::Integer) {
    long long s = static_cast<long long>(a.integerContent()) * b.integerContent();
    if (fitsInteger(s)) return Value::integer(static_cast<std::int16_t>(s));
    return Value::number(static_cast<double>(s));
  }
  return fromDouble(operand(a) * operand(b));
}

// The result is a Double even for two Integers. The zero test comes first, so 0/0 also reports
// division by zero and not overflow.
Value operator/(const Value& a, const Value& b) {
  double x = operand(a), y = operand(b);
  if (y == 0) throw Failure(FailureNumber::DivisionByZero);
  return fromDouble(x / y);
}

double Int(double x) { return std::floor(x); }

// Rounds down and keeps the kind, except that Empty and Boolean become Integer and Text becomes
// Double.
Value Int(const Value& x) {
  switch (x.kind()) {
    case ValueKind::Empty: return Value::integer(0);
    case ValueKind::Integer: return x;
    case ValueKind::Double: return Value::number(std::floor(x.doubleContent()));
    case ValueKind::Boolean: return Value::integer(x.booleanContent() ? -1 : 0);
    case ValueKind::Date: return Value::date(std::floor(x.doubleContent()));
    case ValueKind::Currency: {
      std::int64_t a = x.currencyContent();
      // Integer division cuts toward zero, so a negative fraction needs one more step down: -15000
      // (-1.5) gives -10000, then -20000 (-2).
      std::int64_t whole = a / 10000 * 10000;
      if (whole > a) whole -= 10000;
      return Value::currency(whole);
    }
    case ValueKind::Text: return Value::number(std::floor(x.toDouble()));
    case ValueKind::Error: typeMismatch(x);
  }
  return x;
}

std::int16_t toIndex(double d) {
  double r = std::nearbyint(d);  // the default rounding mode rounds a half to the even neighbour
  // Tested after rounding, so 32767.4 still fits and 32767.5 does not. The negated form also
  // catches NaN, for which both comparisons are false.
  if (!(r >= -32768.0 && r <= 32767.0)) throw Failure(FailureNumber::Overflow);
  return static_cast<std::int16_t>(r);
}

std::int16_t toIndex(const Value& v) {
  if (v.kind() == ValueKind::Integer) return v.integerContent();
  return toIndex(operand(v));
}

float toPosition(const Value& v) { return static_cast<float>(operand(v)); }

namespace {

// Takes the digits and exponent from the scientific form, drops trailing zeros and places the
// point itself, so the text does not depend on the locale.
std::string numberTextAscii(double d) {
  if (std::isnan(d)) return "NaN";
  if (std::isinf(d)) return d < 0 ? "-Infinity" : "Infinity";
  // Also catches negative zero, which therefore prints without a sign.
  if (d == 0) return "0";
  char buf[40];
  // 15 significant digits: d.dddddddddddddde±x, rounded as printf would.
  const auto end = toChars(buf, buf + sizeof buf, d, std::chars_format::scientific, 14).ptr;
  const std::string_view s(buf, static_cast<std::size_t>(end - buf));
  bool negative = s[0] == '-';
  std::size_t start = negative ? 1 : 0;
  std::size_t e = s.find('e');
  std::string digits;
  digits.reserve(15);
  for (std::size_t i = start; i < e; ++i)
    if (s[i] != '.') digits += s[i];
  int exponent = 0;
  // from_chars accepts a minus but no plus, so "e+05" is read from after the plus and "e-05" from
  // the minus.
  std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), exponent);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string out = negative ? "-" : "";
  // Plain notation covers 0.0001 up to below 1E+15.
  if (exponent >= -4 && exponent < 15) {
    if (exponent >= 0) {
      // With digits "12", exponent 3 pads to "1200"; with "1234", exponent 1 splits into "12.34".
      std::size_t intLen = static_cast<std::size_t>(exponent) + 1;
      if (digits.size() <= intLen) {
        out += digits + std::string(intLen - digits.size(), '0');
      } else {
        out += digits.substr(0, intLen) + "." + digits.substr(intLen);
      }
    } else {
      // For 0.0012 the exponent is -3, so two zeros go between the point and "12".
      out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
  } else {
    out += digits.substr(0, 1);
    if (digits.size() > 1) out += "." + digits.substr(1);
    char ebuf[16];
    // The exponent has a sign and at least two digits, as in "1.5E-07".
    std::snprintf(ebuf, sizeof ebuf, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    out += ebuf;
  }
  return out;
}

}  // namespace

std::u16string numberText(double d) { return ascii(numberTextAscii(d)); }

// Gives the double that the printed text would read back as: 0.30000000000000004 becomes 0.3.
// Parsing the buffer directly skips building that text in the usual case.
double toFifteenDigits(double d) {
  if (d == 0) return 0.0;
  if (std::isfinite(d)) {
    char buf[40];
    const auto end = toChars(buf, buf + sizeof buf, d, std::chars_format::scientific, 14).ptr;
    double result = 0;
    // The largest double rounds up to 1.79769313486232E+308, which is out of range, so it goes on
    // to the text route and fails there with overflow.
    if (fromChars(buf, end, result, std::chars_format::scientific).ec == std::errc()) return result;
  }
  // Past the ends of the range (the text form overflows, or underflows to 0) the text decides.
  return numericReading(numberText(d));
}

std::u16string textForm(const Value& v) {
  switch (v.kind()) {
    case ValueKind::Empty: return {};
    case ValueKind::Integer: return ascii(std::to_string(v.integerContent()));
    case ValueKind::Double: return numberText(v.doubleContent());
    case ValueKind::Text: return v.textContent();
    case ValueKind::Boolean: return v.booleanContent() ? u"True" : u"False";
    case ValueKind::Date: return dateText(v.doubleContent());
    case ValueKind::Currency: return currencyText(v.currencyContent());
    case ValueKind::Error: typeMismatch(v);
  }
  return {};
}

// Counts UTF-16 units of the unpadded text form: 123 has length 3, Empty 0, and a character beyond
// U+FFFF counts as 2.
int Len(const Value& v) { return static_cast<int>(textForm(v).size()); }

// Numbers get a trailing space and, unless negative, a leading one in the place of the sign: 5
// gives " 5 " and -5 gives "-5 ". Dates and Booleans are not padded.
std::u16string printedForm(const Value& v) {
  switch (v.kind()) {
    case ValueKind::Integer:
    case ValueKind::Double:
    case ValueKind::Currency: {
      std::u16string t = textForm(v);
      bool negative = !t.empty() && t[0] == u'-';
      return negative ? t + u" " : u" " + t + u" ";
    }
    default: return textForm(v);
  }
}


}  // namespace hk
