#pragma once
// Shared by the two kinds of practice problem: how a problem's own generator is drawn from its
// number and level, and the small text helpers both kinds use. Internal to the practice unit.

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

// The values as series k of a fresh record, already summarised by SummariseSeries.
void loadSummarised(DataSet& d, int k, const std::u16string& name, const std::vector<double>& values);

// "62 点", "−3.5 ℃": a number as a sentence writes it, with its unit.
std::u16string withUnit(const Value& v, const std::u16string& unit);
std::u16string withUnit(double v, const std::u16string& unit);

}  // namespace hk
