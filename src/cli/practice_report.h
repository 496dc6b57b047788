#pragma once
// What `hakohige practice` makes, without Qt: the options it takes, the problems of a sheet and
// their JSON form for other tools. The sheet's problems are the numbers seed, seed + 1, ...,
// seed + count - 1 at one level, so a pupil can find any of them again in the practice window by
// its number. Plain C++; the PDF is written by the Qt module (practice_sheet.h).

#include <string>
#include <vector>

#include "cli/usage.h"
#include "practice/practice_problem.h"

namespace hk {

inline constexpr int kLargestSheetCount = 500;

struct PracticeOptions {
  int count = 0;
  PracticeLevel level = PracticeLevel::Easy;
  int seed = 0;          // the first problem number
  ProblemKinds kinds = ProblemKinds::levelDefault();
  std::string pdf;       // the output file, empty for JSON on standard output
  bool help = false;
};

extern const char kPracticeUsage[];

// Reads argv[2..]. Without --seed, a seed is drawn from the clock so that each sheet differs; it
// is printed on the sheet and in the JSON, so the sheet can be made again. Throws
// UsageError (usage.h).
PracticeOptions parsePracticeOptions(int argc, char** argv);

// parsePracticeOptions for a command's entry: 0 when the options are good, else 2 after saying
// why, with the usage, on standard error.
int readPracticeOptions(int argc, char** argv, PracticeOptions& options);

std::vector<Problem> sheetProblems(const PracticeOptions& options);

// {"seed", "level", "problems": [...]}: UTF-8, the same bytes for the same seed and level.
std::string practiceJson(const PracticeOptions& options, const std::vector<Problem>& problems);

}  // namespace hk
