// The JSON writer: escapes, shortest numbers, and the two layouts nested.
#include "data/json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace hk {
namespace {

TEST(JsonString, EscapesQuotesBackslashesAndControlCharacters) {
  struct Case { const char* label; std::string_view text; const char* named; const char* numeric; };
  const Case cases[] = {
      {"plain", "A組 1", "\"A組 1\"", "\"A組 1\""},
      {"quote and backslash", "a\"b\\c", "\"a\\\"b\\\\c\"", "\"a\\\"b\\\\c\""},
      {"line break and tab", "改\n行\t", "\"改\\n行\\t\"", "\"改\\u000a行\\u0009\""},
      {"others", std::string_view("\x01\x1f\b\f\r", 5), "\"\\u0001\\u001f\\b\\f\\r\"",
       "\"\\u0001\\u001f\\u0008\\u000c\\u000d\""},
      {"nul and delete", std::string_view("\0\x7f", 2), "\"\\u0000\x7f\"", "\"\\u0000\x7f\""},
      {"empty", "", "\"\"", "\"\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(jsonString(c.text), c.named);
    EXPECT_EQ(jsonString(c.text, ControlEscapes::Numeric), c.numeric);
  }
}

// One way to write a number: the decimal it stands for, shortest, without an exponent from
// 10^-6 up to 10^21, as JavaScript writes numbers.
TEST(ShortestNumber, TheDecimalItStandsForInItsShortestForm) {
  // Rounding to fifteen digits is what drops the binary tail: 0.1 + 0.2 is 0.30000000000000004 as
  // a double and comes out as 0.3. A sixteenth digit is rounded away too and its place filled with
  // a zero.
  struct Case { const char* label; double value; const char* text; } cases[] = {
      {"decimal", 56.5, "56.5"},
      {"negative", -0.1, "-0.1"},
      {"whole", 100.0, "100"},
      {"whole, no exponent", 1e5, "100000"},
      {"largest without exponent", 1e20, "100000000000000000000"},
      {"exponent from 10^21", 1e21, "1e+21"},
      {"many digits, large", 1.25e22, "1.25e+22"},
      {"small without exponent", 0.000001, "0.000001"},
      {"exponent below 10^-6", 1.5e-7, "1.5e-7"},
      {"negative zero", -0.0, "0"},
      {"binary tail dropped", 0.1 + 0.2, "0.3"},
      {"a fence in binary", 0.05 - 0.1, "-0.05"},
      {"fifteen digits", 123456789012345.0, "123456789012345"},
      {"sixteen digits: the text form's fifteen", 1234567890123456.0, "1234567890123460"},
      {"largest double", 1.7976931348623157e308, "1.79769313486232e+308"},
      {"smallest denormal", 5e-324, "5e-324"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(shortestNumber(c.value), c.text);
  }
  EXPECT_EQ(shortestNumber(2050.658f), "2050.658");  // not the digits of its widening to double
  EXPECT_EQ(shortestNumber(100000.0f), "100000");
  // JSON has no notation for NaN or an infinity, so null stands in for them.
  EXPECT_EQ(shortestNumber(std::numeric_limits<double>::quiet_NaN()), "null");
  EXPECT_EQ(shortestNumber(-std::numeric_limits<float>::infinity()), "null");
}

TEST(JsonWriter, MembersOnLinesOrOnOneLineAndEmptyContainersClosed) {
  JsonWriter json;
  // The layout belongs to the container it is given to: a Lines container puts each entry on a
  // line of its own, two blanks deeper.
  json.beginObject(JsonLayout::Lines).key("name").string("x").key("list").beginArray(JsonLayout::Lines);
  // Without a layout an object stays on one line, even inside a Lines array.
  json.beginObject().key("a").integer(1).key("b").null().key("c").beginArray().number(0.5).number(2.0).endArray().endObject();
  json.beginObject().key("ok").boolean(true).endObject();
  json.endArray();
  // With no entries there is nothing to break lines for, so even a Lines array closes as [].
  json.key("none").beginArray(JsonLayout::Lines).endArray();
  json.key("inline").beginObject().endObject();
  json.endObject();
  EXPECT_EQ(json.finish(),
            "{\n"
            "  \"name\": \"x\",\n"
            "  \"list\": [\n"
            "    {\"a\": 1, \"b\": null, \"c\": [0.5, 2]},\n"
            "    {\"ok\": true}\n"
            "  ],\n"
            "  \"none\": [],\n"
            "  \"inline\": {}\n"
            "}\n");
}

}  // namespace
}  // namespace hk
