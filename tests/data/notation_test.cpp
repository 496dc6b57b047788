// How numbers are written in sentences: the minus sign, negative operands in parentheses, braces
// around parentheses, and ≒ only where a shown quotient was rounded.
#include "data/notation.h"

#include <gtest/gtest.h>

#include "data/utf8.h"

namespace hk {
namespace {

TEST(Notation, NumbersAndOperands) {
  // `sentence` swaps the hyphen for the minus sign U+2212; `operand` also puts negatives in
  // parentheses, so that −7.6 can follow an operator. Text values keep their hyphen and get no
  // parentheses.
  struct Case { const char* label; Value v; std::u16string sentence, operand; } cases[] = {
      {"negative", Value::number(-7.6), u"−7.6", u"(−7.6)"},
      {"positive", Value::number(21.5), u"21.5", u"21.5"},
      {"zero", Value::number(0), u"0", u"0"},
      {"integer kind", Value::integer(-3), u"−3", u"(−3)"},
      {"below one", Value::number(-0.5), u"−0.5", u"(−0.5)"},
      {"exponent form", Value::number(-1.7e308), u"−1.7E+308", u"(−1.7E+308)"},
      {"a text is left as it is", Value::text(u"-x"), u"-x", u"-x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(sentenceNumber(c.v), c.sentence);
    EXPECT_EQ(operandText(c.v), c.operand);
  }
  EXPECT_EQ(countText(21), u"21");
}

TEST(Notation, CalculationsAndBrackets) {
  // Each operand is bracketed by its own sign; only the negative one gets parentheses.
  EXPECT_EQ(calculation(Value::number(21.5), u'−', Value::number(-7.6)), u"21.5 − (−7.6)");
  // The calculation already holds parentheses, so braces go outside; the next one, 9 + 12, holds
  // none and takes plain parentheses.
  EXPECT_EQ(bracketed(calculation(Value::number(-3.2), u'+', Value::number(-2.3))), u"{(−3.2) + (−2.3)}");
  EXPECT_EQ(bracketed(calculation(Value::number(9), u'+', Value::number(12))), u"(9 + 12)");
}

TEST(Notation, ARoundedQuotientTakesNearlyEqual) {
  // The quotient is handed in as the reader sees it, and the sign tells whether it is the true
  // one: 29.6 / 3 is 9.8666…, so a shown 9.86 takes ≒, while 4.48e19 / 5000 is 8.96e15 and takes
  // =.
  struct Case { const char* label; double dividend, divisor, quotient; std::u16string_view sign; } cases[] = {
      {"exact", 78, 10, 7.8, u" = "},
      {"exact mean of negatives", -5.5, 2, -2.75, u" = "},
      {"a third", 10, 3, 3.33333333333333, u" ≒ "},
      {"cut to two decimals", 29.6, 3, 9.86, u" ≒ "},
      {"tiny exact", 3e-05, 3, 1e-05, u" = "},
      {"large exact", 4.48e19, 5000, 8.96e15, u" = "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(quotientSign(Value::number(c.dividend), Value::number(c.divisor), Value::number(c.quotient)), c.sign);
  }
}

}  // namespace
}  // namespace hk
