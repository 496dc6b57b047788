#pragma once
// Practice problems: made from a problem number and a level, so the same number gives the same
// problem on every machine (a whole class can do problem 1234 together). The first two kinds:
// - compute: a small data set in a context ("8人の小テストの得点"), given in the order a pupil
//   reads it; the pupil finds 最小値, 第1四分位数, 中央値（第2四分位数）, 第3四分位数, 最大値 and
//   四分位範囲. The answers are SummariseSeries' results on the same values, the numbers ② shows.
// - read: two to four series drawn as box plots on one axis and statements about them, each to
//   be judged 正しい, 正しくない or この図からはわからない, with its truth and a short reason.
//   Every statement's truth follows from the five numbers of the series alone (and the
//   statements that say わからない really cannot be decided from them); comparisons are only
//   made where the plot shows the difference clearly, half a tick step or more.
// Levels: やさしい (few values, no ties, whole numbers), ふつう (up to 16 values, ties now and
// then, a decimal now and then), むずかしい (mostly odd counts, ties, decimals, negative values).
// Numbers of every level take all four forms of n: 4k, 4k+1, 4k+2 and 4k+3.
// Texts are UTF-16; numbers in them are written as sentences write them (data/notation.h), the
// values of a context with decimals with one decimal each. Pure functions, no state.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/value.h"
#include "stats/five_number.h"
#include "stats/frequency_table.h"

namespace hk {

enum class PracticeLevel { Easy, Normal, Hard };
inline constexpr PracticeLevel kPracticeLevels[] = {PracticeLevel::Easy, PracticeLevel::Normal,
                                                    PracticeLevel::Hard};
std::u16string_view levelName(PracticeLevel level);  // "やさしい", "ふつう", "むずかしい"
std::optional<PracticeLevel> levelFromName(std::u16string_view name);

// Problem numbers a pupil can type: 1 to 999999.
inline constexpr int kFirstProblemNumber = 1;
inline constexpr int kLastProblemNumber = 999999;

enum class ProblemKind { Compute, Read, Match, Outlier, Frequency, Compare };
inline constexpr int kProblemKindCount = 6;
const char* kindKey(ProblemKind k);  // "compute", "read", "match", "outlier", "frequency", "compare"
std::optional<ProblemKind> kindFromKey(std::string_view key);

// The kinds a sheet or a window draws its problems from. The default is the level's own mix:
// compute and read, read two times in five. Any other set draws each problem's kind evenly from
// it, from the problem's own generator, so number, level and kinds fix the problem.
class ProblemKinds {
public:
  ProblemKinds() = default;
  static ProblemKinds levelDefault();
  void add(ProblemKind k) { bits_ |= 1u << static_cast<unsigned>(k); }
  bool has(ProblemKind k) const { return (bits_ >> static_cast<unsigned>(k)) & 1u; }
  bool empty() const { return bits_ == 0; }
  std::vector<ProblemKind> list() const;
  friend bool operator==(const ProblemKinds&, const ProblemKinds&) = default;

private:
  unsigned bits_ = 0;
};

// The six answers of a compute problem, in the order they are asked.
enum class AnswerField { Minimum, FirstQuartile, Median, ThirdQuartile, Maximum, InterquartileRange };
inline constexpr int kAnswerFieldCount = 6;
std::u16string_view answerFieldName(AnswerField f);  // "最小値", "第1四分位数", "中央値（第2四分位数）", ...
const char* answerFieldKey(AnswerField f);           // "min", "q1", "median", "q3", "max", "iqr"

struct ComputeProblem {
  std::u16string context;      // "8人の小テストの得点"
  std::u16string unit;         // "点"
  std::vector<double> values;  // as given to the pupil, whole or with one decimal
  int decimals = 0;            // 1 when the values are written with one decimal (7.0, 7.3)
  std::array<Value, kAnswerFieldCount> answers;
  const Value& answer(AnswerField f) const { return answers[static_cast<std::size_t>(f)]; }
};

enum class Truth { True, False, Unknown };
std::u16string_view truthName(Truth t);    // "正しい", "正しくない", "わからない"
std::u16string_view truthChoice(Truth t);  // what the pupil picks: ..., "この図からはわからない"
std::u16string_view claimChoice(Truth t);  // a 比べて説明する claim's choice: ..., "読み取れない"

// What a statement is about, with the series and the number it names, so that its truth can be
// checked again from the five numbers.
enum class StatementKind {
  MedianGreater,    // series a's 中央値 is greater than series b's
  RangeGreater,     // series a's 範囲 is greater than series b's
  IqrGreater,       // series a's 四分位範囲 is greater than series b's
  RangeLargest,     // series a has the largest 範囲 of all
  MaximumIn,        // the largest value of all lies in series a
  HalfAtLeast,      // in series a, half or more of the values are x or above
  QuarterAtLeast,   // in series a, a quarter or more of the values are x or above
  QuarterAtMost,    // in series a, a quarter or more of the values are x or below
  MeanGreater,      // series a's 平均値 is greater than series b's: never readable
  ValueExists,      // series a holds the value x: readable only outside its 範囲
  RecordBetter,     // series a's records are the better ones (比べて説明する's conclusions)
};

struct Statement {
  StatementKind kind;
  int a = 0, b = 0;  // series indexes
  double x = 0;      // the number the statement names, where it names one
  std::u16string text;
  Truth truth = Truth::Unknown;
  std::u16string reason;
};

struct ReadingSeries {
  std::u16string name;         // "A組"
  std::vector<double> values;  // in no particular order
  FiveNumbers five;  // as SummariseSeries gives them
};

// The series of a reading problem have 4k+3 values each (27, 31, 35 or 39; 31 days for a month),
// and the problem says how many: then the five numbers are values of the data themselves, at
// ranks 1, k+1, 2k+2, 3k+3 and 4k+3, and the textbook's readings ("中央値が 60 点以上なので、
// 半分以上が 60 点以上") hold exactly, also with ties.
struct ReadingProblem {
  std::u16string context;  // "数学のテストの得点"
  std::u16string unit;     // "点"
  std::u16string member;   // what one value belongs to: "生徒", "日"
  std::vector<ReadingSeries> series;
  std::vector<Statement> statements;
  // The common axis, always on round ticks (1, 2 or 5 times a power of ten, ticks its multiples).
  double axisStep = 0;     // the tick step
  double axisTop = 0, axisBottom = 0;
  int axisIntervals = 0;
  int decimals = 0;        // 1 when the values carry one decimal: the five numbers are written so
};

// 外れ値: find 第1四分位数, 第3四分位数, 四分位範囲 and the fences Q1 − 1.5 × 四分位範囲 and
// Q3 + 1.5 × 四分位範囲, then the values that are 外れ値 (at or beyond a fence). The answers are
// the statistics ② and 数学I show for the same values.
struct OutlierProblem {
  std::u16string context;
  std::u16string unit;
  std::vector<double> values;  // as given to the pupil
  int decimals = 0;
  double q1 = 0, q3 = 0, iqr = 0, lower = 0, upper = 0;
  std::vector<double> outliers;  // ascending, each repeated value listed
};

// 度数分布表: a class list's values and its frequency table with some cells left blank for the
// pupil to fill in (度数, 相対度数 or 累積度数).
struct FrequencyBlank {
  int row = 0;
  const char* member = "count";  // "count", "relative" or "cumulative"
};
struct FrequencyProblem {
  std::u16string context;
  std::u16string unit;
  std::vector<double> values;
  int decimals = 0;  // 1 when the values are written with one decimal
  double classWidth = 0;
  FrequencyTable table;
  std::vector<FrequencyBlank> blanks;
};

// 対応: histograms of three or four data sets, and their box plots in another order; which box
// plot belongs to which histogram. Each box plot fits exactly one histogram (its five numbers
// lie in the classes that histogram's counts put them in).
struct MatchDataset {
  std::u16string name;  // "ア", "イ", …: the histograms' names
  std::vector<double> values;
};
struct MatchProblem {
  std::u16string context;
  std::u16string unit;
  std::vector<MatchDataset> datasets;
  double classWidth = 0;
  std::vector<int> boxOrder;  // the datasets' indexes in the order the box plots are shown
  std::vector<int> answer;    // for each dataset, the position (from 0) of its box plot in boxOrder
};

// 比べて説明する: two groups (three at むずかしい) as box plots on one axis with their five
// numbers; which group's records are better, by which features of the plots, and statements to
// judge 正しい, 正しくない or 読み取れない. The groups are drawn until one is clearly better: its
// 中央値, 第1四分位数 and 第3四分位数 each half a tick or more on the good side of every other
// group's (at やさしい its 最小値 and 最大値 too); at むずかしい the best single record often lies
// in another group, and 50m走 (smaller is better) comes in.
enum class RecordSense { HigherIsBetter, LowerIsBetter };
enum class CompareFeatureKind { Median, Box, Iqr, Range, Extremes };
inline constexpr int kCompareFeatureCount = 5;
struct CompareFeature {
  CompareFeatureKind kind = CompareFeatureKind::Median;
  std::u16string text;        // "中央値", "箱の位置（第1四分位数から第3四分位数まで）", ...
  std::vector<int> supports;  // the claims (indexes) this feature shows to be true on this data
};
// The head of a column of the groups' five numbers, under the plot: the numbers' names, 中央値
// without its （第2四分位数） so that five columns fit beside the groups' names.
std::u16string_view compareHeading(FiveNumber n);  // "最小値", "第1四分位数", "中央値", ...
// The two tasks of a compare problem as the window and the page set them above their choices.
inline constexpr std::u16string_view kCompareGroupTask = u"(1) 記録がよいといえる組を選び、その理由になる特徴をすべて選びましょう。";
inline constexpr std::u16string_view kCompareClaimTask =
    u"(2) それぞれの文が「正しい」「正しくない」「読み取れない」のどれかを選びましょう。";
struct CompareProblem {
  // The groups as the series of a plot: context, unit, member, the five numbers and the round
  // axis; its statements stay empty.
  ReadingProblem data;
  RecordSense sense = RecordSense::HigherIsBetter;
  int better = 0;  // the group whose records are better
  // The first data.series.size() claims are the conclusions, one a group ("A組の方が、記録がよい
  // といえる。"), only `better`'s true; the statements to judge follow.
  std::vector<Statement> claims;
  int conclusions() const { return static_cast<int>(data.series.size()); }
  std::vector<CompareFeature> features;  // the five features, in CompareFeatureKind's order
  std::u16string model;                  // the model answer: a textbook's sentences
};

struct Problem {
  int number = 0;
  PracticeLevel level = PracticeLevel::Easy;
  ProblemKind kind = ProblemKind::Compute;
  ComputeProblem compute;      // for Compute
  ReadingProblem reading;      // for Read
  OutlierProblem outlier;      // for Outlier
  FrequencyProblem frequency;  // for Frequency
  MatchProblem match;          // for Match
  CompareProblem compare;      // for Compare
};

// The problem of that number (kFirstProblemNumber..kLastProblemNumber) at that level, of one of
// the kinds given (the level's own mix by default).
Problem makeProblem(int number, PracticeLevel level, const ProblemKinds& kinds = ProblemKinds::levelDefault());

// For a 対応 problem: whether the box plot of five numbers `five` fits the histogram of
// `values` at `width`: each of the five lies in a class where that histogram's ranks put it.
bool boxFitsHistogram(const std::array<double, 5>& five, const std::vector<double>& values, double width);
// Why histogram `dataset`'s box plot is the one at answer[dataset]: the first of its five numbers
// (中央値 first) whose class no other box plot shares, or all five together.
std::u16string matchReason(const MatchProblem& p, int dataset);

// "計算", "読み取り", "対応", "外れ値", "度数分布表", "比べて説明する"
std::u16string_view kindName(ProblemKind k);

// "7.0", "−2.5", "12": a value of the problem as it is written, with `decimals` places at least.
std::u16string problemValueText(double v, int decimals);
// The values of a compute problem in the order given, as the pupil reads them: "8.0, 7.0, 7.3".
std::u16string problemValuesText(const ComputeProblem& p, std::u16string_view separator);
std::u16string problemValuesText(const std::vector<double>& values, int decimals, std::u16string_view separator);

// The task sentence shown above a problem.
std::u16string problemQuestion(const Problem& p);

}  // namespace hk
