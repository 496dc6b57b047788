#include "cli/command_options.h"

#include <cstdio>
#include <string_view>

#include "cli/failure_catcher.h"
#include "cli/usage.h"
#include "cli/workbook_location.h"
#include "data/dataset.h"
#include "data/failure.h"
#include "data/utf8.h"

namespace hk {

namespace {

int badUsage(const char* command, const char* usage, const std::string& why) {
  return reportUsageError(command, usage, why);
}

}  // namespace

std::vector<std::u16string> splitColumns(std::u16string_view list) {
  std::vector<std::u16string> out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = list.find(u',', start);
    std::u16string_view name = list.substr(start, comma == std::u16string_view::npos ? std::u16string_view::npos : comma - start);
    while (!name.empty() && (name.front() == u' ' || name.front() == u'\u3000')) name.remove_prefix(1);
    while (!name.empty() && (name.back() == u' ' || name.back() == u'\u3000')) name.remove_suffix(1);
    if (!name.empty()) out.emplace_back(name);
    if (comma == std::u16string_view::npos) return out;
    start = comma + 1;
  }
}

int parseCommandOptions(int argc, char** argv, const char* command, const char* usage, SeriesOption series,
                        CommandOptions& options) {
  for (int i = 2; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      options.help = true;
      continue;
    }
    std::string_view name = arg;
    std::optional<std::string_view> value;
    if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
      name = arg.substr(0, eq);
      value = arg.substr(eq + 1);
    }
    const bool known = name == "--file" || name == "--sheet" || name == "--format" || name == "--columns" ||
                       (name == "--series" && series == SeriesOption::Accepted);
    if (!known)
      return badUsage(command, usage,
                      arg.starts_with("-") ? "不明なオプションです: " + std::string(arg)
                                           : "余分な引数です: " + std::string(arg));
    if (!value) {
      if (i + 1 >= argc) return badUsage(command, usage, std::string(name) + " の値がありません。");
      value = argv[++i];
    }
    if (name == "--file") {
      if (value->empty()) return badUsage(command, usage, "--file の値が空です。");
      options.file = std::filesystem::path(std::string(*value));
    } else if (name == "--sheet") {
      options.sheet = fromUtf8(*value);
    } else if (name == "--columns") {
      options.columns = splitColumns(fromUtf8(*value));
      if (options.columns.empty()) return badUsage(command, usage, "--columns の値が空です。");
      if (options.columns.size() > static_cast<std::size_t>(kSeriesCount))
        return badUsage(command, usage, "--columns で選べる列は 6 つまでです。");
    } else if (name == "--series") {
      if (value->empty()) return badUsage(command, usage, "--series の値が空です。");
      options.series = fromUtf8(*value);
    } else if (*value == "text") {
      options.format = OutputFormat::Text;
    } else if (*value == "json") {
      options.format = OutputFormat::Json;
    } else {
      return badUsage(command, usage, "--format には text か json を指定してください: " + std::string(*value));
    }
  }
  return 0;
}

int runPrintingCommand(int argc, char** argv, const char* command, const char* usage, const char* help,
                       SeriesOption series,
                       const std::function<std::string(const CommandOptions&, const std::filesystem::path&)>& work) {
  if (asksForHelp(argc, argv, 2)) return printHelp(usage, help);
  CommandOptions options;
  if (const int code = parseCommandOptions(argc, argv, command, usage, series, options); code != 0) return code;

  std::string output;
  if (const auto failure =
          catchFailure([&] { output = work(options, options.file ? *options.file : defaultWorkbookPath()); }))
    return reportOnStandardError(*failure);

  return writeOutput(output);
}

int writeOutput(const std::string& output) {
  if (std::fwrite(output.data(), 1, output.size(), stdout) != output.size() || std::fflush(stdout) != 0) {
    std::fputs("エラー: 結果を標準出力に書き込めませんでした。\n", stderr);
    return 1;
  }
  return 0;
}

}  // namespace hk
