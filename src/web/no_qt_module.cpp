// The browser build's stand-in for the Qt module's loader: the window, `render` and the practice
// sheet's PDF need Qt, which this build does not have; each says so and fails with 1.
#include <cstdio>

#include "cli/qt_module_loader.h"

namespace hk {

namespace {

int notInThisBuild(const char* what) {
  std::fprintf(stderr, "エラー: この版 (WebAssembly) では%sは使えません。デスクトップの hakohige を使ってください。\n", what);
  return 1;
}

}  // namespace

int runWindowThroughModule(int, char**) { return notInThisBuild("ウィンドウ"); }
int runRenderThroughModule(int, char**) { return notInThisBuild(" render "); }
int runPracticeSheetThroughModule(int, char**) { return notInThisBuild("練習問題の PDF "); }

}  // namespace hk
