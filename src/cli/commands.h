#pragma once
// The program's entry points, one per way it is started. Each returns the process's exit code:
// 0 done, 1 a failure (its message on standard error), 2 bad usage.
// argv[0] is the program and argv[1] the command's name ("summary", "render", "practice"); the window's
// entry takes the whole command line.

#include <filesystem>

namespace hk {

// hakohige summary [--file PATH] [--sheet NAME] [--format text|json]: no window, no display.
int runSummaryCommand(int argc, char** argv);

// hakohige explain [--file PATH] [--sheet NAME] [--series COLUMN|NAME] [--format text|json].
int runExplainCommand(int argc, char** argv);

// hakohige frequency [--file PATH] [--sheet NAME] [--columns A,B,...] --series COLUMN|NAME
// [--class-width W] [--format text|json]: one series' 度数分布表.
int runFrequencyCommand(int argc, char** argv);

// hakohige surface KIND [--file PATH] [--sheet NAME] ...: one of render's surfaces as JSON.
int runSurfaceCommand(int argc, char** argv);

// hakohige sheets [--file PATH]: the worksheets of a workbook, one a line.
int runSheetsCommand(int argc, char** argv);

// hakohige render [--file PATH] [--sheet NAME] [--table OUT] [--plot OUT] [--scale N].
int runRenderCommand(int argc, char** argv);

// hakohige practice --count N --level L [--seed S] (--pdf OUT | --format json): JSON without Qt;
// the PDF through the Qt module, whose entry is runPracticeSheetCommand.
int runPracticeCommand(int argc, char** argv);
int runPracticeSheetCommand(int argc, char** argv);

// The window on the given workbook; a FILE left on the command line (hakohige FILE) is opened in
// it as the user's own data.
int runWindow(int argc, char** argv, const std::filesystem::path& workbook);

}  // namespace hk
