#pragma once
// FiveNumber: one of the five numbers of a series' summary, smallest first — 最小値,
// 第1四分位数, 中央値（第2四分位数）, 第3四分位数, 最大値 — with the one word a pupil reads for it,
// the one key every JSON output writes for it and the record's field that holds it. The window's
// table keeps the captions of its own rows (第１四分位数, ...), and a sentence may say 中央値
// alone; everything that names one of the five by itself takes these. A series' five numbers
// together are FiveNumbers as the record holds them, or FiveValues as numbers to draw and compare
// with. Pure; no state.

#include <array>
#include <cstddef>
#include <string_view>

#include "data/dataset.h"
#include "data/value.h"

namespace hk {

enum class FiveNumber { Minimum, FirstQuartile, Median, ThirdQuartile, Maximum };
inline constexpr int kFiveNumberCount = 5;
inline constexpr std::array<FiveNumber, kFiveNumberCount> kFiveNumbers = {
    FiveNumber::Minimum, FiveNumber::FirstQuartile, FiveNumber::Median, FiveNumber::ThirdQuartile,
    FiveNumber::Maximum};

// "最小値", "第1四分位数", "中央値（第2四分位数）", "第3四分位数", "最大値".
std::u16string_view fiveNumberLabel(FiveNumber n);
// "min", "q1", "median", "q3", "max".
const char* fiveNumberKey(FiveNumber n);
// The record's field of series k (0..5): MinValue(k), FirstQuartile(k), Median(k), ...
const Value& fiveNumberOf(const DataSet& d, FiveNumber n, int k);

// Series k's five numbers in the order of kFiveNumbers, each empty when the series has none.
using FiveNumbers = std::array<Value, kFiveNumberCount>;
FiveNumbers fiveNumbersOf(const DataSet& d, int k);
inline const Value& at(const FiveNumbers& five, FiveNumber n) { return five[static_cast<std::size_t>(n)]; }

// The five as numbers; from empty values they are 0.
struct FiveValues {
  double min = 0, q1 = 0, median = 0, q3 = 0, max = 0;
};
FiveValues fiveValuesOf(const FiveNumbers& five);

}  // namespace hk
