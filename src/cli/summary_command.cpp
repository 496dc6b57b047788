// hakohige summary: loads one worksheet, summarises its series and scales the axis, then prints
// the results as a table or as JSON. No window, no display, no Qt object: it starts at once.
#include <cstdio>
#include <filesystem>
#include <string>

#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/summary_report.h"

namespace hk {

namespace {

const char kSummaryUsage[] =
    "使い方: hakohige summary [--file PATH] [--sheet NAME] [--columns A,B,...] [--layout book|table] [--round-axis] [--format text|json]\n";

const char kSummaryHelp[] =
    "ワークシートを読み込み、名前のある系列ごとに最小値・第１四分位数・第２四分位数（中央値）・\n"
    "第３四分位数・最大値を求め、箱ひげ図の目盛り（上端・下端・間隔・区間数）を決めて表示します。\n"
    "ウィンドウは開きません。ブックは読むだけで、書き換えません。\n"
    "\n"
    "  --file PATH      読み込むブックか表（.xlsx .ods .fods .csv .txt。既定: プログラムと同じフォルダーの データＣ.xlsx）\n"
    "  --sheet NAME     ワークシートの名前（既定: 最初のワークシート）\n"
    "  --columns A,B    表（CSV など）から使う列の見出し、6 つまで（既定: 初めの 6 つ）\n"
    "  --layout book|table  シートの読み方: book は付属のブックの形、table は 1 行目が見出しの表（既定: 中身から決めます）\n"
    "  --round-axis     きりのよい目盛り（間隔は 1、2、5 の 10 倍・10 分の 1 …、目盛りはその倍数）\n"
    "  --format FORMAT  text は表（既定）、json は JSON のオブジェクト一つ\n"
    "  --help           この説明を表示します\n"
    "\n"
    "終了コード: 0 成功、1 読み込みや計算の失敗（標準エラーにエラー番号と説明）、2 使い方の誤り\n"
    "\n"
    "例: hakohige summary --sheet データ４ --format json\n";

}  // namespace

int runSummaryCommand(int argc, char** argv) {
  AxisRule axis = AxisRule::Standard;
  return runPrintingCommand(argc, argv, "summary", kSummaryUsage, kSummaryHelp, SeriesOption::Refused,
                            [&axis](const CommandOptions& options, const std::filesystem::path& file) {
                              const SummaryReport report = makeSummaryReport(file, options.sheet, options.columns, options.layout, axis);
                              if (options.format == OutputFormat::Json) return formatJson(report);
                              // People read the notes beside the table, apart from its text.
                              std::fputs(formatNotes(report).c_str(), stderr);
                              return formatText(report);
                            },
                            {roundAxisOption(axis)});
}

}  // namespace hk
