// The value rules: equality with "", order, arithmetic, Int, conversion to an index and a
// position, text form, length, printed form and the numeric reading of a cell's text.
#include "data/value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "data/failure.h"
#include "support/failures.h"

namespace hk {
namespace {

// Turns UTF-16 into UTF-8, so that traces and failed comparisons show readable text.
std::string u8(const std::u16string& s) { return toUtf8(s); }

using test::expectFailure;

TEST(ValueRules, EqualityWithEmptyText) {
  // Only an empty value and a text of length zero equal "". Zero and False do not, although an
  // empty value counts as 0 in arithmetic.
  struct Case { const char* label; Value v; bool empty; } cases[] = {
      {"empty", Value::empty(), true},
      {"empty text", Value::text(u""), true},
      {"number 0", Value::number(0), false},
      {"integer 0", Value::integer(0), false},
      {"one blank", Value::text(u" "), false},
      {"false", Value::boolean(false), false},
      {"date", Value::date(45292), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(equalsEmptyText(c.v), c.empty);
  }
  // An error value has no answer to the question, so it raises a type mismatch instead of
  // returning false.
  expectFailure([] { equalsEmptyText(Value::error(u"#N/A")); }, FailureNumber::TypeMismatch);
}

TEST(ValueRules, AdditionJoinsTextsAndAddsNumbers) {
  // An empty value gives way to the other operand, whichever side it is on. Two texts are joined,
  // but a text beside a number must itself read as a number: "12" + 3 is 15. Two integers stay an
  // integer up to 32767; 30000 + 2768 = 32768 no longer fits 16 bits and becomes a number instead
  // of failing.
  struct Case { const char* label; Value a, b, sum; } cases[] = {
      {"( + empty", Value::text(u"("), Value::empty(), Value::text(u"(")},
      {"text + text", Value::text(u"(点"), Value::text(u")"), Value::text(u"(点)")},
      {"empty + number", Value::empty(), Value::number(5), Value::number(5)},
      {"number + empty", Value::number(2.5), Value::empty(), Value::number(2.5)},
      {"text reading as a number + number", Value::text(u"12"), Value::number(3), Value::number(15)},
      {"doubles", Value::number(1.1), Value::number(2.2), Value::number(1.1 + 2.2)},
      {"integers", Value::integer(30000), Value::integer(2767), Value::integer(32767)},
      {"integers past 16 bits", Value::integer(30000), Value::integer(2768), Value::number(32768)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(c.a + c.b, c.sum);
  }
  EXPECT_EQ(Value::text(u"(") + Value::empty() + Value::text(u")"), Value::text(u"()"));
  // "(" does not read as a number, so unlike "12" above it cannot be added to one. The cast to
  // void drops the sum, as only the failure matters.
  expectFailure([] { (void)(Value::text(u"(") + Value::number(5)); }, FailureNumber::TypeMismatch);
  expectFailure([] { (void)(Value::error(u"#DIV/0!") + Value::number(1)); }, FailureNumber::TypeMismatch);
}

TEST(ValueRules, ArithmeticAndOrder) {
  EXPECT_EQ(Value::empty() - Value::number(2), Value::number(-2));
  EXPECT_EQ(Value::number(3) * Value::empty(), Value::number(0));
  // Division leaves the integer kind: 7 / 2 is 3.5, not 3.
  EXPECT_EQ(Value::integer(7) / Value::integer(2), Value::number(3.5));
  // The empty divisor counts as 0.
  expectFailure([] { (void)(Value::number(1) / Value::empty()); }, FailureNumber::DivisionByZero);
  // The product would be 1e309, beyond the largest double of about 1.8e308; it fails rather than
  // becoming infinity.
  expectFailure([] { (void)(Value::number(1e308) * Value::number(10)); }, FailureNumber::Overflow);

  EXPECT_EQ(compare(Value::empty(), Value::number(0)), 0);
  EXPECT_EQ(compare(Value::empty(), Value::empty()), 0);
  // Empty is ordered as 0, so it comes after -1.
  EXPECT_EQ(compare(Value::empty(), Value::number(-1)), 1);
  EXPECT_EQ(compare(Value::number(-3), Value::number(-1.5)), -1);
  // The order looks at the value, not at the kind.
  EXPECT_EQ(compare(Value::integer(2), Value::number(2)), 0);
}

TEST(ValueRules, IntIsTheFloorAndKeepsTheKind) {
  // Rounding goes down, not toward zero, which shows only below zero: -2.5 gives -3 and -0.5 gives
  // -1. An empty value has no kind of number to keep and gives the integer 0.
  struct Case { Value x, result; } cases[] = {
      {Value::number(7.9), Value::number(7)},    {Value::number(-2.5), Value::number(-3)},
      {Value::number(-0.5), Value::number(-1)},  {Value::number(3), Value::number(3)},
      {Value::integer(-4), Value::integer(-4)},  {Value::empty(), Value::integer(0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(u8(textForm(c.x)));
    EXPECT_EQ(Int(c.x), c.result);
  }
}

TEST(ValueRules, ConversionToAnIndexRoundsHalfToEven) {
  // A half goes to the even neighbour, so 0.5 and 2.5 go down to 0 and 2, while 1.5 and 3.5 go up
  // to 2 and 4. The index must fit 16 bits, and both ends of that range, -32768 and 32767, are
  // still accepted. Texts are read as numbers first.
  struct Case { const char* label; Value v; int index; } cases[] = {
      {"0.5", Value::number(0.5), 0},   {"1.5", Value::number(1.5), 2},
      {"2.5", Value::number(2.5), 2},   {"3.5", Value::number(3.5), 4},
      {"-2.5", Value::number(-2.5), -2}, {"2.4999", Value::number(2.4999), 2},
      {"empty", Value::empty(), 0},     {"text 3", Value::text(u" 3 "), 3},
      {"32767", Value::number(32767), 32767}, {"-32768", Value::number(-32768), -32768},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(toIndex(c.v), c.index);
  }
  expectFailure([] { toIndex(Value::text(u"x")); }, FailureNumber::TypeMismatch);
  // The half would go to the even 32768, one past the upper end.
  expectFailure([] { toIndex(Value::number(32767.5)); }, FailureNumber::Overflow);
  expectFailure([] { toIndex(Value::number(-40000)); }, FailureNumber::Overflow);
  // A position is a float, so the result is the float nearest to 0.1, not the double.
  EXPECT_EQ(toPosition(Value::number(0.1)), 0.1f);
}

TEST(ValueRules, TextForm) {
  // Numbers are rounded to fifteen digits first and then given their form: 999999999999999.9
  // becomes 1E+15 because rounding carries it there, while 999999999999999 stays whole. A date
  // counts days from 1899/12/30, its fraction being the time of day: 45292.5 is noon on
  // 2024/01/01. A whole day shows no time, and day 0 with a fraction shows the time alone. The
  // hour has no leading zero. Currency is held in ten-thousandths, so 12345000 is 1234.5.
  struct Case { const char* label; Value v; std::u16string text; } cases[] = {
      {"100", Value::number(100), u"100"},
      {"-50", Value::number(-50), u"-50"},
      {"12.5", Value::number(12.5), u"12.5"},
      {"0.25", Value::number(0.25), u"0.25"},
      {"(1.1 + 2.2) / 2", Value::number((1.1 + 2.2) / 2), u"1.65"},
      {"0.1 + 0.2", Value::number(0.1 + 0.2), u"0.3"},
      {"1/3", Value::number(1.0 / 3), u"0.333333333333333"},
      {"2/3", Value::number(2.0 / 3), u"0.666666666666667"},
      {"-0", Value::number(-0.0), u"0"},
      {"0.0001", Value::number(0.0001), u"0.0001"},
      {"0.00001", Value::number(0.00001), u"1E-05"},
      {"-0.000015", Value::number(-0.000015), u"-1.5E-05"},
      {"1e15 - 1", Value::number(999999999999999), u"999999999999999"},
      {"1e15", Value::number(1e15), u"1E+15"},
      {"rounds up to 1e15", Value::number(999999999999999.9), u"1E+15"},
      {"1.23456789012345678e17", Value::number(123456789012345678.0), u"1.23456789012346E+17"},
      {"1e100", Value::number(1e100), u"1E+100"},
      {"integer", Value::integer(-1000), u"-1000"},
      {"empty", Value::empty(), u""},
      {"text", Value::text(u"第１組"), u"第１組"},
      {"true", Value::boolean(true), u"True"},
      {"false", Value::boolean(false), u"False"},
      {"date", Value::date(45292), u"2024/01/01"},
      {"date and time", Value::date(45292.5), u"2024/01/01 12:00:00"},
      {"leap day", Value::date(45351), u"2024/02/29"},
      {"day 0", Value::date(0), u"1899/12/30"},
      {"time alone", Value::date(0.75), u"18:00:00"},
      {"time with seconds", Value::date(45292 + (9 * 3600 + 5 * 60 + 7) / 86400.0), u"2024/01/01 9:05:07"},
      {"currency", Value::currency(12345000), u"1234.5"},
      {"negative currency", Value::currency(-5), u"-0.0005"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(u8(textForm(c.v)), u8(c.text));
  }
  expectFailure([] { textForm(Value::error(u"#REF!")); }, FailureNumber::TypeMismatch);
}

TEST(ValueRules, FifteenDigitsWithoutTheDetourThroughText) {
  // Values where the two ways could part: binary tails, a carry into a new power of ten, negative
  // zero, a denormal and the smallest normal double.
  const double values[] = {0.1 + 0.2, 1.0 / 3, -2.0 / 3, 12.5, 100, -0.0, 123456789012345678.0,
                           999999999999999.9, 1e-5, 0.000123456789012345678, 4.9e-324, 2.2250738585072014e-308};
  for (double v : values) {
    SCOPED_TRACE(v);
    // The direct rounding must give the same double as writing the text form and reading it back.
    EXPECT_EQ(toFifteenDigits(v), numericReading(textForm(Value::number(v))));
  }
  EXPECT_EQ(toFifteenDigits(0.1 + 0.2), 0.3);
  // Rounded to fifteen digits this is 1.79769313486232e+308, which is above the largest double;
  // both ways must therefore report an overflow.
  expectFailure([] { toFifteenDigits(1.7976931348623157e308); }, FailureNumber::Overflow);
  expectFailure([] { numericReading(textForm(Value::number(1.7976931348623157e308))); }, FailureNumber::Overflow);
}

TEST(ValueRules, LengthAndPrintedForm) {
  // The length is that of the text form, so the minus sign of -1000 counts and an empty value has
  // none.
  EXPECT_EQ(Len(Value::number(1000)), 4);
  EXPECT_EQ(Len(Value::number(-1000)), 5);
  EXPECT_EQ(Len(Value::empty()), 0);
  EXPECT_EQ(Len(Value::text(u"四分位")), 3);
  EXPECT_EQ(Len(Value::text(u"𠮷")), 2);  // counted in UTF-16 code units

  // A number is printed with a blank after it, and with a blank in the place of the minus sign
  // when it is not negative. Texts and truth values get neither.
  EXPECT_EQ(u8(printedForm(Value::number(5))), " 5 ");
  EXPECT_EQ(u8(printedForm(Value::number(-2.5))), "-2.5 ");
  EXPECT_EQ(u8(printedForm(Value::integer(0))), " 0 ");
  EXPECT_EQ(u8(printedForm(Value::text(u"点"))), "点");
  EXPECT_EQ(u8(printedForm(Value::empty())), "");
  EXPECT_EQ(u8(printedForm(Value::boolean(true))), "True");
}

TEST(Failures, CarryTheirNumberDescriptionAndDetail) {
  struct Case { FailureNumber number; int code; const char* description; } cases[] = {
      {FailureNumber::Overflow, 6, "オーバーフローしました。"},
      {FailureNumber::SubscriptOutOfRange, 9, "インデックスが有効範囲にありません。"},
      {FailureNumber::DivisionByZero, 11, "0 で除算しました。"},
      {FailureNumber::TypeMismatch, 13, "型が一致しません。"},
      {FailureNumber::FileNotFound, 53, "ファイルが見つかりません。"},
      {FailureNumber::WorkbookUnreadable, 1004, "ブックを読み込めません。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    // Made from the number alone, the failure has no detail and its message ends with the
    // description.
    Failure f(c.number);
    EXPECT_EQ(f.number(), c.code);
    EXPECT_EQ(f.description(), c.description);
    EXPECT_EQ(f.message(), "エラー " + std::to_string(c.code) + ": " + c.description);
  }
  // The detail follows the description after one blank.
  EXPECT_EQ(Failure(FailureNumber::TypeMismatch, "C5 #DIV/0!").message(), "エラー 13: 型が一致しません。 C5 #DIV/0!");
}

}  // namespace
}  // namespace hk
