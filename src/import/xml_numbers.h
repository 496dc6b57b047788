#pragma once
// Whole numbers in a workbook's XML (row numbers, style and string indexes, format ids): XML
// whitespace around them is allowed, as in any XML number; a sign, a fraction or anything else
// makes the text unreadable (nullopt). Header-only: these sit on the reader's hot path.

#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

namespace hk {

constexpr bool isXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

inline std::string_view trimXmlSpace(std::string_view s) {
  while (!s.empty() && isXmlSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isXmlSpace(s.back())) s.remove_suffix(1);
  return s;
}

template <typename T>
std::optional<T> parseWhole(std::string_view s) {
  s = trimXmlSpace(s);
  T v{};
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

}  // namespace hk
