// hakohige practice: a numbered sheet of practice problems with its answers, as JSON on standard
// output (no Qt) or as an A4 PDF through the Qt module.
#include <cstdio>

#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/practice_report.h"
#include "cli/qt_module_loader.h"
#include "cli/usage.h"

namespace hk {

int runPracticeCommand(int argc, char** argv) {
  PracticeOptions options;
  if (const int bad = readPracticeOptions(argc, argv, options)) return bad;
  if (options.help) return printHelp(kPracticeUsage);
  if (!options.pdf.empty()) return runPracticeSheetThroughModule(argc, argv);
  return writeOutput(practiceJson(options, sheetProblems(options)));
}

}  // namespace hk
