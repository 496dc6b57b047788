// Outside text quoted in a message: escaped, cut, and always valid UTF-8; a path likewise.

#include <gtest/gtest.h>

#include "data/text.h"

namespace hk {
namespace {

TEST(QuotedText, EscapesControlsAndCutsLongText) {
  const std::string eighty(80, 'x');
  // Some literals are split, as in "\x85" "b", because b is a hexadecimal digit and would
  // otherwise join the escape before it. A backslash in the input is not doubled, so text that is
  // already quoted passes unchanged. Each broken byte here becomes one U+FFFD.
  struct Case {
    const char* label;
    std::string in;
    std::string out;
  } cases[] = {
      {"plain", "シート1", "シート1"},
      {"line break, tab, carriage return", "a\nb\tc\rd", "a\\nb\\tc\\rd"},
      {"other controls", std::string("a\x1B[31m\x7F", 7), "a\\x1B[31m\\x7F"},
      {"NUL", std::string("a\0b", 3), "a\\x00b"},
      {"C1 control and line separator", "a\xC2\x85" "b\xE2\x80\xA8", "a\\u0085b\\u2028"},
      {"broken UTF-8", "a\xFF\xC3", "a\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"bidirectional override and isolate", "gpj.\xE2\x80\xAE" "exe\xE2\x81\xA6x\xE2\x81\xA9",
       "gpj.\\u202Eexe\\u2066x\\u2069"},
      {"direction marks", "a\xE2\x80\x8F" "b\xD8\x9C", "a\\u200Fb\\u061C"},
      {"already quoted", "a\\nb\\u202E", "a\\nb\\u202E"},
      {"exactly 80 characters", eighty, eighty},
      {"81 characters", eighty + "y", eighty + "…"},
      {"80 characters counted, not bytes", std::string(27, 'x') + [] {
         // 27 + 54 = 81 characters, one over the limit, so 27 + 53 = 80 remain and the ellipsis
         // follows them.
         std::string s;
         for (int i = 0; i < 54; ++i) s += "長";
         return s;
       }(),
       std::string(27, 'x') + [] {
         std::string s;
         for (int i = 0; i < 53; ++i) s += "長";
         return s;
       }() + "…"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(quotedText(c.in), c.out);
  }
  // Whole lifts the limit of 80 but not the escaping: the line break still comes out as \n.
  EXPECT_EQ(quotedText(eighty + "y\n", TextLength::Whole), eighty + "y\\n");
}

TEST(PathText, IsAlwaysUtf8) {
  EXPECT_EQ(pathText(std::filesystem::path("/tmp/データＣ.xlsx")), "/tmp/データＣ.xlsx");
  // The byte FF cannot occur in UTF-8 and is replaced by U+FFFD.
  EXPECT_EQ(pathText(std::filesystem::path("/tmp/a\xFF.xlsx")), "/tmp/a\xEF\xBF\xBD.xlsx");
}

}  // namespace
}  // namespace hk
