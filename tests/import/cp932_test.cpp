// The Shift_JIS table against glibc's iconv, from which it is made: every single byte and every
// pair, each alone; and the signs whose reading differs between Shift_JIS tables.
#include "import/cp932.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdio>
#include <string>

namespace hk {
namespace {

// Checks cp932::decode in three ways: chosen characters against fixed text, input on which it must
// stop, and all one- and two-byte inputs against iconv. decode returns how many bytes it used,
// appends to a UTF-16 string and sets a flag, and the tests look at these together. A cut pair
// leaves the flag true with bytes unused, while a byte of no character sets it false.
struct Row {
  const char* label;
  std::string bytes;
  std::u16string text;
};

TEST(Cp932, ReadsTheSignsAsWindowsDoes) {
  const Row rows[] = {
      {"ASCII, the backslash kept", "a\\~", u"a\\~"},
      {"half-width kana", "\xB1\xDF", u"ｱﾟ"},
      {"hiragana", "\x82\xA0", u"あ"},
      {"the circled one (NEC)", "\x87\x40", u"①"},
      {"a small roman numeral (IBM)", "\xFA\x40", u"ⅰ"},
      {"wave dash as full-width tilde", "\x81\x60", u"～"},
      {"minus as full-width hyphen-minus", "\x81\x7C", u"－"},
      {"full-width reverse solidus", "\x81\x5F", u"＼"},
      {"parallel to", "\x81\x61", u"∥"},
  };
  for (const Row& row : rows) {
    std::u16string out;
    bool ok = false;
    EXPECT_EQ(cp932::decode(row.bytes, out, ok), row.bytes.size()) << row.label;
    EXPECT_TRUE(ok) << row.label;
    EXPECT_EQ(out, row.text) << row.label;
  }
}

TEST(Cp932, StopsAtACutPairAndAtAByteOfNoCharacter) {
  struct Stop {
    const char* label;
    std::string bytes;
    // Counts the bytes before the stop, so a caller knows where to go on: in "a\x82" only the a is
    // used.
    std::size_t used;
    bool ok;
  };
  const Stop stops[] = {
      {"a lead byte at the end waits", "a\x82", 1, true},
      {"0x80 is no character", "a\x80", 1, false},
      {"0xFD is no character", "\xFD", 0, false},
      {"a lead byte before a byte that ends no pair", "ab\x82\x20", 2, false},
  };
  for (const Stop& s : stops) {
    std::u16string out;
    // Starts as the opposite of what is expected, so the test fails if decode leaves the flag
    // untouched.
    bool ok = !s.ok;
    EXPECT_EQ(cp932::decode(s.bytes, out, ok), s.used) << s.label;
    EXPECT_EQ(ok, s.ok) << s.label;
  }
}

// What glibc makes of `bytes` alone: the UTF-16 units, or nothing where it refuses or waits.
std::u16string glibc(iconv_t cd, const std::string& bytes, bool& whole) {
  // Puts the converter back into its initial state, so that nothing left from the previous input
  // affects this one.
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char out[16];
  char* in = const_cast<char*>(bytes.data());
  char* o = out;
  std::size_t inLeft = bytes.size(), outLeft = sizeof out;
  // A cut pair makes iconv return -1 just as an invalid byte does, so whole is false for both.
  whole = iconv(cd, &in, &inLeft, &o, &outLeft) != static_cast<std::size_t>(-1) && inLeft == 0;
  std::u16string text;
  for (char* p = out; p + 1 < o; p += 2)
    text += static_cast<char16_t>(static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[1]) << 8);
  return text;
}

TEST(Cp932, ReadsEverySingleByteAndEveryPairAsGlibcDoes) {
  iconv_t cd = iconv_open("UTF-16LE", "CP932");
  if (cd == reinterpret_cast<iconv_t>(-1)) GTEST_SKIP() << "this build's iconv has no CP932";
  int differ = 0;
  auto compare = [&](const std::string& bytes) {
    bool whole = false;
    const std::u16string expected = glibc(cd, bytes, whole);
    std::u16string out;
    bool ok = false;
    const std::size_t used = cp932::decode(bytes, out, ok);
    // Where iconv refuses or waits, decode need only not claim the whole input. How far it got is
    // not compared.
    const bool same = whole ? (ok && used == bytes.size() && out == expected) : !(ok && used == bytes.size());
    // The order of the conditions matters: every mismatch is counted, but only the first ten are
    // printed.
    if (!same && differ++ < 10) {
      char hex[16];
      std::snprintf(hex, sizeof hex, "%02X %02X", static_cast<unsigned char>(bytes[0]),
                    bytes.size() > 1 ? static_cast<unsigned char>(bytes[1]) : 0);
      ADD_FAILURE() << "bytes " << hex << " read otherwise than glibc reads them";
    }
  };
  for (int a = 0; a < 256; ++a) {
    compare(std::string(1, static_cast<char>(a)));
    // 256 single bytes and 65,536 pairs. The pairs include two characters of one byte each, such
    // as 41 42.
    for (int b = 0; b < 256; ++b) compare(std::string{static_cast<char>(a), static_cast<char>(b)});
  }
  iconv_close(cd);
  EXPECT_EQ(differ, 0);
}

}  // namespace
}  // namespace hk
