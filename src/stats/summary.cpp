#include "stats/summary.h"

namespace hk {

namespace {

// Rule 6 applied to a position computed in floating point.
int position(double p) { return toIndex(p); }

bool isEven(double n) { return n / 2 == Int(n / 2); }

Value meanOf(const Value& a, const Value& b) { return (a + b) / Value::number(2); }

}  // namespace

void SummariseSeries(DataSet& d, int k) {
  const int n = toIndex(d.DataCount(k));
  auto at = [&](int i) -> Value& { return d.DataValue(i, k); };

  for (int i = 1; i <= n - 1; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      if (compare(at(i), at(j)) > 0) {
        d.SortSwap = at(i);
        at(i) = at(j);
        at(j) = d.SortSwap;
      }
    }
  }

  // With fewer than two values the halves are empty: one value stands for all five results,
  // no value leaves all five empty, so nothing from an earlier load is shown.
  if (n <= 1) {
    const Value only = n == 1 ? at(1) : Value::empty();
    d.MinValue(k) = only;
    d.FirstQuartile(k) = only;
    d.Median(k) = only;
    d.ThirdQuartile(k) = only;
    d.MaxValue(k) = only;
    d.HalfCount(k) = Value::integer(0);
    return;
  }

  d.MinValue(k) = at(1);
  d.MaxValue(k) = at(position(n));

  const double count = n;
  int m;
  if (isEven(count)) {
    d.Median(k) = meanOf(at(position(count / 2)), at(position(count / 2 + 1)));
    m = position(count / 2);
  } else {
    d.Median(k) = at(position((count + 1) / 2));
    m = position((count - 1) / 2);
  }
  d.HalfCount(k) = Value::integer(static_cast<std::int16_t>(m));

  const double half = m;
  if (isEven(half)) {
    d.FirstQuartile(k) = meanOf(at(position(half / 2)), at(position(half / 2 + 1)));
    d.ThirdQuartile(k) = meanOf(at(position(count - half / 2)), at(position(count - half / 2 + 1)));
  } else {
    d.FirstQuartile(k) = at(position((half + 1) / 2));
    d.ThirdQuartile(k) = at(position(count - (half + 1) / 2 + 1));
  }
}

}  // namespace hk
