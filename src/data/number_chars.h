#pragma once
// The text of a double, written and read as std::to_chars and std::from_chars do it, in every
// build. Where the standard library has them for floating point (libstdc++) they are used; where
// it has only the integer ones (the C++ library of the browser build), a fallback on printf and
// strtod gives the same results:
// - toChars(value): the shortest text that reads back as the same double (or float), the nearest
//   such text where several have that length, written as printf's %f or %e would, whichever is
//   shorter (%f on a tie); a whole number written in %f is its exact value, as printf prints it;
// - toChars(value, format): the same shortest digits, in %f or %e form only;
// - toChars(value, format, precision): printf's %.*e, %.*f or %.*g;
// - fromChars: the forms from_chars reads (no leading blank, no plus sign; inf, infinity, nan),
//   rounded to nearest; beyond a double's range (overflowing, or underflowing to zero) the result
//   is result_out_of_range and `value` is left as it was.
// Both the standard and the fallback functions write into the caller's buffer only; they fail
// with value_too_large where it is too small. The fallbacks are built everywhere, so that tests
// compare them with the standard library wherever it has its own.

#include <charconv>
#include <version>

namespace hk {

// The printf and strtod versions, used where the library has none.
namespace fallback {

std::to_chars_result toChars(char* first, char* last, double value);
std::to_chars_result toChars(char* first, char* last, float value);
std::to_chars_result toChars(char* first, char* last, double value, std::chars_format format);
std::to_chars_result toChars(char* first, char* last, double value, std::chars_format format, int precision);
std::from_chars_result fromChars(const char* first, const char* last, double& value,
                                 std::chars_format format = std::chars_format::general);

}  // namespace fallback

#if defined(__cpp_lib_to_chars)

// The standard library's own, under the same names.
namespace standard {

inline std::to_chars_result toChars(char* first, char* last, auto... value) {
  return std::to_chars(first, last, value...);
}
inline std::from_chars_result fromChars(const char* first, const char* last, double& value,
                                        std::chars_format format = std::chars_format::general) {
  return std::from_chars(first, last, value, format);
}

}  // namespace standard

using standard::fromChars;
using standard::toChars;

#else

using fallback::fromChars;
using fallback::toChars;

#endif

}  // namespace hk
