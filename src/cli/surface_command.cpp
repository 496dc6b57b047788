// hakohige surface: one of the surfaces `render` writes, as the JSON that `render … OUT.json`
// writes, on standard output; without Qt, so the browser build's command line has it too.

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/failure_catcher.h"
#include "cli/option_parser.h"
#include "cli/render_surfaces.h"
#include "cli/usage.h"
#include "cli/workbook_location.h"
#include "data/utf8.h"
#include "lesson/lesson.h"
#include "views/plot_options.h"
#include "views/surface_json.h"

namespace hk {

namespace {

// Printed ahead of kSurfaceHelp for --help, and without it after the reason when the options are
// wrong, so it has to make sense on its own.
const char kSurfaceUsage[] =
    "使い方: hakohige surface (table|plot|histogram|frequency|explain|explain-axis|explain-dispersion|handout)\n"
    "                         [--file PATH]"
    " [--sheet NAME] [--columns A,B,...] [--layout book|table] [--series COLUMN|NAME]\n"
    "                         [--class-width W] [--horizontal] [--values] [--outliers] [--round-axis]\n"
    "                         [--explain-pages] [--blank [--sorted-data]] [--heading TEXT] [--file-name]\n";

const char kSurfaceHelp[] =
    "  table, plot     四分位数等の表、箱ひげ図\n"
    "  histogram       系列のヒストグラムと箱ひげ図、frequency 度数分布表 (--series が要ります)\n"
    "  explain         系列の求め方 (省略時は最初の系列)、explain-axis 目盛りの決め方、\n"
    "                  explain-dispersion 分散と標準偏差の求め方\n"
    "  handout         配るプリントの A4 のページ (今日の日付で。--explain-pages などは render の --handout と同じ)\n"
    "  ほかのオプションは render と同じです。図の JSON を標準出力に書きます。\n";

// What one call asks for, filled by parse and only read afterwards. An unset `file` makes
// surfaceText fall back to defaultWorkbookPath.
struct Options {
  SurfaceRequest request;
  std::optional<std::filesystem::path> file;
  std::u16string sheet;
  std::vector<std::u16string> columns;
  SheetLayout layout = SheetLayout::Auto;
  PlotOptions view;
};

// The kind is positional at argv[2]; options start at index 3. A missing or unknown kind, or a
// request that does not fit together, leaves as UsageError, which runSurfaceCommand turns into
// exit code 2.
Options parse(int argc, char** argv) {
  if (argc < 3) throw UsageError{"図の種類がありません。"};
  Options o;
  const std::optional<SurfaceKind> kind = surfaceKindNamed(argv[2]);
  if (!kind) throw UsageError{unknownSurfaceKind(argv[2])};
  o.request.kind = *kind;
  // The lambdas write into `o` by reference, so the table may be used only while `o` lives.
  std::vector<OptionSpec> table = {
      {"--file", OptionValue::Required, OptionRepeat::Once,
       [&](std::string_view v) { o.file = std::filesystem::path(std::string(v)); }},
      {"--sheet", OptionValue::MayBeEmpty, OptionRepeat::Once, [&](std::string_view v) { o.sheet = fromUtf8(v); }},
      {"--columns", OptionValue::Required, OptionRepeat::Once, [&](std::string_view v) { o.columns = readColumns(v); }},
      {"--layout", OptionValue::Required, OptionRepeat::Once, [&](std::string_view v) { o.layout = readLayout(v); }},
      {"--series", OptionValue::Required, OptionRepeat::Once,
       [&](std::string_view v) { o.request.series = fromUtf8(v); }},
      {"--class-width", OptionValue::Required, OptionRepeat::Once,
       [&](std::string_view v) { o.request.classWidth = readClassWidth(v); }},
  };
  for (const std::vector<OptionSpec>& more : {viewOptions(o.view), handoutOptionSpecs(o.request.handout)})
    table.insert(table.end(), more.begin(), more.end());
  parseOptions(argc, argv, 3, table);
  // Tested once all options are in, because the check takes the request as a whole and options may
  // come in any order.
  if (const std::optional<std::string> wrong = surfaceRequestFault(o.request)) throw UsageError{*wrong};
  return o;
}

// `notes` is an out parameter so that what was written to it survives when the work fails and no
// text is returned.
std::string surfaceText(const Options& o, std::string& notes) {
  // defaultWorkbookPath runs only without --file: it can create the user's data folder and copy.
  Lesson lesson(o.file ? *o.file : defaultWorkbookPath());
  lesson.setPlotOptions(o.view);
  lesson.choose(o.sheet);
  lesson.setColumns(o.columns);
  lesson.setLayout(o.layout);
  return surfaceJsonFor(lesson, o.request, notes);
}

}  // namespace

int runSurfaceCommand(int argc, char** argv) {
  // Asked before parse and from index 2, so `surface --help` works with no kind, which parse would
  // refuse.
  if (asksForHelp(argc, argv, 2)) return printHelp(kSurfaceUsage, kSurfaceHelp);
  Options options;
  try {
    options = parse(argc, argv);
  } catch (const UsageError& e) {
    return reportUsageError("surface", kSurfaceUsage, e.reason);
  }
  std::string json, notes;
  const auto failure = catchFailure([&] { json = surfaceText(options, notes); });
  // Notes go to standard error, on failure too, so that they do not mix with the JSON.
  std::fputs(notes.c_str(), stderr);
  // Leaving here keeps the JSON off standard output when the work failed.
  if (failure) return reportOnStandardError(*failure);
  return writeOutput(json);
}

}  // namespace hk
