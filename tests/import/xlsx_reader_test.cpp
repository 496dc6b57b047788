// The reader on workbooks held in memory: cell kinds, text, formats, references, the way to the
// sheet, and the limits that keep a hostile file harmless.

#include <gtest/gtest.h>

#include <functional>

#include "data/failure.h"
#include "import/xlsx_workbook.h"
#include "support/failures.h"
#include "support/workbook_builder.h"

namespace hk {
namespace {

using test::Parts;

// Held as std::string because the XML below is joined with +, which cannot add two string
// literals.
const std::string kMain = test::kMainNs;
const std::string kRel = test::kRelNs;

// The row XML goes in as it stands, without escaping, so a test can pass broken markup. The second
// argument lands ahead of sheetData, where a dimension element belongs.
std::string worksheet(const std::string& sheetData, const std::string& before = "") {
  return "<worksheet xmlns=\"" + kMain + "\" xmlns:r=\"" + kRel + "\">" + before + "<sheetData>" + sheetData +
         "</sheetData></worksheet>";
}

std::string sst(const std::string& items) { return "<sst xmlns=\"" + kMain + "\">" + items + "</sst>"; }

// A one-sheet workbook "S" whose sheet part and shared strings are given.
Parts book(const std::string& sheetData, const std::string& sharedItems = "<si><t>zero</t></si><si><t>one</t></si>") {
  // The defaults give index 0 "zero" and index 1 "one", so index 2 is the first one out of range.
  // Tests that need other parts call setPart again on the result.
  Parts parts = test::minimalWorkbook({{"S", {}}});
  test::setPart(parts, "xl/worksheets/sheet1.xml", worksheet(sheetData));
  test::setPart(parts, "xl/sharedStrings.xml", sst(sharedItems));
  return parts;
}

// Opening the archive, finding the sheet by name and reading its cells all happen in this one
// call, so a failure of any of these stages comes out of it. The parts are taken by value: a test
// can read the same parts several times, or move them in.
CellGrid read(Parts parts, std::u16string_view sheet = u"S") {
  XlsxWorkbook wb(memoryArchive(std::move(parts), "book.xlsx"));
  return wb.readCells(wb.worksheet(sheet));
}

using test::failureOf;

// The failure tests compare whole messages. The file name in these two prefixes is the one read
// gives to the archive, so the two must change together.
const std::string kDamaged = "エラー 1004: ブックを読み込めません。 book.xlsx はブックとして読み込めません: 壊れています: ";
const std::string kTooLarge = "エラー 1004: ブックを読み込めません。 book.xlsx はブックとして読み込めません: 大きすぎます: ";

struct CellCase {
  const char* label;
  // A complete c element, put into row 2 unchanged; its own r attribute says B2.
  std::string cellXml;  // the cell B2
  Value expected;
};

// Each case puts one cell into an otherwise empty sheet and reads it back, so what differs is only
// the type attribute, the value and the elements around them.
TEST(XlsxReader, CellKinds) {
  // Empty text and no value are different results: t="str" with an empty v gives text of length 0,
  // while t="s" with an empty v has no index to look up and gives an empty Value. An escape is _x,
  // four hex digits of either case and _, so a_x005F_b becomes a_b and _x12_ stays as it is.
  // Numbers too small for a double become 0 and are not refused. In the dates, 18:00 is three
  // quarters of a day, hence 45366.75.
  const CellCase cases[] = {
      {"number", "<c r=\"B2\"><v>12.5</v></c>", Value::number(12.5)},
      {"number without type, exponent", "<c r=\"B2\" t=\"n\"><v>-1.5E-3</v></c>", Value::number(-0.0015)},
      {"number read exactly", "<c r=\"B2\"><v>0.30000000000000004</v></c>", Value::number(0.1 + 0.2)},
      {"shared string", "<c r=\"B2\" t=\"s\"><v>1</v></c>", Value::text(u"one")},
      {"inline rich text", "<c r=\"B2\" t=\"inlineStr\"><is><r><t>ab</t></r><r><rPr><b/></rPr><t xml:space=\"preserve\"> c</t></r></is></c>", Value::text(u"ab c")},
      {"formula text", "<c r=\"B2\" t=\"str\"><f>A1&amp;\"\"</f><v>abc</v></c>", Value::text(u"abc")},
      {"formula empty text", "<c r=\"B2\" t=\"str\"><f>\"\"</f><v/></c>", Value::text(u"")},
      {"formula without cached value", "<c r=\"B2\"><f>A1*2</f></c>", Value()},
      {"true", "<c r=\"B2\" t=\"b\"><v>1</v></c>", Value::boolean(true)},
      {"false", "<c r=\"B2\" t=\"b\"><v>0</v></c>", Value::boolean(false)},
      {"error keeps its code", "<c r=\"B2\" t=\"e\"><f>1/0</f><v>#DIV/0!</v></c>", Value::error(u"#DIV/0!")},
      {"ISO date", "<c r=\"B2\" t=\"d\"><v>2024-03-15</v></c>", Value::date(45366)},
      {"ISO date and time", "<c r=\"B2\" t=\"d\"><v>2024-03-15T18:00:00Z</v></c>", Value::date(45366.75)},
      {"ISO time", "<c r=\"B2\" t=\"d\"><v>T06:00:00</v></c>", Value::date(0.25)},
      {"cell without value", "<c r=\"B2\" s=\"0\"/>", Value()},
      {"escape", "<c r=\"B2\" t=\"inlineStr\"><is><t>a_x005F_b_x000D__x00e9_</t></is></c>", Value::text(u"a_b\r\u00e9")},
      {"not an escape", "<c r=\"B2\" t=\"inlineStr\"><is><t>_x12_ _xZZZZ_</t></is></c>", Value::text(u"_x12_ _xZZZZ_")},
      {"empty style is style 0", "<c r=\"B2\" s=\"\"><v>5</v></c>", Value::number(5)},
      {"shared string without value", "<c r=\"B2\" t=\"s\"><v/></c>", Value()},
      {"shared string with an empty value", "<c r=\"B2\" t=\"s\"><v></v></c>", Value()},
      {"a number too small is 0", "<c r=\"B2\"><v>1e-400</v></c>", Value::number(0)},
      {"a negative number too small is 0", "<c r=\"B2\"><v>-1E-400</v></c>", Value::number(0)},
      {"a fraction too small is 0", "<c r=\"B2\"><v>0." + std::string(400, '0') + "1</v></c>", Value::number(0)},
      {"a subnormal number", "<c r=\"B2\"><v>1e-310</v></c>", Value::number(1e-310)},
      {"a plus sign", "<c r=\"B2\"><v>+5</v></c>", Value::number(5)},
      {"a value inside another element is none", "<c r=\"B2\"><x><v>5</v></x></c>", Value()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const CellGrid g = read(book("<row r=\"2\">" + c.cellXml + "</row>"));
    // The grid is addressed by row and column, both counted from 1, so B2 is (2, 2).
    EXPECT_EQ(g.at(2, 2), c.expected);
  }
}

TEST(XlsxReader, PhoneticReadingsAreLeftOut) {
  // The two runs are joined to 漢字. The reading カンジ also sits in a t element, but inside rPh, so
  // collecting every t below si would append it to the text.
  const CellGrid g = read(book("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>",
                               "<si><r><t>漢</t></r><r><t>字</t></r><rPh sb=\"0\" eb=\"2\"><t>カンジ</t></rPh>"
                               "<phoneticPr fontId=\"1\"/></si>"));
  EXPECT_EQ(g.at(1, 1), Value::text(u"漢字"));
}

struct FormatCase {
  const char* label;
  std::string workbookPr;
  std::string numFmt;  // formatCode of custom id 164, or empty
  // The id the cell's style refers to. With a format code given, that code is declared under this
  // same id.
  int numFmtId;
  const char* v;
  Value expected;
};

TEST(XlsxReader, NumberFormatsGiveDatesAndCurrency) {
  // Date values agree with the serials of the 1900 system from 60 on. Below that they are one
  // higher, because the serials count a 29 February 1900 that never was: 1 becomes 2, 59 becomes
  // 60, and 60 stays 60. The 1904 system adds 1462, so 1.5 becomes 1463.5. Currency is held in
  // ten-thousandths: 1234.5678 is 12345678 and 0.1 is 1000.
  const FormatCase cases[] = {
      {"general", "", "", 0, "45366", Value::number(45366)},
      {"built-in date", "", "", 14, "45366", Value::date(45366)},
      {"1900: serial 1 is 1 January 1900", "", "", 14, "1", Value::date(2)},
      {"1900: serial 59 is 28 February", "", "", 14, "59", Value::date(60)},
      {"1900: the fictional 29 February", "", "", 14, "60", Value::date(60)},
      {"1900: serial 61 is 1 March", "", "", 14, "61", Value::date(61)},
      {"1904 system", "<workbookPr date1904=\"1\"/>", "", 14, "0", Value::date(1462)},
      {"1904 system as true", "<workbookPr date1904=\"true\"/>", "", 22, "1.5", Value::date(1463.5)},
      {"date1904 false", "<workbookPr date1904=\"false\"/>", "", 14, "61", Value::date(61)},
      {"custom date", "", "yyyy\"年\"m\"月\"d\"日\"", 164, "45366", Value::date(45366)},
      {"custom overrides the built-in id", "", "0.00", 14, "45366", Value::number(45366)},
      {"elapsed hours", "", "[h]:mm", 164, "0.5", Value::date(0.5)},
      {"built-in currency", "", "", 5, "1234.5678", Value::currency(12345678)},
      {"currency with a quoted yen", "", "\"¥\"#,##0", 164, "0.1", Value::currency(1000)},
      {"currency locale bracket", "", "[$¥-411]#,##0", 164, "-2.5", Value::currency(-25000)},
      {"plain number code", "", "#,##0.00", 164, "2.5", Value::number(2.5)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // s="1" picks the second entry of cellXfs, which carries the case's format; the first entry is
    // General.
    Parts parts = book("<row r=\"2\"><c r=\"B2\" s=\"1\"><v>" + std::string(c.v) + "</v></c></row>");
    const int id = c.numFmt.empty() ? c.numFmtId : 164;
    std::string styles = "<styleSheet xmlns=\"" + kMain + "\">";
    // A numFmts entry is written just for the cases with a code, under the case's own id. The
    // override case thus declares 0.00 as 14, and the declared code must win over the built-in
    // date.
    if (!c.numFmt.empty() || c.numFmtId != id)
      styles += "<numFmts><numFmt numFmtId=\"" + std::to_string(c.numFmt.empty() ? id : c.numFmtId) +
                "\" formatCode=\"" + test::xmlEscape(c.numFmt) + "\"/></numFmts>";
    // The entries of cellStyleXfs are decoys, both dates. A reader that looked up s="1" there
    // would turn the plain and currency cases into dates.
    styles += "<cellStyleXfs><xf numFmtId=\"14\"/><xf numFmtId=\"14\"/></cellStyleXfs>"
              "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"" + std::to_string(c.numFmtId) + "\"/></cellXfs></styleSheet>";
    test::setPart(parts, "xl/styles.xml", styles);
    // The workbook part is written anew so that workbookPr can stand before the sheets. rId1 has
    // to match the relationship that the minimal workbook already holds.
    test::setPart(parts, "xl/workbook.xml",
                  "<workbook xmlns=\"" + kMain + "\" xmlns:r=\"" + kRel + "\">" + c.workbookPr +
                      "<sheets><sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>");
    EXPECT_EQ(read(std::move(parts)).at(2, 2), c.expected);
  }
}

TEST(XlsxReader, MissingReferencesFollowThePreviousOne) {
  // Rows and cells without r count on from the previous one; an explicit r re-anchors.
  const CellGrid g = read(book(
      "<row><c><v>1</v></c><c r=\"D1\"><v>4</v></c><c><v>5</v></c></row>"
      "<row><c><v>2</v></c></row>"
      "<row r=\"5\"><c r=\"b5\"><v>25</v></c><c><v>35</v></c></row>"
      "<row><c><v>6</v></c></row>"));
  // The cell after D1 lands in E1, the one after b5 in C5, and the row after row 5 is row 6.
  // Lower-case column letters count as a reference too.
  EXPECT_EQ(g.at(1, 1), Value::number(1));
  EXPECT_EQ(g.at(1, 4), Value::number(4));
  EXPECT_EQ(g.at(1, 5), Value::number(5));
  EXPECT_EQ(g.at(2, 1), Value::number(2));
  EXPECT_EQ(g.at(5, 2), Value::number(25));
  EXPECT_EQ(g.at(5, 3), Value::number(35));
  EXPECT_EQ(g.at(6, 1), Value::number(6));
  // Jumping from A1 to D1 leaves the cells between them empty.
  EXPECT_EQ(g.at(1, 2), Value());
}

TEST(XlsxReader, RowsOutOfOrderAreStillRead) {
  // A row past the grid written first, and rows that go back: reading goes on.
  const CellGrid g = read(book("<row r=\"1000\"><c r=\"B1000\"><v>9</v></c></row>"
                               "<row r=\"2\"><c r=\"B2\"><v>2</v></c></row><row r=\"1\"><c r=\"B1\"><v>1</v></c></row>"
                               "<row r=\"600\"><c r=\"B600\"><v>6</v></c></row><row r=\"3\"><c r=\"B3\"><v>3</v></c></row>"));
  // Stopping at the first row past the grid would lose all three of these, since row 1000 comes
  // first and row 600 stands before row 3.
  EXPECT_EQ(g.at(1, 2), Value::number(1));
  EXPECT_EQ(g.at(2, 2), Value::number(2));
  EXPECT_EQ(g.at(3, 2), Value::number(3));
}

TEST(XlsxReader, TheLaterOfTwoCellsHoldsWhateverTheirKinds) {
  // Both orders are needed. If texts were filled in from the shared strings after all cells had
  // been read, "zero" could overwrite the 7 in B2; if numbers were put in last, the 7 could
  // overwrite "one" in C2.
  const CellGrid g = read(book("<row r=\"2\"><c r=\"B2\" t=\"s\"><v>0</v></c><c r=\"B2\"><v>7</v></c>"
                               "<c r=\"C2\"><v>7</v></c><c r=\"C2\" t=\"s\"><v>1</v></c></row>"));
  EXPECT_EQ(g.at(2, 2), Value::number(7));
  EXPECT_EQ(g.at(2, 3), Value::text(u"one"));
}

TEST(XlsxReader, OnlyTheSheetDataOfTheWorksheetCounts) {
  Parts parts = book("");
  // The sheetData inside extLst comes first and holds 9, so taking the first element of that name
  // at any depth would give the wrong A1. Only the one directly below worksheet counts.
  test::setPart(parts, "xl/worksheets/sheet1.xml",
                "<worksheet xmlns=\"" + kMain + "\"><extLst><ext><sheetData><row r=\"1\"><c r=\"A1\"><v>9</v></c></row>"
                "</sheetData></ext></extLst><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row></sheetData></worksheet>");
  EXPECT_EQ(read(std::move(parts)).at(1, 1), Value::number(1));
}

TEST(XlsxReader, DeclaredDimensionAndCountsAreNotTrusted) {
  Parts parts = book("");
  // The dimension and the spans claim a single cell and the string table claims one entry. Sizing
  // anything by them would lose G1 or make index 2 look out of range.
  test::setPart(parts, "xl/worksheets/sheet1.xml",
                worksheet("<row r=\"1\" spans=\"1:1\"><c r=\"A1\" t=\"s\"><v>2</v></c><c r=\"G1\"><v>7</v></c></row>",
                          "<dimension ref=\"A1\"/>"));
  test::setPart(parts, "xl/sharedStrings.xml",
                "<sst xmlns=\"" + kMain + "\" count=\"1\" uniqueCount=\"1\"><si><t>a</t></si><si><t>b</t></si><si><t>c</t></si></sst>");
  const CellGrid g = read(std::move(parts));
  EXPECT_EQ(g.at(1, 1), Value::text(u"c"));
  EXPECT_EQ(g.at(1, 7), Value::number(7));
}

TEST(XlsxReader, NamespacesByUriWhateverThePrefix) {
  const std::string strictMain = "http://purl.oclc.org/ooxml/spreadsheetml/main";
  const std::string strictRel = "http://purl.oclc.org/ooxml/officeDocument/relationships";
  const std::string pkg = test::kPackageRelNs;
  // Written by hand because every part uses the strict namespaces and unusual prefixes. There are
  // no styles or shared strings at all, and the reader must manage without them.
  Parts parts = {
      {"_rels/.rels", "<Relationships xmlns=\"" + pkg + "\"><Relationship Id=\"a\" Type=\"" + strictRel +
                          "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
      {"xl/workbook.xml", "<x:workbook xmlns:x=\"" + strictMain + "\" xmlns:rel=\"" + strictRel +
                              "\"><x:sheets><x:sheet name=\"S\" sheetId=\"1\" rel:id=\"w\"/></x:sheets></x:workbook>"},
      {"xl/_rels/workbook.xml.rels", "<p:Relationships xmlns:p=\"" + pkg + "\"><p:Relationship Id=\"w\" Type=\"" + strictRel +
                                         "/worksheet\" Target=\"sheet.xml\"/></p:Relationships>"},
      {"xl/sheet.xml", "<s:worksheet xmlns:s=\"" + strictMain + "\" xmlns:o=\"urn:other\"><s:sheetData><s:row r=\"1\">"
                       "<o:c r=\"A1\"><o:v>9</o:v></o:c><s:c r=\"B1\"><s:v>2</s:v></s:c></s:row></s:sheetData></s:worksheet>"},
  };
  const CellGrid g = read(std::move(parts));
  // o:c and o:v have the right local names but another namespace, so the 9 is no cell and A1 stays
  // empty.
  EXPECT_EQ(g.at(1, 1), Value());
  EXPECT_EQ(g.at(1, 2), Value::number(2));
}

struct TargetCase {
  const char* label;
  // Written into the relationship unchanged. A path without a leading slash starts from the folder
  // xl, that of the part the relationships belong to.
  std::string target;  // of the worksheet, from xl/workbook.xml
  std::string stored;  // the name the zip holds the sheet under
};

TEST(XlsxReader, TargetsResolveFromTheirSourcePart) {
  // ../data/sheet1.xml climbs out of xl and gives data/sheet1.xml. In the dot case worksheets/..
  // cancels out and xl/worksheets/sheet1.xml remains. Part names are compared without regard to
  // case, in the target and in the zip alike.
  const TargetCase cases[] = {
      {"relative", "worksheets/sheet1.xml", "xl/worksheets/sheet1.xml"},
      {"from the root", "/xl/worksheets/sheet1.xml", "xl/worksheets/sheet1.xml"},
      {"dot segments", "./worksheets/../worksheets/./sheet1.xml", "xl/worksheets/sheet1.xml"},
      {"parent folder", "../data/sheet1.xml", "data/sheet1.xml"},
      {"backslashes", "worksheets\\sheet1.xml", "xl/worksheets/sheet1.xml"},
      {"case of the stored name", "worksheets/sheet1.xml", "XL/Worksheets/Sheet1.XML"},
      {"case of the target", "Worksheets/SHEET1.xml", "xl/worksheets/sheet1.xml"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Parts parts = test::minimalWorkbook({{"S", {}}});
    // The original sheet has to go first. Where the stored name differs only in case, keeping both
    // would be refused as two parts of one name; with data/sheet1.xml a wrong lookup could still
    // find the old part.
    parts.erase(std::remove_if(parts.begin(), parts.end(), [](const auto& p) { return p.first == "xl/worksheets/sheet1.xml"; }),
                parts.end());
    parts.emplace_back(c.stored, worksheet("<row r=\"1\"><c r=\"A1\"><v>3</v></c></row>"));
    test::setPart(parts, "xl/_rels/workbook.xml.rels",
                  "<Relationships xmlns=\"" + std::string(test::kPackageRelNs) + "\"><Relationship Id=\"rId1\" Type=\"" + kRel +
                      "/worksheet\" Target=\"" + c.target + "\"/></Relationships>");
    EXPECT_EQ(read(std::move(parts)).at(1, 1), Value::number(3));
  }
}

TEST(XlsxReader, TheSheetIsFoundByNameAndOnlyItIsRead) {
  // The builder links the sheets as rId1 to rId4 in this order, and the workbook part written
  // below relies on those ids.
  Parts parts = test::minimalWorkbook({{"一", {}}, {"二", {test::number("A1", "2")}}, {"Chart", {}}, {"隠し", {test::number("A1", "4")}}});
  test::setPart(parts, "xl/worksheets/sheet1.xml", "<worksheet><broken");  // never parsed
  // The workbook part is replaced to mark the fourth sheet as hidden; a hidden sheet can still be
  // read by its name.
  test::setPart(parts, "xl/workbook.xml",
                "<workbook xmlns=\"" + kMain + "\" xmlns:r=\"" + kRel + "\"><sheets>"
                "<sheet name=\"一\" sheetId=\"1\" r:id=\"rId1\"/><sheet name=\"二\" sheetId=\"2\" r:id=\"rId2\"/>"
                "<sheet name=\"Chart\" sheetId=\"3\" r:id=\"rId3\"/><sheet name=\"隠し\" sheetId=\"4\" state=\"hidden\" r:id=\"rId4\"/>"
                "</sheets></workbook>");
  // The relationships are taken from the built parts and edited, so that only the type of the
  // third one changes.
  std::string rels;
  for (const auto& p : parts)
    if (p.first == "xl/_rels/workbook.xml.rels") rels = p.second;
  const std::string worksheetType = "/worksheet\" Target=\"worksheets/sheet3.xml\"";
  // If the builder wrote the relationship differently, find would return npos and replace would
  // throw, so the test cannot pass with the sheet still a worksheet.
  rels.replace(rels.find(worksheetType), worksheetType.size(), "/chartsheet\" Target=\"worksheets/sheet3.xml\"");
  test::setPart(parts, "xl/_rels/workbook.xml.rels", rels);

  EXPECT_EQ(read(parts, u"二").at(1, 1), Value::number(2));
  EXPECT_EQ(read(parts, u"隠し").at(1, 1), Value::number(4));
  // A name that is missing and a name that belongs to a chart sheet give different reasons under
  // the same error number.
  EXPECT_EQ(failureOf([&] { read(parts, u"データ９"); }), "エラー 9: インデックスが有効範囲にありません。 シート「データ９」がありません");
  EXPECT_EQ(failureOf([&] { read(parts, u"Chart"); }), "エラー 9: インデックスが有効範囲にありません。 シート「Chart」はワークシートではありません");
  EXPECT_EQ(read(parts, u"二").at(1, 1), Value::number(2));
}

TEST(XlsxReader, ReadingStopsAfterRow501AndColumnG) {
  // Everything past the block is broken; reading must never get there.
  Parts parts = book("");
  std::string rows;
  // Every row has a good number in B and text that is no number in H. Converting even one H cell
  // would fail as damaged, although H lies outside the block.
  for (int r = 1; r <= 501; ++r)
    rows += "<row r=\"" + std::to_string(r) + "\"><c r=\"B" + std::to_string(r) + "\"><v>" + std::to_string(r) +
            "</v></c><c r=\"H" + std::to_string(r) + "\"><v>not a number</v></c></row>";
  // The part ends inside an unclosed tag, so a parser that ran to the end would report broken XML.
  // Row 502 would fail even before that.
  test::setPart(parts, "xl/worksheets/sheet1.xml",
                "<worksheet xmlns=\"" + kMain + "\"><sheetData>" + rows + "<row r=\"502\"><c r=\"B502\"><v>bad</v></c></row><broken");
  const CellGrid g = read(std::move(parts));
  EXPECT_EQ(g.at(501, 2), Value::number(501));
  EXPECT_EQ(g.at(1, 2), Value::number(1));
}

TEST(XlsxReader, SharedStringsAreReadOnlyUpToTheLargestIndexUsed) {
  // Index 1 is the largest in use, so reading must end after the second si; the third is cut off
  // and would fail to parse.
  const CellGrid g = read(book("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>1</v></c></row>",
                               "<si><t>a</t></si><si><t>b</t></si><si><broken"));
  EXPECT_EQ(g.at(1, 1), Value::text(u"b"));
}

TEST(XlsxReader, DamagedAndOversizedParts) {
  const std::string deep = std::string(300 * 3, 'x');
  std::string nested;
  // The 300 elements are never closed. The depth limit has to act while they are being opened, or
  // the message would be about broken XML.
  for (int i = 0; i < 300; ++i) nested += "<x>";
  struct Case {
    const char* label;
    Parts parts;
    std::string message;
  };
  Parts duplicate = book("");
  // With the backslash read as a slash and case ignored, this is xl/workbook.xml a second time.
  // The message gives the name in that normal form.
  duplicate.emplace_back("XL\\Workbook.xml", "<workbook/>");
  Parts doctype = book("");
  // The entity is declared but never used: the DOCTYPE alone is enough for the refusal.
  test::setPart(doctype, "xl/worksheets/sheet1.xml",
                "<!DOCTYPE worksheet [<!ENTITY a \"aaaa\">]><worksheet xmlns=\"" + kMain + "\"><sheetData/></worksheet>");
  Parts tooDeep = book("");
  test::setPart(tooDeep, "xl/worksheets/sheet1.xml", "<worksheet xmlns=\"" + kMain + "\">" + nested);
  Parts many;
  // Counting from 0 through 10000 makes 10001 parts. None of them is a workbook, so the number has
  // to be checked before the workbook is looked for.
  for (int i = 0; i <= 10000; ++i) many.emplace_back("p" + std::to_string(i), "");
  Parts hugePart = book("");
  // Blanks between elements are valid XML, so the 65 MiB of them leave size as the only thing to
  // refuse.
  test::setPart(hugePart, "xl/worksheets/sheet1.xml",
                "<worksheet xmlns=\"" + kMain + "\">" + std::string(65u << 20, ' ') + "<sheetData/></worksheet>");
  Parts external = book("");
  // The target names a sheet that does exist in the archive. It must still count as missing,
  // because TargetMode says the path leads outside.
  test::setPart(external, "xl/_rels/workbook.xml.rels",
                "<Relationships xmlns=\"" + std::string(test::kPackageRelNs) + "\"><Relationship Id=\"rId1\" Type=\"" + kRel +
                    "/worksheet\" Target=\"/xl/worksheets/sheet1.xml\" TargetMode=\"External\"/></Relationships>");
  Parts notASheet = book("");
  // The part exists and is well-formed XML, but its root is workbook, so the declared relationship
  // type alone does not make it a worksheet.
  test::setPart(notASheet, "xl/_rels/workbook.xml.rels",
                "<Relationships xmlns=\"" + std::string(test::kPackageRelNs) + "\"><Relationship Id=\"rId1\" Type=\"" + kRel +
                    "/worksheet\" Target=\"workbook.xml\"/></Relationships>");
  Parts manyRelationships = book("");
  std::string rels = "<Relationships xmlns=\"" + std::string(test::kPackageRelNs) + "\">";
  // All 10001 relationships have their own id and lead to the same sheet, so nothing but their
  // number is wrong.
  for (int i = 0; i <= 10000; ++i)
    rels += "<Relationship Id=\"rId" + std::to_string(i + 1) + "\" Type=\"" + kRel + "/worksheet\" Target=\"worksheets/sheet1.xml\"/>";
  test::setPart(manyRelationships, "xl/_rels/workbook.xml.rels", rels + "</Relationships>");
  Parts manySheets = book("");
  std::string sheets = "<workbook xmlns=\"" + kMain + "\" xmlns:r=\"" + kRel + "\"><sheets>";
  // The entries repeat one name and one id; the message must be about their number, not about the
  // repetition.
  for (int i = 0; i <= 10000; ++i) sheets += "<sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/>";
  test::setPart(manySheets, "xl/workbook.xml", sheets + "</sheets></workbook>");
  // One string of 1 MiB shown in five cells: 10 MiB of text in the grid.
  std::string copies;
  // The string is stored once and each cell refers to it by index 0, so the limit must count the
  // text per cell and not per stored string.
  for (const char* ref : {"A1", "B1", "C1", "D1", "E1"}) copies += "<c r=\"" + std::string(ref) + "\" t=\"s\"><v>0</v></c>";
  const Parts textCopies = book("<row r=\"1\">" + copies + "</row>", "<si><t>" + std::string(1u << 20, 'a') + "</t></si>");
  const std::string kToken = "部品 xl/worksheets/sheet1.xml に 1 MiB を超える要素、属性、コメントまたは処理命令があります";
  // 1200 KiB, which is above the 1 MiB that the message names for a single token.
  const std::string longToken(1200u << 10, 'a');
  const Case cases[] = {
      {"external target", external, kDamaged + "シート「S」の部品がありません"},
      {"a sign after the plus", book("<row r=\"2\"><c r=\"B2\"><v>+-5</v></c></row>"), kDamaged + "セル B2 の数値「+-5」を読めません"},
      {"an element inside the value", book("<row r=\"2\"><c r=\"B2\"><v>1<x>9</x>2</v></c></row>"),
       kDamaged + "セル B2 の値の中に要素があります"},
      {"two values", book("<row r=\"2\"><c r=\"B2\"><v>1</v><v>2</v></c></row>"), kDamaged + "セル B2 に値が二つあります"},
      {"the sheet leads to the workbook part", notASheet,
       "エラー 1004: ブックを読み込めません。 book.xlsx はブックとして読み込めません: シート「S」の部品 xl/workbook.xml はワークシートではありません"},
      {"a long attribute", book("<row r=\"1\" x=\"" + longToken + "\"/>"), kTooLarge + kToken},
      {"a long comment", book("<!--" + longToken + "-->"), kTooLarge + kToken},
      {"a long processing instruction", book("<?x " + longToken + "?>"), kTooLarge + kToken},
      {"relationships", manyRelationships, kTooLarge + "部品どうしの関係が多すぎます"},
      {"sheets", manySheets, kTooLarge + "シートが多すぎます"},
      {"one text in many cells", textCopies, kTooLarge + "シートの文字列の合計が大きすぎます"},
      {"a line break quoted", book("<row r=\"1&#10;エラー 0: x\"/>"), kDamaged + "行番号「1\\nエラー 0: x」を読めません"},
      {"a long value quoted", book("<row r=\"2\"><c r=\"B2\"><v>" + std::string(5000, '7') + "x</v></c></row>"),
       kDamaged + "セル B2 の数値「" + std::string(80, '7') + "…」を読めません"},
      {"impossible date", book("<row r=\"2\"><c r=\"B2\" t=\"d\"><v>2023-02-29</v></c></row>"), kDamaged + "セル B2 の日付「2023-02-29」を読めません"},
      {"shared index out of range", book("<row r=\"3\"><c r=\"C3\" t=\"s\"><v>2</v></c></row>"),
       kDamaged + "セル C3 の共有文字列の番号 2 が範囲外です"},
      {"shared index beyond the cap", book("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>1000000</v></c></row>"),
       kTooLarge + "共有文字列が多すぎます"},
      {"unreadable number", book("<row r=\"2\"><c r=\"B2\"><v>1E999</v></c></row>"), kDamaged + "セル B2 の数値「1E999」を読めません"},
      {"unreadable reference", book("<row r=\"2\"><c r=\"2B\"><v>1</v></c></row>"), kDamaged + "セル参照「2B」を読めません"},
      {"broken XML", book("<row r=\"2\"><c r=\"B2\"><v>1</c></row>"),
       kDamaged + "部品 xl/worksheets/sheet1.xml の 1 行目の XML が正しくありません（開始タグと終了タグが対応していません）"},
      {"an invalid token on line 3", Parts{{"_rels/.rels", "<Relationships xmlns=\"" + std::string(test::kPackageRelNs) + "\">\n\n<<"}},
       kDamaged + "部品 _rels/.rels の 3 行目の XML が正しくありません（XML に使えない文字か記号があります）"},
      {"an unknown encoding", Parts{{"_rels/.rels", "<?xml version=\"1.0\" encoding=\"EBCDIC-JP\"?><Relationships/>"}},
       kDamaged + "部品 _rels/.rels の 1 行目の XML が正しくありません（読めない文字コードが指定されています）"},
      {"two parts of one name", duplicate, kDamaged + "同じ名前の部品が二つあります（xl/workbook.xml）"},
      {"doctype", doctype, kDamaged + "部品 xl/worksheets/sheet1.xml に DOCTYPE 宣言があります"},
      {"nesting", tooDeep, kTooLarge + "部品 xl/worksheets/sheet1.xml の要素の入れ子が深すぎます"},
      {"one cell's text", book("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>" + std::string((1u << 20) + 1, 'a') + "</t></is></c></row>"),
       kTooLarge + "セル A1 の文字列が長すぎます"},
      {"entries", many, kTooLarge + "部品の数が多すぎます"},
      {"inflated part", hugePart, kTooLarge + "部品 xl/worksheets/sheet1.xml が大きすぎます"},
      {"no workbook", Parts{{"_rels/.rels", "<Relationships xmlns=\"" + std::string(test::kPackageRelNs) + "\"/>"}},
       kDamaged + "ブック本体の部品が見つかりません"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // The whole message is compared, so a case fails when the right refusal names the wrong cell,
    // part or line. The parts are copied into read because the cases are const.
    EXPECT_EQ(failureOf([&] { read(c.parts); }), c.message);
  }
}

}  // namespace
}  // namespace hk
