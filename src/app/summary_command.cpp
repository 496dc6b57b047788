// hakohige summary: loads one worksheet, summarises its series and scales the axis, then prints
// the results as a table or as JSON. No window, no display, no Qt object: it starts at once.
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/commands.h"
#include "app/summary_report.h"
#include "app/workbook_location.h"
#include "data/dataset.h"
#include "data/failure.h"

namespace hk {

namespace {

const char kSummaryUsage[] =
    "使い方: hakohige summary [--file PATH] [--sheet NAME] [--format text|json]\n";

const char kSummaryHelp[] =
    "ワークシートを読み込み、名前のある系列ごとに最小値・第１四分位数・第２四分位数（中央値）・\n"
    "第３四分位数・最大値を求め、箱ひげ図の目盛り（上端・下端・間隔・区間数）を決めて表示します。\n"
    "ウィンドウは開きません。ブックは読むだけで、書き換えません。\n"
    "\n"
    "  --file PATH      読み込むブック（既定: プログラムと同じフォルダーの データＣ.xlsx）\n"
    "  --sheet NAME     ワークシートの名前（既定: サンプル）\n"
    "  --format FORMAT  text は表（既定）、json は JSON のオブジェクト一つ\n"
    "  --help           この説明を表示します\n"
    "\n"
    "終了コード: 0 成功、1 読み込みや計算の失敗（標準エラーにエラー番号と説明）、2 使い方の誤り\n"
    "\n"
    "例: hakohige summary --sheet データ４ --format json\n";

enum class Format { Text, Json };

struct Options {
  // Unset means the default workbook, whose path is worked out only when the command runs.
  std::optional<std::filesystem::path> file;
  std::u16string sheet{worksheetName(0)};
  Format format = Format::Text;
  bool help = false;
};

// Returns the exit code as well, so that parse can report and leave in one statement.
int badUsage(const std::string& why) {
  std::fprintf(stderr, "%s\n%s", why.c_str(), kSummaryUsage);
  std::fputs("詳しくは hakohige summary --help をご覧ください。\n", stderr);
  return 2;
}

// Parses argv[2..]. Returns 0 when the options are good, else the exit code of bad usage.
int parse(int argc, char** argv, Options& options) {
  for (int i = 2; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      // Parsing goes on after --help, so a bad option later in the line still ends with code 2 and
      // no help text.
      options.help = true;
      continue;
    }
    std::string_view name = arg;
    std::optional<std::string_view> value;
    // Splits at the first equals sign only: --file=a=b.xlsx gives the name --file and the value
    // a=b.xlsx. Without the sign the value stays unset and is taken from the next argument below.
    if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
      name = arg.substr(0, eq);
      value = arg.substr(eq + 1);
    }
    // The name is checked before a value is looked for, so an unknown option in last place is
    // reported as unknown and not as lacking its value.
    if (name != "--file" && name != "--sheet" && name != "--format")
      return badUsage(arg.starts_with("-") ? "不明なオプションです: " + std::string(arg)
                                           : "余分な引数です: " + std::string(arg));
    if (!value) {
      if (i + 1 >= argc) return badUsage(std::string(name) + " の値がありません。");
      // The next argument is taken as it stands, even with a leading dash, and stepping i keeps
      // the loop from reading it again as an option.
      value = argv[++i];
    }
    if (name == "--file") {
      if (value->empty()) return badUsage("--file の値が空です。");
      options.file = std::filesystem::path(std::string(*value));
    } else if (name == "--sheet") {
      options.sheet = fromUtf8(*value);
    } else if (*value == "text") {
      // Only --format gets this far, since the other two names are handled above.
      options.format = Format::Text;
    } else if (*value == "json") {
      options.format = Format::Json;
    } else {
      return badUsage("--format には text か json を指定してください: " + std::string(*value));
    }
  }
  return 0;
}

}  // namespace

int runSummaryCommand(int argc, char** argv) {
  Options options;
  // Usage errors come first, then help, and only after both is a workbook read.
  if (const int code = parse(argc, argv, options); code != 0) return code;
  if (options.help) {
    std::fputs(kSummaryUsage, stdout);
    std::fputs(kSummaryHelp, stdout);
    return 0;
  }

  // The whole result is built before any of it is printed, so a failed load leaves standard output
  // empty for a program that reads the JSON.
  std::string output;
  try {
    const std::filesystem::path file = options.file ? *options.file : defaultWorkbookPath();
    const SummaryReport report = makeSummaryReport(file, options.sheet);
    output = options.format == Format::Json ? formatJson(report) : formatText(report);
  } catch (const Failure& failure) {
    std::fprintf(stderr, "%s\n", failure.message().c_str());
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "エラー: %s\n", e.what());
    return 1;
  }

  // A full disk or a closed pipe must not pass for success.
  if (std::fwrite(output.data(), 1, output.size(), stdout) != output.size() || std::fflush(stdout) != 0) {
    // The flush is part of the test because short output can sit in the stdio buffer, and its
    // write error shows only then.
    std::fputs("エラー: 結果を標準出力に書き込めませんでした。\n", stderr);
    return 1;
  }
  return 0;
}

}  // namespace hk
