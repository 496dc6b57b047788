/*
 * Converts text between UTF-8 and UTF-16 by way of single code points. Both directions accept
 * malformed input and put U+FFFD in its place, so neither reports an error. The decoder advances
 * the caller's index by at least one byte on each call, which is what lets the loop in fromUtf8
 * end.
 */
#include "data/utf8.h"

namespace hk {

char32_t decodeUtf8(std::string_view s, std::size_t& i) {
  const unsigned char c = static_cast<unsigned char>(s[i]);
  char32_t cp;
  int extra;
  // The lead byte tells how many continuation bytes follow; a stray continuation byte, or 0xF8 and
  // above, is replaced on its own.
  if (c < 0x80) { cp = c; extra = 0; }
  else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; extra = 1; }
  else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; extra = 2; }
  else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; extra = 3; }
  else { ++i; return U'\uFFFD'; }
  bool ok = true;
  int seen = 0;  // continuation bytes that belong to this sequence
  for (int k = 1; k <= extra; ++k) {
    if (i + static_cast<std::size_t>(k) >= s.size()) { ok = false; break; }
    const unsigned char cc = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
    if ((cc & 0xC0) != 0x80) { ok = false; break; }
    cp = (cp << 6) | (cc & 0x3F);
    ++seen;
  }
  // Smallest code point that needs each length. It rejects overlong forms: C0 80 decodes to 0,
  // below 0x80, and becomes U+FFFD.
  static const char32_t minimum[4] = {0, 0x80, 0x800, 0x10000};
  if (!ok || cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    // One replacement for the broken sequence, however many of its bytes were there.
    i += static_cast<std::size_t>(ok ? extra : seen) + 1;
    return U'\uFFFD';
  }
  i += static_cast<std::size_t>(extra) + 1;
  return cp;
}

std::u16string fromUtf8(std::string_view s) {
  std::u16string out;
  // Enough for any input: no sequence yields more UTF-16 units than it has bytes.
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    // ASCII, nearly all of a workbook's text, without the call.
    if (static_cast<unsigned char>(s[i]) < 0x80) {
      out += static_cast<char16_t>(s[i++]);
      continue;
    }
    char32_t cp = decodeUtf8(s, i);
    // Above U+FFFF a surrogate pair is needed: U+1F600 leaves 0xF600, which splits into D83D and
    // DE00.
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (cp >> 10));
      out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
  }
  return out;
}

std::string toUtf8(std::u16string_view s) {
  std::string out;
  // Three bytes per unit is the worst case, since a surrogate pair makes four bytes from two
  // units.
  out.reserve(s.size() * 3);
  for (std::size_t i = 0; i < s.size(); ++i) {
    char32_t cp = s[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
      // The low half was consumed with the high one; without this step it would be met again as a
      // lone surrogate.
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = 0xFFFD;
    }
    if (cp < 0x80) out += static_cast<char>(cp);
    else if (cp < 0x800) { out += static_cast<char>(0xC0 | (cp >> 6)); out += static_cast<char>(0x80 | (cp & 0x3F)); }
    else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}
}  // namespace hk
