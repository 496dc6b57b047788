// The program's Qt module: the window, `render` and the practice sheet, loaded by the executable only when one of
// them is asked for, so that the command line starts without Qt.
#include "cli/qt_module_entry.h"

#include <filesystem>
#include <optional>

#include "cli/commands.h"
#include "cli/failure_catcher.h"

namespace {

// A failure that even the window's own handlers could not take (one while it is built, say)
// ends the run with its message instead of leaving the module as an exception.
template <class Work>
int guardedEntry(Work work) {
  int code = 1;
  if (const auto failure = hk::catchFailure([&] { code = work(); }))
    return hk::reportOnStandardError(*failure);
  return code;
}

}  // namespace

extern "C" {

int hakohige_run_window(int argc, char** argv, const char* workbook) {
  return guardedEntry([&] { return hk::runWindow(argc, argv, std::filesystem::path(workbook)); });
}

int hakohige_run_render(int argc, char** argv) {
  return guardedEntry([&] { return hk::runRenderCommand(argc, argv); });
}

int hakohige_run_practice_sheet(int argc, char** argv) {
  return guardedEntry([&] { return hk::runPracticeSheetCommand(argc, argv); });
}

}
