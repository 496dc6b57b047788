// hakohige explain: loads one worksheet, summarises it and scales the axis as ② and ③ do, then
// prints how each number was found, as sentences or as JSON. No window, no Qt object.
#include <cstdio>
#include <filesystem>
#include <string>

#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/explain_report.h"

namespace hk {

namespace {

// Printed above the help and also with each usage error, so it has to list the same options as the
// table that is parsed.
const char kExplainUsage[] =
    "使い方: hakohige explain [--file PATH] [--sheet NAME] [--columns A,B,...] [--layout book|table] [--series COLUMN|NAME] [--round-axis] [--format text|json]\n";

// The limit of six columns and the exit codes told here are kept by readColumns and
// runPrintingCommand; a change there needs one here.
const char kExplainHelp[] =
    "ワークシートを読み込み、名前のある系列ごとに、最小値・第1四分位数・中央値・第3四分位数・最大値を\n"
    "どの値から求めたかを、小さい順に並べた番号で説明します。箱ひげ図の目盛りの決め方も説明します。\n"
    "ウィンドウは開きません。ブックは読むだけで、書き換えません。\n"
    "\n"
    "  --file PATH       読み込むブックか表（.xlsx .ods .fods .csv .txt。既定: プログラムと同じフォルダーの データＣ.xlsx）\n"
    "  --sheet NAME      ワークシートの名前（既定: 最初のワークシート）\n"
    "  --columns A,B     表（CSV など）から使う列の見出し、6 つまで（既定: 初めの 6 つ）\n"
    "  --layout book|table  シートの読み方: book は付属のブックの形、table は 1 行目が見出しの表（既定: 中身から決めます）\n"
    "  --series SERIES   説明する系列: 列の記号（B から G）か系列の名前（既定: すべての系列）\n"
    "  --round-axis      きりのよい目盛りの決め方を説明します\n"
    "  --format FORMAT   text は文章（既定）、json は JSON のオブジェクト一つ\n"
    "  --help            この説明を表示します\n"
    "\n"
    "終了コード: 0 成功、1 読み込みや計算の失敗・系列が見つからない（標準エラーにエラー番号と説明）、\n"
    "            2 使い方の誤り\n"
    "\n"
    "例: hakohige explain --sheet データ１ --series C\n";

}  // namespace

// `axis` lives in this function because CommandOptions has no field for it. The --round-axis
// setter changes it during parsing, and the work, which runs afterwards, reads it through its
// reference capture; captured by value it would stay Standard.
int runExplainCommand(int argc, char** argv) {
  AxisRule axis = AxisRule::Standard;
  return runPrintingCommand(argc, argv, "explain", kExplainUsage, kExplainHelp, SeriesOption::Accepted,
                            [&axis](const CommandOptions& options, const std::filesystem::path& file) {
                              const ExplainReport report =
                                  makeExplainReport(file, options.sheet, options.series, options.columns, options.layout, axis);
                              // Notes go to standard error, so that standard output holds the
                              // report alone and JSON stays readable by a program.
                              for (const std::string& note : report.tableNotes) std::fprintf(stderr, "%s\n", note.c_str());
                              return options.format == OutputFormat::Json ? formatExplainJson(report)
                                                                          : formatExplainText(report);
                            },
                            {roundAxisOption(axis)});
}

}  // namespace hk
