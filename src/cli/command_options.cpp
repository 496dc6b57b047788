/*
 * Turns a command line into CommandOptions and carries a printing command from its arguments to
 * its exit code. Each option is a row of a table whose setter writes straight into the caller's
 * variables, so those variables must outlive the table. Setters reject a bad value by throwing
 * UsageError, which parseCommandOptions turns into exit code 2. Failures of the work itself take
 * another path, through catchFailure, and give 1.
 */
#include "cli/command_options.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "cli/failure_catcher.h"
#include "cli/option_parser.h"
#include "cli/usage.h"
#include "cli/workbook_location.h"
#include "data/dataset.h"
#include "data/failure.h"
#include "data/text.h"
#include "data/utf8.h"
#include "import/data_file.h"

namespace hk {

namespace {

int badUsage(const char* command, const char* usage, const std::string& why) {
  return reportUsageError(command, usage, why);
}

}  // namespace

// Cuts at commas and trims the ASCII and the full-width space from both ends of a name, but keeps
// blanks inside it. "国語, ,英語" gives two names, because the middle piece is empty once trimmed.
std::vector<std::u16string> splitColumns(std::u16string_view list) {
  std::vector<std::u16string> out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = list.find(u',', start);
    std::u16string_view name = list.substr(start, comma == std::u16string_view::npos ? std::u16string_view::npos : comma - start);
    while (!name.empty() && (name.front() == u' ' || name.front() == u'\u3000')) name.remove_prefix(1);
    while (!name.empty() && (name.back() == u' ' || name.back() == u'\u3000')) name.remove_suffix(1);
    if (!name.empty()) out.emplace_back(name);
    // The last piece has no comma after it, so the test comes after the piece is stored; an empty
    // list also ends here, on its first pass.
    if (comma == std::u16string_view::npos) return out;
    start = comma + 1;
  }
}

// The setter holds a reference to `axis`, which must still exist when the options are parsed.
OptionSpec roundAxisOption(AxisRule& axis) {
  return {"--round-axis", OptionValue::None, OptionRepeat::Allowed, [&axis](std::string_view) { axis = AxisRule::Round; }};
}

// The setters write into `view` during parsing, so it must outlive the returned list. A flag that
// is not given leaves its field as the caller set it.
std::vector<OptionSpec> viewOptions(PlotOptions& view) {
  const auto flag = [](const char* option, std::function<void()> set) {
    return OptionSpec{option, OptionValue::None, OptionRepeat::Allowed, [set](std::string_view) { set(); }};
  };
  return {flag("--horizontal", [&view] { view.orientation = PlotOrientation::Horizontal; }),
          flag("--values", [&view] { view.values = ValueLabels::Shown; }),
          flag("--outliers", [&view] { view.mathOne = MathOne::On; }), roundAxisOption(view.axis)};
}

std::vector<OptionSpec> handoutOptionSpecs(HandoutOptions& options) {
  const auto flag = [](const char* option, std::function<void()> set) {
    return OptionSpec{option, OptionValue::None, OptionRepeat::Allowed, [set](std::string_view) { set(); }};
  };
  return {flag("--explain-pages", [&options] { options.explanations = HandoutExplanations::Added; }),
          flag("--blank", [&options] { options.answers = HandoutAnswers::Hidden; }),
          flag("--sorted-data", [&options] { options.dataOrder = HandoutDataOrder::Ascending; }),
          flag("--file-name", [&options] { options.fileName = HandoutFileName::Printed; }),
          {"--heading", OptionValue::Required, OptionRepeat::Once,
           [&options](std::string_view v) { options.heading = fromUtf8(v); }}};
}

// Setters run while the arguments are being read, so after a return of 2 `options` may already
// hold the values that came before the bad one.
int parseCommandOptions(int argc, char** argv, const char* command, const char* usage, SeriesOption series,
                        CommandOptions& options, const std::vector<OptionSpec>& extra) {
  std::vector<OptionSpec> table = {
      {"--file", OptionValue::Required, OptionRepeat::Once,
       [&](std::string_view v) { options.file = std::filesystem::path(std::string(v)); }},
      {"--sheet", OptionValue::MayBeEmpty, OptionRepeat::Once, [&](std::string_view v) { options.sheet = fromUtf8(v); }},
      {"--columns", OptionValue::Required, OptionRepeat::Once,
       [&](std::string_view v) { options.columns = readColumns(v); }},
      {"--layout", OptionValue::Required, OptionRepeat::Once,
       [&](std::string_view v) { options.layout = readLayout(v); }},
      {"--format", OptionValue::Required, OptionRepeat::Once,
       [&](std::string_view v) {
         if (v == "text") options.format = OutputFormat::Text;
         else if (v == "json") options.format = OutputFormat::Json;
         else throw UsageError{"--format には text か json を指定してください: " + std::string(v)};
       }},
  };
  // For a command that refuses --series the option is left out of the table altogether.
  if (series == SeriesOption::Accepted)
    table.push_back({"--series", OptionValue::Required, OptionRepeat::Once,
                     [&](std::string_view v) { options.series = fromUtf8(v); }});
  table.insert(table.end(), extra.begin(), extra.end());
  options.help = asksForHelp(argc, argv, 2);
  // The try block also covers the setters, so a UsageError from readColumns, readLayout or an
  // extra option ends here as well as the parser's own.
  try {
    parseOptions(argc, argv, 2, table);
  } catch (const UsageError& e) {
    return badUsage(command, usage, e.reason);
  }
  return 0;
}

std::vector<std::u16string> readColumns(std::string_view value) {
  std::vector<std::u16string> columns = splitColumns(fromUtf8(value));
  // A value such as "," is not empty text but holds no name, so it is caught here.
  if (columns.empty()) throw UsageError{emptyValueText("--columns")};
  if (columns.size() > static_cast<std::size_t>(kSeriesCount)) throw UsageError{"--columns で選べる列は 6 つまでです。"};
  return columns;
}

SheetLayout readLayout(std::string_view value) {
  if (value == "book") return SheetLayout::Book;
  if (value == "table") return SheetLayout::Table;
  throw UsageError{"--layout には book（付属のブックの形）か table（表: 1 行目が見出し）を指定してください: " + std::string(value)};
}

double readClassWidth(std::string_view value) {
  const std::string text(value);
  char* end = nullptr;
  const double w = std::strtod(text.c_str(), &end);
  // Refuses text with no number, text left over after it ("5cm"), zero and negatives, and
  // infinity, which "1e999" overflows to. Written as !(w > 0) the test also refuses NaN, which w
  // <= 0 would let through.
  if (end == text.c_str() || *end != '\0' || !(w > 0) || !std::isfinite(w))
    throw UsageError{"--class-width " + text + ": " + std::string(notAClassWidth())};
  return w;
}

int runPrintingCommand(int argc, char** argv, const char* command, const char* usage, const char* help,
                       SeriesOption series,
                       const std::function<std::string(const CommandOptions&, const std::filesystem::path&)>& work,
                       const std::vector<OptionSpec>& extra) {
  // Help is answered before parsing, so a mistake elsewhere on the line does not hide it.
  if (asksForHelp(argc, argv, 2)) return printHelp(usage, help);
  CommandOptions options;
  if (const int code = parseCommandOptions(argc, argv, command, usage, series, options, extra); code != 0) return code;

  const std::filesystem::path file = options.file ? *options.file : defaultWorkbookPath();
  noteUnusedSheet(file, options.sheet);
  // The output is gathered whole and written only after the work has succeeded, so a failure
  // halfway leaves no partial text on standard output for a program to read.
  std::string output;
  if (const auto failure = catchFailure([&] { output = work(options, file); }))
    return reportOnStandardError(*failure);

  return writeOutput(output);
}

void noteUnusedSheet(const std::filesystem::path& file, std::u16string_view sheet) {
  std::fputs(unusedSheetNote(DataSource{file}, sheet).c_str(), stderr);
}

std::string unusedSheetNote(const DataSource& source, std::u16string_view sheet) {
  if (sheet.empty()) return {};
  bool table = false;
  // A source whose kind cannot be told gives no note: the failure is dropped here and left to the
  // command's own work to report.
  if (catchFailure([&] { table = dataKindOf(source) == DataKind::Table; }) || !table) return {};
  return quotedText("表のファイル「" + pathText(source.file.filename()) + "」にはワークシートがないので、--sheet「" +
                        quotedText(toUtf8(sheet)) + "」は使いません。",
                    TextLength::Whole) +
         "\n";
}

int writeOutput(const std::string& output) { return writeStandardOutput(output); }

}  // namespace hk
