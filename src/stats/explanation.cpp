#include "stats/explanation.h"

#include <cmath>
#include <string>

#include "data/decimal.h"
#include "data/failure.h"
#include "data/notation.h"
#include "data/utf8.h"
#include "stats/spread.h"

namespace hk {

namespace {

std::u16string count(int i) { return countText(i); }
std::u16string num(double d) { return sentenceNumber(d); }
std::u16string rankOf(int r) { return count(r) + u"番目"; }
// "1〜10番目", or "1番目" for a span of one rank.
std::u16string spanOf(int first, int last) { return first == last ? rankOf(first) : count(first) + u"〜" + rankOf(last); }

// A derived number (a difference, an interpolation) as a pupil would write it: exact on the
// decimals, so 0.3 - 0.1 is 0.2 and not 0.19999999999999998.
// One too large for a double is left empty: it cannot be found, and says so.
Value derived(std::optional<double> d) { return d ? Value::number(*d) : Value::empty(); }

// The letters of series k's column in its file (a table's 国語 in C is C).
std::u16string columnName(const DataSet& d, int k) { return fromUtf8(seriesColumnLetter(d, k)); }

// The text form of a cell's value; an error value has none and fails naming the cell.
std::u16string shown(const Value& v, const std::u16string& cell) {
  if (v.isError())
    throw errorValueIn(toUtf8(cell), toUtf8(v.textContent()));
  return textForm(v);
}


const Value& valueAt(const SeriesExplanation& e, int rank) { return e.sorted[static_cast<std::size_t>(rank - 1)]; }

// "4番目の 9", or "3番目と4番目の平均 = (7 + 9) ÷ 2 = 8" with ≒ where the shown mean is rounded.
std::u16string fromRanks(const SeriesExplanation& e, const Derivation& d) {
  if (d.ranks.size() == 1) return rankOf(d.ranks[0]) + u"の " + sentenceNumber(valueAt(e, d.ranks[0]));
  const Value& a = valueAt(e, d.ranks[0]);
  const Value& b = valueAt(e, d.ranks[1]);
  // The mean is rounded only where it has more than 15 digits.
  const Exact mean = (Exact(Decimal::fromDouble(a.toDouble())) + Exact(Decimal::fromDouble(b.toDouble()))).halved();
  return rankOf(d.ranks[0]) + u"と" + rankOf(d.ranks[1]) + u"の平均 = " + bracketed(calculation(a, u'+', b)) +
         u" ÷ 2" + (mean.dividedBy(Decimal::of(1)).ended ? u" = " : u" ≒ ") + sentenceNumber(d.value);
}

// How a textbook finds the middle of `size` values from rank `first` on: "21 個は奇数なので、真ん中の
// 11番目が中央値です". `half` names the values ("前半", "後半"), empty for all of them.
std::u16string middleSentence(const std::u16string& half, int size, int first, const std::u16string& what) {
  if (size == 1) return half + u"は 1 個だけなので、その " + rankOf(first) + u"の値が" + what + u"です。";
  const std::u16string whole = (half.empty() ? u"" : half + u"の ") + count(size);
  const int middle = first + (size - 1) / 2;
  if (size % 2 == 1) return whole + u" 個は奇数なので、真ん中の " + rankOf(middle) + u"が" + what + u"です。";
  return whole + u" 個は偶数なので、真ん中の " + rankOf(middle) + u"と" + rankOf(middle + 1) + u"の平均が" + what +
         u"です。";
}

void addSortedRows(SeriesExplanation& e) {
  constexpr int perRow = 10;
  e.firstSortedLine = static_cast<int>(e.lines.size());
  e.sortedLineCount = (e.count + perRow - 1) / perRow;
  for (int first = 1; first <= e.count; first += perRow) {
    const int last = std::min(e.count, first + perRow - 1);
    std::u16string line = spanOf(first, last) + u": ";
    for (int r = first; r <= last; ++r) {
      if (r > first) line += u", ";
      line += sentenceNumber(e.sorted[static_cast<std::size_t>(r - 1)]);
    }
    e.lines.push_back(line);
  }
}

void addSpreadsheetLines(SeriesExplanation& e) {
  e.lines.push_back(u"表計算ソフトの関数で求めると、次のようになります。");
  for (const auto& [name, q] : {std::pair{u"QUARTILE.INC", *e.inc}, std::pair{u"QUARTILE.EXC", *e.exc}}) {
    std::u16string line = std::u16string(name) + u": ";
    if (q.q1.isEmpty() && q.q3.isEmpty())
      line += u"値が 3 個より少ないので、第1四分位数も第3四分位数も求められません。";
    else if (q.q1.isEmpty() || q.q3.isEmpty())
      line += q.q1.isEmpty() ? u"第1四分位数は求められず、第3四分位数は " + sentenceNumber(q.q3) + u" です。"
                             : u"第1四分位数は " + sentenceNumber(q.q1) + u"、第3四分位数は求められません。";
    else
      line += u"第1四分位数 " + sentenceNumber(q.q1) + u"、第3四分位数 " + sentenceNumber(q.q3);
    e.lines.push_back(line);
  }
  const Value& q1 = e.result(Quantity::FirstQuartile).value;
  const Value& q3 = e.result(Quantity::ThirdQuartile).value;
  const bool same = e.inc->q1 == q1 && e.inc->q3 == q3 && e.exc->q1 == q1 && e.exc->q3 == q3;
  e.lines.push_back(same ? u"このデータでは、どちらも前半・後半の中央値と同じ値です。"
                         : u"これらの関数は前半・後半の中央値ではなく、順位の間を割合で補って求めるので、値が違うことがあります。");
}

// The value at rank r4 / 4 of the ascending values, interpolated linearly between its
// neighbours: ((4 - j) x[i] + j x[i + 1]) / 4 for a rank i + j / 4, exact on the decimals.
Value interpolate(const std::vector<double>& x, long long r4) {
  const auto i = static_cast<std::size_t>(r4 / 4) - 1;
  const int j = static_cast<int>(r4 % 4);
  if (j == 0) return Value::number(x[i]);
  const Exact weighted = Exact(Decimal::fromDouble(x[i])).times(4 - j) + Exact(Decimal::fromDouble(x[i + 1])).times(j);
  return derived(heldDouble(weighted.halved().halved().rounded()));
}

}  // namespace

const char* countCaseName(CountCase c) {
  switch (c) {
    case CountCase::FourK: return "4k";
    case CountCase::FourKPlus1: return "4k+1";
    case CountCase::FourKPlus2: return "4k+2";
    case CountCase::FourKPlus3: return "4k+3";
  }
  return "";
}

// Ranks in quarters: the rank (n - 1) p + 1 or (n + 1) p for p = 1/4 and 3/4, times 4.
SpreadsheetQuartiles quartileInc(const std::vector<double>& x) {
  if (x.empty()) return {};
  const auto n = static_cast<long long>(x.size());
  return {interpolate(x, (n - 1) + 4), interpolate(x, (n - 1) * 3 + 4)};
}

SpreadsheetQuartiles quartileExc(const std::vector<double>& x) {
  const auto n = static_cast<long long>(x.size());
  auto at = [&](long long quarters) {
    const long long r4 = (n + 1) * quarters;
    return r4 < 4 || r4 > 4 * n ? Value::empty() : interpolate(x, r4);
  };
  return {at(1), at(3)};
}

SeriesExplanation ExplainSeries(const DataSet& d, int k) {
  SeriesExplanation e;
  e.series = k;
  e.column = columnName(d, k);
  e.name = shown(d.SeriesName(k), columnName(d, k) + u"1");
  e.count = toIndex(d.DataCount(k));
  const int n = e.count;
  std::vector<double> ascending;
  for (int r = 1; r <= n; ++r) {
    const Value& v = d.DataValue(r, k);
    shown(v, columnName(d, k) + u" 列の値");
    e.sorted.push_back(v);
    ascending.push_back(v.toDouble());
  }

  const Value* record[kQuantityCount] = {&d.MinValue(k), &d.FirstQuartile(k), &d.Median(k),
                                         &d.ThirdQuartile(k), &d.MaxValue(k)};
  e.lines.push_back(e.name + u"（列 " + columnName(d, k) + u"）");
  if (n == 0) {
    e.lines.push_back(u"値がありません。");
    return e;
  }

  e.k = n / 4;
  e.countCase = static_cast<CountCase>(n % 4);
  e.inc = quartileInc(ascending);
  e.exc = quartileExc(ascending);
  for (int q = 0; q < kQuantityCount; ++q) e.results[static_cast<std::size_t>(q)].value = *record[q];
  e.range = derived(differenceOf(record[4]->toDouble(), record[0]->toDouble()));
  e.interquartileRange = derived(differenceOf(record[3]->toDouble(), record[1]->toDouble()));

  // The halves, the middle rank and the ranks of each result, as the summary took them.
  const SummaryPositions positions = summaryPositions(n);
  if (positions.middle) e.middle = positions.middle;
  auto addResultLines = [&](const std::u16string& firstHalf, const std::u16string& secondHalf) {
    for (int q = 0; q < kQuantityCount; ++q) {
      Derivation& r = e.results[static_cast<std::size_t>(q)];
      r.ranks = positions.results[static_cast<std::size_t>(q)].list();
      r.line = static_cast<int>(e.lines.size());
      // The median's line carries both of its names once, so the table's 第2四分位数 finds it.
      std::u16string line = std::u16string(fiveNumberLabel(static_cast<Quantity>(q))) + u" = ";
      if (q == 1) line += firstHalf;
      if (q == 3) line += secondHalf;
      e.lines.push_back(line + fromRanks(e, r));
    }
  };
  if (n == 1) {
    e.lines.push_back(u"値は 1 個なので、5 つの値はすべてその値です。");
    addSortedRows(e);
    addResultLines(u"", u"");
  } else {
    const int m = positions.halfCount;
    e.lower = positions.lower;
    e.upper = positions.upper;

    e.lines.push_back(u"値は " + count(n) + u" 個です。小さい順に並べて、番号を付けます。");
    addSortedRows(e);
    // What a textbook says for an odd or an even count, then for each half; the count's case
    // (n = 4k + 0..3) stays in the record for the reports.
    e.lines.push_back(middleSentence(u"", n, 1, u"中央値"));
    const std::u16string halves = u"前半は " + spanOf(1, m) + u"の " + count(m) + u" 個、後半は " + spanOf(n - m + 1, n) +
                                  u"の " + count(m) + u" 個です。";
    e.lines.push_back(e.middle ? u"中央値の " + rankOf(*e.middle) + u"は前半にも後半にも入りません。" + halves : halves);
    e.lines.push_back(middleSentence(u"前半", m, 1, u"第1四分位数"));
    e.lines.push_back(middleSentence(u"後半", m, n - m + 1, u"第3四分位数"));
    addResultLines(u"前半の中央値 = ", u"後半の中央値 = ");
  }

  auto difference = [](const Value& v) {
    return v.isEmpty() ? std::u16string(u" は大きすぎて求められません") : u" = " + sentenceNumber(v);
  };
  e.lines.push_back(u"範囲 = 最大値 − 最小値 = " + calculation(*record[4], u'−', *record[0]) + difference(e.range));
  e.lines.push_back(u"四分位範囲 = 第3四分位数 − 第1四分位数 = " + calculation(*record[3], u'−', *record[1]) +
                    difference(e.interquartileRange));
  addSpreadsheetLines(e);
  return e;
}

namespace {

std::u16string ruleLine(const AxisExplanation& a) {
  const std::u16string m = u"最大値 " + sentenceNumber(a.maximum), top = num(a.top);
  const std::u16string v = sentenceNumber(a.maximum);
  if (!a.rule) return m + u" は 1000 の倍数なので、そのまま上端にします。";
  switch (*a.rule) {
    case TopRule::R1:
      return m + u" は 1000 以上なので、1000 の倍数に切り上げて " + top + u" を上端にします。";
    case TopRule::R2:
      return m + u" は 50 以上 1000 未満なので、" + v + u" より大きい 10 の倍数のうち最も小さい " + top +
             u" を上端にします。";
    case TopRule::R3:
      return m + u" は −50 より大きく 50 未満なので、" + v + u" より大きい整数のうち最も小さい " + top +
             u" を上端にします。";
    case TopRule::R4:
      return m + u" は −1000 より大きく −50 以下なので、" + v + u" 以上の 10 の倍数のうち最も小さい " + top +
             u" を上端にします。";
    case TopRule::R5:
      return m + u" は −1000 以下なので、" + v + u" 以上の 1000 の倍数のうち最も小さい " + top + u" を上端にします。";
  }
  return {};
}

// "20 ÷ 5 = 4", or for a division that does not end "29.6 ÷ 3 ≒ 9.86": cut to two decimals,
// enough to see its fraction against 0.1, and cut rather than rounded so that the fraction never
// looks larger than it is.
std::u16string division(double width, double step) {
  const Exact w(Decimal::fromDouble(width));
  const Decimal divisor = Decimal::fromDouble(step);
  const Exact::Quotient exact = w.dividedBy(divisor);
  const std::u16string operands = num(width) + u" ÷ " + operandText(step);
  if (exact.ended) return operands + u" = " + num(exact.value.toDouble());
  return operands + u" ≒ " + num(w.dividedBy(divisor, Rounding::atPlace(-2, RoundingMode::Down)).value.toDouble());
}

// Round ticks: the step from the 1-2-5 series, the ends the multiples of it around the values.
void explainRoundTicks(AxisExplanation& a) {
  const ValueAxis v = roundValueAxis(a.minimum.toDouble(), a.maximum.toDouble());
  const std::u16string step = num(a.step);
  a.lines.push_back(u"きりのよい目盛りでは、刻みを 0.1、0.2、0.5、1、2、5、10、20、50、… (1、2、5 を 10 倍、100 倍、… "
                    u"または 10 分の 1、100 分の 1、… にした数) から選び、目盛りはすべて刻みの倍数にします。");
  a.lines.push_back(u"上端は最大値以上で最も小さい刻みの倍数、下端は最小値以下で最も大きい刻みの倍数として、"
                    u"区間が 10 以下になる最も小さい刻みを選びます。");
  std::u16string low = sentenceNumber(a.minimum), high = sentenceNumber(a.maximum);
  if (v.widenedToZero) {
    // No width to divide: the axis reaches from 0 to the values.
    low = num(std::min(0.0, a.minimum.toDouble()));
    high = num(a.maximum.toDouble() > 0 || a.minimum.toDouble() < 0 ? std::max(0.0, a.maximum.toDouble()) : 1.0);
    a.lines.push_back(u"値の範囲に幅がないので、" + low + u" から " + high + u" までを目盛りに入れます。");
  }
  if (v.finerIntervals)
    a.lines.push_back(u"刻み " + num(v.roundStep->smaller().value()) + u" では " + countText(*v.finerIntervals) +
                      u" 区間になり、10 をこえます。");
  a.lines.push_back(u"刻み " + step + u" では、上端は " + high + u" 以上で最も小さい " + step + u" の倍数 " + num(a.top) +
                    u"、下端は " + low + u" 以下で最も大きい " + step + u" の倍数 " + num(a.bottom) + u" です。");
  a.lines.push_back(u"区間の数 = (上端 − 下端) ÷ 刻み = " +
                    bracketed(calculation(Value::number(a.top), u'−', Value::number(a.bottom))) + u" ÷ " +
                    operandText(a.step) + u" = " + countText(static_cast<long long>(a.intervals)) + u" なので、刻みは " +
                    step + u" です。");
  if (a.bottom < 0 && a.top > 0) a.lines.push_back(u"値が 0 をはさむので、0 も目盛りの一つです。");
}

}  // namespace

std::optional<AxisExplanation> ExplainAxis(const DataSet& d, double intervalCount, double tickStep, AxisRule rule) {
  AxisExplanation a;
  bool seeded = false;
  for (int k = 0; k < kSeriesCount; ++k) {
    if (!hasSummary(d, k)) continue;
    if (!seeded || compare(d.MinValue(k), a.minimum) < 0) {
      a.minimum = d.MinValue(k);
      a.minimumSeries = k;
    }
    if (!seeded || compare(d.MaxValue(k), a.maximum) > 0) {
      a.maximum = d.MaxValue(k);
      a.maximumSeries = k;
    }
    seeded = true;
  }
  if (!seeded) return std::nullopt;

  a.rule = roundTop(a.maximum.toDouble()).rule;
  a.top = d.AxisTop.toDouble();
  a.bottom = d.AxisBottom.toDouble();
  a.step = tickStep;
  a.intervals = intervalCount;

  a.minimumColumn = columnName(d, a.minimumSeries);
  a.maximumColumn = columnName(d, a.maximumSeries);
  auto where = [&](int k) { return shown(d.SeriesName(k), columnName(d, k) + u"1") + u"（列 " + columnName(d, k) + u"）"; };
  a.lines.push_back(u"目盛りの決め方");
  a.lines.push_back(u"最小値がいちばん小さいのは " + where(a.minimumSeries) + u" の " + sentenceNumber(a.minimum) + u" です。");
  a.lines.push_back(u"最大値がいちばん大きいのは " + where(a.maximumSeries) + u" の " + sentenceNumber(a.maximum) + u" です。");
  if (rule == AxisRule::Round) {
    a.kind = AxisRule::Round;
    a.rule = std::nullopt;
    explainRoundTicks(a);
    return a;
  }
  a.lines.push_back(ruleLine(a));

  // The count of intervals is worked out on the exact width, as the scaling did.
  const double width = exactDifference(a.top, a.minimum.toDouble());
  a.lines.push_back(u"上端 " + num(a.top) + u" から最小値 " + sentenceNumber(a.minimum) + u" までの幅は " + num(width) +
                    u" です。");
  a.lines.push_back(u"区間の数は 幅 ÷ 刻み です。端数が 0.1 以上なら 1 区間ふやし、0.1 未満なら切り捨てます。");
  if (intervalsFor(width, a.step) < 1) {
    a.lines.push_back(u"幅が 0.1 より小さいので、刻み " + num(a.step) + u" で 1 区間にします。");
  } else {
    const int index = toIndex(d.StepIndex);
    if (index - 1 >= 1 && index - 1 <= kLastStepSlot) {
      const double smaller = d.StepTable(index - 1);
      a.lines.push_back(u"刻み " + num(smaller) + u" では " + num(intervalsFor(width, smaller)) +
                        u" 区間になり、10 をこえます。");
    }
    a.lines.push_back(u"区間が 10 以下になる最も小さい刻みは " + num(a.step) + u" です（" + division(width, a.step) +
                      u" なので " + num(a.intervals) + u" 区間）。");
  }
  a.lines.push_back(u"下端 = 上端 − 刻み × 区間数 = " + operandText(a.top) + u" − " + operandText(a.step) + u" × " +
                    operandText(a.intervals) + u" = " + num(a.bottom));
  // A fraction of an interval dropped leaves the least value below the bottom tick.
  if (a.minimum.toDouble() < a.bottom) {
    a.lines.push_back(u"最小値 " + sentenceNumber(a.minimum) + u" は下端 " + num(a.bottom) + u" より " +
                      num(exactDifference(a.bottom, a.minimum.toDouble())) + u" 下です（切り捨てた端数の分）。");
    a.lines.push_back(u"その値は下端の目盛りより少し下にかかれます。");
  }
  return a;
}

}  // namespace hk
