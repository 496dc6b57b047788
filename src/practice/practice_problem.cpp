#include "practice/practice_problem.h"

#include <cstdint>

#include "data/notation.h"
#include "practice/practice_generation.h"
#include "stats/five_number.h"
#include "stats/summary.h"

namespace hk {

namespace {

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
  if (f == AnswerField::InterquartileRange) return u"四分位範囲";
  return fiveNumberLabel(static_cast<FiveNumber>(f));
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

std::u16string_view truthChoice(Truth t) {
  return t == Truth::Unknown ? u"この図からはわからない" : truthName(t);
}

std::u16string problemValueText(double v, int decimals) {
  std::u16string t = sentenceNumber(v);
  if (decimals > 0 && t.find(u'.') == std::u16string::npos && t.find(u'E') == std::u16string::npos)
    t += u"." + std::u16string(static_cast<std::size_t>(decimals), u'0');
  return t;
}

std::u16string problemValuesText(const ComputeProblem& p, std::u16string_view separator) {
  std::u16string all;
  for (std::size_t i = 0; i < p.values.size(); ++i) {
    if (i > 0) all += separator;
    all += problemValueText(p.values[i], p.decimals);
  }
  return all;
}

void loadSummarised(DataSet& d, int k, const std::u16string& name, const std::vector<double>& values) {
  d.SeriesName(k) = Value::text(name);
  for (std::size_t i = 0; i < values.size(); ++i) d.DataValue(static_cast<int>(i) + 1, k) = Value::number(values[i]);
  d.DataCount(k) = Value::integer(static_cast<std::int16_t>(values.size()));
  SummariseSeries(d, k);
}

std::u16string withUnit(const Value& v, const std::u16string& unit) { return sentenceNumber(v) + u" " + unit; }
std::u16string withUnit(double v, const std::u16string& unit) { return withUnit(Value::number(v), unit); }

Problem makeProblem(int number, PracticeLevel level) {
  Problem p;
  p.number = number;
  p.level = level;
  // Each number and level has a generator of its own, so a problem never depends on the ones
  // before it.
  PracticeRandom random((static_cast<std::uint64_t>(levelIndex(level) + 1) << 40) ^
                        static_cast<std::uint64_t>(static_cast<std::uint32_t>(number)));
  p.kind = random.chance(2, 5) ? ProblemKind::Read : ProblemKind::Compute;
  if (p.kind == ProblemKind::Compute) p.compute = makeComputeProblem(random, level);
  else p.reading = makeReadingProblem(random, level);
  return p;
}

std::u16string problemQuestion(const Problem& p) {
  if (p.kind == ProblemKind::Compute)
    return u"次のデータは、" + p.compute.context + u"（" + p.compute.unit +
           u"）です。最小値、第1四分位数、中央値（第2四分位数）、第3四分位数、最大値と四分位範囲を求めましょう。";
  std::u16string who;
  for (std::size_t i = 0; i < p.reading.series.size(); ++i) {
    const ReadingSeries& s = p.reading.series[i];
    if (i > 0) who += u"、";
    who += s.name + u"（" + countText(static_cast<long long>(s.values.size())) +
           (p.reading.member == u"日" ? u"日" : u"人") + u"）";
  }
  return u"次の箱ひげ図は、" + who + u"の" + p.reading.context + u"（" + p.reading.unit +
         u"）を表したものです。それぞれの文が「正しい」「正しくない」「この図からはわからない」のどれかを答えましょう。";
}

}  // namespace hk
