#pragma once
// How text reads as a number. The lenient reading gives a cell's numeric value; the strict one is
// what the value rules use where text meets arithmetic. Both read a decimal number (sign, digits
// with one ".", an exponent of E and digits) or "&H" / "&O" followed by hexadecimal or octal
// digits, and fail with 6 (overflow) on a number beyond a double.

#include <optional>
#include <string>
#include <string_view>

namespace hk {

// Blanks, tabs and line feeds are ignored anywhere; then the longest leading number is read;
// 0 when nothing reads.
double numericReading(std::u16string_view text);

// The whole text, blanks around it allowed, must be a number; nullopt otherwise.
std::optional<double> strictNumber(std::u16string_view text);

// What a Japanese input method types for a number, in the ASCII the readings above take: the
// full-width digits ０..９, minus "－", plus "＋", full stop "．" and comma "，", and the
// ideographic space. Every other character stays as it is.
std::u16string asciiNumberText(std::u16string_view text);

}  // namespace hk
