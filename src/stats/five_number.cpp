/*
 * Ties each of the five numbers to its label, key and record field, and gathers a series' five
 * through fiveNumberOf into an array indexed by enumerator, which fiveValuesOf then turns into
 * plain doubles.
 */
#include "stats/five_number.h"

namespace hk {

std::u16string_view fiveNumberLabel(FiveNumber n) {
  switch (n) {
    case FiveNumber::Minimum: return u"最小値";
    case FiveNumber::FirstQuartile: return u"第1四分位数";
    case FiveNumber::Median: return u"中央値（第2四分位数）";
    case FiveNumber::ThirdQuartile: return u"第3四分位数";
    case FiveNumber::Maximum: return u"最大値";
  }
  return u"";
}

const char* fiveNumberKey(FiveNumber n) {
  // Indexed by the enumerator's value, so the order must follow the enum: Median is 2 and finds
  // "median".
  static const char* const keys[kFiveNumberCount] = {"min", "q1", "median", "q3", "max"};
  return keys[static_cast<int>(n)];
}

const Value& fiveNumberOf(const DataSet& d, FiveNumber n, int k) {
  switch (n) {
    case FiveNumber::Minimum: return d.MinValue(k);
    case FiveNumber::FirstQuartile: return d.FirstQuartile(k);
    case FiveNumber::Median: return d.Median(k);
    case FiveNumber::ThirdQuartile: return d.ThirdQuartile(k);
    case FiveNumber::Maximum: return d.MaxValue(k);
  }
  // Reached only by a value outside the enum; the returned reference needs some field to refer to.
  return d.MinValue(k);
}

FiveNumbers fiveNumbersOf(const DataSet& d, int k) {
  FiveNumbers five;
  for (FiveNumber n : kFiveNumbers) five[static_cast<std::size_t>(n)] = fiveNumberOf(d, n, k);
  return five;
}

FiveValues fiveValuesOf(const FiveNumbers& five) {
  // Filled by position, so the order must match the members of FiveValues.
  return {at(five, FiveNumber::Minimum).toDouble(), at(five, FiveNumber::FirstQuartile).toDouble(),
          at(five, FiveNumber::Median).toDouble(), at(five, FiveNumber::ThirdQuartile).toDouble(),
          at(five, FiveNumber::Maximum).toDouble()};
}

}  // namespace hk
