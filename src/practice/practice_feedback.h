#pragma once
// What a compute problem's 答え合わせ shows for a wrong answer: the steps of the explanation of
// ④ for those values, the same sentences the 求め方 window shows. The opening lines (the count,
// the values in order and numbered, the case of n, the halves) come first, then the one line that finds
// each answer ("第1四分位数 = 前半 4 個の中央値 = (2番目の 12 + 3番目の 15) ÷ 2 = 13.5").
// The same for the 外れ値 and 度数分布表 problems' answers. Pure: summarises a record of its own;
// UTF-16 texts.

#include <array>
#include <string>
#include <vector>

#include "data/value.h"
#include "practice/practice_answer.h"
#include "practice/practice_problem.h"

namespace hk {

struct ComputeSteps {
  std::vector<std::u16string> opening;
  std::array<std::u16string, kAnswerFieldCount> steps;
  const std::u16string& step(AnswerField f) const { return steps[static_cast<std::size_t>(f)]; }
};

ComputeSteps computeSteps(const ComputeProblem& problem);

// The answers of an 外れ値 problem, in the order they are asked.
enum class OutlierField { FirstQuartile, ThirdQuartile, InterquartileRange, LowerFence, UpperFence, Outliers };
inline constexpr int kOutlierFieldCount = 6;
// "第1四分位数", …, "Q1 − 1.5 × 四分位範囲", "Q3 + 1.5 × 四分位範囲", "外れ値"
std::u16string_view outlierFieldName(OutlierField f);
// The number a field asks for (not for Outliers, a list: OutlierProblem::outliers).
Value outlierAnswer(const OutlierProblem& p, OutlierField f);
// For a wrong answer: ④'s lines for the quartiles and 四分位範囲 (its opening first), then the
// fences worked out and the rule that picks the 外れ値.
struct OutlierSteps {
  std::vector<std::u16string> opening;
  std::array<std::u16string, kOutlierFieldCount> steps;
  const std::u16string& step(OutlierField f) const { return steps[static_cast<std::size_t>(f)]; }
};
OutlierSteps outlierSteps(const OutlierProblem& p);

// A blank cell of a 度数分布表 problem: its member's name ("度数", "相対度数", "累積度数"), the
// number it holds (a 相対度数 as the table shows it, to two decimals) and how it is found.
std::u16string_view blankMemberName(const FrequencyBlank& b);
Value blankAnswer(const FrequencyProblem& p, const FrequencyBlank& b);
std::u16string blankStep(const FrequencyProblem& p, const FrequencyBlank& b);

// What 答え合わせ of typed answers says, in the window and on the page alike: 全部正解です。, or
// 答えを数で書きましょう。 where no wrong answer was a number, else 求め方: with the opening lines
// and the step of each wrong answer, a line each.
std::u16string stepsText(bool allRight, const std::vector<std::u16string>& wrong,
                         const std::vector<std::u16string>& opening);

// The marks of typed answers to a problem of fields (計算, 外れ値, 度数分布表): one mark a field in
// the order they are asked (a missing text counts as blank), whether all are right, and what
// 答え合わせ says (stepsText). Other kinds give no marks.
struct TypedMarks {
  std::vector<AnswerMark> marks;
  bool allRight = true;
  std::u16string feedback;
};
TypedMarks markTypedAnswers(const Problem& p, const std::vector<std::u16string>& typed);

}  // namespace hk
