#include "stats/summary.h"

#include <vector>

namespace hk {

namespace {

// Rule 6 applied to a position computed in floating point.
int position(double p) { return toIndex(p); }

bool isEven(double n) { return n / 2 == Int(n / 2); }

Value meanOf(const Value& a, const Value& b) { return (a + b) / Value::number(2); }

// The exchange sort: every pair (i, j > i) in turn, exchanged through SortSwap when the first is
// strictly greater. A loaded series holds only doubles, so the same exchanges are made on a plain
// copy of them, which keeps a full series of 500 well under a millisecond.
void exchangeSort(DataSet& d, int k, int n) {
  if (n < 2) return;
  std::vector<double> values(static_cast<std::size_t>(n) + 1);
  bool plain = true;
  for (int i = 1; i <= n && plain; ++i) {
    const Value& v = d.DataValue(i, k);
    plain = v.kind() == ValueKind::Double;
    if (plain) values[static_cast<std::size_t>(i)] = v.doubleContent();
  }
  if (!plain) {
    for (int i = 1; i <= n - 1; ++i) {
      for (int j = i + 1; j <= n; ++j) {
        if (compare(d.DataValue(i, k), d.DataValue(j, k)) > 0) {
          d.SortSwap = d.DataValue(i, k);
          d.DataValue(i, k) = d.DataValue(j, k);
          d.DataValue(j, k) = d.SortSwap;
        }
      }
    }
    return;
  }
  bool swapped = false;
  double lastSwap = 0;
  for (std::size_t i = 1; i + 1 <= static_cast<std::size_t>(n); ++i) {
    for (std::size_t j = i + 1; j <= static_cast<std::size_t>(n); ++j) {
      if (values[i] > values[j]) {
        lastSwap = values[i];
        values[i] = values[j];
        values[j] = lastSwap;
        swapped = true;
      }
    }
  }
  for (int i = 1; i <= n; ++i) d.DataValue(i, k) = Value::number(values[static_cast<std::size_t>(i)]);
  if (swapped) d.SortSwap = Value::number(lastSwap);
}

}  // namespace

void SummariseSeries(DataSet& d, int k) {
  const int n = toIndex(d.DataCount(k));
  auto at = [&](int i) -> Value& { return d.DataValue(i, k); };

  exchangeSort(d, k, n);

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
