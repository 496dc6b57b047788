#pragma once
// FrequencyTable (度数分布表): the classes of one series' histogram with what a textbook prints
// beside each: 階級値 (the class's middle), 度数, 相対度数 (度数 ÷ n), 累積度数 and 累積相対度数;
// the class that holds the median, and the 最頻値 read from the table (the 階級値 of the most
// frequent class, several when classes tie). The classes are makeHistogram's: "a 以上 b 未満",
// the last "a 以上 b 以下", from the class holding the minimum to the one holding the maximum.
// Relative frequencies are kept as counts over n, so they are exact; relativeText writes them to
// two decimals rounded half up as a printed table does. Pure; values in the series' unit.

#include <span>
#include <string>
#include <vector>

#include "stats/histogram.h"

namespace hk {

// A share of the whole: count ÷ total, exact. total > 0.
struct Share {
  int count = 0;
  int total = 1;

  // The double nearest the quotient rounded half up to 15 significant digits (what JSON writes).
  double value() const;
};

struct FrequencyRow {
  double lower = 0;
  double upper = 0;
  double mid = 0;  // 階級値
  int count = 0;
  int cumulative = 0;
  Share relative;
  Share cumulativeRelative;
  bool closedAbove = false;  // the last class: "a 以上 b 以下"
};

struct FrequencyTable {
  double width = 0;
  std::vector<FrequencyRow> rows;
  int total = 0;
  int medianClass = 0;                      // index of the row holding the median
  std::vector<double> modes;                // 階級値 of the most frequent rows, ascending
  bool relativesAddUp = true;               // the shown 相対度数 add up to 1.00
};

// sorted: ascending values, at least one; median: the series' median; w as for makeHistogram.
FrequencyTable makeFrequencyTable(std::span<const double> sorted, double median, double w);

// A share written to two decimals rounded half up: 7/40 -> "0.18", 1/3 -> "0.33", 1 -> "1.00".
std::u16string shareText(const Share& s);
// The sum of the rows' shown 相対度数 in hundredths (100 when they add up to 1.00).
int shownRelativeHundredths(const FrequencyTable& t);
// "10 以上 20 未満", the last "40 以上 50 以下".
std::u16string classRange(const FrequencyRow& row);

// Hundredths written with two decimals: 99 -> "0.99", 100 -> "1.00".
std::u16string hundredthsShare(long long h);

}  // namespace hk
