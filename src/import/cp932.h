#pragma once
// Windows code page 932 (Shift_JIS with the NEC and IBM extensions, as Windows writes Japanese
// text files) decoded by a table of the program's own. The table is made at build time from
// glibc's iconv by tools/make_cp932_table, so every build (the desktop's, the browser's, the
// tests') reads Shift_JIS exactly as glibc does: ① and the other NEC signs, the IBM kanji, and
// 〜 － ＼ ∥ as Windows shows them (U+FF5E, U+FF0D, U+FF3C, U+2225).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace hk::cp932 {

// The generated table: each byte alone (0xFFFF a lead byte, 0xFFFE no character), the place of a
// lead byte's row (255 for any other byte), and each row's second bytes (0 no character).
extern const std::uint16_t kSingle[256];
extern const std::uint8_t kLeadIndex[256];
extern const std::uint16_t kPairs[][256];

// Appends the characters of `in` to `out` and returns the bytes used: all of them, or up to a
// lead byte that the input's end cuts from its second byte (which waits for more input), or up
// to the first byte that starts no character, where `ok` turns false.
std::size_t decode(std::string_view in, std::u16string& out, bool& ok);

}  // namespace hk::cp932
