// hakohige practice --pdf: the problem sheet written by the Qt module, without a window.
#include <cstdio>
#include <optional>

#include <QFile>
#include <QGuiApplication>

#include "app/commands.h"
#include "app/fonts.h"
#include "app/practice_report.h"
#include "app/practice_sheet.h"
#include "app/surface_export.h"

namespace hk {

int runPracticeSheetCommand(int argc, char** argv) {
  PracticeOptions options;
  try {
    options = parsePracticeOptions(argc, argv);
  } catch (const PracticeUsageError& e) {
    std::fprintf(stderr, "hakohige practice: %s\n%s", e.reason.c_str(), kPracticeUsage);
    return 2;
  }
  // With no display at all, Qt's offscreen platform paints just as well.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  static int qtArgc = 1;
  static char* qtArgv[] = {argv[0], nullptr};
  std::optional<QGuiApplication> app;
  if (QCoreApplication::instance() == nullptr) app.emplace(qtArgc, qtArgv);
  installFontSubstitutions();
  try {
    writePracticeSheet(sheetProblems(options), options.level, QFile::decodeName(options.pdf.c_str()));
  } catch (const ExportError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}

}  // namespace hk
