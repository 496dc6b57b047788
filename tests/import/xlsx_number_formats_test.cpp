// Which number formats make a number cell a date or a currency amount.

#include <gtest/gtest.h>

#include "import/number_formats.h"

namespace hk {
namespace {

// The ids sit on both sides of where the kind changes, such as 13 and 14, 22 and 23, 36 and 37 or
// 58 and 59, so a range that is off by one fails here.
TEST(XlsxNumberFormats, BuiltInIds) {
  struct Case {
    std::uint32_t id;
    NumberKind kind;
  };
  // Currency is not one block: 42 and 44 are currency while 41 and 43 beside them are plain.
  const Case cases[] = {
      {0, NumberKind::Plain},     {2, NumberKind::Plain},     {4, NumberKind::Plain},     {5, NumberKind::Currency},
      {8, NumberKind::Currency},  {9, NumberKind::Plain},     {13, NumberKind::Plain},    {14, NumberKind::Date},
      {22, NumberKind::Date},     {23, NumberKind::Plain},    {26, NumberKind::Plain},    {27, NumberKind::Date},
      {36, NumberKind::Date},     {37, NumberKind::Plain},    {41, NumberKind::Plain},    {42, NumberKind::Currency},
      {43, NumberKind::Plain},    {44, NumberKind::Currency}, {45, NumberKind::Date},     {47, NumberKind::Date},
      {48, NumberKind::Plain},    {49, NumberKind::Plain},    {50, NumberKind::Date},     {58, NumberKind::Date},
      {59, NumberKind::Plain},    {164, NumberKind::Plain},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(builtInFormatKind(c.id), c.kind);
  }
}

TEST(XlsxNumberFormats, CustomCodes) {
  struct Case {
    const char* code;
    NumberKind kind;
  };
  // Brackets cannot be skipped as a whole: [h], [mm] and [ss] make a date, [Red] does not, though
  // it holds a d. In [$¥-411] the symbol stands between $ and the hyphen; in [$-411] nothing does,
  // so the $ alone is no currency. Quoted and escaped characters are treated in two ways: "d" or
  // \m makes no date, but a quoted ¥ or 円 and an escaped ¥ still make a currency. Dropping quoted
  // text before the search for symbols would break those cases.
  const Case cases[] = {
      {"General", NumberKind::Plain},
      {"0.00", NumberKind::Plain},
      {"#,##0;[Red]-#,##0", NumberKind::Plain},       // the colour's letters are in brackets
      {"0.00E+00", NumberKind::Plain},                // scientific, not an era year
      {"##0.0e-0", NumberKind::Plain},
      {"0\"d\"", NumberKind::Plain},                  // quoted letters
      {"0\\m", NumberKind::Plain},                    // an escaped letter
      {"0_m", NumberKind::Plain},                     // spacing the width of m
      {"[$-411]0", NumberKind::Plain},                // a locale, no symbol
      {"@", NumberKind::Plain},
      {"yyyy/mm/dd", NumberKind::Date},
      {"m/d", NumberKind::Date},
      {"h:mm AM/PM", NumberKind::Date},
      {"[h]:mm:ss", NumberKind::Date},
      {"[mm]:ss", NumberKind::Date},
      {"[ss]", NumberKind::Date},
      {"[$-411]ggge\"年\"m\"月\"d\"日\"", NumberKind::Date},
      {"yyyy\"年\"m\"月\"d\"日\"(aaa)", NumberKind::Date},
      {"[$¥-411]#,##0", NumberKind::Currency},
      {"[$€-2] #,##0.00", NumberKind::Currency},
      {"\"¥\"#,##0", NumberKind::Currency},
      {"¥#,##0;¥-#,##0", NumberKind::Currency},
      {"\\¥#,##0", NumberKind::Currency},
      {"￥#,##0", NumberKind::Currency},
      {"$#,##0.00", NumberKind::Currency},
      {"#,##0.00 €", NumberKind::Currency},
      {"£0", NumberKind::Currency},
      {"#,##0\"円\"", NumberKind::Currency},
      {"#,##0円", NumberKind::Currency},
  };
  for (const auto& c : cases) {
    // The code itself labels the trace, as it is what tells one case from the next.
    SCOPED_TRACE(c.code);
    EXPECT_EQ(formatCodeKind(c.code), c.kind);
  }
}

}  // namespace
}  // namespace hk
