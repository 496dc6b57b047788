#pragma once
// Checking a pupil's answer to one field of a compute problem. The answer is read as a plain
// decimal number (a sign, digits, at most one point); full-width digits, point, plus and minus
// signs (－, −) and blanks around it are accepted as a Japanese input method types them. It is
// right when it is the same decimal as the exact expected value (Decimal::fromDouble), so 1, 1.0
// and １ are the same answer, 0.050 is 0.05, and 12.49 is not 12.5. Anything else ("十二", "12点",
// nothing) is not a number, which is told apart from a wrong number; the problem's own unit may
// follow the number (withoutUnit). Pure functions.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/value.h"

namespace hk {

enum class AnswerMark { Right, Wrong, NotANumber };

// The answer in ASCII ("-0.05" for "－０．０５"), none when it does not read as a number.
std::optional<std::string> answerText(std::u16string_view answer);

AnswerMark checkAnswer(std::u16string_view answer, const Value& expected);

// A list of numbers, as the 外れ値 are answered: numbers (each read as checkAnswer reads one, the
// unit allowed after each) separated by 、 , ， ・ or blanks, in any order, a repeated value as
// often as it occurs; 「なし」 for none. Right when it is the same numbers as `expected`; nothing,
// or a word that is not a number, is NotANumber.
AnswerMark checkAnswerList(std::u16string_view answer, const std::vector<double>& expected, std::u16string_view unit);

// The answer without the problem's own unit after its number ("8m", "8 m", "８ｍ" for the unit
// "m"; "12点" for "点"), full-width letters matching their ASCII ones; the answer as it is when it
// does not end in the unit, so that any other word after the number still reads as no number.
// A view into `answer`.
std::u16string_view withoutUnit(std::u16string_view answer, std::u16string_view unit);

// What a field shows after 答え合わせ: "○", "×", "数で答えましょう".
std::u16string_view markText(AnswerMark mark);

}  // namespace hk
