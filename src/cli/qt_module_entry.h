#pragma once
// The entry points of the program's Qt module (libhakohige-qt.so), declared once for the module
// that defines them and for the executable that looks them up by name. They are the only symbols
// the module exports. Each catches every failure itself (app/failure_catcher.h), so that no
// exception crosses back into the executable; each returns the process's exit code.

#define HK_MODULE_EXPORT __attribute__((visibility("default")))

extern "C" {

// The window on `workbook` (a path in the file system's encoding).
HK_MODULE_EXPORT int hakohige_run_window(int argc, char** argv, const char* workbook);

// hakohige render; argv[1] is "render".
HK_MODULE_EXPORT int hakohige_run_render(int argc, char** argv);

// hakohige practice --pdf; argv[1] is "practice".
HK_MODULE_EXPORT int hakohige_run_practice_sheet(int argc, char** argv);

}

namespace hk {

inline constexpr const char* kRunWindowEntry = "hakohige_run_window";
inline constexpr const char* kRunRenderEntry = "hakohige_run_render";
inline constexpr const char* kRunPracticeSheetEntry = "hakohige_run_practice_sheet";

}  // namespace hk
