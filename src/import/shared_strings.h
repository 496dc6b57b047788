#pragma once
// Cell text: the runs of a string item (plain <t>, rich runs <r><t>, with the phonetic readings
// <rPh> left out) joined, its _xHHHH_ escapes decoded; and the shared string table, of which only
// the wanted items are kept and nothing past the largest wanted index is read.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "import/package.h"

namespace hk {

inline constexpr std::size_t kMaxCellTextBytes = 1u << 20;       // UTF-8, one cell
inline constexpr std::size_t kMaxSharedTextBytes = 8u << 20;     // UTF-16, all strings kept
inline constexpr std::uint32_t kMaxSharedStrings = 1000000;

// "_x005F_" -> "_", "_x000D_" -> CR; anything else is kept as it stands.
std::u16string decodeEscapes(std::u16string_view s);

// Collects the text of one string item (<si> or <is>) from the events inside it.
class RichTextCollector {
public:
  void start(const XmlName& name);
  void end(const XmlName& name);
  // Returns false when the item grows beyond kMaxCellTextBytes.
  bool text(std::string_view s);
  // The item's text, decoded; clears the collector.
  std::u16string take();

private:
  std::string utf8_;
  int phonetic_ = 0;
  bool inT_ = false;
};

// Index -> text for the wanted indexes that the table holds (a missing one is out of range).
std::unordered_map<std::uint32_t, std::u16string> readSharedStrings(Package& package, const std::string& part,
                                                                    std::vector<std::uint32_t> wanted);

}  // namespace hk
