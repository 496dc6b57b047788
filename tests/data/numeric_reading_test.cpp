// The numeric reading of a cell's text, lenient and strict.
#include "data/numeric_reading.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/failure.h"
#include "data/utf8.h"
#include "data/value.h"
#include "support/failures.h"

namespace hk {
namespace {

// For the trace messages, which are printed as bytes and so need UTF-8.
std::string u8(const std::u16string& s) { return toUtf8(s); }

using test::expectFailure;

TEST(NumericReading, ReadsTheLongestLeadingNumber) {
  // Reading skips blanks, even between digits, and ends at the first character that cannot
  // continue the number: the comma in "1,234" leaves 1. An exponent counts only if digits follow,
  // so "1E" is 1. Text without a number gives 0, not a failure.
  struct Case { const char* label; std::u16string text; double value; } cases[] = {
      {"whole", u"42", 42},
      {"12cm", u"12cm", 12},
      {"thousands separator", u"1,234", 1},
      {"blanks anywhere", u" 1 2 . 5 ", 12.5},
      {"tab and line feed", u"\t-3.5\n", -3.5},
      {"only blanks", u"   ", 0},
      {"empty", u"", 0},
      {"letter first", u"abc12", 0},
      {"second point ends", u"1.2.3", 1.2},
      {"exponent", u"1e3", 1000},
      {"exponent with sign", u"2.5E-2x", 0.025},
      {"exponent without digits", u"1E", 1},
      {"exponent sign without digits", u"1e+", 1},
      {"point first", u"-.5", -0.5},
      {"point alone", u".", 0},
      {"plus sign", u"+7", 7},
      {"hexadecimal", u"&H1F", 31},
      {"octal", u"&o17", 15},
      {"hex ends at a non-digit", u"&HFFz", 255},
      {"ampersand alone", u"&", 0},
      {"underflow", u"1E-999", 0},
      {"full-width digits are not read", u"１２", 0},
      {"date form", u"2024/01/01", 2024},
      {"True", u"True", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(numericReading(c.text), c.value);
  }
  // Too large a number is a failure, whereas one too small, such as 1E-999 above, quietly becomes
  // 0.
  expectFailure([] { numericReading(u"1E999"); }, FailureNumber::Overflow);
  expectFailure([] { numericReading(u"-2e400"); }, FailureNumber::Overflow);
}

TEST(NumericReading, NumberCellsKeepFifteenDigits) {
  // A number cell is read through its text form, so a sum computed in the sheet reads as
  // the double nearest to its 15-digit form.
  EXPECT_EQ(numericReading(textForm(Value::number(0.1 + 0.2))), 0.3);
  // The result is the double nearest to fifteen threes, which is not the double 1.0 / 3.
  EXPECT_EQ(numericReading(textForm(Value::number(1.0 / 3))), 0.333333333333333);
}

TEST(NumericReading, StrictReadingTakesTheWholeText) {
  // Blanks around the number are allowed, but not inside it: "1 2" is refused below, though the
  // lenient reading skips such blanks.
  EXPECT_EQ(strictNumber(u" 12.5 "), 12.5);
  EXPECT_EQ(strictNumber(u"&H10"), 16.0);
  EXPECT_EQ(strictNumber(u"-1e2"), -100.0);
  // The lenient reading turns "" and "." into 0; here the empty optional keeps "no number" apart
  // from a real zero.
  for (std::u16string bad : {u"", u"(", u"12cm", u"&H", u"1 2", u"."}) {
    SCOPED_TRACE(u8(bad));
    EXPECT_FALSE(strictNumber(bad).has_value());
  }
}

}  // namespace
}  // namespace hk
