// End to end: the real hakohige binary, `hakohige summary`, on the bundled workbook beside it
// and on small workbooks written here. Expected results are worked out by hand from the data.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "run_program.h"
#include "support/workbook_builder.h"

namespace {

namespace fs = std::filesystem;
using namespace hk::test;

QString q(const fs::path& p) { return QString::fromStdString(p.string()); }

std::vector<double> numbers(const QJsonValue& v) {
  std::vector<double> out;
  for (const QJsonValue& x : v.toArray()) out.push_back(x.toDouble());
  return out;
}

fs::path bundledWorkbook() { return fs::path(HK_PROGRAM).parent_path() / "データＣ.xlsx"; }

// The sample sheet, summarised by hand. Sorted, 1組 (n 20, halves of 10) is
// 35 42 48 52 55 | 58 60 63 65 68 | 70 72 74 76 78 | 80 83 86 90 95: Q1 (55+58)/2, median
// (68+70)/2, Q3 (78+80)/2. 2組 (n 21, halves of 10 around position 11) has 53 57 at 5 and 6,
// 67 at 11 and 77 82 at 16 and 17. 3組 (n 19, halves of 9) has 51 at 5, 70 at 10, 82 at 15.
// Axis: the largest value 98 rounds up to 100; a range of 100 - 23 = 77 needs 16 intervals of 5
// but Int(7.7 + 0.9) = 8 of 10, so the bottom is 100 - 80 = 20.
struct SeriesCase {
  const char* column;
  const char* name;
  std::vector<double> values;
  double min, q1, median, q3, max;
};

const std::vector<SeriesCase> kSample = {
    {"B", "１組", {72, 55, 90, 63, 48, 80, 68, 35, 76, 60, 95, 52, 70, 83, 58, 74, 42, 86, 65, 78}, 35, 56.5, 69, 79, 95},
    {"C", "２組", {64, 88, 53, 71, 39, 92, 67, 57, 77, 45, 82, 61, 98, 50, 73, 28, 84, 66, 69, 62, 75}, 28, 55, 67, 79.5, 98},
    {"D", "３組", {59, 82, 40, 71, 96, 47, 65, 23, 87, 54, 76, 62, 91, 44, 70, 85, 51, 79, 73}, 23, 51, 70, 82, 96},
};

TEST(SummaryCommand, SampleSheetAsJsonMatchesTheHandWorkedSummary) {
  const Outcome r = runProgram("summary", {"--format", "json"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const QJsonObject o = parseJson(r);
  EXPECT_EQ(o["file"].toString(), q(bundledWorkbook()));
  EXPECT_EQ(o["sheet"].toString(), "サンプル");
  EXPECT_EQ(o["title"].toString(), "算数テストの得点");
  EXPECT_EQ(o["unit"].toString(), "点");

  const QJsonArray series = o["series"].toArray();
  ASSERT_EQ(series.size(), static_cast<qsizetype>(kSample.size()));
  for (std::size_t i = 0; i < kSample.size(); ++i) {
    const SeriesCase& c = kSample[i];
    SCOPED_TRACE(c.name);
    const QJsonObject s = series[static_cast<qsizetype>(i)].toObject();
    EXPECT_EQ(s["column"].toString(), c.column);
    EXPECT_EQ(s["name"].toString(), QString::fromUtf8(c.name));
    EXPECT_EQ(s["count"].toInt(), static_cast<int>(c.values.size()));
    // In sheet order: the summary's sort must not show through.
    EXPECT_EQ(numbers(s["values"]), c.values);
    EXPECT_EQ(s["min"].toDouble(), c.min);
    EXPECT_EQ(s["q1"].toDouble(), c.q1);
    EXPECT_EQ(s["median"].toDouble(), c.median);
    EXPECT_EQ(s["q3"].toDouble(), c.q3);
    EXPECT_EQ(s["max"].toDouble(), c.max);
    // 数学I: 四分位範囲 Q3 - Q1, 四分位偏差 half of it, fences 1.5 of it beyond the quartiles;
    // every mark lies inside them.
    EXPECT_EQ(s["iqr"].toDouble(), c.q3 - c.q1);
    EXPECT_EQ(s["qd"].toDouble(), (c.q3 - c.q1) / 2);
    EXPECT_EQ(s["fences"].toObject()["lower"].toDouble(), c.q1 - 1.5 * (c.q3 - c.q1));
    EXPECT_EQ(s["fences"].toObject()["upper"].toDouble(), c.q3 + 1.5 * (c.q3 - c.q1));
    EXPECT_TRUE(s["outliers"].toArray().isEmpty());
  }
  // 1組's marks add up to 1350.
  EXPECT_EQ(series[0].toObject()["mean"].toDouble(), 67.5);
  const QJsonObject axis = o["axis"].toObject();
  EXPECT_EQ(axis["top"].toDouble(), 100);
  EXPECT_EQ(axis["bottom"].toDouble(), 20);
  EXPECT_EQ(axis["step"].toDouble(), 10);
  EXPECT_EQ(axis["intervals"].toDouble(), 8);
}

// --round-axis: the bundled sheets on round ticks. データ１ 7.7 .. 10.5 s by 0.5 (0.2 would need
// 15 intervals); データ２ −7.6 .. 28.8 ℃ by 5 with 0 a tick (2 would need 19); データ３ 2150 .. 11850
// 歩 by 1000 (500 would need 20).
TEST(SummaryCommand, RoundTicksOfTheBundledSheets) {
  struct Case {
    const char* sheet;
    double top, bottom, step, intervals;
  } cases[] = {
      {"データ１", 10.5, 7.5, 0.5, 6},
      {"データ２", 30, -10, 5, 8},
      {"データ３", 12000, 2000, 1000, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sheet);
    const Outcome r = runProgram("summary", {"--sheet", c.sheet, "--round-axis", "--format", "json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const QJsonObject axis = parseJson(r)["axis"].toObject();
    EXPECT_EQ(axis["ticks"].toString(), QStringLiteral("round"));
    EXPECT_EQ(axis["top"].toDouble(), c.top);
    EXPECT_EQ(axis["bottom"].toDouble(), c.bottom);
    EXPECT_EQ(axis["step"].toDouble(), c.step);
    EXPECT_EQ(axis["intervals"].toDouble(), c.intervals);
  }
  const Outcome spec = runProgram("summary", {"--sheet", "データ２", "--format", "json"});
  EXPECT_EQ(parseJson(spec)["axis"].toObject()["ticks"].toString(), QStringLiteral("standard"));
}

TEST(SummaryCommand, SampleSheetAsTextIsAnAlignedJapaneseTable) {
  // The default sheet and the default format.
  const Outcome r = runProgram("summary", {});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::string expected =
      "ファイル : " + bundledWorkbook().string() + "\n"
      "シート   : サンプル\n"
      "タイトル : 算数テストの得点\n"
      "単位     : 点\n"
      "\n"
      "列  名前  個数  最小値  第１四分位数  第２四分位数  第３四分位数  最大値\n"
      "B   １組    20      35          56.5            69            79      95\n"
      "C   ２組    21      28            55            67          79.5      98\n"
      "D   ３組    19      23            51            70            82      96\n"
      "\n"
      "目盛りの上端 : 100\n"
      "目盛りの下端 : 20\n"
      "目盛りの間隔 : 10\n"
      "区間数       : 8\n";
  EXPECT_EQ(r.out, expected);
}

TEST(SummaryCommand, BundledSheetsKeepTheirLessons) {
  // データ４: B runs to row 501; C stops at its empty C22, so the late answers below it (up to
  // 45 minutes) are left out and its largest value is 30.
  {
    const Outcome r = runProgram("summary", {"--sheet", "データ４", "--format", "json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const QJsonArray series = parseJson(r)["series"].toArray();
    ASSERT_EQ(series.size(), 2);
    EXPECT_EQ(series[0].toObject()["count"].toInt(), 500);
    EXPECT_EQ(series[0].toObject()["values"].toArray().size(), 500);
    const QJsonObject gap = series[1].toObject();
    EXPECT_EQ(gap["count"].toInt(), 20);
    EXPECT_EQ(numbers(gap["values"]),
              (std::vector<double>{12, 8, 15, 22, 5, 18, 10, 25, 14, 9, 30, 16, 7, 20, 11, 13, 27, 6, 17, 19}));
    EXPECT_EQ(gap["max"].toDouble(), 30);
  }
  // データ５: years typed as numbers name their series; three series, D is the last.
  {
    const Outcome r = runProgram("summary", {"--sheet", "データ５", "--format", "json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const QJsonArray series = parseJson(r)["series"].toArray();
    ASSERT_EQ(series.size(), 3);
    EXPECT_EQ(series[0].toObject()["name"].toString(), "2022");
    EXPECT_EQ(series[2].toObject()["name"].toString(), "2024");
    EXPECT_EQ(series[2].toObject()["column"].toString(), "D");
  }
}

class SummaryCommandOnOwnWorkbook : public testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  fs::path write(const std::string& name, const std::vector<Sheet>& sheets) {
    const fs::path file = fs::path(dir_.path().toStdString()) / name;
    writeZip(file, minimalWorkbook(sheets));
    return file;
  }
  QTemporaryDir dir_;
};

TEST_F(SummaryCommandOnOwnWorkbook, JsonEscapesTextsUsesShortestNumbersAndNullForNoValues) {
  // A path full of shell syntax is only ever a file name.
  const fs::path file = write("a b;$(false) \"q\" 'x'.xlsx",
                              {{"表", {inlineText("A1", "a\"b\\c\nd\te"), number("B1", "2024"),
                                       number("B2", "0.30000000000000004"), number("B3", "1E-7"),
                                       number("B4", "1234.5678"), number("B5", "-2.5"), shared("C1", "空"),
                                       shared("D1", "")}}});
  const Outcome r = runProgram("summary", {"--file", q(file), "--sheet", "表", "--format", "json"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // A cell is read at 15 significant digits, so 0.30000000000000004 is 0.3; then each number is
  // written in its shortest exact form.
  EXPECT_NE(r.out.find("\"values\": [0.3, 1e-7, 1234.5678, -2.5]"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"title\": \"a\\\"b\\\\c\\nd\\te\""), std::string::npos) << r.out;

  const QJsonObject o = parseJson(r);
  EXPECT_EQ(o["file"].toString(), q(file));
  EXPECT_EQ(o["unit"].toString(), "");
  const QJsonArray series = o["series"].toArray();
  ASSERT_EQ(series.size(), 2);  // D1 holds the empty text: no series
  const QJsonObject four = series[0].toObject();
  EXPECT_EQ(four["name"].toString(), "2024");
  EXPECT_EQ(four["min"].toDouble(), -2.5);
  EXPECT_EQ(four["q1"].toDouble(), (-2.5 + 1e-7) / 2);
  EXPECT_EQ(four["median"].toDouble(), (1e-7 + 0.3) / 2);
  EXPECT_EQ(four["max"].toDouble(), 1234.5678);
  // A named series whose row 2 is empty: no values and no results.
  const QJsonObject none = series[1].toObject();
  EXPECT_EQ(none["count"].toInt(), 0);
  EXPECT_TRUE(none["values"].toArray().isEmpty());
  for (const char* key : {"min", "q1", "median", "q3", "max", "mean", "iqr", "qd", "fences"})
    EXPECT_TRUE(none[key].isNull()) << key;
  EXPECT_TRUE(none["outliers"].toArray().isEmpty());
  // Largest value 1234.5678 rounds up to 2000; from -2.5 that is Int(2002.5 / 1000 + 0.9) = 2
  // intervals of 1000, down to 0.
  const QJsonObject axis = o["axis"].toObject();
  EXPECT_EQ(axis["top"].toDouble(), 2000);
  EXPECT_EQ(axis["step"].toDouble(), 1000);
  EXPECT_EQ(axis["intervals"].toDouble(), 2);
  EXPECT_EQ(axis["bottom"].toDouble(), 0);

  // The table keeps one line per row: the title's line break and tab are shown escaped.
  const Outcome text = runProgram("summary", {"--file", q(file), "--sheet", "表"});
  ASSERT_EQ(text.exitCode, 0) << text.err;
  EXPECT_NE(text.out.find("タイトル : a\"b\\c\\nd\\te\n"), std::string::npos) << text.out;
  // A series without values shows dashes for its five results.
  const std::size_t row = text.out.find("\nC ");
  ASSERT_NE(row, std::string::npos) << text.out;
  std::vector<std::string> fields;
  std::string field;
  for (std::size_t i = row + 1; i < text.out.size() && text.out[i] != '\n'; ++i) {
    if (text.out[i] != ' ') field += text.out[i];
    else if (!field.empty()) fields.push_back(std::exchange(field, {}));
  }
  if (!field.empty()) fields.push_back(field);
  EXPECT_EQ(fields, (std::vector<std::string>{"C", "空", "0", "-", "-", "-", "-", "-"}));
}

TEST_F(SummaryCommandOnOwnWorkbook, CellsReadByTheRuleAreNotedOnStandardErrorOrInTheJson) {
  const fs::path file = write("notes.xlsx", {{"表", {shared("B1", "組"), number("B2", "5"), shared("B3", "欠席"),
                                                   inlineText("B4", "８８"), shared("B5", "12cm")}}});
  const Outcome text = runProgram("summary", {"--file", q(file), "--sheet", "表"});
  EXPECT_EQ(text.exitCode, 0);
  EXPECT_EQ(text.err, "数として読めないセルがあります: B3「欠席」→ 0, B5「12cm」→ 12\n");
  EXPECT_EQ(text.out.find("欠席"), std::string::npos) << "the table stays as it was";

  const Outcome json = runProgram("summary", {"--file", q(file), "--sheet", "表", "--format", "json"});
  EXPECT_EQ(json.exitCode, 0);
  EXPECT_EQ(json.err, "");
  const QJsonObject o = parseJson(json);
  EXPECT_EQ(numbers(o["series"].toArray()[0].toObject()["values"]), (std::vector<double>{5, 0, 88, 12}));
  const QJsonArray notes = o["notes"].toArray();
  ASSERT_EQ(notes.size(), 2);
  EXPECT_EQ(notes[0].toObject(), (QJsonObject{{"cell", "B3"}, {"text", "欠席"}, {"reading", 0}}));
  EXPECT_EQ(notes[1].toObject(), (QJsonObject{{"cell", "B5"}, {"text", "12cm"}, {"reading", 12}}));

  // A sheet of numbers has none.
  EXPECT_TRUE(parseJson(runProgram("summary", {"--format", "json"}))["notes"].toArray().isEmpty());
}

// Data that start at row 3 are never read; the series is noted as having no values.
TEST_F(SummaryCommandOnOwnWorkbook, ASeriesWhoseRowTwoIsEmptyIsNoted) {
  const fs::path file = write("empty.xlsx", {{"表", {shared("B1", "１組"), number("B3", "5"), number("B4", "6"),
                                                   shared("C1", "２組"), number("C2", "7")}}});
  const std::string note = "列 B「１組」には値がありません（2 行目が空白です）。";
  const Outcome text = runProgram("summary", {"--file", q(file), "--sheet", "表"});
  EXPECT_EQ(text.exitCode, 0);
  EXPECT_EQ(text.err, note + "\n");

  const Outcome json = runProgram("summary", {"--file", q(file), "--sheet", "表", "--format", "json"});
  EXPECT_EQ(json.err, "");
  const QJsonObject o = parseJson(json);
  EXPECT_TRUE(o["series"].toArray()[0].toObject()["values"].toArray().isEmpty());
  const QJsonArray notes = o["notes"].toArray();
  ASSERT_EQ(notes.size(), 1);
  EXPECT_EQ(notes[0].toObject(), (QJsonObject{{"cell", "B2"}, {"series", "１組"}, {"note", QString::fromStdString(note)}}));
}

TEST_F(SummaryCommandOnOwnWorkbook, FailuresPrintTheirMessageAndExitWithOne) {
  const fs::path missing = fs::path(dir_.path().toStdString()) / "ない.xlsx";
  const fs::path book = write("book.xlsx", {{"サンプル", {shared("A1", "題"), shared("B1", "x"), number("B2", "1"),
                                                         number("B3", "2"), error("B4", "#DIV/0!")}},
                                            {"題なし", {error("A1", "#N/A"), shared("B1", "x"), number("B2", "1")}}});
  struct Case {
    const char* label;
    QStringList args;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"missing file", {"--file", q(missing)},
       "エラー 53: ファイルが見つかりません。 " + missing.string() + "\n「ない.xlsx」（フォルダー「" +
           dir_.path().toStdString() + "」）が見つからないので、ファイルの名前と場所を確かめてください。\n"},
      {"missing sheet", {"--sheet", "データ９"},
       "エラー 9: インデックスが有効範囲にありません。 シート「データ９」がありません\n"
       "シートの名前を確かめてください（このブックにあるシート: サンプル, データ１, データ２, データ３, データ４, "
       "データ５）。\n"},
      {"error in a series", {"--file", q(book)},
       "エラー 13: 型が一致しません。 B4 #DIV/0!\n"
       "B4 のセルがエラー値 #DIV/0! なので、ブックでそのセルを直してから、もう一度読み込んでください。\n"},
      {"error as the title", {"--file", q(book), "--sheet", "題なし"},
       "エラー 13: 型が一致しません。 A1 #N/A\n"
       "A1 のセルがエラー値 #N/A なので、ブックでそのセルを直してから、もう一度読み込んでください。\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const Outcome r = runProgram("summary", c.args + QStringList{"--format", "json"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, c.message);
    EXPECT_EQ(r.out, "");
  }
}

TEST(SummaryCommand, BadUsageExitsWithTwoAndHelpWithZero) {
  const std::string usage = "使い方: hakohige summary [--file PATH] [--sheet NAME] [--columns A,B,...] [--layout book|table] [--round-axis] [--format text|json]\n";
  struct Case {
    const char* label;
    QStringList args;
    std::string firstLine;
  };
  const std::vector<Case> cases = {
      {"unknown option", {"--sheets", "サンプル"}, "不明なオプションです: --sheets\n"},
      {"missing value", {"--sheet"}, "--sheet の値がありません。\n"},
      {"bad format", {"--format", "xml"}, "--format には text か json を指定してください: xml\n"},
      {"stray argument", {"データ１"}, "余分な引数です: データ１\n"},
      {"a value for a flag", {"--round-axis=yes"}, "--round-axis は値をとりません。\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const Outcome r = runProgram("summary", c.args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind(c.firstLine + usage, 0), 0u) << r.err;
  }

  const Outcome help = runProgram("summary", {"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.err, "");
  EXPECT_EQ(help.out.rfind(usage, 0), 0u);
  EXPECT_NE(help.out.find("--format"), std::string::npos);
}

}  // namespace

namespace hk {
namespace {

TEST(SummaryCommand, TheProgramItselfLinksNoQt) {
  // Only the window and render load the Qt module, so the command line starts fast.
  QProcess ldd;
  ldd.start(QStringLiteral("ldd"), {QStringLiteral(HK_PROGRAM)});
  ASSERT_TRUE(ldd.waitForFinished(30000));
  const QString libraries = QString::fromUtf8(ldd.readAllStandardOutput());
  EXPECT_FALSE(libraries.isEmpty());
  EXPECT_FALSE(libraries.contains(QStringLiteral("libQt6"))) << libraries.toStdString();
}

}  // namespace
}  // namespace hk

namespace {

// Outside text never reaches the terminal raw: a file name, an argument, a sheet or series name
// that holds a line break, an escape sequence or a direction override is shown escaped, so it
// can neither forge a line nor clear the screen; JSON keeps the exact text.
TEST(SummaryQuoting, OutsideTextIsEscapedOnTheTerminalAndExactInJson) {
  QTemporaryDir dir;
  const std::string forged = "x\nエラー 0: 偽の行.csv";
  const fs::path csv = fs::path(dir.path().toStdString()) / forged;
  {
    std::FILE* f = std::fopen(csv.c_str(), "wb");
    std::fputs("\xE2\x80\xAE" "組\x1B[2J\n1\n3\n", f);
    std::fclose(f);
  }
  const fs::path book = fs::path(dir.path().toStdString()) / "book.xlsx";
  writeZip(book.string(), minimalWorkbook({{"a\xE2\x80\xA8" "b", {shared("B1", "名"), number("B2", "1")}}}));

  const Outcome missing = runProgram("summary", {q(csv) + QStringLiteral("x")});
  EXPECT_EQ(missing.exitCode, 2);
  const Outcome option = runProgram("summary", {QStringLiteral("--x\x1B[2J")});
  EXPECT_EQ(option.exitCode, 2);
  const Outcome sheet = runProgram("summary", {QStringLiteral("--file"), q(book), QStringLiteral("--sheet"), QStringLiteral("\x1B]0;x\x07")});
  EXPECT_EQ(sheet.exitCode, 1);
  const Outcome text = runProgram("summary", {QStringLiteral("--file"), q(csv)});
  EXPECT_EQ(text.exitCode, 0) << text.err;
  const Outcome sheets = runProgram("sheets", {QStringLiteral("--file"), q(book)});
  EXPECT_EQ(sheets.exitCode, 0);
  for (const Outcome* r : {&missing, &option, &sheet, &text, &sheets}) {
    for (const std::string* s : {&r->out, &r->err}) {
      EXPECT_EQ(s->find('\x1B'), std::string::npos) << *s;
      EXPECT_EQ(s->find('\x07'), std::string::npos) << *s;
      EXPECT_EQ(s->find("\xE2\x80\xAE"), std::string::npos) << *s;
      EXPECT_EQ(s->find("\xE2\x80\xA8"), std::string::npos) << *s;
      EXPECT_EQ(s->find("\nエラー 0"), std::string::npos) << *s;
    }
  }
  EXPECT_NE(option.err.find("--x\\x1B[2J"), std::string::npos) << option.err;
  EXPECT_NE(sheet.err.find("シート「\\x1B]0;x\\x07」がありません"), std::string::npos) << sheet.err;
  EXPECT_NE(text.out.find("x\\nエラー 0: 偽の行.csv"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("\\u202E組\\x1B[2J"), std::string::npos) << text.out;
  EXPECT_EQ(sheets.out, "a\\u2028b\n");

  const Outcome json = runProgram("summary", {QStringLiteral("--file"), q(csv), QStringLiteral("--format"), QStringLiteral("json")});
  const QJsonObject o = parseJson(json);
  EXPECT_EQ(o.value(QStringLiteral("series")).toArray().at(0).toObject().value(QStringLiteral("name")).toString(),
            QString::fromUtf8("\xE2\x80\xAE" "組\x1B[2J"));
}

}  // namespace

namespace {

// An option that does not apply is said, never ignored in silence: a table has no worksheets.
TEST(SummaryUnusedOption, ASheetForATableIsNoted) {
  QTemporaryDir dir;
  const QString csv = dir.filePath(QStringLiteral("2組.csv"));
  ASSERT_TRUE(writeFile(csv, "国語\n3\n5\n"));
  for (const char* command : {"summary", "explain"}) {
    SCOPED_TRACE(command);
    const Outcome r = runProgram(command, {QStringLiteral("--file"), csv, QStringLiteral("--sheet"), QStringLiteral("データ１")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "表のファイル「2組.csv」にはワークシートがないので、--sheet「データ１」は使いません。\n");
  }
}

}  // namespace
