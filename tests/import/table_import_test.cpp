// Loading a table into the record: what is written and what stays, the choice of columns with
// its failures, and the notes the user gets about skipped and left-out data.

#include "import/table_import.h"

#include "import/load_record.h"

#include <gtest/gtest.h>

#include "support/failures.h"

namespace hk {
namespace {

Table tableOf(const std::string& text) {
  auto source = memorySource(text);
  return readTable(*source, "t.csv", u"組", HeaderRow::Always);
}

TEST(TableImport, WritesTheRecordAsASheetLoadDoes) {
  DataSet d;
  const Value old = Value::text(u"old");
  d.Unit = old;
  d.DataCount(3) = Value::integer(9);
  d.DataValue(1, 3) = old;
  d.RawCell(4, 0) = old;
  d.DataValue(4, 0) = old;
  const Table t = tableOf("氏名,国語,数学\nA,80,0.30000000000000004\nB,,90\nC,70,\n");
  loadTable(d, t, chooseColumns(t, {}), "t.csv");

  EXPECT_EQ(d.Title, Value::text(u"組"));
  EXPECT_EQ(d.Unit, Value());
  EXPECT_EQ(d.SeriesName(0), Value::text(u"国語"));
  EXPECT_EQ(d.SeriesName(1), Value::text(u"数学"));
  for (int k = 2; k < kSeriesCount; ++k) EXPECT_EQ(d.SeriesName(k), Value()) << k;

  EXPECT_EQ(d.DataCount(0), Value::integer(2));
  EXPECT_EQ(d.DataValue(1, 0), Value::number(80));
  EXPECT_EQ(d.DataValue(2, 0), Value::number(70));
  EXPECT_EQ(d.RawCell(2, 0), Value::number(70));
  EXPECT_EQ(d.RawCell(3, 0), Value());    // the empty cell after the last value
  EXPECT_EQ(d.RawCell(4, 0), old);        // below it nothing is written
  EXPECT_EQ(d.DataValue(4, 0), old);
  EXPECT_EQ(d.DataValue(1, 1), Value::number(0.3));  // 15 significant digits, as from a sheet
  EXPECT_EQ(d.DataCount(1), Value::integer(2));
  // A series the load does not name keeps what it had, as after a sheet.
  EXPECT_EQ(d.DataCount(3), Value::integer(9));
  EXPECT_EQ(d.DataValue(1, 3), old);
}

// A table's series keep the letters of their columns in the file: 国語 in C is C, not B; a sheet
// loaded after it gives B..G back.
TEST(TableImport, SeriesKeepTheirColumnsOfTheFile) {
  DataSet d;
  const Table t = tableOf("出席番号,氏名,国語,メモ,数学\n1,A,80,x,70\n2,B,60,y,90\n");
  loadTable(d, t, chooseColumns(t, {}), "t.csv");
  const std::string letters[kSeriesCount] = {"C", "E", "", "", "", ""};
  for (int k = 0; k < kSeriesCount; ++k) EXPECT_EQ(seriesColumnLetter(d, k), letters[k]) << k;
  // Chosen in another order, each keeps its own.
  loadTable(d, t, chooseColumns(t, {u"数学", u"国語"}), "t.csv");
  EXPECT_EQ(seriesColumnLetter(d, 0), "E");
  EXPECT_EQ(seriesColumnLetter(d, 1), "C");
  loadRecord(d, CellGrid());
  for (int k = 0; k < kSeriesCount; ++k) EXPECT_EQ(seriesColumnLetter(d, k), std::string(1, static_cast<char>('B' + k)));

  struct Case { const char* label; int column; const char* letters; };
  const Case columns[] = {{"A", 1, "A"}, {"Z", 26, "Z"}, {"after Z", 27, "AA"}, {"AZ", 52, "AZ"}, {"BA", 53, "BA"},
                          {"ZZ", 702, "ZZ"}, {"after ZZ", 703, "AAA"}};
  for (const Case& c : columns) EXPECT_EQ(columnLetters(c.column), c.letters) << c.label;
  struct Asked { const char16_t* typed; const char* letters; };
  const Asked asked[] = {{u"c", "C"}, {u"Ab", "AB"}, {u"国語", ""}, {u"C1", ""}, {u"", ""}, {u"ABCD", ""}, {u"Ｃ", ""}};
  for (const Asked& a : asked) EXPECT_EQ(columnLettersAsked(a.typed), a.letters);
}

TEST(TableImport, ChoosesColumnsByNameOrTakesTheFirstSix) {
  const Table t = tableOf("番号,a,b,c,名前,d,e,f,g\n1,1,2,3,x,4,5,6,7\n2,1,2,3,y,4,5,6,7\n");
  EXPECT_EQ(seriesColumns(t), (std::vector<int>{1, 2, 3, 5, 6, 7, 8}));
  EXPECT_EQ(chooseColumns(t, {}), (std::vector<int>{1, 2, 3, 5, 6, 7}));
  EXPECT_EQ(chooseColumns(t, {u"g", u"a", u"g"}), (std::vector<int>{8, 1}));
  EXPECT_EQ(test::reportOf([&] { chooseColumns(t, {u"名前"}); }),
            "エラー 9: インデックスが有効範囲にありません。 数の列「名前」がありません\n"
            "列の名前を確かめてください（この表の数の列: 「a」「b」「c」「d」「e」「f」「g」）。");
  EXPECT_EQ(test::reportOf([&] { chooseColumns(t, {u"a", u"b", u"c", u"d", u"e", u"f", u"g"}); }),
            "エラー 9: インデックスが有効範囲にありません。 選べる列は 6 つまでです（7 つ指定されました）\n"
            "使う列を 6 つまでにしてください。");
  // Of many columns the first 20 are offered, and how many more there are.
  std::string wide = "a0";
  for (int i = 1; i < 25; ++i) wide += ",a" + std::to_string(i);
  wide += "\n1";
  for (int i = 1; i < 25; ++i) wide += "," + std::to_string(i + 1);
  const Table many = tableOf(wide + "\n2" + wide.substr(wide.find('\n') + 2) + "\n");
  std::string first20;
  for (int i = 1; i <= 20; ++i) first20 += "「a" + std::to_string(i) + "」";
  EXPECT_EQ(test::reportOf([&] { chooseColumns(many, {u"x"}); }),
            "エラー 9: インデックスが有効範囲にありません。 数の列「x」がありません\n"
            "列の名前を確かめてください（この表の数の列: " + first20 + "ほか 4 個）。");
}

TEST(TableImport, RefusesATableWithoutNumbers) {
  DataSet d;
  const std::string prefix = "エラー 1004: ブックを読み込めません。 t.csv は表として読み込めません: ";
  EXPECT_EQ(test::failureOf([&] { loadTable(d, tableOf(""), {}, "t.csv"); }), prefix + "データがありません");
  EXPECT_EQ(test::failureOf([&] { loadTable(d, tableOf("氏名\nA\n"), {}, "t.csv"); }),
            prefix + "数の列がありません（見出しの下に数が並ぶ列が 1 つもありません）");
  EXPECT_EQ(d.Title, Value());  // nothing written
}

TEST(TableImport, NotesSayWhatWasSkippedOrLeftOut) {
  std::string text = "出席番号,氏名,国語,数学,a,b,c,d,e\n";
  for (int i = 1; i <= 501; ++i) text += std::to_string(i) + ",x," + (i == 2 ? "欠" : "5") + ",1,1,1,1,1,1\n";
  const Table t = tableOf(text);
  EXPECT_EQ(tableNotes(t, chooseColumns(t, {})),
            (std::vector<std::string>{
                "「国語」では、空欄や数でないセルを 1 個飛ばしました。",
                "「数学」は初めの 500 個を読みました。それより後の値は使っていません。",
                "「a」は初めの 500 個を読みました。それより後の値は使っていません。",
                "「b」は初めの 500 個を読みました。それより後の値は使っていません。",
                "「c」は初めの 500 個を読みました。それより後の値は使っていません。",
                "「d」は初めの 500 個を読みました。それより後の値は使っていません。",
                "系列は 6 つまでです。「e」は使っていません。",
                "「出席番号」「氏名」は番号や文字の列なので、系列にしていません。",
            }));
  EXPECT_EQ(tableNotes(t, chooseColumns(t, {u"e"})),
            (std::vector<std::string>{
                "「e」は初めの 500 個を読みました。それより後の値は使っていません。",
                "「国語」「数学」「a」「b」「c」「d」は選んでいないので、使っていません。",
                "「出席番号」「氏名」は番号や文字の列なので、系列にしていません。",
            }));
  EXPECT_TRUE(tableNotes(tableOf("a\n1\n"), {0}).empty());
  // Of 27 number columns the 21 left out are named up to 20, then counted.
  std::string header = "c0", row = "5";
  for (int i = 1; i < 27; ++i) {
    header += ",c" + std::to_string(i);
    row += ",5";
  }
  const Table wide = tableOf(header + "\n" + row + "\n" + row + "\n");
  std::string names;
  for (int i = 6; i <= 25; ++i) names += "「c" + std::to_string(i) + "」";
  EXPECT_EQ(tableNotes(wide, chooseColumns(wide, {})),
            (std::vector<std::string>{"系列は 6 つまでです。" + names + "ほか 1 個は使っていません。"}));
}

// 社会 with more 「欠」 than numbers is passed over, with its counts; 氏名, text alone, is not
// counted; a tie of numbers and text is passed over too.
TEST(TableImport, AColumnPassedOverForItsTextSaysHowManyCellsWereNumbers) {
  const Table t = tableOf("氏名,国語,社会,理科\nA,50,欠,欠\nB,60,欠,40\nC,70,80,\n");
  EXPECT_EQ(tableNotes(t, chooseColumns(t, {})),
            (std::vector<std::string>{
                "「氏名」は番号や文字の列なので、系列にしていません。",
                "「社会」は数でないセルが 2 個、数が 1 個で、数でないセルのほうが多いので、系列にしていません。",
                "「理科」は数でないセルが 1 個、数が 1 個で、数でないセルのほうが多いので、系列にしていません。",
            }));
}

}  // namespace
}  // namespace hk
