/*
 * Turns a problem number, a level and a set of kinds into a Problem, and supplies the Japanese
 * wording and Latin keys that go with it. makeProblem seeds one generator, uses it first to choose
 * the kind and then passes it on to that kind's maker, so the order of draws is part of what fixes
 * a problem. The result holds one filled member, chosen by its kind, and problemQuestion goes by
 * the same kind to read that member. The name and key functions rest on the order of the enums,
 * which therefore has to agree with the tables here.
 */
#include "practice/practice_problem.h"

#include <cstdint>

#include "data/notation.h"
#include "practice/practice_generation.h"
#include "stats/five_number.h"
#include "stats/summary.h"

namespace hk {

namespace {

// Sizes the Latin name table that levelFromName indexes with levelIndex, so a new level needs a
// larger count, a Latin name at its place and a case in levelName.
constexpr int kLevelCount = 3;

int levelIndex(PracticeLevel level) { return static_cast<int>(level); }

}  // namespace

std::u16string_view levelName(PracticeLevel level) {
  switch (level) {
    case PracticeLevel::Easy: return u"やさしい";
    case PracticeLevel::Normal: return u"ふつう";
    case PracticeLevel::Hard: return u"むずかしい";
  }
  return u"";
}

// The match is exact and case-sensitive: "easy" is found, while "Easy" or an empty name gives
// nullopt.
std::optional<PracticeLevel> levelFromName(std::u16string_view name) {
  // The Latin names serve a terminal without a Japanese input method.
  static const char16_t* const latin[kLevelCount] = {u"easy", u"normal", u"hard"};
  for (PracticeLevel level : kPracticeLevels)
    if (name == levelName(level) || name == latin[levelIndex(level)]) return level;
  return std::nullopt;
}

// The first five fields are the five numbers, in their order.
static_assert(static_cast<int>(AnswerField::Minimum) == static_cast<int>(FiveNumber::Minimum) &&
              static_cast<int>(AnswerField::Maximum) == static_cast<int>(FiveNumber::Maximum));
std::u16string_view answerFieldName(AnswerField f) {
  // Has to come before the cast: InterquartileRange is 5, one past FiveNumber::Maximum.
  if (f == AnswerField::InterquartileRange) return u"四分位範囲";
  return fiveNumberLabel(static_cast<FiveNumber>(f));
}

std::u16string_view compareHeading(FiveNumber n) {
  return n == FiveNumber::Median ? u"中央値" : fiveNumberLabel(n);
}

const char* answerFieldKey(AnswerField f) {
  if (f == AnswerField::InterquartileRange) return "iqr";
  return fiveNumberKey(static_cast<FiveNumber>(f));
}

std::u16string_view truthName(Truth t) {
  switch (t) {
    case Truth::True: return u"正しい";
    case Truth::False: return u"正しくない";
    case Truth::Unknown: return u"わからない";
  }
  return u"";
}

// problemQuestion quotes these choices in its text for a reading problem, so the two wordings have
// to change together; claimChoice is tied to the compare text in the same way.
std::u16string_view truthChoice(Truth t) {
  return t == Truth::Unknown ? u"この図からはわからない" : truthName(t);
}

std::u16string_view claimChoice(Truth t) { return t == Truth::Unknown ? u"読み取れない" : truthName(t); }

std::u16string problemValueText(double v, int decimals) {
  std::u16string t = sentenceNumber(v);
  // Zeros are added only to a number written without a point: with one decimal 7 becomes "7.0" and
  // 7.3 stays as it is. A number with an exponent is left alone, because the zeros would land
  // after the exponent.
  if (decimals > 0 && t.find(u'.') == std::u16string::npos && t.find(u'E') == std::u16string::npos)
    t += u"." + std::u16string(static_cast<std::size_t>(decimals), u'0');
  return t;
}

std::u16string problemValuesText(const ComputeProblem& p, std::u16string_view separator) {
  return problemValuesText(p.values, p.decimals, separator);
}

std::u16string problemValuesText(const std::vector<double>& values, int decimals, std::u16string_view separator) {
  std::u16string all;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) all += separator;
    all += problemValueText(values[i], decimals);
  }
  return all;
}

// Rows of DataValue count from 1, while summariseReading numbers its series k from 0. The count is
// stored in 16 bits, so a series may hold at most 32767 values.
void loadSummarised(DataSet& d, int k, const std::u16string& name, const std::vector<double>& values) {
  d.SeriesName(k) = Value::text(name);
  for (std::size_t i = 0; i < values.size(); ++i) d.DataValue(static_cast<int>(i) + 1, k) = Value::number(values[i]);
  d.DataCount(k) = Value::integer(static_cast<std::int16_t>(values.size()));
  SummariseSeries(d, k);
}

std::u16string withUnit(const Value& v, const std::u16string& unit) { return sentenceNumber(v) + u" " + unit; }
std::u16string withUnit(double v, const std::u16string& unit) { return withUnit(Value::number(v), unit); }

const char* kindKey(ProblemKind k) {
  // Indexed by the enum's value, so the order must be ProblemKind's. kindFromKey searches through
  // this same table, which keeps the two directions in step.
  static const char* const keys[kProblemKindCount] = {"compute", "read", "match", "outlier", "frequency", "compare"};
  return keys[static_cast<int>(k)];
}

std::u16string_view kindName(ProblemKind k) {
  static const char16_t* const names[kProblemKindCount] = {u"計算", u"読み取り", u"対応", u"外れ値", u"度数分布表", u"比べて説明する"};
  return names[static_cast<int>(k)];
}

std::optional<ProblemKind> kindFromKey(std::string_view key) {
  for (int k = 0; k < kProblemKindCount; ++k)
    if (key == kindKey(static_cast<ProblemKind>(k))) return static_cast<ProblemKind>(k);
  return std::nullopt;
}

// makeProblem compares sets by their content, so a caller who adds just these two kinds by hand
// also gets the two-in-five mix, not an even draw.
ProblemKinds ProblemKinds::levelDefault() {
  ProblemKinds kinds;
  kinds.add(ProblemKind::Compute);
  kinds.add(ProblemKind::Read);
  return kinds;
}

// The result follows the enum's order, not the order of the add calls. makeProblem picks by index
// from it, so reordering ProblemKind would change which problem a number gives.
std::vector<ProblemKind> ProblemKinds::list() const {
  std::vector<ProblemKind> out;
  for (int k = 0; k < kProblemKindCount; ++k)
    if (has(static_cast<ProblemKind>(k))) out.push_back(static_cast<ProblemKind>(k));
  return out;
}

// The seed holds the level's index plus one from bit 40 up and the number in the low 32 bits, so
// no two pairs share a seed: Normal with 1234 gives (2 << 40) ^ 1234. The cast through uint32_t
// keeps a negative number's sign from spreading into the level's bits.
Problem makeProblem(int number, PracticeLevel level, const ProblemKinds& kinds) {
  Problem p;
  p.number = number;
  p.level = level;
  // Each number and level has a generator of its own, so a problem never depends on the ones
  // before it.
  PracticeRandom random((static_cast<std::uint64_t>(levelIndex(level) + 1) << 40) ^
                        static_cast<std::uint64_t>(static_cast<std::uint32_t>(number)));
  // The level's own mix draws as it always has, so its problems stay the same.
  if (kinds == ProblemKinds::levelDefault() || kinds.empty()) {
    // True for 0 and 1 out of 0 to 4. An empty set comes this way too, so the list below has at
    // least one entry and between gets a valid range.
    p.kind = random.chance(2, 5) ? ProblemKind::Read : ProblemKind::Compute;
  } else {
    const std::vector<ProblemKind> list = kinds.list();
    // A set of one kind still uses up a draw, since between(0, 0) calls next().
    p.kind = list[static_cast<std::size_t>(random.between(0, static_cast<int>(list.size()) - 1))];
  }
  switch (p.kind) {
    case ProblemKind::Compute: p.compute = makeComputeProblem(random, level); break;
    case ProblemKind::Read: p.reading = makeReadingProblem(random, level); break;
    case ProblemKind::Outlier: p.outlier = makeOutlierProblem(random, level); break;
    case ProblemKind::Frequency: p.frequency = makeFrequencyProblem(random, level); break;
    case ProblemKind::Match: p.match = makeMatchProblem(random, level); break;
    case ProblemKind::Compare: p.compare = makeCompareProblem(random, level); break;
  }
  return p;
}

namespace {

// "次の箱ひげ図は、A組（27人）、B組（31人）の数学のテストの得点（点）を表したものです。", or of
// what else is shown.
std::u16string plotted(const ReadingProblem& r, std::u16string_view shown = u"箱ひげ図") {
  std::u16string who;
  for (std::size_t i = 0; i < r.series.size(); ++i) {
    const ReadingSeries& s = r.series[i];
    if (i > 0) who += u"、";
    // Days are counted with 日 and everyone else with 人, so a month reads "5月（31日）" and a class
    // "A組（27人）".
    who += s.name + u"（" + countText(static_cast<long long>(s.values.size())) + (r.member == u"日" ? u"日" : u"人") + u"）";
  }
  return u"次の" + std::u16string(shown) + u"は、" + who + u"の" + r.context + u"（" + r.unit + u"）を表したものです。";
}

}  // namespace

std::u16string problemQuestion(const Problem& p) {
  if (p.kind == ProblemKind::Outlier)
    return u"次のデータは、" + p.outlier.context + u"（" + p.outlier.unit +
           u"）です。第1四分位数、第3四分位数、四分位範囲を求め、第1四分位数 − 1.5 × 四分位範囲 以下の値と、"
           u"第3四分位数 + 1.5 × 四分位範囲 以上の値を外れ値として、外れ値をすべて答えましょう。";
  if (p.kind == ProblemKind::Frequency)
    return u"次のデータは、" + p.frequency.context + u"（" + p.frequency.unit + u"）です。階級の幅を " +
           sentenceNumber(p.frequency.classWidth) + u" " + p.frequency.unit +
           u" とした度数分布表の、空いているところをうめましょう。相対度数は小数第3位を四捨五入します。";
  if (p.kind == ProblemKind::Match) {
    std::u16string names;
    for (std::size_t i = 0; i < p.match.datasets.size(); ++i) names += (i ? u"、" : u"") + p.match.datasets[i].name;
    // The last label is found by counting on from ①, as the circled digits are consecutive
    // characters: three data sets give ① + 2, which is ③. This needs at least one data set.
    return u"次のヒストグラム " + names + u" は、" + p.match.context + u"（" + p.match.unit +
           u"）を表したものです。それぞれのヒストグラムと同じデータの箱ひげ図を、下の箱ひげ図 ①〜" +
           std::u16string(1, static_cast<char16_t>(u'①' + p.match.datasets.size() - 1)) + u" から選びましょう。";
  }
  if (p.kind == ProblemKind::Compute)
    return u"次のデータは、" + p.compute.context + u"（" + p.compute.unit +
           u"）です。最小値、第1四分位数、中央値（第2四分位数）、第3四分位数、最大値と四分位範囲を求めましょう。";
  if (p.kind == ProblemKind::Compare) {
    const CompareProblem& c = p.compare;
    // どちら asks about two groups; with three the question becomes which is best of all.
    const bool two = c.data.series.size() == 2;
    return plotted(c.data, u"箱ひげ図と表") +
           (c.sense == RecordSense::LowerIsBetter ? u"この記録は、小さいほどよい記録です。" : u"") + u"\n(1) " +
           (two ? u"どちらの組の記録がよいといえますか。" : u"どの組の記録が最もよいといえますか。") +
           u"箱ひげ図の特徴を基に説明しましょう。\n(2) それぞれの文が「正しい」「正しくない」「読み取れない」のどれかを答えましょう。";
  }
  // Only Read is left here. A new kind needs its own branch above, or it would get this text built
  // from an empty reading problem.
  return plotted(p.reading) + u"それぞれの文が「正しい」「正しくない」「この図からはわからない」のどれかを答えましょう。";
}

}  // namespace hk
