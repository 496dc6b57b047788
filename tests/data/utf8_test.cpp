// UTF-8 and UTF-16.
#include "data/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace hk {
namespace {

TEST(Utf8, RoundTripsAndReplacesInvalidBytes) {
  // The last character lies beyond U+FFFF and takes a surrogate pair in UTF-16.
  const std::string text = "データＣ.xlsx 𠮷";
  EXPECT_EQ(toUtf8(fromUtf8(text)), text);
  EXPECT_EQ(fromUtf8("a\xff" "b"), u"a\uFFFDb");
  // The two bytes begin a three-byte character and together give one U+FFFD.
  EXPECT_EQ(fromUtf8("\xe3\x83"), u"\uFFFD");
}

}  // namespace
}  // namespace hk
