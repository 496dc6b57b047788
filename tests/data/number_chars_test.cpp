/*
 * Checks the conversion between floating-point numbers and text, in both directions. Tables worked
 * out by hand go through toChars and fromChars and fix the text, the error code, the end pointer
 * and the value left behind. Where the standard library has its own floating-point conversions,
 * the functions in `fallback` are also run against them on several hundred thousand values, and
 * both must agree. Those values come from one seeded generator, so that a difference can be met
 * again on the next run. The comparisons count each difference but print only the first ten, and
 * the count at the end must be zero.
 */
#include "data/number_chars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>
#include <version>

namespace hk {
namespace {

template <typename T>
std::string shortest(T value) {
  // The longest shortest form of a double, such as -2.2250738585072014e-308, has 24 characters, so
  // 64 leave ample room. The text ends at r.ptr and is taken by that range, not as a C string.
  char buffer[64];
  const auto r = toChars(buffer, buffer + sizeof buffer, value);
  EXPECT_EQ(r.ec, std::errc());
  return std::string(buffer, r.ptr);
}

struct ShortestRow {
  const char* label;
  double value;
  const char* text;
};

// Hand-checked: the shortest digits, and %f against %e by length (%f on a tie).
TEST(NumberChars, WritesTheShortestTextInTheShorterForm) {
  // The lengths decide the form: 123000 has 6 characters against 8 for 1.23e+05, while 1e+15 has 5
  // against 16. For 2^60 the exponent form 1.152921504606847e+18 takes 21 characters and the whole
  // number 19, so the whole number wins, with its exact digits.
  const ShortestRow rows[] = {
      {"a tenth", 0.1, "0.1"},
      {"a third", 1.0 / 3, "0.3333333333333333"},
      {"zero", 0.0, "0"},
      {"negative zero", -0.0, "-0"},
      {"a hundred", 100, "100"},
      {"123000 is shorter than 1.23e+05", 123000, "123000"},
      {"1e+15 is shorter than its sixteen digits", 1e15, "1e+15"},
      {"0.001 ties with 1e-03: fixed", 0.001, "0.001"},
      {"1e-04 is shorter than 0.0001", 0.0001, "1e-04"},
      {"-21.5", -21.5, "-21.5"},
      {"2^53 + 2, exactly", 9007199254740994.0, "9007199254740994"},
      {"2^60: its exact digits, not the shortest ones and zeros", 1152921504606846976.0, "1152921504606846976"},
      {"1e22", 1e22, "1e+22"},
      {"the largest double", std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
      {"the smallest denormal", std::numeric_limits<double>::denorm_min(), "5e-324"},
      {"the smallest normal", std::numeric_limits<double>::min(), "2.2250738585072014e-308"},
  };
  for (const ShortestRow& row : rows) EXPECT_EQ(shortest(row.value), row.text) << row.label;
  // The float overload looks for the shortest digits that single out a float. Widened to double
  // first, 0.1f would need 0.10000000149011612.
  EXPECT_EQ(shortest(0.1f), "0.1");
  EXPECT_EQ(shortest(16777216.0f), "16777216");
  EXPECT_EQ(shortest(std::numeric_limits<float>::max()), "3.4028235e+38");
  EXPECT_EQ(shortest(1440.5f), "1440.5");
}

TEST(NumberChars, WritesPrintfsFormsWithAPrecision) {
  char buffer[64];
  // All calls share the one buffer, so the text is copied out before the next call overwrites it.
  auto text = [&](double v, std::chars_format f, int p) {
    const auto r = toChars(buffer, buffer + sizeof buffer, v, f, p);
    return std::string(buffer, r.ptr);
  };
  EXPECT_EQ(text(1.0 / 3, std::chars_format::scientific, 14), "3.33333333333333e-01");
  EXPECT_EQ(text(-2.5e-300, std::chars_format::scientific, 14), "-2.50000000000000e-300");
  EXPECT_EQ(text(2.5, std::chars_format::fixed, 0), "2");  // the exact half goes to even
  // 0.125 is exact in binary and lies halfway between 0.12 and 0.13, so the even last digit wins
  // here too.
  EXPECT_EQ(text(0.125, std::chars_format::fixed, 2), "0.12");
  // The text needs 20 characters and only 3 are offered; the next line offers 2 for the 3 of
  // "123". Too little room is reported through ec.
  const auto small = toChars(buffer, buffer + 3, 1.0 / 3, std::chars_format::scientific, 14);
  EXPECT_EQ(small.ec, std::errc::value_too_large);
  EXPECT_EQ(toChars(buffer, buffer + 2, 123.0).ec, std::errc::value_too_large);
}

// `used` depends on the kind of failure: with invalid_argument it is 0, but with
// result_out_of_range it covers the whole number, 5 characters for "1e400", so that a reader can
// go on behind it.
struct ReadRow {
  const char* label;
  const char* text;
  std::chars_format format;
  std::errc ec;
  std::size_t used;  // characters read
  double value;      // after the read; 99 where it is left as it was
};

TEST(NumberChars, ReadsTheFormsFromCharsReads) {
  const auto general = std::chars_format::general, fixed = std::chars_format::fixed,
             scientific = std::chars_format::scientific;
  const double inf = std::numeric_limits<double>::infinity();
  const ReadRow rows[] = {
      {"an exponent", "1e5", general, std::errc(), 3, 100000},
      {"fixed stops before the exponent", "1e5", fixed, std::errc(), 1, 1},
      {"scientific needs an exponent", "1", scientific, std::errc::invalid_argument, 0, 99},
      {"an exponent without digits is not read", "1e", general, std::errc(), 1, 1},
      {"nor one with a sign alone", "2E+x", general, std::errc(), 1, 2},
      {"a point first", ".5", general, std::errc(), 2, 0.5},
      {"a point last", "5.", general, std::errc(), 2, 5},
      {"a point alone", ".", general, std::errc::invalid_argument, 0, 99},
      {"no plus sign", "+1", general, std::errc::invalid_argument, 0, 99},
      {"no blank first", " 1", general, std::errc::invalid_argument, 0, 99},
      {"negative zero", "-0", general, std::errc(), 2, -0.0},
      {"overflow leaves the value", "1e400", general, std::errc::result_out_of_range, 5, 99},
      {"underflow to zero leaves the value", "1e-400", general, std::errc::result_out_of_range, 6, 99},
      {"zero with a small exponent is zero", "0e-400", general, std::errc(), 6, 0},
      {"a denormal is read", "4.9e-324", general, std::errc(), 8, 4.9e-324},
      {"inf", "INF", general, std::errc(), 3, inf},
      {"infinity", "-Infinity!", general, std::errc(), 9, -inf},
      {"the nearest of many digits", "0.1000000000000000055511151231257827", general, std::errc(), 36, 0.1},
  };
  for (const ReadRow& row : rows) {
    // 99 is a value that no row reads, so finding it afterwards shows that the failed read left
    // the variable alone.
    double value = 99;
    const std::string text = row.text;
    const auto r = fromChars(text.data(), text.data() + text.size(), value, row.format);
    EXPECT_EQ(r.ec, row.ec) << row.label;
    EXPECT_EQ(static_cast<std::size_t>(r.ptr - text.data()), row.used) << row.label;
    EXPECT_EQ(value, row.value) << row.label;
    // -0.0 == 0.0 holds, so the comparison above cannot tell the two zeros apart; the sign bit
    // can.
    EXPECT_EQ(std::signbit(value), std::signbit(row.value)) << row.label;
  }
  double value = 0;
  const std::string nan = "nan(123)x";
  // The bracketed part belongs to the NaN, so 8 characters are read and the x is left. NaN is
  // unequal even to itself, hence the separate check outside the table.
  const auto r = fromChars(nan.data(), nan.data() + nan.size(), value);
  EXPECT_TRUE(std::isnan(value));
  EXPECT_EQ(r.ptr - nan.data(), 8);
}

// Only where the standard library has its own (the desktop build's); the browser build's has not.
#if defined(__cpp_lib_to_chars)

template <typename To, typename From>
To bitsAs(From from) {
  // Copying the bytes is the defined way to see the bits of one type as another; a cast pointer
  // would break the aliasing rules. The assertion keeps the copy from running past the smaller
  // type.
  To to;
  static_assert(sizeof to == sizeof from);
  std::memcpy(&to, &from, sizeof to);
  return to;
}

// The values where a fallback is most likely to go wrong, and many more at random.
std::vector<double> doublesToCompare() {
  std::vector<double> values;
  // The fixed seed gives the same sequence of bits on each run.
  std::mt19937_64 random(20261225);
  for (int i = 0; i < 300000; ++i) {
    // Random bits, unlike random numbers from a range, spread evenly over all the exponents, very
    // small and very large ones included. Patterns that turn out as NaN or infinity are dropped.
    const double d = bitsAs<double>(random());
    if (std::isfinite(d)) values.push_back(d);
  }
  // Powers of two and their neighbours, where the doubles below lie closer than those above.
  for (int e = -1074; e <= 1023; ++e) {
    // From 2^-1074, the smallest denormal, to 2^1023, the highest power of two a double can hold.
    // Below the first lies zero, and the neighbour above the last is still finite.
    const double p = std::ldexp(1.0, e);
    values.insert(values.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, HUGE_VAL)});
  }
  // Powers of ten and their neighbours.
  for (int e = -323; e <= 308; ++e) {
    // strtod reads the decimal text, where a computed pow(10, e) may land on a neighbour of the
    // double wanted.
    const double p = std::strtod(("1e" + std::to_string(e)).c_str(), nullptr);
    values.insert(values.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, HUGE_VAL)});
  }
  // Whole numbers past 2^53, whose %f form is their exact value.
  for (int i = 0; i < 50000; ++i) values.push_back(static_cast<double>(random() >> (random() % 11)));
  // Decimals of few digits, as a worksheet holds them.
  std::uniform_int_distribution<int> digits(0, 999999), exponent(-12, 12);
  for (int i = 0; i < 200000; ++i) values.push_back(digits(random) * std::pow(10.0, exponent(random)));
  return values;
}

TEST(NumberChars, TheFallbackWritesWhatTheStandardLibraryWrites) {
  char a[64], b[64];
  std::size_t differ = 0;
  for (const double d : doublesToCompare()) {
    const auto ra = std::to_chars(a, a + sizeof a, d);
    // The fallback is called by its namespace, so that it is tested even though this build has the
    // library's own.
    const auto rb = fallback::toChars(b, b + sizeof b, d);
    const std::string sa(a, ra.ptr), sb(b, rb.ptr);
    // `differ` goes up for each difference, also after the tenth, but only the first ten are
    // printed.
    if (sa != sb && differ++ < 10) ADD_FAILURE() << sa << " written as " << sb;
    for (const auto format : {std::chars_format::fixed, std::chars_format::scientific}) {
      // Small numbers need even more room in this form: 5e-324 takes 326 characters, a zero, the
      // point and 324 decimals.
      char wide[400], wideToo[400];  // a whole %f form has up to 309 digits
      const auto fa = std::to_chars(wide, wide + sizeof wide, d, format);
      const auto fb = fallback::toChars(wideToo, wideToo + sizeof wideToo, d, format);
      if (std::string(wide, fa.ptr) != std::string(wideToo, fb.ptr) && differ++ < 10)
        ADD_FAILURE() << std::string(wide, fa.ptr) << " written as " << std::string(wideToo, fb.ptr);
    }
    // One digit before the point and 14 after it make fifteen significant digits.
    const auto pa = std::to_chars(a, a + sizeof a, d, std::chars_format::scientific, 14);
    const auto pb = fallback::toChars(b, b + sizeof b, d, std::chars_format::scientific, 14);
    if (std::string(a, pa.ptr) != std::string(b, pb.ptr) && differ++ < 10)
      ADD_FAILURE() << std::string(a, pa.ptr) << " written as " << std::string(b, pb.ptr);
  }
  std::mt19937 random(1440);
  for (int i = 0; i < 300000; ++i) {
    // The generator's result type may be wider than 32 bits; without the cast the size assertion
    // in bitsAs would then fail to compile.
    const float f = bitsAs<float>(static_cast<std::uint32_t>(random()));
    if (!std::isfinite(f)) continue;
    const auto ra = std::to_chars(a, a + sizeof a, f);
    const auto rb = fallback::toChars(b, b + sizeof b, f);
    if (std::string(a, ra.ptr) != std::string(b, rb.ptr) && differ++ < 10)
      ADD_FAILURE() << std::string(a, ra.ptr) << " written as " << std::string(b, rb.ptr);
  }
  EXPECT_EQ(differ, 0u);
}

TEST(NumberChars, TheFallbackReadsWhatTheStandardLibraryReads) {
  // Texts at the edges of the grammar and of the range. Half the smallest denormal is about
  // 2.47032822920623272e-324: the text ending in 327 lies just below it and belongs to zero, the
  // one ending in 328 just above and belongs to the denormal. The last text is a whole number of
  // 401 nines, too large without any exponent.
  std::vector<std::string> texts = {"", "-", "e5", "1e+", "1.5e-3x", "00012.5000", "1e308", "1.8e308",
                                    "2.4703282292062327e-324", "2.4703282292062328e-324", "1e-320",
                                    "-nan", "nan(", "infinit", "0x1p3", "1..2", "9" + std::string(400, '9')};
  char buffer[64];
  for (const double d : doublesToCompare()) {
    texts.emplace_back(buffer, std::to_chars(buffer, buffer + sizeof buffer, d).ptr);
    // Twenty significant digits are more than the 17 that identify a double, so the reader has to
    // round correctly over surplus digits.
    texts.emplace_back(buffer, std::to_chars(buffer, buffer + sizeof buffer, d, std::chars_format::scientific, 19).ptr);
    // Each double adds two texts, so the limit is reached after about 300000 doubles.
    if (texts.size() > 600000) break;
  }
  std::size_t differ = 0;
  for (const std::string& t : texts)
    for (const auto format : {std::chars_format::general, std::chars_format::fixed, std::chars_format::scientific}) {
      // Both start from the same number, so when a read fails, the results match only if both left
      // it alone or both changed it alike.
      double a = 7, b = 7;
      const auto ra = std::from_chars(t.data(), t.data() + t.size(), a, format);
      const auto rb = fallback::fromChars(t.data(), t.data() + t.size(), b, format);
      // Comparing bits separates 0 from -0. Two NaNs count as the same whatever their bits.
      const bool same = ra.ec == rb.ec && ra.ptr == rb.ptr &&
                        (bitsAs<std::uint64_t>(a) == bitsAs<std::uint64_t>(b) ||
                         (std::isnan(a) && std::isnan(b)));
      if (!same && differ++ < 10) ADD_FAILURE() << "\"" << t << "\" read differently: " << a << " and " << b;
    }
  EXPECT_EQ(differ, 0u);
}

#endif

}  // namespace
}  // namespace hk
