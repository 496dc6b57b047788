#pragma once
// The options `summary` and `explain` share: --file PATH, --sheet NAME, --columns A,B,... (the
// series of a table, at most six), --layout book|table (how a sheet is read), --format text|json
// and, for `explain`, --series COLUMN|NAME;
// read by the one option parser (option_parser.h). Bad usage is reported on standard error with
// the command's usage and gives exit code 2.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/option_parser.h"
#include "import/data_file.h"
#include "lesson/handout.h"
#include "stats/axis_scale.h"
#include "views/plot_options.h"

namespace hk {

enum class OutputFormat { Text, Json };

// Whether the command takes --series.
enum class SeriesOption { Refused, Accepted };

struct CommandOptions {
  std::optional<std::filesystem::path> file;
  std::u16string sheet;                 // empty when not given: the first worksheet
  std::vector<std::u16string> columns;  // a table's series, from --columns A,B,...
  SheetLayout layout = SheetLayout::Auto;  // --layout book|table; told by the content without it
  OutputFormat format = OutputFormat::Text;
  std::optional<std::u16string> series;
  bool help = false;
};

// "国語, 数学,英語" -> 国語, 数学, 英語 (blanks around a name dropped, empty names too).
std::vector<std::u16string> splitColumns(std::u16string_view list);
// The value of --columns: its names, one at least and six at most, else a UsageError (usage.h).
std::vector<std::u16string> readColumns(std::string_view value);
// The value of --layout: "book" the bundled book's layout, "table" a header row over one row per
// pupil; anything else is a UsageError.
SheetLayout readLayout(std::string_view value);
// The value of --class-width: a number greater than 0, else a UsageError.
double readClassWidth(std::string_view value);
// --round-axis, a flag of the commands that scale an axis: round ticks into `axis`.
OptionSpec roundAxisOption(AxisRule& axis);
// --horizontal, --values, --outliers and --round-axis: the view of the drawn figures, as render
// and surface take it.
std::vector<OptionSpec> viewOptions(PlotOptions& view);
// --explain-pages, --blank, --sorted-data, --file-name and --heading TEXT: the handout's options.
std::vector<OptionSpec> handoutOptionSpecs(HandoutOptions& options);

// Parses argv[2..] of `hakohige COMMAND`. Returns 0 when the options are good, else 2 after
// saying why, with `usage`, on standard error.
// `extra`: the command's own options beside the shared ones.
int parseCommandOptions(int argc, char** argv, const char* command, const char* usage, SeriesOption series,
                        CommandOptions& options, const std::vector<OptionSpec>& extra = {});

// A --sheet given for a table (CSV, tab-separated text) is not used, since a table has no
// worksheets: says so on standard error, so that it is never ignored in silence. Nothing for a
// workbook, or a file that cannot be read (the command's own work reports that).
void noteUnusedSheet(const std::filesystem::path& file, std::u16string_view sheet);
// The same sentence for any source, with its line end; empty when there is nothing to say.
std::string unusedSheetNote(const DataSource& source, std::u16string_view sheet);

// Writes a command's output to standard output; a full disk or a closed pipe is reported on
// standard error and gives 1, else 0.
int writeOutput(const std::string& output);

// The whole of a printing command: parses the options, prints the help when asked, runs `work` on
// the options and the workbook (--file, or the default one) and writes what it returns to standard
// output. A failure of the work is reported on standard error with exit code 1, as is a full disk
// or a closed pipe, which must not pass for success.
int runPrintingCommand(int argc, char** argv, const char* command, const char* usage, const char* help,
                       SeriesOption series,
                       const std::function<std::string(const CommandOptions&, const std::filesystem::path&)>& work,
                       const std::vector<OptionSpec>& extra = {});

}  // namespace hk
