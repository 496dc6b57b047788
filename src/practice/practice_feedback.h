#pragma once
// What a compute problem's 答え合わせ shows for a wrong answer: the steps of the explanation of
// ④ for those values, the same sentences the 求め方 window shows. The opening lines (the count,
// the values in order and numbered, the case of n, the halves) come first, then the one line that finds
// each answer ("第1四分位数 = 前半 4 個の中央値 = (2番目の 12 + 3番目の 15) ÷ 2 = 13.5").
// Pure: summarises a record of its own; UTF-16 texts.

#include <array>
#include <string>
#include <vector>

#include "practice/practice_problem.h"

namespace hk {

struct ComputeSteps {
  std::vector<std::u16string> opening;
  std::array<std::u16string, kAnswerFieldCount> steps;
  const std::u16string& step(AnswerField f) const { return steps[static_cast<std::size_t>(f)]; }
};

ComputeSteps computeSteps(const ComputeProblem& problem);

}  // namespace hk
