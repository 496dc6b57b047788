#pragma once
// Checking a pupil's answer to one field of a compute problem. The answer is read as a plain
// decimal number (a sign, digits, at most one point); full-width digits, point, plus and minus
// signs (－, −) and blanks around it are accepted as a Japanese input method types them. It is
// right when its text form is the text form of the expected value, so 12.5 and 12.50 are the
// same answer and 12.49 is not. Anything else ("十二", "12点", nothing) is not a number, which is
// told apart from a wrong number. Pure functions.

#include <optional>
#include <string>
#include <string_view>

#include "data/value.h"

namespace hk {

enum class AnswerMark { Right, Wrong, NotANumber };

// The answer as a number, none when it does not read as one.
std::optional<double> readAnswer(std::u16string_view answer);

AnswerMark checkAnswer(std::u16string_view answer, const Value& expected);

// What a field shows after 答え合わせ: "○", "×", "数で答えましょう".
std::u16string_view markText(AnswerMark mark);

}  // namespace hk
