#pragma once
// The explanation of ② and ③: how every number of the summary table and of the axis was found,
// as a pupil finds it on paper. ExplainSeries reads one summarised series of the record (the
// values SummariseSeries sorted in place and the five results it wrote) and says which numbered
// values each result comes from and how; it never computes a result of its own, so every number
// it shows is the one the table shows. ExplainAxis does the same for the axis that ScaleAxis chose.
// Both only read the record; the texts are UTF-16 and use the program's text form of numbers.
// Ranks count from 1 in the ascending list.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/dataset.h"
#include "stats/axis_scale.h"
#include "stats/five_number.h"
#include "stats/summary.h"

namespace hk {

// The five results in the order a pupil finds them.
// The quantities an explanation derives are the five numbers (stats/five_number.h).
using Quantity = FiveNumber;
inline constexpr int kQuantityCount = kFiveNumberCount;

// n = 4k, 4k+1, 4k+2 or 4k+3: the four cases textbooks work through one by one.
enum class CountCase { FourK, FourKPlus1, FourKPlus2, FourKPlus3 };
const char* countCaseName(CountCase c);  // "4k", "4k+1", "4k+2", "4k+3"

struct Derivation {
  Value value;             // the record's result, as the table shows it
  std::vector<int> ranks;  // the one rank it is taken from, or the two that are averaged
  int line = -1;           // index of its line in SeriesExplanation::lines
};

// What a spreadsheet's QUARTILE.INC or QUARTILE.EXC gives; an empty value where it is undefined.
struct SpreadsheetQuartiles {
  Value q1, q3;
};

struct SeriesExplanation {
  int series = 0;                 // k
  std::u16string column;          // the letters of its column in the file: B..G for a sheet
  std::u16string name;            // text form of the header
  int count = 0;                  // n
  std::vector<Value> sorted;      // ascending; sorted[r - 1] has rank r
  std::optional<CountCase> countCase;  // none for n = 0
  int k = 0;                      // n = 4k + (0..3)
  std::optional<RankSpan> lower, upper;  // the halves, none for n < 2
  std::optional<int> middle;      // the rank in neither half: odd n only (1 for n = 1)
  std::array<Derivation, kQuantityCount> results;  // empty values and no ranks for n = 0
  Value range;                    // 最大値 − 最小値, empty for n = 0
  Value interquartileRange;       // 第3四分位数 − 第1四分位数, empty for n = 0
  std::optional<SpreadsheetQuartiles> inc, exc;  // none for n = 0
  std::vector<std::u16string> lines;  // the whole explanation in sentences, as copied or read aloud
  int firstSortedLine = 0, sortedLineCount = 0;  // the lines that list the sorted values, ten a line

  const Derivation& result(Quantity q) const { return results[static_cast<std::size_t>(q)]; }
};

// Series k after SummariseSeries(d, k) has run on the loaded data. A header or a value without a
// text form (an error value) fails with 13, naming its cell.
SeriesExplanation ExplainSeries(const DataSet& d, int k);

struct AxisExplanation {
  AxisRule kind = AxisRule::Standard;
  Value minimum, maximum;         // the smallest minimum and the largest maximum
  int minimumSeries = 0, maximumSeries = 0;  // the first series in column order that holds them
  std::u16string minimumColumn, maximumColumn;  // their columns' letters in the file
  std::optional<TopRule> rule;    // none for a maximum of 1000 or more that is a multiple of 1000
  double top = 0, step = 0, intervals = 0, bottom = 0;
  std::vector<std::u16string> lines;
};

// The axis of the last ③: the record's AxisTop, AxisBottom and StepIndex with the interval count
// and step that ScaleAxis returned, by the rule it was chosen with. None when no named series has
// values.
std::optional<AxisExplanation> ExplainAxis(const DataSet& d, double intervalCount, double tickStep,
                                           AxisRule rule = AxisRule::Standard);

// QUARTILE.INC and QUARTILE.EXC of ascending values: linear interpolation between ranks, at rank
// (n - 1)p + 1 and at rank (n + 1)p; EXC is undefined (empty) where its rank lies outside 1..n.
// Results are exact on the decimals the values stand for, rounded half up to 15 significant
// digits. Empty values for no values.
SpreadsheetQuartiles quartileInc(const std::vector<double>& ascending);
SpreadsheetQuartiles quartileExc(const std::vector<double>& ascending);

}  // namespace hk
