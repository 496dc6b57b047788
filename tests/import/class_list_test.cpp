// A teacher's own marks file in every form it comes in: the layout told by the sheet's content
// (and overridden), a worksheet read as a table exactly as its CSV, and every way a pupil could be
// lost without a word: a blank ending a column, a quote left open, times, encodings, sniffing.

#include <gtest/gtest.h>

#include <fstream>

#include "data/failure.h"
#include "data/text.h"
#include "import/data_file.h"
#include "support/class_list.h"
#include "support/failures.h"
#include "support/ods_builder.h"
#include "support/workbook_builder.h"

namespace hk {
namespace {

// Writes class lists as CSV, xlsx and ods, loads them through importData, and checks both the
// DataSet it fills and the ImportNotes it returns. A test first makes its file with write or zip,
// then passes the path to load, whose defaults leave the layout, the columns and the sheet to the
// importer. The CSV reading often serves as the yardstick for the workbooks. Notes matter as much
// as values here: a skipped cell, an unused column or a guessed encoding has to be told in exact
// words. Input that cannot be read in full is either refused with a Failure or read with a note.
class ClassList : public ::testing::Test {
protected:
  std::filesystem::path write(const std::string& name, const std::string& bytes) {
    const auto path = dir / name;
    // The unnamed stream is destroyed at the end of this statement, so the bytes are on disk
    // before the path is handed out. Writing the same name again replaces the file.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  std::filesystem::path zip(const std::string& name, const test::Parts& parts) {
    const auto path = dir / name;
    test::writeZip(path, parts);
    return path;
  }
  ImportNotes load(DataSet& d, const std::filesystem::path& file, SheetLayout layout = SheetLayout::Auto,
                   std::vector<std::u16string> columns = {}, std::u16string_view sheet = {}) {
    // The nullopt says that nothing was pasted, so the data comes from the file. An empty sheet
    // name leaves the choice of sheet to importData.
    return importData(d, DataSource{file, std::nullopt, std::move(columns), layout}, sheet);
  }
  test::TempFolder dir;
};

// Values of a series in order. Series count from 0 but values from 1, so the loop runs from 1 up
// to and including DataCount.
std::vector<double> valuesOf(const DataSet& d, int k) {
  std::vector<double> out;
  for (int n = 1; n <= toIndex(d.DataCount(k)); ++n) out.push_back(d.DataValue(n, k).toDouble());
  return out;
}

void expectSameRecord(const DataSet& a, const DataSet& b) {
  EXPECT_EQ(a.Title, b.Title);
  EXPECT_EQ(a.Unit, b.Unit);
  for (int k = 0; k < kSeriesCount; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(a.SeriesName(k), b.SeriesName(k));
    // Names are compared for all series, values only for those named in a. The name check above
    // already fails if b names a series that a does not.
    if (a.isNamed(k)) {
      EXPECT_EQ(valuesOf(a, k), valuesOf(b, k));
    }
  }
}

TEST_F(ClassList, ReadsTheSameFromItsCsvItsXlsxAndItsOds) {
  DataSet fromCsv;
  const ImportNotes csvNotes = load(fromCsv, write("2組.csv", test::classListCsv()));
  EXPECT_EQ(csvNotes.layout, SheetLayout::Table);
  // The CSV has no cell for a title, so the title is the file's name without its extension. The
  // workbooks below have to arrive at the same one.
  EXPECT_EQ(fromCsv.Title, Value::text(u"2組"));
  EXPECT_EQ(fromCsv.SeriesName(0), Value::text(u"国語"));
  EXPECT_EQ(fromCsv.SeriesName(1), Value::text(u"数学"));
  EXPECT_EQ(fromCsv.SeriesName(2), Value::text(u"英語"));
  EXPECT_EQ(fromCsv.SeriesName(3), Value());
  // Values and skipped cells add up to the same 35 pupils in each subject: 33 + 2, 33 + 2 and 34 +
  // 1.
  EXPECT_EQ(fromCsv.DataCount(0), Value::integer(33));
  EXPECT_EQ(fromCsv.DataCount(1), Value::integer(33));
  EXPECT_EQ(fromCsv.DataCount(2), Value::integer(34));
  // Neither a blank nor 欠 is a 0: the lowest mark is 40.
  const std::vector<double> japanese = valuesOf(fromCsv, 0);
  // A blank read as 0 would pull the minimum down to 0, which the counts alone would not explain.
  EXPECT_EQ(*std::min_element(japanese.begin(), japanese.end()), 40);
  // The whole list is compared, so order counts too: skipped cells in column order first, then the
  // columns that became no series.
  const std::vector<std::string> expectedNotes = {
      "「国語」では、空欄や数でないセルを 2 個飛ばしました。",
      "「数学」では、空欄や数でないセルを 2 個飛ばしました。",
      "「英語」では、空欄や数でないセルを 1 個飛ばしました。",
      "「出席番号」「氏名」は番号や文字の列なので、系列にしていません。",
  };
  EXPECT_EQ(csvNotes.table, expectedNotes);

  struct Case {
    const char* label;
    std::filesystem::path file;
  };
  const Case cases[] = {
      {"xlsx", zip("2組.xlsx", test::classListXlsx("2組"))},
      {"ods", zip("2組.ods", test::classListOds("2組"))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    DataSet d;
    const ImportNotes notes = load(d, c.file);
    EXPECT_EQ(notes.layout, SheetLayout::Table);
    EXPECT_EQ(notes.sheet, u"2組");
    // cells holds the notes of the book's layout, such as a series ended by a blank. A sheet read
    // as a table puts its notes in table instead.
    EXPECT_TRUE(notes.cells.empty());
    EXPECT_EQ(notes.table, expectedNotes);
    expectSameRecord(d, fromCsv);
  }
}

TEST_F(ClassList, TakesTheColumnsAskedForFromAWorkbookAsFromACsv) {
  const std::vector<std::filesystem::path> files = {write("2組.csv", test::classListCsv()),
                                                    zip("2組.xlsx", test::classListXlsx("2組")),
                                                    zip("2組.ods", test::classListOds("2組"))};
  for (const auto& file : files) {
    SCOPED_TRACE(file.filename().string());
    DataSet d;
    // Asked for in another order than the file's, where 国語 comes before 英語, to show that the
    // series follow the request.
    const ImportNotes notes = load(d, file, SheetLayout::Auto, {u"英語", u"国語"});
    EXPECT_EQ(d.SeriesName(0), Value::text(u"英語"));
    EXPECT_EQ(d.SeriesName(1), Value::text(u"国語"));
    EXPECT_EQ(d.SeriesName(2), Value());
    // 国語 is now series 1 and still has the 33 values it has when every column is read.
    EXPECT_EQ(d.DataCount(1), Value::integer(33));
    // Searched for rather than compared as a list, because notes about skipped cells may stand
    // beside it.
    EXPECT_NE(std::find(notes.table.begin(), notes.table.end(), "「数学」は選んでいないので、使っていません。"), notes.table.end());
  }
}

TEST_F(ClassList, TellsTheLayoutByContent) {
  // Builds a grid from references such as "A501": the letter gives column 1, the digits row 501.
  // Only one-letter columns work, as everything after the first character is read as the row.
  const auto grid = [](std::vector<std::pair<std::string, Value>> cells) {
    CellGrid g;
    for (auto& [ref, v] : cells) {
      const int column = ref[0] - 'A' + 1;
      g.at(std::stoi(ref.substr(1)), column) = std::move(v);
    }
    return g;
  };
  const Value text = Value::text(u"得点");
  const Value five = Value::number(5);
  struct Case {
    const char* label;
    CellGrid cells;
    SheetLayout layout;
  };
  // Text below A2 in column A, or a number in A2, makes a table. With one row of values the sheet
  // could be either, so the answer stays Auto, unless a heading such as 出席番号 in A1 decides it.
  const Case cases[] = {
      {"title, unit, names and numbers", grid({{"A1", text}, {"A2", text}, {"B1", text}, {"B2", five}, {"G3", five}}),
       SheetLayout::Book},
      {"no unit", grid({{"A1", text}, {"C1", text}, {"C2", five}, {"C3", five}}), SheetLayout::Book},
      {"one row of values", grid({{"A1", text}, {"A2", text}, {"B1", text}, {"B2", five}}), SheetLayout::Auto},
      {"pupils down column A", grid({{"A1", text}, {"A2", text}, {"A3", text}, {"B1", text}, {"B2", five}}),
       SheetLayout::Table},
      {"a name in A501 still counts", grid({{"A1", text}, {"A501", text}, {"B2", five}}), SheetLayout::Table},
      {"a number in A2", grid({{"A1", text}, {"A2", five}, {"B1", text}, {"B2", five}}), SheetLayout::Table},
      {"one pupil under 出席番号", grid({{"A1", Value::text(u"出席番号")}, {"A2", text}, {"B1", text}, {"B2", five}}),
       SheetLayout::Table},
      {"only a header row", grid({{"A1", text}, {"B1", text}}), SheetLayout::Auto},
      {"nothing", grid({}), SheetLayout::Auto},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Auto has two meanings here: as the argument it asks for a decision, as the result it says
    // that the content did not settle one.
    EXPECT_EQ(layoutOf(c.cells, SheetLayout::Auto), c.layout);
  }
}

// A sheet in the bundled book's layout whose column C has a blank in row 13 and 22 values below.
test::Parts bookWithGap(const std::string& sheet) {
  // Title in A1, unit in A2, series names from B1 on: the shape that is recognised as the book's
  // layout.
  std::vector<test::Cell> cells = {test::shared("A1", "持久走"), test::shared("A2", "秒"), test::shared("B1", "1組"),
                                   test::shared("C1", "2組")};
  // Rows 2 to 12 give 11 values, each equal to its row number.
  for (int r = 2; r <= 12; ++r) cells.push_back(test::number("C" + std::to_string(r), std::to_string(r)));
  // Rows 14 to 35 give 22 values. Adding 100 sets them apart from those above the gap, so a value
  // read from the wrong side is easy to spot.
  for (int r = 14; r <= 35; ++r) cells.push_back(test::number("C" + std::to_string(r), std::to_string(100 + r)));
  for (int r = 2; r <= 5; ++r) cells.push_back(test::number("B" + std::to_string(r), "7"));
  return test::minimalWorkbook({{sheet, cells}});
}

TEST_F(ClassList, ABlankInTheBooksLayoutEndsTheSeriesWithANote) {
  DataSet d;
  const ImportNotes notes = load(d, zip("gap.xlsx", bookWithGap("S")));
  EXPECT_EQ(notes.layout, SheetLayout::Book);
  // Series 1 is column C, which stops at the blank in row 13: rows 2 to 12 are 11 values.
  EXPECT_EQ(d.DataCount(1), Value::integer(11));
  // An ASSERT, since the lines below index the first note and must not run on an empty list.
  ASSERT_EQ(notes.cells.size(), 1u);
  EXPECT_EQ(readingNoteText(notes.cells[0]), u"列 C は 13 行目の空白で終わります。その下の 22 個の値は読みません。");
  EXPECT_EQ(readingNotesLine(notes.cells), u"列 C は 13 行目の空白で終わります。その下の 22 個の値は読みません。");
}

TEST_F(ClassList, TheLayoutCanBeOverriddenEitherWay) {
  // The book-shaped sheet as a table: the blank is skipped, the values below it read.
  DataSet asTable;
  const ImportNotes table = load(asTable, zip("gap.xlsx", bookWithGap("S")), SheetLayout::Table);
  EXPECT_EQ(table.layout, SheetLayout::Table);
  // As a table, row 1 holds column headings, so 持久走 in A1 is no longer the title and the sheet's
  // name takes its place.
  EXPECT_EQ(asTable.Title, Value::text(u"S"));
  // Column A holds only the text 秒 under its heading and so gives no series; numbering starts with
  // column B.
  EXPECT_EQ(asTable.SeriesName(0), Value::text(u"1組"));
  EXPECT_EQ(asTable.SeriesName(1), Value::text(u"2組"));
  // The blank in row 13 is now only skipped: 11 values above it and 22 below make 33.
  EXPECT_EQ(asTable.DataCount(1), Value::integer(33));

  // The class list in the book's layout: title A1, unit A2, names B1..G1, as the user asked.
  DataSet asBook;
  const ImportNotes book = load(asBook, zip("2組.xlsx", test::classListXlsx("2組")), SheetLayout::Book);
  EXPECT_EQ(book.layout, SheetLayout::Book);
  EXPECT_EQ(asBook.Title, Value::text(u"出席番号"));
  // A2 holds the first pupil's number. In the layout asked for it is taken as the unit, although
  // it makes no sense as one.
  EXPECT_EQ(asBook.Unit, Value::number(1));
  EXPECT_EQ(asBook.SeriesName(1), Value::text(u"国語"));
  // Column C is series 1, since names start at B1. Rows 2 to 11 give 10 values before the blank
  // ends the series.
  EXPECT_EQ(asBook.DataCount(1), Value::integer(10));  // row 12 is blank

  // A CSV in the book's layout reads as that sheet does.
  DataSet csvBook;
  // Two rows of values with nothing in A3 are enough for Auto to choose the book's layout; with a
  // single row it would stay undecided.
  const ImportNotes csv = load(csvBook, write("book.csv", "算数,１組\r\n点,72\r\n,55\r\n"));
  EXPECT_EQ(csv.layout, SheetLayout::Book);
  EXPECT_EQ(csvBook.Title, Value::text(u"算数"));
  EXPECT_EQ(csvBook.Unit, Value::text(u"点"));
  EXPECT_EQ(valuesOf(csvBook, 0), (std::vector<double>{72, 55}));
}

TEST_F(ClassList, ATableWithoutNumbersNamesTheFileAndTheSheet) {
  const auto file = zip("名簿.xlsx", test::minimalWorkbook({{"名簿", {test::shared("A1", "氏名"), test::shared("A2", "山田"),
                                                                      test::shared("A3", "川口")}}}));
  DataSet d;
  // The failure is kept as an object because two texts are checked: detail, with the full path and
  // the cause, and advice, with file name, folder and what to change.
  const std::optional<Failure> f = test::failureFrom([&] { load(d, file); });
  ASSERT_TRUE(f);
  EXPECT_EQ(f->detail(), pathText(file) + " は表として読み込めません: シート「名簿」に数の列がありません（見出しの下に数が並ぶ列が 1 つもありません）");
  EXPECT_EQ(f->advice(), "ファイル「名簿.xlsx」（フォルダー「" + pathText(dir.path()) +
                             "」）のシート「名簿」には数の列が見つかりません。1 行目に列の名前、2 行目から数を入れた表にしてください。");
}

TEST_F(ClassList, TimesReadAsSecondsFromEveryKindOfFile) {
  // 4:35 = 275 s, 5:02 = 302 s, 6:10 = 370 s, 4:48 = 288 s; 1:02:03 = 3723 s.
  const std::vector<double> seconds = {275, 302, 370, 288, 3723};
  // Two parts are minutes and seconds, three are hours, minutes and seconds: 1:02:03 is 3600 + 2 *
  // 60 + 3 = 3723.
  const std::string csv = "番号,持久走\r\n1,4:35\r\n2,5:02\r\n3,6:10\r\n4,4:48\r\n5,1:02:03\r\n";
  std::string ods;
  const char* durations[] = {"PT00H04M35S", "PT00H05M02S", "PT00H06M10S", "PT00H04M48S", "PT01H02M03S"};
  ods += "<table:table-row><table:table-cell office:value-type=\"string\"><text:p>番号</text:p></table:table-cell>"
         "<table:table-cell office:value-type=\"string\"><text:p>持久走</text:p></table:table-cell></table:table-row>";
  std::vector<test::Cell> cells = {test::shared("A1", "番号"), test::shared("B1", "持久走")};
  // The same times as fractions of a day, which is how a workbook stores them: 275 / 86400 =
  // 0.00318287...
  const char* serials[] = {"0.003182870370370370", "0.003495370370370370", "0.004282407407407407",
                           "0.003333333333333333", "0.043090277777777776"};
  // Data row i + 2 carries number i + 1, since row 1 holds the headings. Both files get the same
  // five pupils as the CSV.
  for (int i = 0; i < 5; ++i) {
    ods += "<table:table-row><table:table-cell office:value-type=\"float\" office:value=\"" + std::to_string(i + 1) +
           "\"/><table:table-cell office:value-type=\"time\" office:time-value=\"" + durations[i] + "\"/></table:table-row>";
    cells.push_back(test::number("A" + std::to_string(i + 2), std::to_string(i + 1)));
    // The last argument is the index of the cell format, counted from 0, so 3 is the fourth one,
    // added to the styles below. Without a time format the cell would be a plain small number.
    cells.push_back(test::number("B" + std::to_string(i + 2), serials[i], 3));
  }
  test::Parts xlsx = test::minimalWorkbook({{"S", cells}});
  // A fourth cell format: the built-in time format h:mm:ss.
  test::setPart(xlsx, "xl/styles.xml",
                std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<styleSheet xmlns=\"") + test::kMainNs +
                    "\"><cellXfs count=\"4\"><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"5\"/>"
                    "<xf numFmtId=\"21\" applyNumberFormat=\"1\"/></cellXfs></styleSheet>");
  struct Case {
    const char* label;
    std::filesystem::path file;
    // The time as the note quotes it: a CSV keeps what was typed, while the workbooks give hours,
    // minutes and seconds.
    std::string example;
  };
  const Case cases[] = {
      {"csv", write("走.csv", csv), "4:35"},
      {"ods", zip("走.ods", test::odsParts({{"S", ods}})), "0:04:35"},
      {"xlsx", zip("走.xlsx", xlsx), "0:04:35"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    DataSet d;
    const ImportNotes notes = load(d, c.file);
    EXPECT_EQ(d.SeriesName(0), Value::text(u"持久走"));
    // Compared exactly, so fractions of a day must come out as whole seconds with no rounding
    // error left.
    EXPECT_EQ(valuesOf(d, 0), seconds);
    // None of the files states a unit; it follows from the column holding times. The date sheet
    // below, which has no times, gets none.
    EXPECT_EQ(d.Unit, Value::text(u"秒"));
    ASSERT_FALSE(notes.table.empty());
    EXPECT_EQ(notes.table[0], "「持久走」は時間なので、秒に直して読みました（" + c.example + " → 275 秒）。");
  }
  // A date column is text, passed over; the column of numbers beside it is the series.
  DataSet d;
  const ImportNotes notes = load(d, zip("日.ods", test::odsParts({{"S",
      "<table:table-row><table:table-cell office:value-type=\"string\"><text:p>日付</text:p></table:table-cell>"
      "<table:table-cell office:value-type=\"string\"><text:p>点</text:p></table:table-cell></table:table-row>"
      "<table:table-row><table:table-cell office:value-type=\"date\" office:date-value=\"2024-04-08\"/>"
      "<table:table-cell office:value-type=\"float\" office:value=\"8\"/></table:table-row>"
      "<table:table-row><table:table-cell office:value-type=\"date\" office:date-value=\"2024-04-09\"/>"
      "<table:table-cell office:value-type=\"float\" office:value=\"9\"/></table:table-row>"}})));
  EXPECT_EQ(d.SeriesName(0), Value::text(u"点"));
  EXPECT_EQ(d.Unit, Value());
  EXPECT_EQ(notes.table.back(), "「日付」は番号や文字の列なので、系列にしていません。");
}

TEST_F(ClassList, AQuoteLeftOpenIsRefusedNamingItsLine) {
  // Every name quoted; pupil 5's closing quote is missing, so the quote of pupil 6's name would
  // close it and the rows would run together.
  std::string csv = "番号,氏名,国語,数学\r\n";
  for (int i = 1; i <= 40; ++i) {
    const std::string n = std::to_string(i);
    csv += i == 5 ? "5,\"生徒5,55,65\r\n" : n + ",\"生徒" + n + "\"," + std::to_string(40 + i) + ",60\r\n";
  }
  const auto file = write("2組.csv", csv);
  DataSet d;
  const std::optional<Failure> f = test::failureFrom([&] { load(d, file); });
  ASSERT_TRUE(f);
  EXPECT_EQ(f->detail(), pathText(file) + " は表として読み込めません: 6 行目の引用符 \" が閉じていません");
  EXPECT_EQ(f->advice(), "ファイル「2組.csv」（フォルダー「" + pathText(dir.path()) +
                             "」）の 6 行目で、引用符 \" が対になっているか確かめてください（セルの中の \" は \"\" と二つ重ねます）。");
  // Pasted, the same text is refused the same way.
  const std::optional<Failure> pasted = test::failureFrom([&] {
    // Pasted text has no path, so the file is left empty and the message says 貼り付けたデータ in its
    // place.
    importData(d, DataSource{{}, fromUtf8(csv), {}, SheetLayout::Auto}, {});
  });
  ASSERT_TRUE(pasted);
  EXPECT_EQ(pasted->detail(), "貼り付けたデータ は表として読み込めません: 6 行目の引用符 \" が閉じていません");

  // Only pupil 5's name quoted and never closed: the file ends inside that field, and the 35
  // pupils below it would be read as one cell. Refused the same way.
  std::string one = "番号,氏名,国語,数学\r\n";
  for (int i = 1; i <= 40; ++i) {
    const std::string n = std::to_string(i);
    // With no other quote in the file nothing closes the field by accident, so this reaches the
    // end of the file by a different way than the list above.
    one += i == 5 ? "5,\"生徒5,55,65\r\n" : n + ",生徒" + n + "," + std::to_string(40 + i) + ",60\r\n";
  }
  const std::optional<Failure> swallowed = test::failureFrom([&] { load(d, write("1組.csv", one)); });
  ASSERT_TRUE(swallowed);
  EXPECT_EQ(swallowed->detail(), pathText(dir / "1組.csv") + " は表として読み込めません: 6 行目の引用符 \" が閉じていません");

  // A file that ends inside a quoted field of plain lines (a long remark) is read, and the lines
  // it took are told.
  const std::string open = "番号,国語,感想\r\n1,50,よい\r\n2,55,\"長い\r\n感想\r\n";
  DataSet e;
  const ImportNotes notes = load(e, write("開.csv", open));
  // Pupil 2 keeps the mark 55, because that cell stands before the open quote.
  EXPECT_EQ(valuesOf(e, 0), (std::vector<double>{50, 55}));
  EXPECT_EQ(notes.table.front(),
            "3 行目の引用符 \" が閉じていないので、そこからファイルの終わり（4 行目）までを一つのセルとして読みました。"
            "4 行目から後は表の行として読んでいません。");
}

TEST_F(ClassList, TextsAreToldByWhatTheyHoldNotByTheirFirstBytes) {
  // "PK戦" starts like a zip's signature; without a zip's closing record it is a table.
  DataSet pk;
  // The first two bytes are P and K, as in a zip, yet the name and the rest of the content are
  // those of a table.
  load(pk, write("pk.csv", "PK戦,得点\r\n1,3\r\n2,5\r\n"));
  EXPECT_EQ(pk.SeriesName(0), Value::text(u"得点"));
  EXPECT_EQ(dataKindOf(dir / "pk.csv"), DataKind::Table);

  struct Case {
    const char* label;
    std::string bytes;
    std::u16string firstName;
    std::vector<std::string> notes;
  };
  const Case cases[] = {
      // ﾃｽ is C3 BD and ﾎｼ is CE BC in Shift_JIS, which UTF-8 would read as ý and μ.
      {"half-width katakana that happen to be UTF-8", "\xC3\xBD,\xCE\xBC\r\n5,10\r\n7,20\r\n", u"ﾃｽ",
       {"文字コードは Shift_JIS として読みました。"}},
      {"UTF-8 with one Greek letter among Japanese", "国語α,数学\r\n5,10\r\n7,20\r\n", u"国語α", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    DataSet d;
    const ImportNotes notes = load(d, write("t.csv", c.bytes));
    EXPECT_EQ(d.SeriesName(0), Value::text(c.firstName));
    // Only notes on the encoding are picked out, so others cannot disturb the comparison. For
    // UTF-8 the list stays empty: that encoding is not reported.
    std::vector<std::string> encoding;
    for (const std::string& n : notes.table)
      if (n.starts_with("文字コード")) encoding.push_back(n);
    EXPECT_EQ(encoding, c.notes);
  }
}

}  // namespace
}  // namespace hk
