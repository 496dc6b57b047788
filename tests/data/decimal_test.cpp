// Exact decimals: what a double stands for, reading a pupil's decimal, exact sums, products,
// halves and comparisons, rounding half up, quotients that end or not, and the limits of the
// doubles.
#include "data/decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "support/failures.h"

namespace hk {
namespace {

std::string text(const Decimal& d) { return decimalText(d); }
// Starts from the decimal a double stands for, so dec(0.1) is exactly one tenth and not the binary
// value close to it. The expected results below can therefore be worked out by hand.
Decimal dec(double d) { return Decimal::fromDouble(d); }

TEST(Decimal, ADoubleStandsForTheDecimalItWasWrittenAs) {
  // A value is coefficient × 10^exponent with trailing zeros moved into the exponent, so 100000 is
  // held as 1 and 5. At most fifteen digits are taken from a double: 0.1 + 0.2 is
  // 0.30000000000000004 in binary, which becomes 0.300000000000000 and so 3 and -1.
  struct Case { const char* label; double value; std::int64_t coefficient; int exponent; } cases[] = {
      {"one decimal", 9.1, 91, -1},
      {"negative", -2.8, -28, -1},
      {"whole with zeros", 100000, 1, 5},
      {"computed cell: its 15 digits", 0.1 + 0.2, 3, -1},
      {"a tail past fifteen digits rounds up", 0.049999999999999989, 5, -2},
      {"negative zero", -0.0, 0, 0},
      {"fifteen-digit integer", 999999999999999, 999999999999999, 0},
      {"sixteen digits: rounded half up to fifteen", 1234567890123456.0, 123456789012346, 1},
      {"near the largest double", 1.7e308, 17, 307},
      {"the largest double: fifteen digits, beyond it", 1.7976931348623157e308, 179769313486232, 294},
      {"tiny", 1e-300, 1, -300},
      {"smallest denormal", 5e-324, 5, -324},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const Decimal d = dec(c.value);
    EXPECT_EQ(d.coefficient(), c.coefficient);
    EXPECT_EQ(d.exponent(), c.exponent);
  }
  // The nearest float is 2050.657958984375. Widened to a double and read at fifteen digits it
  // would keep that tail, so fromFloat has to read at a float's own, shorter precision.
  EXPECT_EQ(Decimal::fromFloat(2050.658f), Decimal::of(2050658, -3));
}

TEST(Decimal, APupilsDecimalIsReadExactly) {
  // The limit of eighteen digits counts neither leading nor trailing zeros: 1 followed by 23 zeros
  // is read as 1 × 10^23, while nineteen digits that matter are refused and not rounded. An
  // exponent is refused too, although 1e3 is a number elsewhere.
  struct Case { const char* label; const char* text; std::optional<Decimal> value; } cases[] = {
      {"whole", "1", Decimal::of(1)},
      {"trailing zero", "1.0", Decimal::of(1)},
      {"leading and trailing zeros", "0.050", Decimal::of(5, -2)},
      {"point first", ".5", Decimal::of(5, -1)},
      {"point last", "3.", Decimal::of(3)},
      {"signs", "-12.50", Decimal::of(-125, -1)},
      {"plus", "+7", Decimal::of(7)},
      {"minus zero", "-0.00", Decimal()},
      {"eighteen digits", "123456789.123456789", Decimal::of(123456789123456789, -9)},
      {"nineteen digits", "1234567890.123456789", std::nullopt},
      {"many zeros are no digits", "100000000000000000000000", Decimal::of(1, 23)},
      {"two points", "1.2.3", std::nullopt},
      {"no digit", "-.", std::nullopt},
      {"empty", "", std::nullopt},
      {"exponent", "1e3", std::nullopt},
      {"letters", "12点", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Comparing the optionals keeps a refusal apart from a zero: "-0.00" must give a value equal
    // to Decimal(), while "-." and the empty text must give no value.
    EXPECT_EQ(Decimal::parse(c.text), c.value);
  }
}

TEST(Decimal, OrderIsTheDecimalsOrder) {
  // Coefficients alone would mislead, since 5 is greater than 1 although 0.05 is less than 0.1.
  // The exponents have to enter the comparison.
  EXPECT_LT(Decimal::of(5, -2), Decimal::of(1, -1));
  EXPECT_LT(Decimal::of(-28, -1), Decimal::of(-275, -2));
  // The exponents lie 608 places apart, so the order cannot come from scaling both coefficients to
  // a common exponent in 64 bits.
  EXPECT_LT(Decimal::of(1, -300), Decimal::of(1, 308));
  EXPECT_LT(Decimal::of(-1, 308), Decimal());
  EXPECT_EQ(Decimal::of(10), Decimal::of(1, 1));
  // As doubles both sides would be 1e18 and compare equal; the order must come from the integer
  // digits.
  EXPECT_EQ(Decimal::of(999999999999999999) <=> Decimal::of(1, 18), std::strong_ordering::less);
}

// Sums, differences and means as by hand, the examples of binary arithmetic gone wrong among them.
TEST(Decimal, ResultsAreExactThenRoundedHalfUpToFifteenDigits) {
  // Rounding comes once, after the exact result. The mean of 999999999999999 and 999999999999998
  // is 999999999999998.5, which goes up to 999999999999999, and its negative goes away from zero.
  // The sum 1.7e308 + 1.6e308 is more than a double holds, but its half, 1.65e308, comes out
  // because nothing passes through a double on the way.
  struct Case { const char* label; Decimal result; const char* text; } cases[] = {
      {"8.2 - 7.2", difference(dec(8.2), dec(7.2)), "1"},
      {"(-1.6 + 1.7) / 2", midpoint(dec(-1.6), dec(1.7)), "0.05"},
      {"(9.1 + 9.1) / 2", midpoint(dec(9.1), dec(9.1)), "9.1"},
      {"(6.8 + 7) / 2", midpoint(dec(6.8), dec(7)), "6.9"},
      {"2.68 - 2.67", difference(dec(2.68), dec(2.67)), "0.01"},
      {"half of 0.9", half(dec(0.9)), "0.45"},
      {"0.1 + 0.2", sum(dec(0.1), dec(0.2)), "0.3"},
      {"-3 - (-7.6)", difference(dec(-3), dec(-7.6)), "4.6"},
      {"a mean ending in 5 past fifteen digits", midpoint(dec(999999999999999), dec(999999999999998)), "999999999999999"},
      {"negative: away from zero", midpoint(dec(-999999999999999), dec(-999999999999998)), "-999999999999999"},
      {"fifteen digits kept", midpoint(dec(0.100000000000001), dec(0.100000000000002)), "0.100000000000002"},
      {"far apart", midpoint(dec(1e308), dec(1e-300)), "5e+307"},
      {"a sum beyond a double, halved", midpoint(dec(1.7e308), dec(1.6e308)), "1.65e+308"},
      {"a difference beyond a double", difference(dec(1e308), dec(-1e308)), "2e+308"},
      {"equal values", difference(dec(2.5), dec(2.5)), "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(text(c.result), c.text);
  }
  // Digits 600 places apart cancel exactly.
  const Exact big = Exact(dec(1e308)) + Exact(dec(1e-300)) - Exact(dec(1e308));
  EXPECT_EQ(text(big.rounded()), "1e-300");
  // 1.000000000000005 alone is a half at the fifteenth digit and would round up to
  // 1.00000000000001. Taking 10^-40 away puts it just below the half, so it must round down to 1:
  // no digit may be lost before the rounding.
  EXPECT_EQ(text((Exact(Decimal::of(1000000000000005, -15)) - Exact(Decimal::of(1, -40))).rounded()), "1");
  EXPECT_EQ(text(Exact(dec(0.3)).times(-3).halved().rounded()), "-0.45");
}

TEST(Decimal, RoundingAtAPlaceIsHalfUpOnTheMagnitude) {
  // The place is the power of ten of the last digit kept: -2 keeps hundredths, and 1 keeps tens,
  // which takes 25 to 30. The values are built from whole coefficients, because a double written
  // 1.005 lies slightly below it and would hide the half. Zeros left by a carry are not shown, so
  // 9.995 gives 10 and not 10.00.
  struct Case { const char* label; Exact value; int place; const char* text; } cases[] = {
      {"65.725", Exact(Decimal::of(65725, -3)), -2, "65.73"},
      {"1.005", Exact(Decimal::of(1005, -3)), -2, "1.01"},
      {"0.145", Exact(Decimal::of(145, -3)), -2, "0.15"},
      {"4.015", Exact(Decimal::of(4015, -3)), -2, "4.02"},
      {"-1.005", Exact(Decimal::of(-1005, -3)), -2, "-1.01"},
      {"9.995 carries", Exact(Decimal::of(9995, -3)), -2, "10"},
      {"1.004", Exact(Decimal::of(1004, -3)), -2, "1"},
      {"0.005", Exact(Decimal::of(5, -3)), -2, "0.01"},
      {"0.0049", Exact(Decimal::of(49, -4)), -2, "0"},
      {"far below the place", Exact(Decimal::of(1, -300)), -2, "0"},
      {"a whole place", Exact(Decimal::of(25)), 1, "30"},
      {"fifteen digits cut more than the place", Exact(Decimal::of(1234567890123456, -3)), -2, "1234567890123.46"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(text(c.value.rounded(Rounding::atPlace(c.place))), c.text);
  }
  // Down cuts the digits below the place, so 6.9999 gives 6 where half up would give 7.
  EXPECT_EQ(text(Exact(Decimal::of(69999, -4)).rounded(Rounding::atPlace(0, RoundingMode::Down))), "6");
}

TEST(Decimal, QuotientsEndOrAreRounded) {
  // The flag ended tells whether the value is the whole quotient. 2629 / 40 is 65.725, so it is
  // true when that is shown in full, but false at two decimals, where 65.73 is only a rounding of
  // a division that does end.
  struct Case { const char* label; Exact numerator; Decimal divisor; Rounding rounding; const char* text; bool ended; } cases[] = {
      {"2629 / 40", Exact(Decimal::of(2629)), Decimal::of(40), Rounding::shown(), "65.725", true},
      {"2629 / 40 at two decimals", Exact(Decimal::of(2629)), Decimal::of(40), Rounding::atPlace(-2), "65.73", false},
      {"20.5 / 3", Exact(Decimal::of(205, -1)), Decimal::of(3), Rounding::atPlace(-2), "6.83", false},
      {"1 / 3", Exact(Decimal::of(1)), Decimal::of(3), Rounding::shown(), "0.333333333333333", false},
      {"2 / 3", Exact(Decimal::of(2)), Decimal::of(3), Rounding::shown(), "0.666666666666667", false},
      {"-2 / 3", Exact(Decimal::of(-2)), Decimal::of(3), Rounding::shown(), "-0.666666666666667", false},
      {"by a negative", Exact(Decimal::of(1)), Decimal::of(-8), Rounding::shown(), "-0.125", true},
      {"by a decimal", Exact(Decimal::of(7)), Decimal::of(5, -2), Rounding::shown(), "140", true},
      {"tiny by 500", Exact(Decimal::of(1, -300)), Decimal::of(500), Rounding::shown(), "2e-303", true},
      {"0 / 3", Exact(), Decimal::of(3), Rounding::shown(), "0", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const Exact::Quotient q = c.numerator.dividedBy(c.divisor, c.rounding);
    EXPECT_EQ(text(q.value), c.text);
    EXPECT_EQ(q.ended, c.ended);
  }
}

TEST(Decimal, ProductsAndComparisonsOfExactNumbers) {
  // (10^18 - 1)^2 = 10^36 - 2 x 10^18 + 1, across the limbs.
  const Exact nines(Decimal::of(999999999999999999));
  EXPECT_EQ(nines.times(nines).digits(), "999999999999999998000000000000000001");
  EXPECT_EQ(text(Exact(dec(-1.5)).times(Exact(dec(0.02))).rounded()), "-0.03");
  EXPECT_EQ(text(Exact(dec(-1.5)).times(Exact(dec(-1.5))).rounded()), "2.25");
  EXPECT_EQ(Exact(dec(7)).times(Exact()).sign(), 0);
  // (10^300 + 10^-300)(10^300 - 10^-300) = 10^600 - 10^-600: 1200 nines, every one kept.
  const Exact a = Exact(dec(1e300)) + Exact(dec(1e-300)), b = Exact(dec(1e300)) - Exact(dec(1e-300));
  const Exact p = a.times(b);
  EXPECT_EQ(p.digits(), std::string(1200, '9'));
  EXPECT_EQ(p.lowestExponent(), -600);
  // The 1200 nines are exact only inside Exact. Rounding to fifteen digits carries through all of
  // them and gives 1e+600, a Decimal far beyond any double.
  EXPECT_EQ(text(p.rounded()), "1e+600");

  // Equal by value, however the digits are held: 0.5 aligned to 10^-40 is still 0.5.
  const Exact half = Exact(dec(0.5)) + Exact(dec(1e-40)) - Exact(dec(1e-40));
  EXPECT_EQ(half, Exact(dec(0.5)));
  EXPECT_LT(Exact(dec(-3)), Exact(dec(-2.5)));
  EXPECT_GT(Exact(dec(1e-300)), Exact());
  EXPECT_LT(Exact(dec(9e307)), Exact(dec(1e308)));
  EXPECT_GT(p, Exact(dec(1e308)).times(Exact(dec(1e291))));  // 10^600 - 10^-600 > 10^599
  EXPECT_LT(p, Exact(dec(1e300)).times(Exact(dec(1e300))));  // and < 10^600
}

TEST(Decimal, ASumOfManyKeepsEveryDigit) {
  DecimalSum s;
  // Ten tenths make exactly 1, and 1 - 2.75 + 10^-10 is -1.7499999999. In doubles, adding 1e20
  // would swallow the small sum before -1e20 could cancel it.
  for (int i = 0; i < 10; ++i) s.add(dec(0.1));
  s.add(dec(1e20));
  s.add(dec(-1e20));
  s.add(dec(-2.75));
  s.add(dec(1e-10));
  // The count is of the terms added, ten and four, including the pair that cancels.
  EXPECT_EQ(s.count(), 14);
  EXPECT_EQ(text(s.total().rounded()), "-1.7499999999");
}

TEST(Decimal, TheFloorOfAQuotientIsExact) {
  // 0.3 / 0.1 in doubles is just below 3, and its floor would be 2. Rounding the quotient first is
  // no cure, since 0.29999999999 / 0.1 must still give 2. Negatives go down and not toward zero:
  // -0.25 / 0.1 is -2.5 and gives -3, while -0.3 / 0.1 is a whole -3 and stays.
  struct Case { const char* label; double a, b, floor; } cases[] = {
      {"whole in binary error", 0.3, 0.1, 3},
      {"just below a whole", 0.29999999999, 0.1, 2},
      {"negative with a fraction", -0.25, 0.1, -3},
      {"negative whole", -0.3, 0.1, -3},
      {"far from a whole", 7.25, 2, 3},
      {"between 0 and -1", -0.05, 0.1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(floorOfQuotient(c.a, c.b), c.floor);
  }
}

TEST(Decimal, TheNearestDoubleAndWhatNoDoubleHolds) {
  EXPECT_EQ(Decimal::of(5, -2).toDouble(), 0.05);
  EXPECT_EQ(Decimal::of(-123456789012345, -20).toDouble(), -1.23456789012345e-6);
  EXPECT_EQ(Decimal::of(17, 307).toDouble(), 1.7e308);
  EXPECT_EQ(Decimal::of(1, 400).toDouble(), std::numeric_limits<double>::infinity());
  EXPECT_EQ(Decimal::of(1, -400).toDouble(), 0.0);
  EXPECT_EQ(representable(Decimal::of(1, -310)), 1e-310);  // a denormal that keeps its digit
  EXPECT_FALSE(heldDouble(Decimal::of(25, -325)));          // half the smallest denormal
  EXPECT_FALSE(heldDouble(Decimal::of(2, 308)));
  EXPECT_FALSE(heldDouble(dec(1.7976931348623157e308)));  // its fifteen digits round up past it
  test::expectFailure([] { representable(Decimal::of(2, 308)); }, FailureNumber::Overflow);
  // The second argument names where the value came from, and it becomes part of the message, so
  // the reader learns which column to look at.
  EXPECT_EQ(test::failureOf([] { representable(Decimal::of(2, 308), "列 B「１組」"); }),
            "エラー 6: オーバーフローしました。 列 B「１組」 の値から求める数が、表せる大きさをこえます");
  // Plain subtraction of these doubles gives 0.9999999999999991; the difference is taken between
  // the decimals and only then turned into a double.
  EXPECT_EQ(differenceOf(8.2, 7.2), 1.0);
  // The difference is 3.4e308, which no double holds, so the result must test false; an infinity
  // would test true.
  EXPECT_FALSE(differenceOf(1.7e308, -1.7e308));
}

}  // namespace
}  // namespace hk
