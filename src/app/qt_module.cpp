// The program's Qt module: the window and `render`, loaded by the executable only when one of
// them is asked for, so that the command line starts without Qt.
#include "app/commands.h"

extern "C" {

__attribute__((visibility("default"))) int hakohige_run_window(int argc, char** argv, const char* workbook) {
  return hk::runWindow(argc, argv, std::filesystem::path(workbook));
}

__attribute__((visibility("default"))) int hakohige_run_render(int argc, char** argv) {
  return hk::runRenderCommand(argc, argv);
}

__attribute__((visibility("default"))) int hakohige_run_practice_sheet(int argc, char** argv) {
  return hk::runPracticeSheetCommand(argc, argv);
}

}
