// hakohige frequency: loads one worksheet or table and prints one series' 度数分布表 (階級, 階級値,
// 度数, 相対度数, 累積度数, 累積相対度数) as a table or as JSON. No window, no Qt object.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/frequency_report.h"
#include "cli/usage.h"

namespace hk {

namespace {

// Here --series stands without brackets because runFrequencyCommand refuses to go on without it.
const char kFrequencyUsage[] =
    "使い方: hakohige frequency [--file PATH] [--sheet NAME] [--columns A,B,...] --series COLUMN|NAME\n"
    "                          [--class-width W] [--format text|json]\n";

const char kFrequencyHelp[] =
    "ワークシートや表を読み込み、一つの系列の度数分布表（階級・階級値・度数・相対度数・累積度数・\n"
    "累積相対度数）を表示します。階級は「a 以上 b 未満」で、いちばん大きい階級だけ「a 以上 b 以下」です。\n"
    "相対度数は度数 ÷ 度数の合計で、表では小数第3位を四捨五入し、JSON では 15 けたまで書きます。\n"
    "ウィンドウは開きません。ファイルは読むだけで、書き換えません。\n"
    "\n"
    "  --file PATH       読み込むブックか表（.xlsx .ods .fods .csv .txt。既定: プログラムと同じフォルダーの データＣ.xlsx）\n"
    "  --sheet NAME      ワークシートの名前（既定: 最初のワークシート）\n"
    "  --columns A,B     表（CSV など）から使う列の見出し、6 つまで（既定: 初めの 6 つ）\n"
    "  --series SERIES   表にする系列: 系列の名前か列の記号（B から G）\n"
    "  --class-width W   階級の幅（既定: ヒストグラムと同じ、0.1、0.2、0.5、1、2、5、… のうち\n"
    "                    階級が 5 から 10 ほどになる幅）。階級は 50 までです\n"
    "  --format FORMAT   text は表（既定）、json は JSON のオブジェクト一つ\n"
    "  --help            この説明を表示します\n"
    "\n"
    "終了コード: 0 成功、1 読み込みの失敗・系列が見つからない・階級が多すぎる（標準エラーにエラー番号と説明）、\n"
    "            2 使い方の誤り\n"
    "\n"
    "例: hakohige frequency --sheet データ１ --series C --class-width 0.5\n";

}  // namespace

// The arguments are parsed twice. The first pass exists to find a missing --series, which the
// shared parser treats as optional; runPrintingCommand then parses again into its own
// CommandOptions and does the work. The setter for `width` runs in both passes and stores the same
// number, so --class-width 0.5 leaves 0.5.
int runFrequencyCommand(int argc, char** argv) {
  // Asked before the check for --series, or --help alone would be answered with a usage error.
  if (asksForHelp(argc, argv, 2)) return printHelp(kFrequencyUsage, kFrequencyHelp);
  // --class-width is this command's own option beside the shared ones.
  std::optional<double> width;
  const std::vector<OptionSpec> own = {{"--class-width", OptionValue::Required, OptionRepeat::Once,
                                        [&](std::string_view v) { width = readClassWidth(v); }}};
  CommandOptions options;
  if (const int code = parseCommandOptions(argc, argv, "frequency", kFrequencyUsage, SeriesOption::Accepted, options, own);
      code != 0)
    return code;
  // Reported as bad usage with exit code 2, before any file is opened.
  if (!options.series) return reportUsageError("frequency", kFrequencyUsage, "--series で系列を指定してください。");
  return runPrintingCommand(
      argc, argv, "frequency", kFrequencyUsage, kFrequencyHelp, SeriesOption::Accepted,
      [&](const CommandOptions& o, const std::filesystem::path& file) {
        // `o.series` can be dereferenced because the same arguments passed the check above.
        // `width` stays empty without --class-width, which leaves the choice of width to the
        // report.
        const FrequencyReport report = makeFrequencyReport({file, o.sheet, o.columns, *o.series, width, o.layout});
        // Kept off standard output, where they would mix with the table or break the JSON.
        for (const std::string& note : report.tableNotes) std::fprintf(stderr, "%s\n", note.c_str());
        return o.format == OutputFormat::Json ? formatFrequencyJson(report) : formatFrequencyText(report);
      },
      own);
}

}  // namespace hk
