#pragma once
// SummariseSeries: the five-number summary of series k by the median-of-halves rule.
// Side effects: sorts DataValue(1..n, k) ascending in place through SortSwap (an exchange sort,
// equal values never exchanged) and writes MinValue, FirstQuartile, Median, ThirdQuartile,
// MaxValue and HalfCount of series k, where n = DataCount(k).
// A series of one value gives that value for all five results; a series of no values gives five
// empty results. HalfCount is 0 in both cases.

#include "data/dataset.h"

namespace hk {

void SummariseSeries(DataSet& d, int k);

}  // namespace hk
