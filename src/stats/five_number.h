#pragma once
// FiveNumber: one of the five numbers of a series' summary, smallest first — 最小値,
// 第1四分位数, 中央値（第2四分位数）, 第3四分位数, 最大値 — with the one word a pupil reads for it,
// the one key every JSON output writes for it and the record's field that holds it. The window's
// table keeps the captions of its own rows (第１四分位数, ...), and a sentence may say 中央値
// alone; everything that names one of the five by itself takes these. Pure; no state.

#include <array>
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

}  // namespace hk
