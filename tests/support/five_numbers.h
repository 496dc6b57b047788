#pragma once
// A record whose series carry a summary already, for the tests of the layouts that draw it: the
// name and the five numbers are written, the values stay as they are.

#include <string>
#include <utility>

#include "data/dataset.h"
#include "data/value.h"

namespace hk::test {

struct FiveNumbers { double min, q1, median, q3, max; };

inline void setFiveNumbers(DataSet& d, int k, std::u16string name, FiveNumbers f) {
  d.SeriesName(k) = Value::text(std::move(name));
  d.MinValue(k) = Value::number(f.min);
  d.FirstQuartile(k) = Value::number(f.q1);
  d.Median(k) = Value::number(f.median);
  d.ThirdQuartile(k) = Value::number(f.q3);
  d.MaxValue(k) = Value::number(f.max);
}

}  // namespace hk::test
