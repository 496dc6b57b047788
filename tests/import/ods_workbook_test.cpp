// The .ods reader: the cell model against the .xlsx reader's, repeats counted and never expanded,
// the stop after row 501, the sheets, and what it refuses.

#include "import/ods_workbook.h"

#include <gtest/gtest.h>

#include "data/dataset.h"
#include "data/utf8.h"
#include "import/load_record.h"
#include "import/xlsx_workbook.h"
#include "support/failures.h"
#include "support/ods_builder.h"

namespace hk {
namespace {

std::unique_ptr<Archive> odsArchive(const std::vector<std::pair<std::string, std::string>>& tables) {
  return memoryArchive(test::odsParts(tables), "t.ods");
}

// Reads one sheet made of the given row markup. The archive is declared before the book that
// refers to it and so outlives it. Asking for a sheet other than "S" leads to the reader's
// failure.
CellGrid readOds(const std::string& rows, std::u16string_view sheet = u"S") {
  const auto archive = odsArchive({{"S", rows}});
  OdsWorkbook book(*archive);
  return book.readCells(sheet);
}

// attributes is pasted right after the element name, so it has to begin with a blank, as in "
// table:number-rows-repeated=\"2\"".
std::string row(const std::string& cells, const std::string& attributes = "") {
  return "<table:table-row" + attributes + ">" + cells + "</table:table-row>";
}

// Puts the blank in itself, so here attributes comes without a leading one, unlike in row().
std::string cell(const std::string& attributes, const std::string& content = "") {
  return "<table:table-cell " + attributes + ">" + content + "</table:table-cell>";
}

// Every sheet of the bundled workbook, saved as .ods and as a flat .fods: the same cells, so the
// same record.
TEST(OdsWorkbook, ReadsEveryBundledSheetExactlyAsTheXlsxReaderDoes) {
  const auto xlsx = openWorkbookFile(std::filesystem::path(HK_SOURCE_DIR "/assets") / u8"データＣ.xlsx");
  std::vector<std::pair<std::string, std::string>> tables;
  std::vector<CellGrid> grids;
  for (int i = 0; i < kWorksheetCount; ++i) {
    // The grid from the .xlsx reader is both the source of the .ods markup and the expected
    // result, so a cell that the .ods reader takes differently shows up as a difference from its
    // own source.
    grids.push_back(readWorksheet(*xlsx, worksheetName(i)));
    tables.emplace_back(toUtf8(worksheetName(i)), test::odsRowsFromGrid(grids.back()));
  }
  struct Form {
    const char* label;
    std::unique_ptr<Archive> archive;
    PackageForm form;
  };
  // The flat form is handed over as an archive with one part, content.xml, that holds the whole
  // document. PackageForm::Flat tells the reader to expect that root.
  Form forms[] = {{".ods", odsArchive(tables), PackageForm::Zip},
                  {".fods", memoryArchive({{"content.xml", test::fodsDocument(tables)}}, "t.fods"), PackageForm::Flat}};
  std::vector<std::u16string> names;
  for (int i = 0; i < kWorksheetCount; ++i) names.emplace_back(worksheetName(i));
  for (Form& f : forms) {
    SCOPED_TRACE(f.label);
    OdsWorkbook book(*f.archive, f.form);
    EXPECT_EQ(book.sheetNames(), names);
    for (int i = 0; i < kWorksheetCount; ++i) {
      SCOPED_TRACE(toUtf8(worksheetName(i)));
      const CellGrid cells = book.readCells(worksheetName(i));
      // ASSERT rather than EXPECT: one wrong cell ends the test with its name instead of thousands
      // of messages about shifted cells.
      for (int r = 1; r <= kReadRows; ++r)
        for (int c = 1; c <= kReadColumns; ++c) ASSERT_EQ(cells.at(r, c), grids[i].at(r, c)) << cellName(r, c);
      DataSet fromOds, fromXlsx;
      // loadRecord fills its record and returns the reading notes, so this line compares the notes
      // and also prepares the two records compared below.
      EXPECT_EQ(loadRecord(fromOds, cells), loadRecord(fromXlsx, grids[i]));
      for (int k = 0; k < kSeriesCount; ++k) {
        EXPECT_EQ(fromOds.DataCount(k), fromXlsx.DataCount(k));
        for (int n = 1; n <= kLastRow; ++n) ASSERT_EQ(fromOds.DataValue(n, k), fromXlsx.DataValue(n, k));
      }
    }
  }
}

TEST(OdsWorkbook, TurnsEachKindOfCellIntoItsValue) {
  struct Case {
    const char* label;
    std::string cell;
    Value value;
  };
  // A percentage stays a fraction, and a time is a part of a day: 18:00 adds 0.75 to the date.
  // string-value wins over the paragraph shown, and paragraphs are joined by a line break. text:s
  // stands for as many blanks as its text:c says, or for one without it. The error mark wins over
  // the float type and its value 0, and the error's code comes from the shown text.
  const Case cases[] = {
      {"float", cell("office:value-type=\"float\" office:value=\"80\"", "<text:p>80</text:p>"), Value::number(80)},
      {"the value, not its shown text", cell("office:value-type=\"float\" office:value=\"0.125\"", "<text:p>0.13</text:p>"),
       Value::number(0.125)},
      {"percentage", cell("office:value-type=\"percentage\" office:value=\"0.25\"", "<text:p>25%</text:p>"), Value::number(0.25)},
      // office:value at its full precision whatever the type: nothing rounded to four places.
      {"currency", cell("office:value-type=\"currency\" office:currency=\"JPY\" office:value=\"1234.56789\""),
       Value::number(1234.56789)},
      {"small currency", cell("office:value-type=\"currency\" office:currency=\"JPY\" office:value=\"0.00004\""),
       Value::number(0.00004)},
      {"date", cell("office:value-type=\"date\" office:date-value=\"2024-03-15\""), Value::date(45366)},
      {"date and time", cell("office:value-type=\"date\" office:date-value=\"2024-03-15T18:00:00\""), Value::date(45366.75)},
      {"time", cell("office:value-type=\"time\" office:time-value=\"PT12H00M00S\""), Value::date(0.5)},
      {"boolean", cell("office:value-type=\"boolean\" office:boolean-value=\"true\"", "<text:p>TRUE</text:p>"),
       Value::boolean(true)},
      {"string value", cell("office:value-type=\"string\" office:string-value=\"点\"", "<text:p>x</text:p>"), Value::text(u"点")},
      {"paragraphs", cell("office:value-type=\"string\"", "<text:p>1組</text:p><text:p>男子</text:p>"), Value::text(u"1組\n男子")},
      {"blanks, tab, line break",
       cell("office:value-type=\"string\"",
            "<text:p>a<text:s text:c=\"3\"/>b<text:s/>c<text:tab/>d<text:line-break/>e</text:p>"),
       Value::text(u"a   b c\td\ne")},
      {"spans and links", cell("office:value-type=\"string\"", "<text:p>a<text:span>b<text:a>c</text:a></text:span></text:p>"),
       Value::text(u"abc")},
      {"annotation left out",
       cell("office:value-type=\"string\"",
            "<office:annotation><text:p>メモ</text:p></office:annotation><text:p>x</text:p>"),
       Value::text(u"x")},
      {"empty string", cell("office:value-type=\"string\"", "<text:p/>"), Value::text(u"")},
      {"error", cell("office:value-type=\"float\" office:value=\"0\" calcext:value-type=\"error\"", "<text:p>#DIV/0!</text:p>"),
       Value::error(u"#DIV/0!")},
      {"no value type", cell(""), Value()},
      // A merged cell's hidden value, as the .xlsx of the sheet keeps it.
      {"covered", "<table:covered-table-cell office:value-type=\"float\" office:value=\"3\"/>", Value::number(3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // A1 is always filled, so the cell under test sits in B1. That also shows that a covered cell
    // takes up a column of its own.
    const CellGrid cells = readOds(row(cell("office:value-type=\"string\"", "<text:p>A1</text:p>") + c.cell));
    EXPECT_EQ(cells.at(1, 2), c.value);
  }
}

TEST(OdsWorkbook, CountsRepeatsWithoutExpandingThem) {
  const std::string five = cell("office:value-type=\"float\" office:value=\"5\"");
  // One element that stands for far more columns than the seven that are read.
  const std::string empty = "<table:table-cell table:number-columns-repeated=\"16384\"/>";
  // The first row's repeat of 3 fills A1 to C1 and leaves D1 empty. The next element covers rows 2
  // and 3, so the one after it is row 4, where two skipped columns put the 5 in C4. The million
  // rows begin at row 5 and are cut off at row 501, the last one the grid keeps.
  const CellGrid cells = readOds(
      row(cell("office:value-type=\"float\" office:value=\"1\" table:number-columns-repeated=\"3\""), "") +
      row(empty, " table:number-rows-repeated=\"2\"") +                 // rows 2 and 3
      row("<table:table-cell table:number-columns-repeated=\"2\"/>" + five) +  // C4
      row(five, " table:number-rows-repeated=\"1000000\"") +             // A5 down, past row 501
      row(five));
  EXPECT_EQ(cells.at(1, 1), Value::number(1));
  EXPECT_EQ(cells.at(1, 3), Value::number(1));
  EXPECT_EQ(cells.at(1, 4), Value());
  EXPECT_EQ(cells.at(3, 1), Value());
  EXPECT_EQ(cells.at(4, 3), Value::number(5));
  EXPECT_EQ(cells.at(4, 1), Value());
  EXPECT_EQ(cells.at(5, 1), Value::number(5));
  EXPECT_EQ(cells.at(501, 1), Value::number(5));

  // A cell right of column G, a million empty rows, then data that is never reached.
  const CellGrid far = readOds(row(empty + five) + row(empty, " table:number-rows-repeated=\"1048570\"") + row(five));
  for (int c = 1; c <= kReadColumns; ++c) EXPECT_EQ(far.at(1, c), Value()) << c;
  EXPECT_EQ(far.at(2, 1), Value());
}

TEST(OdsWorkbook, FindsItsSheetsByName) {
  const auto archive = odsArchive({{"表1", row(cell("office:value-type=\"float\" office:value=\"1\""))},
                                   {"Data", row(cell("office:value-type=\"float\" office:value=\"2\""))}});
  OdsWorkbook book(*archive);
  // Names come in document order and keep their case, though the lookup below finds "Data" by
  // "data".
  EXPECT_EQ(book.sheetNames(), (std::vector<std::u16string>{u"表1", u"Data"}));
  EXPECT_EQ(book.readCells(u"data").at(1, 1), Value::number(2));  // ASCII case aside
  EXPECT_EQ(test::failureOf([&] { book.readCells(u"表2"); }), "エラー 9: インデックスが有効範囲にありません。 シート「表2」がありません");
}

TEST(OdsWorkbook, RefusesWhatItCannotRead) {
  struct Case {
    const char* label;
    test::Parts parts;
    FailureReason reason;
  };
  // Only the manifest is changed: content.xml stays readable, so the encryption-data entry alone
  // has to bring the refusal.
  test::Parts encrypted = test::odsParts({{"S", ""}});
  test::setPart(encrypted, "META-INF/manifest.xml",
                "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\">"
                "<manifest:file-entry manifest:full-path=\"content.xml\"><manifest:encryption-data/>"
                "</manifest:file-entry></manifest:manifest>");
  // More tables than any workbook holds, the asked one last: refused before it is reached.
  std::vector<std::pair<std::string, std::string>> manyTables(10000, {"t", ""});
  // The 10,001st table. The others are all named "t", so the lookup cannot end early on one of
  // them.
  manyTables.emplace_back("S", "");
  test::Parts doctype = test::odsParts({{"S", ""}});
  // The entity is small and harmless in size; the declaration itself is what gets the file
  // refused.
  test::setPart(doctype, "content.xml", "<!DOCTYPE x [<!ENTITY a \"aaaa\">]><x>&a;</x>");
  // Each case gives the reason expected, not the message. 30 February has the form of a date but
  // is no day. The four thousand million blanks must be refused by their count, since as UTF-16
  // text they would take 8 GB.
  const auto cases = {
      Case{"a number without its value", test::odsParts({{"S", row(cell("office:value-type=\"float\""))}}),
           FailureReason::Damaged},
      Case{"a date that is none", test::odsParts({{"S", row(cell("office:value-type=\"date\" office:date-value=\"2024-02-30\""))}}),
           FailureReason::Damaged},
      Case{"blanks without end", test::odsParts({{"S", row(cell("office:value-type=\"string\"", "<text:p><text:s text:c=\"4000000000\"/></text:p>"))}}),
           FailureReason::TooLarge},
      Case{"10,001 tables", test::odsParts(manyTables), FailureReason::TooLarge},
      Case{"encrypted", encrypted, FailureReason::Protected},
      Case{"a DOCTYPE", doctype, FailureReason::Damaged},
      Case{"no content", {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}}, FailureReason::Damaged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const auto archive = memoryArchive(c.parts, "t.ods");
    // Construction and reading share the lambda, so a refusal may come from either. The test does
    // not fix which of them finds the fault.
    test::expectFailure([&] { OdsWorkbook(*archive).readCells(u"S"); }, c.reason);
  }
}

// A flat file is refused for what a zip's content.xml is refused for, and for a root that is no
// spreadsheet; its messages call the part the file.
TEST(OdsWorkbook, RefusesAFlatFileAsItsZipForm) {
  const std::string kBook = "エラー 1004: ブックを読み込めません。 t.fods はブックとして読み込めません: ";
  std::string nested;
  // 300 elements opened inside the root and never closed. The expected message is the one about
  // depth, so the limit has to be noticed before the end of the text reveals the missing end tags.
  for (int i = 0; i < 300; ++i) nested += "<x>";
  struct Case {
    const char* label;
    std::string xml;
    std::string message;
  };
  // The line number counts from the start of the whole file: <a></b> stands on the third line,
  // after the XML declaration and the root. The budget case puts 65 MiB of blanks in a table,
  // which is well-formed, so only the size can be the ground for refusal. The last two cases are
  // well-formed too and fail by their root: one is another vocabulary, the other has the right
  // root but the mimetype of a text document.
  const Case cases[] = {
      {"broken on line 3", "<?xml version=\"1.0\"?>\n<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\">\n<a></b>",
       kBook + "壊れています: ファイルの 3 行目の XML が正しくありません（開始タグと終了タグが対応していません）"},
      {"a DOCTYPE", "<!DOCTYPE x [<!ENTITY a \"aaaa\">]><x>&a;</x>", kBook + "壊れています: ファイルに DOCTYPE 宣言があります"},
      {"nesting", "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\">" + nested,
       kBook + "大きすぎます: ファイルの要素の入れ子が深すぎます"},
      {"past a part's budget", test::fodsDocument({{"S", std::string(65u << 20, ' ')}}), kBook + "大きすぎます: ファイルが大きすぎます"},
      {"another XML file", "<?xml version=\"1.0\"?><Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\"/>",
       kBook + "OpenDocument の表計算のファイル（.fods）ではありません"},
      {"a flat text document",
       "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
       " office:mimetype=\"application/vnd.oasis.opendocument.text\"/>",
       kBook + "表計算のファイルではありません（OpenDocument の文書などです）"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const auto archive = memoryArchive({{"content.xml", c.xml}}, "t.fods");
    // Compares the whole message, so it also checks that the part is called the file and that
    // content.xml is not mentioned.
    EXPECT_EQ(test::failureOf([&] { OdsWorkbook(*archive, PackageForm::Flat).readCells(u"S"); }), c.message);
  }
}

TEST(OdsWorkbook, TellsAnOpenDocumentSpreadsheetByItsPackage) {
  EXPECT_TRUE(isOpenDocument(*memoryArchive(test::odsParts({}), "t.ods")));
  // A content.xml is enough when there is no mimetype part.
  EXPECT_TRUE(isOpenDocument(*memoryArchive({{"content.xml", "<x/>"}}, "t.ods")));
  EXPECT_FALSE(isOpenDocument(*memoryArchive(test::minimalWorkbook({{"S", {}}}), "t.xlsx")));
  // An OpenDocument package of another kind is not answered with false, as the .xlsx is, but with
  // a failure. A caller therefore has to expect both outcomes.
  const auto text = memoryArchive({{"mimetype", "application/vnd.oasis.opendocument.text"}, {"content.xml", "<x/>"}}, "t.odt");
  test::expectFailure([&] { isOpenDocument(*text); }, FailureReason::NotWorkbook);
}

TEST(OdsWorkbook, ReadsIsoDurations) {
  struct Case {
    const char* text;
    // Empty where the text is no duration, which keeps a refusal apart from a duration of zero.
    std::optional<double> days;
  } cases[] = {
      {"PT12H00M00S", 0.5}, {"PT06H", 0.25}, {"P1DT12H", 1.5}, {"PT0H0M43200S", 0.5}, {"-PT12H", -0.5},
      {"PT1.5H", 0.0625},   {"12:00", std::nullopt}, {"P", std::nullopt}, {"PT12", std::nullopt}, {"PT1S1S1", std::nullopt},
  };
  // Results are in days: 43200 seconds are half of 86400, and 1.5 hours are 1.5 / 24 = 0.0625. A
  // clock time, a bare P, a number without its unit and a repeated or trailing part are refused.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Exact comparison works because each expected fraction, such as 0.25 or 0.0625, has an exact
    // binary form. Two empty optionals compare equal, which covers the refusals.
    EXPECT_EQ(isoDurationDays(c.text), c.days);
  }
}

}  // namespace
}  // namespace hk
