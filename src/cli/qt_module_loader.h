#pragma once
// Loads the program's Qt module (libhakohige-qt.so: the window and `render`) on demand, from
// beside the executable or, for an installed program, from its library folder. The command
// line's other paths never load it, so they start without Qt.

namespace hk {

// Runs the window on the default workbook, or `render`, through the module. When the module
// cannot be loaded, says so on standard error and returns 1.
int runWindowThroughModule(int argc, char** argv);
int runRenderThroughModule(int argc, char** argv);
int runPracticeSheetThroughModule(int argc, char** argv);

}  // namespace hk
