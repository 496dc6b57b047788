// The import of one worksheet into the record: order, counts, raw cells and numeric values,
// what stays from earlier loads, the failures, and that the file is left exactly as it was.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>

#include "data/failure.h"
#include "import/import.h"
#include "support/failures.h"
#include "support/workbook_builder.h"

namespace hk {
namespace {

using test::Cell;

// Each test starts with its own folder and an empty record. load() writes to the same path every
// time and never resets d, so a test that calls it twice sees what the second load leaves of the
// first.
class Import : public ::testing::Test {
protected:
  // Writes a workbook whose sheet "S" holds the cells (other sheets as given) and imports "S".
  void load(const std::vector<Cell>& cells, std::vector<test::Sheet> more = {}) {
    // "S" goes in front of the other sheets. more is taken by value, so the caller's list is not
    // changed.
    more.insert(more.begin(), test::Sheet{"S", cells});
    test::writeZip(file(), test::minimalWorkbook(more));
    ImportWorksheet(d, file(), u"S");
  }
  // The name is not ASCII, so each load also takes such a path through writing and opening the
  // file.
  std::filesystem::path file() const { return dir / "データＣ.xlsx"; }

  test::TempFolder dir;
  DataSet d;
};

// A series in column `col` with the given cells from row 2 down, numbers unless they start with "t:".
std::vector<Cell> column(const std::string& col, const std::string& header, const std::vector<std::string>& values) {
  std::vector<Cell> cells = {test::shared(col + "1", header)};
  // values[i] lands in row i + 2, below the header: for column B, {"10", "20"} fills B2 and B3.
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::string ref = col + std::to_string(i + 2);
    // rfind with position 0 can match only at the start, which makes it a prefix test. "t:" alone
    // gives a cell that holds the empty text, not a missing cell.
    if (values[i].rfind("t:", 0) == 0) cells.push_back(test::shared(ref, values[i].substr(2)));
    else cells.push_back(test::number(ref, values[i]));
  }
  return cells;
}

// Keeps the order of the parts and does not sort by reference, so a test may put a cell of column
// A after those of column C.
std::vector<Cell> join(std::vector<std::vector<Cell>> parts) {
  std::vector<Cell> out;
  for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

TEST_F(Import, ReadsTitleUnitHeadersAndEachSeriesToItsFirstEmptyCell) {
  // Marks planted where the load must not write. RawCell(n, k) belongs to sheet row n + 1 and the
  // k-th column from B, so (5, 0) is B6, below the gap, and series 2 is column D, which has no
  // header.
  const Value old = Value::text(u"old");
  d.RawCell(5, 0) = old;
  d.DataValue(5, 0) = old;
  d.DataCount(2) = Value::integer(7);
  d.RawCell(1, 2) = old;
  // The last argument of number() is the cell's style: here 1 comes back as a date and 2 as a
  // currency. C10 is a formula whose result is the empty text, and it ends the series just as B5
  // does.
  load(join({
      {test::shared("A1", "得点"), test::shared("A2", "点"), test::number("C1", "2024")},
      column("B", "1組", {"10", "20", "30.5", "t:", "50"}),
      {test::shared("C2", " "), test::shared("C3", "12cm"), test::shared("C4", "1,234"), test::shared("C5", "&H1F"),
       test::boolean("C6", true), test::number("C7", "45366", 1), test::number("C8", "1234.5", 2),
       test::number("C9", "0.30000000000000004"), test::formulaText("C10", "")},
  }));

  EXPECT_EQ(d.Title, Value::text(u"得点"));
  EXPECT_EQ(d.Unit, Value::text(u"点"));
  EXPECT_EQ(d.SeriesName(0), Value::text(u"1組"));
  EXPECT_EQ(d.SeriesName(1), Value::number(2024));  // a number names a series like a text
  for (int k = 2; k < 6; ++k) EXPECT_EQ(d.SeriesName(k), Value()) << k;

  // The gap: B5 is the empty text, B6 is never looked at.
  EXPECT_EQ(d.DataCount(0), Value::integer(3));
  // The third value, from B4. B5 is the fourth: it ends the series and is not counted, but its raw
  // cell is still stored.
  EXPECT_EQ(d.DataValue(3, 0), Value::number(30.5));
  EXPECT_EQ(d.RawCell(4, 0), Value::text(u""));
  EXPECT_EQ(d.RawCell(5, 0), old);
  EXPECT_EQ(d.DataValue(5, 0), old);

  struct Row {
    const char* label;
    Value raw;
    double value;
  };
  // rows[n - 1] is value n, from C(n + 1). The raw cell keeps what the file holds, while the value
  // is read from its text form. Reading stops at the first character that does not fit, so 1,234
  // gives 1. A currency counts ten-thousandths: 1234.5 is 12345000. The last number is stored in
  // full but reads as 0.3 at fifteen digits.
  const Row rows[] = {
      {"blanks only", Value::text(u" "), 0},
      {"a unit after the number", Value::text(u"12cm"), 12},
      {"thousands separator", Value::text(u"1,234"), 1},
      {"hexadecimal", Value::text(u"&H1F"), 31},
      {"logical", Value::boolean(true), 0},
      {"date: its text form starts with the year", Value::date(45366), 2024},
      {"currency", Value::currency(12345000), 1234.5},
      {"fifteen digits", Value::number(0.30000000000000004), 0.3},
  };
  EXPECT_EQ(d.DataCount(1), Value::integer(8));
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE(rows[n - 1].label);
    EXPECT_EQ(d.RawCell(n, 1), rows[n - 1].raw);
    EXPECT_EQ(d.DataValue(n, 1), Value::number(rows[n - 1].value));
  }
  // The cell that ended the series: stored raw, but left out of the count of 8.
  EXPECT_EQ(d.RawCell(9, 1), Value::text(u""));

  // Columns without a header are passed over entirely.
  EXPECT_EQ(d.DataCount(2), Value::integer(7));
  EXPECT_EQ(d.RawCell(1, 2), old);
}

TEST_F(Import, AtMost500ValuesAndNothingBelowRow501) {
  std::vector<std::string> many;
  // 600 values would reach B601. The count stops at 500, which is row 501.
  for (int i = 1; i <= 600; ++i) many.push_back(std::to_string(i));
  std::vector<std::string> exactly(many.begin(), many.begin() + 500);
  // Column C is full down to C501, with an error in the very next row. An error in a value cell
  // stops the load, so finishing at all proves that C502 is never looked at.
  load(join({column("B", "多い", many), column("C", "ちょうど", exactly), {test::error("C502", "#N/A")}}));
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(d.DataCount(k), Value::integer(500));
    EXPECT_EQ(d.RawCell(500, k), Value::number(500));
    EXPECT_EQ(d.DataValue(500, k), Value::number(500));
  }
}

TEST_F(Import, EmptyTitleEmptyRowTwoAndAnErrorTitle) {
  // Column B has a header and nothing below it: its count becomes 0 and is not left unset. A1 is
  // missing, so the title is empty.
  load(join({column("B", "空", {}), column("C", "一つ", {"1"}), {test::error("A2", "#REF!")}}));
  EXPECT_EQ(d.Title, Value());
  // Unlike an error in a header or a value cell, one in A2 does not stop the load.
  EXPECT_EQ(d.Unit, Value::error(u"#REF!"));  // stored as received
  EXPECT_EQ(d.DataCount(0), Value::integer(0));
  EXPECT_EQ(d.RawCell(1, 0), Value());
  EXPECT_EQ(d.DataCount(1), Value::integer(1));
}

TEST_F(Import, ThreeSeriesAfterSixLeaveTheOthersAsTheyWere) {
  std::vector<std::vector<Cell>> six;
  for (const char* c : {"B", "C", "D", "E", "F", "G"}) six.push_back(column(c, std::string("列") + c, {"1", "2"}));
  load(join(six));
  // The second workbook has no headers in E, F and G. Those names become empty, but the counts and
  // values of the first load stay.
  load(join({column("B", "x", {"5"}), column("C", "y", {"6"}), column("D", "z", {"7"})}));
  EXPECT_EQ(d.DataCount(0), Value::integer(1));
  EXPECT_EQ(d.DataValue(1, 2), Value::number(7));
  // D3 held 2 in the first load. It is the empty cell that ends the series now, and it overwrites
  // the old raw cell.
  EXPECT_EQ(d.RawCell(2, 2), Value());
  for (int k = 3; k < 6; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(d.SeriesName(k), Value());
    EXPECT_EQ(d.DataCount(k), Value::integer(2));
    EXPECT_EQ(d.DataValue(2, k), Value::number(2));
  }
}

TEST_F(Import, AnErrorCellStopsTheLoadNamingTheCell) {
  EXPECT_EQ(test::failureOf([&] {
              load(join({column("B", "a", {"1", "2"}), column("C", "b", {"1", "2", "3"}), {test::error("C5", "#DIV/0!")}}));
            }),
            "エラー 13: 型が一致しません。 C5 #DIV/0!");
  EXPECT_EQ(d.DataCount(0), Value::integer(2));   // what was done stays done
  // C5 is the fourth value of series 1. Its raw cell was stored before the failure, but the count
  // of that series was not yet written, so it is still empty below.
  EXPECT_EQ(d.RawCell(4, 1), Value::error(u"#DIV/0!"));
  EXPECT_EQ(d.DataCount(1), Value());

  // A header is checked like a value: the error in D1 stops the load and the detail names that
  // cell.
  const auto header = test::failureFrom([&] { load(join({column("B", "a", {"1"}), {test::error("D1", "#N/A")}})); });
  ASSERT_TRUE(header.has_value());
  EXPECT_EQ(header->detail(), "D1 #N/A");
}

TEST_F(Import, AnOverflowingTextFailsNamingItsCell) {
  // 1E999 is beyond the range of a double. It is the second value, hence row 3, and the message
  // quotes the text as it stands in the cell.
  EXPECT_EQ(test::failureOf([&] { load(column("B", "a", {"1", "t:1E999"})); }),
            "エラー 6: オーバーフローしました。 セル B3 の「1E999」は、表せる大きさをこえる数です");
}

TEST_F(Import, AMissingSheetChangesNothing) {
  // Gives the record a name to lose: if the load cleared names before it looked for the sheet, the
  // check at the end would find none.
  load(column("B", "a", {"1"}));
  test::expectFailure([&] { ImportWorksheet(d, file(), u"データ９"); }, FailureNumber::SubscriptOutOfRange);
  EXPECT_EQ(d.SeriesName(0), Value::text(u"a"));
}

TEST_F(Import, CheckWorksheetReadsNoCell) {
  test::Parts parts = test::minimalWorkbook({{"サンプル", {}}});
  // The sheet's own part is not well-formed XML, so the check passes only if it finds the name
  // without parsing that part.
  test::setPart(parts, "xl/worksheets/sheet1.xml", "<not a sheet");
  test::writeZip(file(), parts);
  EXPECT_NO_THROW(CheckWorksheet(file(), u"サンプル"));
  EXPECT_THROW(CheckWorksheet(file(), u"データ１"), Failure);
  EXPECT_THROW(CheckWorksheet(dir / "none.xlsx", u"サンプル"), Failure);
}

TEST_F(Import, TheFileIsLeftExactlyAsItWas) {
  test::writeZip(file(), test::minimalWorkbook({{"S", column("B", "a", {"1", "2"})}}));
  // Two days back, so that any write during the import would show as a new time even where the
  // file system keeps coarse ones.
  std::filesystem::last_write_time(file(), std::filesystem::file_time_type::clock::now() - std::chrono::hours(48));
  // As the file system keeps it: the browser build's under node keeps whole milliseconds.
  const auto past = std::filesystem::last_write_time(file());
  std::ifstream before(file(), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(before)), {});
  // Without write permission, opening the file for writing would normally fail, so the import has
  // to manage with reading.
  std::filesystem::permissions(file(), std::filesystem::perms::owner_read | std::filesystem::perms::group_read);

  ImportWorksheet(d, file(), u"S");
  CheckWorksheet(file(), u"S");

  std::ifstream after(file(), std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(after)), {}), bytes);
  EXPECT_EQ(std::filesystem::last_write_time(file()), past);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);  // no lock or temp file
  EXPECT_EQ(d.DataCount(0), Value::integer(2));
}

TEST(ImportName, TheWorkbookFileName) { EXPECT_EQ(workbookFileName(), u"データＣ.xlsx"); }

}  // namespace
}  // namespace hk
