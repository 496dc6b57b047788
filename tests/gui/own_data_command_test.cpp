// The command line on own data, end to end: summary of a Shift_JIS class list with a column
// choice and its notes, a teacher's class list as .xlsx and .ods with its five numbers and the
// layout chosen either way, the sheets of an .ods, render of a paste-free table, and bad usage.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <fstream>

#include "run_program.h"
#include "support/class_list.h"
#include "support/ods_builder.h"
#include "support/workbook_builder.h"

namespace hk {
namespace {

using namespace hk::test;

// Runs the built program as a separate process on small files written for each test, and checks
// its exit code, standard output and standard error. The tables come as comma or tab separated
// text, .xlsx and .ods, and summaries are mostly read back as JSON. Across the tests, 0 is
// success, 1 a file or column that cannot be found, and 2 a command line that is refused. This
// helper turns a path into a QString by way of UTF-16, so that Japanese file names survive
// whatever the locale.
QString q(const std::filesystem::path& p) { return QString::fromStdU16String(p.u16string()); }

TEST(OwnDataCommand, AClassListWorkbookGivesTheNumbersOfItsCsv) {
  TempFolder dir;
  const auto xlsx = dir / "2組.xlsx";
  const auto ods = dir / "2組.ods";
  const auto csv = dir / "2組.csv";
  writeZip(xlsx, classListXlsx("2組"));
  writeZip(ods, classListOds("2組"));
  // Binary mode writes the bytes as they are, with no change to line ends or encoding.
  std::ofstream(csv, std::ios::binary) << classListCsv();
  // The three formats hold one class list and go through the same checks, so a difference between
  // the readers shows up under the file's name.
  for (const auto& file : {csv, xlsx, ods}) {
    SCOPED_TRACE(file.filename().string());
    const Outcome r = runProgram("summary", {"--file", q(file), "--format", "json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const QJsonObject json = parseJson(r);
    EXPECT_EQ(json["title"].toString(), QStringLiteral("2組"));
    const QJsonArray series = json["series"].toArray();
    ASSERT_EQ(series.size(), 3);
    const QJsonObject japanese = series[0].toObject();
    EXPECT_EQ(japanese["name"].toString(), QStringLiteral("国語"));
    EXPECT_EQ(japanese["count"].toInt(), 33);
    EXPECT_EQ(japanese["min"].toDouble(), 40);
    // Exact comparison is fine here: halves such as 46.5 and 83.5 have an exact binary form.
    EXPECT_EQ(japanese["q1"].toDouble(), 46.5);
    EXPECT_EQ(japanese["median"].toDouble(), 71);
    EXPECT_EQ(japanese["q3"].toDouble(), 83.5);
    EXPECT_EQ(japanese["max"].toDouble(), 99);

    const Outcome two = runProgram("summary", {"--file", q(file), "--columns", "国語,数学", "--format", "json"});
    ASSERT_EQ(two.exitCode, 0) << two.err;
    EXPECT_EQ(parseJson(two)["series"].toArray().size(), 2);
  }
  // The layout chosen by hand: the class list in the book's layout takes A1 for its title.
  const Outcome book = runProgram("summary", {"--file", q(ods), "--layout", "book", "--format", "json"});
  ASSERT_EQ(book.exitCode, 0) << book.err;
  EXPECT_EQ(parseJson(book)["title"].toString(), QStringLiteral("出席番号"));
  // The option is given here as --layout=table and above as two separate words; both spellings
  // have to work.
  const Outcome table = runProgram("summary", {"--file", q(xlsx), "--layout=table", "--format", "json"});
  ASSERT_EQ(table.exitCode, 0) << table.err;
  EXPECT_EQ(parseJson(table)["title"].toString(), QStringLiteral("2組"));
  const Outcome bad = runProgram("summary", {"--file", q(xlsx), "--layout", "list"});
  // An unknown layout is refused as bad usage with 2, while a column missing from the table
  // further down gives 1.
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_NE(bad.err.find("--layout には book（付属のブックの形）か table（表: 1 行目が見出し）を指定してください: list"),
            std::string::npos)
      << bad.err;
}

TEST(OwnDataCommand, SummariesOfAClassListWithItsNotes) {
  TempFolder dir;
  const auto csv = dir / "２組.csv";
  // 出席番号,国語,数学 / 1,80,欠 / 2,70,90 / 3,,60 / 4,50,40 in code page 932.
  std::ofstream(csv, std::ios::binary) << "\x8F\x6F\x90\xC8\x94\xD4\x8D\x86,\x8D\x91\x8C\xEA,\x90\x94\x8A\x77\r\n"
                                          "1,80,\x8C\x87\r\n2,70,90\r\n3,,60\r\n4,50,40\r\n";
  const Outcome all = runProgram("summary", {"--file", q(csv), "--format", "json"});
  ASSERT_EQ(all.exitCode, 0) << all.err;
  const QJsonObject json = parseJson(all);
  // The title is the file's name without its extension. A text file has no sheets, so the sheet
  // name is empty.
  EXPECT_EQ(json["title"].toString(), QStringLiteral("２組"));
  EXPECT_EQ(json["sheet"].toString(), QString());
  const QJsonArray series = json["series"].toArray();
  ASSERT_EQ(series.size(), 2);
  // 国語 80 70 50: median 70. 数学 90 60 40: median 60.
  EXPECT_EQ(series[0].toObject()["name"].toString(), QStringLiteral("国語"));
  EXPECT_EQ(series[0].toObject()["median"].toDouble(), 70);
  EXPECT_EQ(series[1].toObject()["median"].toDouble(), 60);
  EXPECT_EQ(json["tableNotes"].toArray().size(), 4);
  EXPECT_EQ(json["tableNotes"].toArray()[0].toString(), QStringLiteral("文字コードは Shift_JIS として読みました。"));
  // The skipped cell is the empty one in row 3, which leaves 80, 70 and 50. In 数学 it is the 欠 of
  // row 1.
  EXPECT_EQ(json["tableNotes"].toArray()[1].toString(), QStringLiteral("「国語」では、空欄や数でないセルを 1 個飛ばしました。"));

  const Outcome one = runProgram("summary", {"--file", q(csv), "--columns", "数学"});
  ASSERT_EQ(one.exitCode, 0) << one.err;
  EXPECT_NE(one.out.find("数学"), std::string::npos);
  EXPECT_EQ(one.out.find("国語"), std::string::npos);
  // In the plain format the notes go to standard error, so 国語 is named there but must not appear
  // in the summary. With JSON they are in tableNotes.
  EXPECT_NE(one.err.find("「国語」は選んでいないので、使っていません。"), std::string::npos) << one.err;

  const Outcome missing = runProgram("summary", {"--file", q(csv), "--columns", "理科"});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.err, "エラー 9: インデックスが有効範囲にありません。 数の列「理科」がありません\n"
                         "列の名前を確かめてください（この表の数の列: 「国語」「数学」）。\n");
  // None of the seven names is in the table, yet the code is 2 and not the 1 that 理科 gave: the
  // number of names is refused before they are looked up.
  const Outcome seven = runProgram("summary", {"--file", q(csv), "--columns", "a,b,c,d,e,f,g"});
  EXPECT_EQ(seven.exitCode, 2);
}

TEST(OwnDataCommand, SheetsListsAWorkbooksWorksheets) {
  TempFolder dir;
  const auto ods = dir / "学年.ods";
  writeZip(ods, odsParts({{"1学期", ""}, {"2学期", ""}}));
  const Outcome r = runProgram("sheets", {"--file", q(ods)});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "1学期\n2学期\n");
  const Outcome bundled = runProgram("sheets", {});
  // Without --file the bundled workbook is listed, one sheet to a line.
  EXPECT_EQ(bundled.out, "サンプル\nデータ１\nデータ２\nデータ３\nデータ４\nデータ５\n");
  const Outcome none = runProgram("sheets", {"--file", q(dir / "ない.ods")});
  EXPECT_EQ(none.exitCode, 1);
  // rfind with position 0 tests only whether the message starts with this text; what follows it is
  // not compared.
  EXPECT_EQ(none.err.rfind("エラー 53: ファイルが見つかりません。 ", 0), 0u) << none.err;
  // Listing sheets takes no --sheet, so the option counts as bad usage.
  EXPECT_EQ(runProgram("sheets", {"--sheet", "x"}).exitCode, 2);
}

TEST(OwnDataCommand, RenderTakesATableAndItsColumns) {
  TempFolder dir;
  const auto csv = dir / "t.csv";
  // The file is separated by tabs although its name ends in .csv. Column b can be picked by name
  // only if the tab is recognised as the separator.
  std::ofstream(csv) << "a\tb\n3\t4\n5\t6\n";
  const auto out = dir / "plot.json";
  const Outcome r = runProgram("render", {"--file", q(csv), "--columns", "b", "--plot", q(out)});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  std::ifstream in(out);
  const std::string plot((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(plot.find("\"b\""), std::string::npos);
  // The quotation marks are part of the search, so an "a" inside some longer word of the JSON does
  // not count.
  EXPECT_EQ(plot.find("\"a\""), std::string::npos);
}

}  // namespace
}  // namespace hk
