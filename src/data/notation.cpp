/*
 * Turns values into UTF-16 text for written calculations in layers: sentenceNumber sets the minus
 * sign, operandText adds parentheses by looking for that sign, and calculation joins two such
 * operands.
 */
#include "data/notation.h"

#include <string>

#include "data/decimal.h"

namespace hk {

std::u16string sentenceNumber(const Value& v) {
  std::u16string t = textForm(v);
  // Only a hyphen before a digit or a point counts as a sign; a lone "-" or "-a" stays as it is.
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
  // The zero test also keeps the exact division below from a zero divisor.
  if (!dividend.isNumber() || !divisor.isNumber() || !quotient.isNumber() || divisor.toDouble() == 0) return u" ≒ ";
  const Exact::Quotient exact = Exact(Decimal::fromDouble(dividend.toDouble())).dividedBy(Decimal::fromDouble(divisor.toDouble()));
  // 1 ÷ 4 shown as 0.25 gives =, while 1 ÷ 3 never ends and gives ≒.
  return exact.ended && exact.value == Decimal::fromDouble(quotient.toDouble()) ? u" = " : u" ≒ ";
}

std::u16string countText(long long n) {
  const std::string s = std::to_string(n);
  std::u16string t(s.begin(), s.end());
  if (!t.empty() && t[0] == u'-') t[0] = kMinusSign;
  return t;
}

}  // namespace hk
