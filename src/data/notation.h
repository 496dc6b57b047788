#pragma once
// How numbers are written in the sentences a pupil reads (the explanation, practice, the handout,
// what a screen reader is told), as a textbook writes them: one minus sign (U+2212) for negative
// numbers and for subtraction, a negative operand of a written calculation in parentheses
// (21.5 − (−7.6)), braces for a bracket that holds parentheses ({(−3.2) + (−2.3)} ÷ 2), half-width
// digits, and ≒ where a division's shown result is rounded. The table and the plot keep their
// printed form (printedForm); these helpers are for running text only. Pure functions, UTF-16.

#include <string>
#include <string_view>

#include "data/value.h"

namespace hk {

inline constexpr char16_t kMinusSign = u'\u2212';

// "−7.6", "21.5", "2026/12/25": the text form with the minus sign of a sentence. An error value
// fails with 13, as textForm does.
std::u16string sentenceNumber(const Value& v);
std::u16string sentenceNumber(double d);

// "(−7.6)", "21.5": a number as an operand of a written calculation.
std::u16string operandText(const Value& v);
std::u16string operandText(double d);

// "(9 + 12)" or "{(−3.2) + (−2.3)}": a written calculation put in brackets, braces when it holds
// parentheses already.
std::u16string bracketed(std::u16string_view calculation);

// "9 + 12", "(−3.2) + (−2.3)": two operands and the sign between them (u'+', u'−', u'×', u'÷').
std::u16string calculation(const Value& a, char16_t sign, const Value& b);

// u" = " or u" ≒ ": what stands before `quotient`, the shown result of dividend ÷ divisor; ≒ when
// the quotient, as shown, times the divisor is not exactly the dividend (the shown decimal was
// rounded). Decided exactly on the decimals the values stand for; ≒ for anything but numbers.
std::u16string_view quotientSign(const Value& dividend, const Value& divisor, const Value& quotient);

// "21", "1": a whole number in half-width digits, as counts and ranks are written.
std::u16string countText(long long n);

}  // namespace hk
