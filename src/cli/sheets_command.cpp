// hakohige sheets --file PATH: the worksheets of a workbook (.xlsx, .ods or .fods), one a line, in the
// workbook's order, as --sheet takes them. A table has none, and says so on standard error.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/failure_catcher.h"
#include "cli/option_parser.h"
#include "cli/usage.h"
#include "cli/workbook_location.h"
#include "data/failure.h"
#include "data/text.h"
#include "data/utf8.h"
#include "import/data_file.h"

namespace hk {

namespace {

const char kSheetsUsage[] = "使い方: hakohige sheets [--file PATH]\n";

const char kSheetsHelp[] =
    "ブック（.xlsx、.ods か .fods）のワークシートの名前を、ブックの順に一行に一つずつ表示します。\n"
    "グラフのシートは含みません。ブックは読むだけで、書き換えません。\n"
    "\n"
    "  --file PATH  読み込むブック（既定: プログラムと同じフォルダーの データＣ.xlsx）\n"
    "  --help       この説明を表示します\n"
    "\n"
    "終了コード: 0 成功、1 読み込みの失敗（標準エラーにエラー番号と説明）、2 使い方の誤り\n";

int badUsage(const std::string& why) { return reportUsageError("sheets", kSheetsUsage, why); }

}  // namespace

int runSheetsCommand(int argc, char** argv) {
  if (asksForHelp(argc, argv, 2)) return printHelp(kSheetsUsage, kSheetsHelp);
  std::filesystem::path file = defaultWorkbookPath();
  try {
    parseOptions(argc, argv, 2,
                 {{"--file", OptionValue::Required, OptionRepeat::Once,
                   [&](std::string_view v) { file = std::filesystem::path(std::string(v)); }}});
  } catch (const UsageError& e) {
    return badUsage(e.reason);
  }
  std::string out;
  bool table = false;
  if (const auto failure = catchFailure([&] {
        table = dataKindOf(file) == DataKind::Table;
        if (!table)
          for (const std::u16string& name : worksheetNames(file))
            out += quotedText(toUtf8(name), TextLength::Whole) + "\n";  // one name a line, whatever it holds
      }))
    return reportOnStandardError(*failure);
  if (table) {
    std::fprintf(stderr, "%s は表のファイルです。ワークシートはありません（使う列は --columns で選びます）。\n",
                 quotedText(pathText(file), TextLength::Whole).c_str());
    return 0;
  }
  return writeOutput(out);
}

}  // namespace hk
