#include "practice/practice_feedback.h"

#include "data/dataset.h"
#include "practice/practice_generation.h"
#include "stats/explanation.h"

namespace hk {

ComputeSteps computeSteps(const ComputeProblem& problem) {
  DataSet d;
  loadSummarised(d, 0, problem.context, problem.values);
  const SeriesExplanation e = ExplainSeries(d, 0);
  ComputeSteps s;
  // The explanation opens with the series' caption and column, which mean nothing here.
  const int first = e.result(Quantity::Minimum).line;
  for (int i = 1; i < first && i < static_cast<int>(e.lines.size()); ++i)
    s.opening.push_back(e.lines[static_cast<std::size_t>(i)]);
  const Quantity quantities[] = {Quantity::Minimum, Quantity::FirstQuartile, Quantity::Median,
                                 Quantity::ThirdQuartile, Quantity::Maximum};
  for (int f = 0; f < 5; ++f) {
    const int line = e.result(quantities[f]).line;
    if (line >= 0) s.steps[static_cast<std::size_t>(f)] = e.lines[static_cast<std::size_t>(line)];
  }
  // The interquartile range's line is the one that names it first.
  for (const std::u16string& line : e.lines)
    if (line.starts_with(answerFieldName(AnswerField::InterquartileRange))) {
      s.steps[static_cast<std::size_t>(AnswerField::InterquartileRange)] = line;
      break;
    }
  return s;
}

}  // namespace hk
