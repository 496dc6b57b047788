#pragma once
// Small text helpers shared by the readers and the front ends: ASCII-only case folding (names in
// a workbook compare that way, whatever the locale), a path as UTF-8 for messages, and a piece of
// outside text made safe to quote in a message. No side effects.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace hk {

constexpr char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }
constexpr char16_t asciiLower(char16_t c) { return (c >= u'A' && c <= u'Z') ? char16_t(c - u'A' + u'a') : c; }

// True when the two texts differ at most in the case of ASCII letters.
bool equalsAsciiCaseless(std::u16string_view a, std::u16string_view b);

// The path as UTF-8, as failures and reports print it (bytes that are not UTF-8 as U+FFFD).
std::string pathText(const std::filesystem::path& file);

inline constexpr std::size_t kQuotedCharacters = 80;

// Whether a quoted text is cut after kQuotedCharacters characters, or kept whole (a path the
// user must find again, a whole message).
enum class TextLength { Cut, Whole };

// Outside text (a file's or a folder's name, an argument, a sheet, series or column name, a
// cell) fit to stand inside a one-line message on a terminal or in a message box: control
// characters become visible escapes ("\n", "\t", "\x1B"; C1 controls, U+2028/2029 and the
// bidirectional controls U+061C, U+200E/200F, U+202A–202E and U+2066–2069 as "\u202E"), a broken
// sequence U+FFFD, and, unless kept whole, anything past kQuotedCharacters characters is cut
// and marked with "…". Quoting quoted text changes nothing.
std::string quotedText(std::string_view utf8, TextLength length = TextLength::Cut);

}  // namespace hk
