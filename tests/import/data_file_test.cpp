// Own data through one door: the kind of a file told by its content, the sheets offered, and ①
// from a workbook of either kind, a table file or pasted text.

#include "import/data_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "support/failures.h"
#include "support/ods_builder.h"
#include "support/workbook_builder.h"

namespace hk {
namespace {

class DataFile : public ::testing::Test {
protected:
  std::filesystem::path write(const std::string& name, const std::string& bytes) {
    const auto path = dir / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  std::filesystem::path writeZip(const std::string& name, const test::Parts& parts) {
    const auto path = dir / name;
    test::writeZip(path, parts);
    return path;
  }
  test::TempFolder dir;
};

// A file's bytes handed over under a name that is no file: what the browser gives ①.
DataSource bytesOf(const DataSource& source, const std::filesystem::path& name) {
  std::ifstream in(source.file, std::ios::binary);
  DataSource out = source;
  out.file = name;
  out.bytes = std::string(std::istreambuf_iterator<char>(in), {});
  return out;
}

const std::string kOdsRows =
    "<table:table-row><table:table-cell office:value-type=\"string\"><text:p>題</text:p></table:table-cell>"
    "<table:table-cell office:value-type=\"string\"><text:p>a</text:p></table:table-cell></table:table-row>"
    "<table:table-row><table:table-cell/><table:table-cell office:value-type=\"float\" office:value=\"7\"/></table:table-row>";

TEST_F(DataFile, TellsTheKindByContentNotByName) {
  const test::Parts xlsx = test::minimalWorkbook({{"S", {test::shared("A1", "題")}}});
  const test::Parts ods = test::odsParts({{"表", kOdsRows}, {"裏", ""}});
  struct Case {
    const char* label;
    std::filesystem::path file;
    DataKind kind;
    std::vector<std::u16string> sheets;
  };
  const Case cases[] = {
      {"an .xlsx", writeZip("a.xlsx", xlsx), DataKind::Xlsx, {u"S"}},
      {"an .xlsx named .csv", writeZip("b.csv", xlsx), DataKind::Xlsx, {u"S"}},
      {"an .ods", writeZip("c.ods", ods), DataKind::Ods, {u"表", u"裏"}},
      {"an .ods with no name to go by", writeZip("d", ods), DataKind::Ods, {u"表", u"裏"}},
      {"a flat .fods", write("h.fods", test::fodsDocument({{"表", kOdsRows}, {"裏", ""}})), DataKind::Ods, {u"表", u"裏"}},
      {"a flat one by its XML", write("i.csv", test::fodsDocument({{"表", kOdsRows}})), DataKind::Ods, {u"表"}},
      {"a CSV", write("e.csv", "a\n1\n"), DataKind::Table, {}},
      {"text of any name", write("f.xlsx.txt", "a\n1\n"), DataKind::Table, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(dataKindOf(c.file), c.kind);
    EXPECT_EQ(worksheetNames(c.file), c.sheets);
    // The same bytes under a name that is no file: nothing is looked up under it.
    const DataSource bytes = bytesOf(DataSource{c.file}, dir / "なし" / c.file.filename());
    EXPECT_EQ(dataKindOf(bytes), c.kind);
    EXPECT_EQ(worksheetNames(bytes), c.sheets);
  }
  // Not a zip but named as a workbook: a damaged workbook, and the reader says why.
  test::expectFailure([&] { dataKindOf(write("g.xlsx", "a,b\n")); }, FailureReason::NotWorkbook);
  test::expectFailure([&] { dataKindOf(dir / "none.csv"); }, FailureReason::NotFound);
  // Named as a flat spreadsheet: refused by that reader, not read as a table.
  test::expectFailure([&] { worksheetNames(write("j.fods", "a,b\n1,2\n")); }, FailureReason::Damaged);
}

TEST_F(DataFile, LoadsEveryKindIntoTheRecord) {
  struct Case {
    const char* label;
    DataSource source;
    std::u16string sheet;
    Value title, name;
    double first;
    std::vector<std::string> notes;
  };
  const Case cases[] = {
      {"the first sheet of an .ods", {writeZip("a.ods", test::odsParts({{"表", kOdsRows}})), {}, {}}, u"",
       Value::text(u"題"), Value::text(u"a"), 7, {}},
      {"the first sheet of a .fods", {write("a.fods", test::fodsDocument({{"表", kOdsRows}})), {}, {}}, u"",
       Value::text(u"題"), Value::text(u"a"), 7, {}},
      {"an .xlsx sheet by name",
       {writeZip("b.xlsx", test::minimalWorkbook({{"X", {}}, {"S", {test::shared("B1", "b"), test::number("B2", "3")}}})), {}, {}},
       u"s", Value(), Value::text(u"b"), 3, {}},
      {"a table file by its columns", {write("組.csv", "x,y\n3,\n4,5\n"), {}, {u"y"}}, u"サンプル",
       Value::text(u"組"), Value::text(u"y"), 5,
       {"「y」では、空欄や数でないセルを 1 個飛ばしました。", "「x」は選んでいないので、使っていません。"}},
      {"columns asked of a sheet in the book's layout",
       {writeZip("e.xlsx", test::minimalWorkbook({{"S", {test::shared("B1", "b"), test::number("B2", "3"), test::number("B3", "4")}}})),
        {}, {u"国語", u"数学"}},
       u"S", Value(), Value::text(u"b"), 3,
       {"シート「S」は付属のブックの形（B1〜G1 が系列の名前）で読んだので、選んだ列「国語」「数学」は使っていません。"}},
      {"pasted cells", {{}, u"10\t20\n30\t40\n", {}}, u"", Value::text(u"貼り付けたデータ"), Value::text(u"列1"), 10, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    DataSet d;
    EXPECT_EQ(importData(d, c.source, c.sheet).table, c.notes);
    EXPECT_EQ(d.Title, c.title);
    EXPECT_EQ(d.SeriesName(0), c.name);
    EXPECT_EQ(d.DataValue(1, 0), Value::number(c.first));
    if (c.source.pasted) continue;
    // The file's bytes under its name read the same: the title a table's name gives too.
    DataSet fromBytes;
    const DataSource bytes = bytesOf(c.source, dir / "なし" / c.source.file.filename());
    EXPECT_EQ(importData(fromBytes, bytes, c.sheet).table, c.notes);
    EXPECT_EQ(fromBytes.Title, c.title);
    EXPECT_EQ(fromBytes.SeriesName(0), c.name);
    EXPECT_EQ(fromBytes.DataValue(1, 0), Value::number(c.first));
  }
  DataSet d;
  test::expectFailure([&] { importData(d, {writeZip("c.ods", test::odsParts({})), {}, {}}, u""); }, FailureReason::NoSuchSheet);
  test::expectFailure([&] { importData(d, {write("d.csv", "a\n1\n"), {}, {u"b"}}, u""); }, FailureReason::NoSuchColumn);
}

}  // namespace
}  // namespace hk
