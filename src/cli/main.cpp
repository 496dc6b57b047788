// hakohige: the window by default; "summary", "explain" and "render" run the same work without one.
// Only the window and "render" load the Qt module; everything else here starts without Qt.
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/commands.h"
#include "cli/option_parser.h"
#include "cli/qt_arguments.h"
#include "cli/qt_module_loader.h"
#include "cli/usage.h"

namespace {

const char kUsage[] =
    "使い方:\n"
    "  hakohige [FILE]               ウィンドウを開きます（FILE: 開くブックや表 .xlsx .ods .fods .csv .txt）\n"
    "  hakohige summary [--file PATH] [--sheet NAME] [--columns A,B,...] [--layout book|table]\n"
    "                   [--format text|json]\n"
    "                                四分位数等と目盛りを表示します\n"
    "  hakohige explain [--file PATH] [--sheet NAME] [--columns A,B,...] [--layout book|table]\n"
    "                   [--series COLUMN|NAME] [--format text|json]\n"
    "                                四分位数等と目盛りの求め方を説明します\n"
    "  hakohige render [--file PATH] [--sheet NAME] [--columns A,B,...] [--layout book|table]\n"
    "                  [--table OUT] [--plot OUT] [--scale N]\n"
    "                                表と箱ひげ図を画像 (.png .svg .pdf .json) に書き出します\n"
    "  hakohige surface (table|plot|histogram|frequency|explain|explain-axis|explain-dispersion|handout)\n"
    "                   [--file PATH] ...\n"
    "                                render の図の一つを JSON で表示します\n"
    "  hakohige practice --count N --level L [--seed S] [--kinds K,...] (--pdf OUT | --format json)\n"
    "                                練習問題と解答を PDF か JSON に書き出します\n"
    "  hakohige frequency [--file PATH] [--sheet NAME] [--columns A,B,...] --series COLUMN|NAME\n"
    "                     [--class-width W] [--format text|json]\n"
    "                                一つの系列の度数分布表を表示します\n"
    "  hakohige sheets [--file PATH]\n"
    "                                ブックのワークシートの名前を表示します\n"
    "  hakohige --version            版を表示します\n"
    "  hakohige --help               この説明を表示します\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2) {
    const char* command = argv[1];
    if (std::strcmp(command, "summary") == 0) return hk::runSummaryCommand(argc, argv);
    if (std::strcmp(command, "explain") == 0) return hk::runExplainCommand(argc, argv);
    if (std::strcmp(command, "sheets") == 0) return hk::runSheetsCommand(argc, argv);
    if (std::strcmp(command, "surface") == 0) return hk::runSurfaceCommand(argc, argv);
    if (std::strcmp(command, "frequency") == 0) return hk::runFrequencyCommand(argc, argv);
    if (std::strcmp(command, "render") == 0) return hk::runRenderThroughModule(argc, argv);
    if (std::strcmp(command, "practice") == 0) return hk::runPracticeCommand(argc, argv);
    if (std::strcmp(command, "--version") == 0) {
      return hk::writeStandardOutput(std::string("hakohige ") + HK_VERSION + "\n");
    }
    // Help anywhere beside the window's arguments (hakohige 組.csv --help) is the program's.
    if (hk::asksForHelp(argc, argv, 1)) return hk::printHelp(kUsage);
    // Qt's standard arguments (-style Fusion, -platform ..., -reverse) go to the window.
    if (hk::isQtArgument(command)) return hk::runWindowThroughModule(argc, argv);
    // Anything else that is not an option is a file to open in the window.
    if (command[0] != '-') return hk::runWindowThroughModule(argc, argv);
    return hk::reportUsageError("", kUsage, hk::unknownOptionText(command));
  }
  return hk::runWindowThroughModule(argc, argv);
}
