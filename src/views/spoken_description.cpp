/*
 * Puts the numbers a DataSet already holds into Japanese sentences, for the table one line per
 * named series and for the plot the axis and the leading series. Nothing is summarised here, so
 * the quartiles and axis fields must be in the record beforehand. largest() serves both
 * comparisons of the plot and returns the tied names together with the winning value.
 */
#include "views/spoken_description.h"

#include <cmath>
#include <vector>

#include "data/decimal.h"
#include "data/notation.h"
#include "views/axis.h"

namespace hk {

namespace {

// An empty minimum stands for a series without values; the other four results are not looked at.
bool hasValues(const DataSet& d, int k) { return !d.MinValue(k).isEmpty(); }

std::u16string joined(const std::vector<std::u16string>& names) {
  std::u16string all;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) all += u"と";
    all += names[i];
  }
  return all;
}

// The named series whose `measure` is the largest, and that measure's text.
template <class Measure>
std::u16string largest(const DataSet& d, Measure measure, std::u16string* text) {
  std::vector<std::u16string> names;
  double best = 0;
  for (int k = 0; k < kSeriesCount; ++k) {
    if (!d.isNamed(k) || !hasValues(d, k)) continue;
    // Compared as the table prints them, so that 0.1 + 0.2 and 0.3 tie.
    const double m = toFifteenDigits(measure(k));
    // The first series is taken whatever its value, so medians that are all below the starting 0
    // still give a winner.
    if (names.empty() || m > best) {
      names.clear();
      best = m;
    }
    if (m == best) names.push_back(textForm(d.SeriesName(k)));
  }
  *text = sentenceNumber(best);
  return joined(names);
}

}  // namespace

std::u16string describeSummaryTable(const DataSet& d) {
  std::u16string all;
  for (int k = 0; k < kSeriesCount; ++k) {
    if (!d.isNamed(k)) continue;
    if (!all.empty()) all += u'\n';
    all += textForm(d.SeriesName(k)) + u": ";
    if (!hasValues(d, k)) {
      all += u"値がありません";
      continue;
    }
    all += u"最小値 " + sentenceNumber(d.MinValue(k)) + u", 第1四分位数 " + sentenceNumber(d.FirstQuartile(k)) +
           u", 中央値 " + sentenceNumber(d.Median(k)) + u", 第3四分位数 " + sentenceNumber(d.ThirdQuartile(k)) +
           u", 最大値 " + sentenceNumber(d.MaxValue(k));
  }
  return all;
}

std::u16string describeBoxPlot(const DataSet& d, PlotOrientation orientation) {
  std::u16string all = orientation == PlotOrientation::Horizontal ? u"横軸 " : u"縦軸 ";
  all += sentenceNumber(d.AxisBottom) + u" から " + sentenceNumber(d.AxisTop) + u"、" +
         sentenceNumber(stepOf(d, toIndex(d.StepIndex))) + u" 刻みです。";
  std::u16string median, width;
  const std::u16string highest = largest(d, [&](int k) { return d.Median(k).toDouble(); }, &median);
  // Both searches skip the same series, so this one check serves for the width as well.
  if (highest.empty()) return all;
  const std::u16string widest =
      largest(d, [&](int k) {
        // A difference that comes back without a value counts as HUGE_VAL, above any finite width.
        return differenceOf(d.ThirdQuartile(k).toDouble(), d.FirstQuartile(k).toDouble()).value_or(HUGE_VAL);
      }, &width);
  all += u"\n中央値がいちばん大きいのは " + highest + u" で、" + median + u" です。";
  all += u"\n箱がいちばん長い（四分位範囲がいちばん大きい）のは " + widest + u" で、" + width + u" です。";
  return all;
}

}  // namespace hk
