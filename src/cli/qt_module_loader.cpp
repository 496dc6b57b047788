#include "cli/qt_module_loader.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "cli/qt_module_entry.h"
#include "cli/workbook_location.h"

#ifndef HK_INSTALLED_MODULE_DIR
#define HK_INSTALLED_MODULE_DIR "../lib/hakohige"
#endif

namespace hk {

namespace {

constexpr const char* kModuleName = "libhakohige-qt.so";

// The module's entry point `symbol`, or nullptr after saying why on standard error.
void* moduleEntry(const char* symbol) {
  const std::filesystem::path folder = executableFolder();
  const std::filesystem::path candidates[] = {
      folder / kModuleName,
      (folder / HK_INSTALLED_MODULE_DIR / kModuleName).lexically_normal(),
  };
  std::string reason;
  for (const auto& path : candidates) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) continue;
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
      const char* why = dlerror();
      reason = why ? why : path.string();
      continue;
    }
    if (void* entry = dlsym(module, symbol)) return entry;
    reason = path.string() + ": " + symbol;
  }
  if (reason.empty()) reason = (folder / kModuleName).string();
  std::fprintf(stderr, "エラー: 画面の部品 %s を読み込めません。 %s\n", kModuleName, reason.c_str());
  return nullptr;
}

}  // namespace

int runWindowThroughModule(int argc, char** argv) {
  auto entry = reinterpret_cast<decltype(&hakohige_run_window)>(moduleEntry(kRunWindowEntry));
  if (!entry) return 1;
  const std::string workbook = defaultWorkbookPath().string();
  return entry(argc, argv, workbook.c_str());
}

int runRenderThroughModule(int argc, char** argv) {
  auto entry = reinterpret_cast<decltype(&hakohige_run_render)>(moduleEntry(kRunRenderEntry));
  if (!entry) return 1;
  return entry(argc, argv);
}

int runPracticeSheetThroughModule(int argc, char** argv) {
  auto entry = reinterpret_cast<decltype(&hakohige_run_practice_sheet)>(moduleEntry(kRunPracticeSheetEntry));
  if (!entry) return 1;
  return entry(argc, argv);
}

}  // namespace hk
