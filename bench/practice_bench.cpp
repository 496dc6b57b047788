// Making practice problems: what 次の問題 and a sheet of problems cost, one problem at a time.

#include <benchmark/benchmark.h>

#include "practice/practice_feedback.h"
#include "practice/practice_plot.h"
#include "practice/practice_problem.h"

namespace {

// Problems 1, 2, 3, ... at one level, compute and reading problems mixed as they come.
void BM_MakeProblem(benchmark::State& state) {
  const hk::PracticeLevel level = hk::kPracticeLevels[state.range(0)];
  int number = 1;
  for (auto _ : state) benchmark::DoNotOptimize(hk::makeProblem(number++, level));
}
BENCHMARK(BM_MakeProblem)->Arg(0)->Arg(1)->Arg(2);

// A reading problem's plot, as the window and the sheet draw it.
void BM_ReadingPlot(benchmark::State& state) {
  const hk::Problem p = hk::makeProblem(2, hk::PracticeLevel::Normal);
  for (auto _ : state) benchmark::DoNotOptimize(hk::readingPlot(p.reading));
}
BENCHMARK(BM_ReadingPlot);

// The steps shown after 答え合わせ of a compute problem.
void BM_ComputeSteps(benchmark::State& state) {
  const hk::Problem p = hk::makeProblem(1, hk::PracticeLevel::Normal);
  for (auto _ : state) benchmark::DoNotOptimize(hk::computeSteps(p.compute));
}
BENCHMARK(BM_ComputeSteps);

}  // namespace
