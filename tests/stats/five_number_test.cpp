// The five numbers' one word, one JSON key and the record's field of each.
#include "stats/five_number.h"

#include <algorithm>
#include <array>

#include <gtest/gtest.h>

namespace hk {
namespace {

TEST(FiveNumber, EachHasItsWordItsKeyAndItsFieldOfTheRecord) {
  DataSet d;
  const int k = 4;  // series F
  d.MinValue(k) = Value::number(1);
  d.FirstQuartile(k) = Value::number(2);
  d.Median(k) = Value::number(3);
  d.ThirdQuartile(k) = Value::number(4);
  d.MaxValue(k) = Value::number(5);
  struct Case {
    FiveNumber number;
    const char16_t* label;
    const char* key;
    double field;
  } cases[] = {
      {FiveNumber::Minimum, u"最小値", "min", 1},
      {FiveNumber::FirstQuartile, u"第1四分位数", "q1", 2},
      {FiveNumber::Median, u"中央値（第2四分位数）", "median", 3},
      {FiveNumber::ThirdQuartile, u"第3四分位数", "q3", 4},
      {FiveNumber::Maximum, u"最大値", "max", 5},
  };
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(kFiveNumbers[static_cast<std::size_t>(i++)], c.number);  // smallest first
    EXPECT_EQ(fiveNumberLabel(c.number), c.label);
    EXPECT_STREQ(fiveNumberKey(c.number), c.key);
    EXPECT_EQ(fiveNumberOf(d, c.number, k).toDouble(), c.field);
    EXPECT_EQ(at(fiveNumbersOf(d, k), c.number).toDouble(), c.field);
  }
  const FiveValues v = fiveValuesOf(fiveNumbersOf(d, k));
  EXPECT_EQ((std::array<double, 5>{v.min, v.q1, v.median, v.q3, v.max}), (std::array<double, 5>{1, 2, 3, 4, 5}));
  // A series without values has five empty numbers, read as 0.
  const FiveNumbers none = fiveNumbersOf(d, 0);
  EXPECT_TRUE(std::all_of(none.begin(), none.end(), [](const Value& n) { return n.isEmpty(); }));
  EXPECT_EQ(fiveValuesOf(none).max, 0);
}

}  // namespace
}  // namespace hk
