#pragma once
// Shared by the kinds of practice problem: how a problem's own generator is drawn from its
// number and level, and the small text helpers they use. Internal to the practice unit.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/dataset.h"
#include "practice/practice_problem.h"
#include "practice/practice_random.h"

namespace hk {

ComputeProblem makeComputeProblem(PracticeRandom& random, PracticeLevel level);
ReadingProblem makeReadingProblem(PracticeRandom& random, PracticeLevel level);
OutlierProblem makeOutlierProblem(PracticeRandom& random, PracticeLevel level);
FrequencyProblem makeFrequencyProblem(PracticeRandom& random, PracticeLevel level);
MatchProblem makeMatchProblem(PracticeRandom& random, PracticeLevel level);
CompareProblem makeCompareProblem(PracticeRandom& random, PracticeLevel level);

// The reading problems' pieces a comparison builds on. n values heaped round a centre drawn from
// low..high (whole units), whole numbers or with one decimal:
std::vector<double> drawReadingSeries(PracticeRandom& random, int n, int low, int high, bool decimals);
// the five numbers of each series (SummariseSeries) and the round axis of them all;
void summariseReading(ReadingProblem& p);
// statements about p's series, one for each target truth (any where none), of the kinds given,
// each kind once where there are enough of them, each decided clearly by the plot (or clearly not
// decidable) and `allowed` (where given), in a drawn order; fewer when the series leave too little
// to say.
std::vector<Statement> chooseStatements(PracticeRandom& random, const ReadingProblem& p,
                                        const std::vector<StatementKind>& kinds,
                                        const std::vector<std::optional<Truth>>& targets,
                                        const std::function<bool(const Statement&)>& allowed);

// The values as series k of a fresh record, already summarised by SummariseSeries.
void loadSummarised(DataSet& d, int k, const std::u16string& name, const std::vector<double>& values);

// "62 点", "−3.5 ℃": a number as a sentence writes it, with its unit.
std::u16string withUnit(const Value& v, const std::u16string& unit);
std::u16string withUnit(double v, const std::u16string& unit);

}  // namespace hk
