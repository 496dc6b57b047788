#include "data/text.h"

#include "data/utf8.h"

namespace hk {

bool equalsAsciiCaseless(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (asciiLower(a[i]) != asciiLower(b[i])) return false;
  return true;
}

std::string pathText(const std::filesystem::path& file) {
  // A file name need not be UTF-8; what a message or a report prints must be.
  const std::u8string s = file.u8string();
  return toUtf8(fromUtf8(std::string_view(reinterpret_cast<const char*>(s.data()), s.size())));
}

namespace {

// Marks that turn the direction of the text after them, so that a name can show as another.
constexpr bool turnsDirection(char32_t c) {
  return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

}  // namespace

std::string quotedText(std::string_view utf8, TextLength length) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    if (length == TextLength::Cut && characters == kQuotedCharacters) {
      out += "…";
      break;
    }
    const std::size_t start = i;
    const char32_t c = decodeUtf8(utf8, i);
    ++characters;
    if (c == U'\n') out += "\\n";
    else if (c == U'\r') out += "\\r";
    else if (c == U'\t') out += "\\t";
    else if (c < 0x20 || c == 0x7F) {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    } else if ((c >= 0x80 && c < 0xA0) || c == 0x2028 || c == 0x2029 || turnsDirection(c)) {
      // C1 controls and the Unicode line separators break a line as surely as a newline does;
      // the direction marks would show the rest of the line reversed.
      out += "\\u";
      for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(c >> shift) & 0xF];
    } else if (c == 0xFFFD) {
      out += "\xEF\xBF\xBD";
    } else {
      out.append(utf8.substr(start, i - start));
    }
  }
  return out;
}

}  // namespace hk
