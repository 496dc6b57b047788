/*
 * Table lookups turn bytes into UTF-16, one unit per character; the returned count tells where to
 * resume, with the unused tail put before new bytes.
 */
#include "import/cp932.h"

namespace hk::cp932 {

std::size_t decode(std::string_view in, std::u16string& out, bool& ok) {
  ok = true;
  std::size_t i = 0;
  while (i < in.size()) {
    const auto lead = static_cast<unsigned char>(in[i]);
    const std::uint16_t single = kSingle[lead];
    if (single < 0xFFFE) {
      out.push_back(static_cast<char16_t>(single));
      ++i;
      continue;
    }
    if (single == 0xFFFE) {
      ok = false;
      return i;
    }
    if (i + 1 == in.size()) return i;  // the second byte is still to come
    // Only a lead byte gets here, so kLeadIndex gives a real row, not 255.
    const std::uint16_t pair = kPairs[kLeadIndex[lead]][static_cast<unsigned char>(in[i + 1])];
    if (pair == 0) {
      ok = false;
      return i;
    }
    out.push_back(static_cast<char16_t>(pair));
    i += 2;
  }
  return i;
}

}  // namespace hk::cp932
