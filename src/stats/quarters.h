#pragma once
// QuarterCounts: how many values of a series lie in each of the four parts of its box plot
// (最小値–第1四分位数, 第1四分位数–中央値, 中央値–第3四分位数, 第3四分位数–最大値).
// The values are counted as the quartiles are found: in ascending order the series is halved
// (an odd count leaves the median's own value out of both halves) and each half is halved again
// (an odd half leaves its quartile's own value out). A value that is itself a quartile belongs to
// no part and is counted on its border; tied values go to the part their place puts them in.
// So the four parts hold the same count whatever their widths. Pure; depends only on n.

#include <array>

namespace hk {

struct QuarterCounts {
  std::array<int, 4> parts{};    // lowest part first
  std::array<int, 3> borders{};  // values that are Q1, the median, Q3 themselves (0 or 1 each)
};

QuarterCounts countQuarters(int n);

}  // namespace hk
