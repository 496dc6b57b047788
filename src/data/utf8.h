#pragma once
// UTF-8 <-> UTF-16, the two encodings the program meets: the workbook's XML and the terminal
// speak UTF-8, values and Qt hold UTF-16. A broken UTF-8 sequence becomes one U+FFFD; a lone
// surrogate becomes U+FFFD in UTF-8.

#include <cstddef>
#include <string>
#include <string_view>

namespace hk {

// The code point at s[i], advancing i past it; a broken sequence is one U+FFFD and i moves past
// the bytes that belong to it. Precondition: i < s.size().
char32_t decodeUtf8(std::string_view s, std::size_t& i);

std::u16string fromUtf8(std::string_view s);
std::string toUtf8(std::u16string_view s);

}  // namespace hk
