#include "import/number_formats.h"

#include <array>

#include "data/text.h"

namespace hk {

namespace {

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (asciiLower(s[i]) != asciiLower(prefix[i])) return false;
  return true;
}

// [h], [hh], [m], [mm], [s], [ss]: elapsed hours, minutes, seconds.
bool isElapsedTime(std::string_view inside) {
  if (inside.empty()) return false;
  const char first = asciiLower(inside[0]);
  if (first != 'h' && first != 'm' && first != 's') return false;
  for (char c : inside)
    if (asciiLower(c) != first) return false;
  return true;
}

constexpr std::array<std::string_view, 6> kCurrencySymbols = {"$", "¥", "￥", "€", "£", "円"};

bool hasCurrencySymbolAt(std::string_view code, std::size_t i) {
  for (auto sym : kCurrencySymbols)
    if (code.substr(i, sym.size()) == sym) return true;
  return false;
}

}  // namespace

NumberKind builtInFormatKind(std::uint32_t id) {
  if ((id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58))
    return NumberKind::Date;
  if ((id >= 5 && id <= 8) || id == 42 || id == 44) return NumberKind::Currency;
  return NumberKind::Plain;
}

NumberKind formatCodeKind(std::string_view code) {
  bool date = false;
  bool currency = false;
  std::size_t i = 0;
  while (i < code.size()) {
    const char c = code[i];
    if (c == '"') {  // quoted text: no date letters, but a quoted symbol names a currency
      const std::size_t close = code.find('"', i + 1);
      const std::size_t end = close == std::string_view::npos ? code.size() : close;
      for (std::size_t j = i + 1; j < end; ++j)
        if (hasCurrencySymbolAt(code, j)) currency = true;
      i = end + 1;
      continue;
    }
    if (c == '\\' || c == '_' || c == '*') {  // escaped, spacing or fill character
      if (i + 1 < code.size() && hasCurrencySymbolAt(code, i + 1)) currency = true;
      ++i;
      // step over the whole (possibly multi-byte) character that follows
      if (i < code.size()) ++i;
      while (i < code.size() && (static_cast<unsigned char>(code[i]) & 0xC0) == 0x80) ++i;
      continue;
    }
    if (c == '[') {
      const std::size_t close = code.find(']', i + 1);
      const std::size_t end = close == std::string_view::npos ? code.size() : close;
      const std::string_view inside = code.substr(i + 1, end - i - 1);
      if (isElapsedTime(inside)) date = true;
      // [$¥-411], [$€-2], [$USD]: a currency; [$-411] only names a locale
      if (inside.size() >= 2 && inside[0] == '$' && inside[1] != '-') currency = true;
      i = end + 1;
      continue;
    }
    if (startsWithNoCase(code.substr(i), "general")) {
      i += 7;
      continue;
    }
    if (startsWithNoCase(code.substr(i), "am/pm") || startsWithNoCase(code.substr(i), "a/p")) {
      date = true;
      ++i;
      continue;
    }
    const char l = asciiLower(c);
    if (l == 'e' && i + 1 < code.size() && (code[i + 1] == '+' || code[i + 1] == '-')) {
      i += 2;  // scientific notation
      continue;
    }
    // y m d h s: dates and times; e g: Japanese era year and era; a: Japanese day of the week
    if (l == 'y' || l == 'm' || l == 'd' || l == 'h' || l == 's' || l == 'e' || l == 'g' || l == 'a' || l == 'b')
      date = true;
    if (hasCurrencySymbolAt(code, i)) currency = true;
    ++i;
  }
  if (date) return NumberKind::Date;
  if (currency) return NumberKind::Currency;
  return NumberKind::Plain;
}

}  // namespace hk
