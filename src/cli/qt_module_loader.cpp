/*
 * Opens the Qt module at run time and hands the command line to one of its C entry points. Each of
 * the three run functions asks moduleEntry for its symbol and gets either an address to call or
 * nullptr with the reason already printed, so it returns 1 without a message of its own. Nothing
 * here closes a module once opened, so the entry's code stays mapped while it runs.
 */
#include "cli/qt_module_loader.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "cli/failure_catcher.h"
#include "cli/qt_module_entry.h"
#include "cli/workbook_location.h"
#include "data/failure.h"
#include "data/text.h"

#ifndef HK_INSTALLED_MODULE_DIR
// Relative to the executable's folder: /usr/bin gives /usr/lib/hakohige once normalised. A build
// may define an absolute path instead, since operator/ then drops the folder on its left.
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
  // The loader's own words are English: only the file they name is kept.
  std::optional<Failure> failure;
  // A module beside the executable wins over the installed one. A candidate that fails does not
  // end the search, and the last failure is the one reported.
  for (const auto& path : candidates) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) continue;
    // RTLD_NOW makes an unresolved function fail here, where it can be reported, instead of in the
    // middle of a run.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
      const char* said = dlerror();
      const std::string why = said ? said : "";
      // "libQt6Widgets.so.6: cannot open shared object file: ..." names the library first.
      const std::string file = why.substr(0, why.find(": "));
      // The loader may also name the module itself, which is then no missing library but an
      // unloadable module.
      const bool library = !file.empty() && file != path.string() && why.find("cannot open shared object file") != std::string::npos;
      failure = library ? moduleUnavailable(pathText(path), ModuleProblem::MissingLibrary, file)
                        : moduleUnavailable(pathText(path), ModuleProblem::Unloadable);
      continue;
    }
    if (void* entry = dlsym(module, symbol)) return entry;
    failure = moduleUnavailable(pathText(path), ModuleProblem::Unloadable);
  }
  if (!failure) failure = moduleUnavailable(pathText(folder / kModuleName), ModuleProblem::Missing);
  reportOnStandardError(*failure);
  return nullptr;
}

}  // namespace

int runWindowThroughModule(int argc, char** argv) {
  auto entry = reinterpret_cast<decltype(&hakohige_run_window)>(moduleEntry(kRunWindowEntry));
  if (!entry) return 1;
  // Held in a local because the entry receives a pointer into it, which must last until the call
  // returns.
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
