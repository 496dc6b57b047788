// hakohige practice --pdf: the problem sheet written by the Qt module, without a window.
#include <optional>

#include <QFile>

#include "cli/commands.h"
#include "cli/failure_catcher.h"
#include "gui/paint/headless_application.h"
#include "cli/practice_report.h"
#include "gui/paint/practice_sheet.h"
#include "gui/paint/surface_export.h"

namespace hk {

int runPracticeSheetCommand(int argc, char** argv) {
  PracticeOptions options;
  if (const int bad = readPracticeOptions(argc, argv, options)) return bad;
  if (const std::optional<Failure> failure = catchFailure([&] {
        const HeadlessApplication app(argv[0]);
        writePracticeSheet(sheetProblems(options), options.level, QFile::decodeName(options.pdf.c_str()));
      }))
    return reportOnStandardError(*failure);
  return 0;
}

}  // namespace hk
