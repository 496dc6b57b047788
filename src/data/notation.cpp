#include "data/notation.h"

#include <optional>
#include <string>

namespace hk {

namespace {

// Wide enough for the product of two 18-digit numbers.
__extension__ using Wide = __int128;

// A decimal as digits times a power of ten, the digits without trailing zeros (0 is {0, 0}).
struct Decimal {
  Wide digits = 0;
  int exponent = 0;
  friend bool operator==(const Decimal&, const Decimal&) = default;
};

Decimal normalised(Decimal d) {
  if (d.digits == 0) return {};
  while (d.digits % 10 == 0) {
    d.digits /= 10;
    ++d.exponent;
  }
  return d;
}

// The decimal a text form writes ("-12.5", "1.5E-05"); none for anything else.
std::optional<Decimal> decimalOf(std::u16string_view t) {
  Decimal d;
  bool negative = false, point = false, digit = false;
  std::size_t i = 0;
  if (i < t.size() && (t[i] == u'-' || t[i] == kMinusSign)) {
    negative = true;
    ++i;
  }
  int significant = 0;
  for (; i < t.size(); ++i) {
    const char16_t c = t[i];
    if (c >= u'0' && c <= u'9') {
      // Text forms carry 15 digits; more could not be multiplied exactly below.
      if (++significant > 18) return std::nullopt;
      d.digits = d.digits * 10 + (c - u'0');
      if (point) --d.exponent;
      digit = true;
    } else if (c == u'.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!digit) return std::nullopt;
  if (i < t.size()) {
    if (t[i] != u'E' || i + 2 >= t.size()) return std::nullopt;
    const bool down = t[i + 1] == u'-';
    if (!down && t[i + 1] != u'+') return std::nullopt;
    int e = 0;
    for (i += 2; i < t.size(); ++i) {
      if (t[i] < u'0' || t[i] > u'9') return std::nullopt;
      e = e * 10 + (t[i] - u'0');
    }
    d.exponent += down ? -e : e;
  }
  if (negative) d.digits = -d.digits;
  return normalised(d);
}

}  // namespace

std::u16string sentenceNumber(const Value& v) {
  std::u16string t = textForm(v);
  if (t.size() > 1 && t[0] == u'-' && ((t[1] >= u'0' && t[1] <= u'9') || t[1] == u'.')) t[0] = kMinusSign;
  return t;
}

std::u16string sentenceNumber(double d) { return sentenceNumber(Value::number(d)); }

std::u16string operandText(const Value& v) {
  std::u16string t = sentenceNumber(v);
  if (!t.empty() && t[0] == kMinusSign) return u"(" + t + u")";
  return t;
}

std::u16string operandText(double d) { return operandText(Value::number(d)); }

std::u16string bracketed(std::u16string_view calculation) {
  const bool nested = calculation.find(u'(') != std::u16string_view::npos;
  return (nested ? u"{" : u"(") + std::u16string(calculation) + (nested ? u"}" : u")");
}

std::u16string calculation(const Value& a, char16_t sign, const Value& b) {
  return operandText(a) + u" " + sign + u" " + operandText(b);
}

std::u16string_view quotientSign(const Value& dividend, const Value& divisor, const Value& quotient) {
  const std::optional<Decimal> a = decimalOf(textForm(dividend)), b = decimalOf(textForm(divisor)),
                               q = decimalOf(textForm(quotient));
  if (!a || !b || !q) return u" ≒ ";
  const Decimal product = normalised({q->digits * b->digits, q->exponent + b->exponent});
  return product == *a ? u" = " : u" ≒ ";
}

std::u16string countText(long long n) {
  const std::string s = std::to_string(n);
  std::u16string t(s.begin(), s.end());
  if (!t.empty() && t[0] == u'-') t[0] = kMinusSign;
  return t;
}

}  // namespace hk
