#include "import/data_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <optional>

#include "data/failure.h"
#include "data/text.h"
#include "data/utf8.h"
#include "import/archive.h"
#include "import/byte_source.h"
#include "import/delimited_text.h"
#include "import/load_record.h"
#include "import/ods_workbook.h"
#include "import/table.h"
#include "import/table_import.h"
#include "import/xlsx_workbook.h"

namespace hk {

namespace {

enum class Container { Zip, Workbook, FlatXml, Text };

// Whether the tail of a file ends in a zip's end-of-central-directory record: its signature, a
// comment that runs exactly to the end, and a directory that lies before it. A text that only
// starts with "PK" (a header such as "PK戦,得点") has none.
bool endsLikeZip(std::string_view tail, std::uint64_t fileSize) {
  constexpr std::size_t kRecord = 22;
  if (tail.size() < kRecord) return false;
  const auto u16 = [&](std::size_t at) {
    return std::uint32_t(static_cast<unsigned char>(tail[at])) | std::uint32_t(static_cast<unsigned char>(tail[at + 1])) << 8;
  };
  const auto u32 = [&](std::size_t at) { return u16(at) | u16(at + 2) << 16; };
  for (std::size_t at = tail.size() - kRecord + 1; at-- > 0;) {
    if (tail.compare(at, 4, "PK\x05\x06") != 0) continue;
    const std::uint64_t start = fileSize - (tail.size() - at);
    if (at + kRecord + u16(at + 20) != tail.size()) continue;
    const std::uint64_t directorySize = u32(at + 12), directoryOffset = u32(at + 16);
    // A zip64 file marks these as 0xFFFFFFFF and keeps them elsewhere.
    if (directorySize == 0xFFFFFFFF || directoryOffset == 0xFFFFFFFF || directoryOffset + directorySize <= start) return true;
  }
  return false;
}

// Whether a text opens as an XML document does: a declaration, or an OpenDocument root written
// without one, after a byte-order mark and blanks.
bool opensLikeXml(std::string_view head) {
  if (head.starts_with("\xEF\xBB\xBF")) head.remove_prefix(3);
  while (!head.empty() && (head.front() == ' ' || head.front() == '\t' || head.front() == '\r' || head.front() == '\n'))
    head.remove_prefix(1);
  return head.starts_with("<?xml") || head.starts_with("<office:document");
}

// The record and the longest comment it may carry.
constexpr std::uint64_t kZipTail = 22 + 0xFFFF;

// What the bytes and the name say, before anything is parsed.
Container containerOf(const DataSource& source) {
  const std::filesystem::path& file = source.file;
  std::array<char, 256> magic{};
  std::size_t got = 0;
  std::string tail;
  std::uint64_t size = 0;
  if (source.bytes) {
    const std::string_view bytes = *source.bytes;
    got = std::min(magic.size(), bytes.size());
    std::copy_n(bytes.begin(), got, magic.begin());
    size = bytes.size();
    tail = bytes.substr(bytes.size() - static_cast<std::size_t>(std::min<std::uint64_t>(size, kZipTail)));
  } else {
    requireRegularFile(file);
    std::ifstream in(file, std::ios::binary);
    if (!in) throw tableFailure(FailureReason::Unreadable, pathText(file), "ファイルを読み取れません");
    in.read(magic.data(), magic.size());
    got = static_cast<std::size_t>(in.gcount());
    in.clear();
    in.seekg(0, std::ios::end);
    size = static_cast<std::uint64_t>(in.tellg());
    const std::uint64_t want = std::min<std::uint64_t>(size, kZipTail);
    tail.resize(static_cast<std::size_t>(want));
    in.seekg(static_cast<std::streamoff>(size - want));
    in.read(tail.data(), static_cast<std::streamsize>(want));
    tail.resize(static_cast<std::size_t>(in.gcount()));
  }
  if (endsLikeZip(tail, size)) return Container::Zip;
  // A zip cut short still starts with a local header: a damaged workbook, which the reader names.
  if (got >= 4 && std::string_view(magic.data(), 4) == std::string_view("PK\x03\x04", 4)) return Container::Workbook;
  static constexpr std::array<unsigned char, 8> kOle2 = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
  if (got >= kOle2.size() && std::equal(kOle2.begin(), kOle2.end(), magic.begin(),
                                        [](unsigned char a, char b) { return static_cast<unsigned char>(b) == a; }))
    return Container::Workbook;  // an .xls or a password-protected workbook: the reader says which
  std::u16string extension = file.extension().u16string();
  for (char16_t& c : extension) c = asciiLower(c);
  // A flat OpenDocument spreadsheet is XML; another XML file is refused by that reader, not read
  // as a table whose header is "<?xml".
  if (extension == u".fods" || opensLikeXml(std::string_view(magic.data(), got))) return Container::FlatXml;
  if (extension == u".xlsx" || extension == u".xlsm" || extension == u".ods") return Container::Workbook;
  return Container::Text;
}

std::vector<std::u16string> xlsxWorksheets(Archive& archive) {
  std::vector<std::u16string> out;
  XlsxWorkbook book(archive);
  for (const SheetEntry& e : book.sheets())
    if (e.worksheet) out.push_back(e.name);
  return out;
}

std::u16string firstSheet(const std::vector<std::u16string>& names) {
  if (names.empty()) throw noSuchSheet("ワークシートが一つもありません", {});
  return names.front();
}

// A text's first records as cells, as the book's layout reads a sheet: row n is the n-th record.
CellGrid textGrid(ByteSource& source, const std::string& name, TextEncoding& encoding) {
  CellGrid grid;
  TextReader text(source, name, kMaxTableBytes);
  DelimitedReader reader(text);
  std::vector<std::u16string> fields;
  for (int row = 1; row <= grid.rows() && reader.next(fields); ++row)
    for (std::size_t c = 0; c < fields.size() && c < static_cast<std::size_t>(grid.columns()); ++c)
      if (!fields[c].empty()) grid.at(row, static_cast<int>(c) + 1) = Value::text(std::move(fields[c]));
  encoding = text.encoding();
  return grid;
}

// Where ① takes the text of a table from: a file, opened afresh for every pass, or the paste.
class TextInput {
public:
  explicit TextInput(const DataSource& source)
      : source_(source), name_(source.pasted ? std::string(kPastedTableName) : pathText(source.file)) {
    if (source.pasted) bytes_ = toUtf8(*source.pasted);
  }
  const std::string& name() const { return name_; }
  std::unique_ptr<ByteSource> open() const {
    if (source_.pasted) return memorySource(bytes_);
    return source_.bytes ? memorySource(*source_.bytes) : fileSource(source_.file);
  }
  Table table() const {
    if (source_.pasted) return readPastedTable(*source_.pasted);
    if (!source_.bytes) return readTableFile(source_.file);
    const std::unique_ptr<ByteSource> bytes = open();
    return readFileTable(*bytes, source_.file);
  }

private:
  const DataSource& source_;
  std::string name_;
  std::string bytes_;
};

// What a source reads as, before the record is filled: a grid in the book's layout, or a table.
struct Reading {
  SheetLayout layout = SheetLayout::Book;
  CellGrid grid;                 // the book's layout
  std::optional<Table> table;    // a table
  std::u16string sheet;          // the worksheet read; empty for a text
  std::string name;              // what a refusal names: the file, or the paste
  TextEncoding encoding = TextEncoding::Utf8;
};

Reading readText(const DataSource& source) {
  const TextInput input(source);
  Reading r;
  r.name = input.name();
  r.layout = source.layout;
  if (r.layout != SheetLayout::Table) {
    const std::unique_ptr<ByteSource> bytes = input.open();
    r.grid = textGrid(*bytes, input.name(), r.encoding);
    if (r.layout == SheetLayout::Auto) r.layout = layoutOf(r.grid, SheetLayout::Table);
    if (r.layout == SheetLayout::Book) return r;
  }
  r.table = input.table();
  return r;
}

// A worksheet's cells: in the book's layout, or as a table titled by the sheet's name.
Reading readSheet(const DataSource& source, CellGrid grid, std::u16string sheet) {
  Reading r;
  r.name = pathText(source.file);
  r.layout = source.layout == SheetLayout::Auto ? layoutOf(grid, SheetLayout::Book) : source.layout;
  if (r.layout == SheetLayout::Table) r.table = tableFromGrid(grid, sheet);
  else r.grid = std::move(grid);
  r.sheet = std::move(sheet);
  return r;
}

// A workbook's archive: a zip, or a flat file as an archive of one part.
struct OpenedBook {
  std::unique_ptr<Archive> archive;
  PackageForm form = PackageForm::Zip;
  bool openDocument() const { return form == PackageForm::Flat || isOpenDocument(*archive); }
};

// A file's bytes, when the source holds them, are read in place of the file.
OpenedBook openBook(const DataSource& source, Container container) {
  const std::filesystem::path& file = source.file;
  if (container == Container::FlatXml)
    return {source.bytes ? openFlatBytes(*source.bytes, pathText(file)) : openFlatFile(file), PackageForm::Flat};
  return {source.bytes ? openWorkbookBytes(*source.bytes, pathText(file)) : openWorkbookFile(file), PackageForm::Zip};
}

Reading readSource(const DataSource& source, std::u16string_view sheet) {
  const Container container = source.pasted ? Container::Text : containerOf(source);
  if (container == Container::Text) return readText(source);
  const OpenedBook opened = openBook(source, container);
  Archive* archive = opened.archive.get();
  // The book's layout reads A1:G501; a sheet that may be a table is read as wide as a table goes.
  const GridBounds bounds = source.layout == SheetLayout::Book ? GridBounds{} : kTableGridBounds;
  if (opened.openDocument()) {
    OdsWorkbook book(*archive, opened.form);
    std::u16string name;
    CellGrid grid = book.readCells(sheet, &name, bounds);
    return readSheet(source, std::move(grid), std::move(name));
  }
  std::u16string name = sheet.empty() ? firstSheet(xlsxWorksheets(*archive)) : std::u16string(sheet);
  CellGrid grid = readWorksheet(*archive, name, bounds);
  return readSheet(source, std::move(grid), std::move(name));
}

}  // namespace

SheetLayout layoutOf(const CellGrid& grid, SheetLayout undecided) {
  const auto isNumber = [](const Value& v) {
    if (v.isNumber() || v.kind() == ValueKind::Currency) return true;
    return v.isText() && tableNumber(v.textContent()).has_value();
  };
  const Value& a1 = grid.at(1, 1);
  if (isNumber(grid.at(2, 1)) || (a1.isText() && isPupilNumberHeader(a1.textContent()))) return SheetLayout::Table;
  const int rows = std::min(grid.rows(), kReadRows);
  for (int r = 3; r <= rows; ++r) {
    const Value& v = grid.at(r, 1);
    if (!v.isEmpty() && !(v.isText() && v.textContent().empty())) return SheetLayout::Table;
  }
  // One row of values says nothing: a table of one pupil looks the same.
  for (int r = 3; r <= rows; ++r)
    for (int c = 2; c <= kReadColumns; ++c)
      if (isNumber(grid.at(r, c))) return SheetLayout::Book;
  return undecided;
}

DataKind dataKindOf(const std::filesystem::path& file) { return dataKindOf(DataSource{file}); }

DataKind dataKindOf(const DataSource& source) {
  const Container container = containerOf(source);
  if (container == Container::Text) return DataKind::Table;
  if (container == Container::FlatXml) return DataKind::Ods;
  return openBook(source, container).openDocument() ? DataKind::Ods : DataKind::Xlsx;
}

std::vector<std::u16string> worksheetNames(const std::filesystem::path& file) { return worksheetNames(DataSource{file}); }

std::vector<std::u16string> worksheetNames(const DataSource& source) {
  const Container container = containerOf(source);
  if (container == Container::Text) return {};
  const OpenedBook opened = openBook(source, container);
  if (opened.openDocument()) return OdsWorkbook(*opened.archive, opened.form).sheetNames();
  return xlsxWorksheets(*opened.archive);
}

ImportNotes importData(DataSet& d, const DataSource& source, std::u16string_view sheet) {
  const Reading r = readSource(source, sheet);
  if (!r.table) {
    ImportNotes notes{loadRecord(d, r.grid), {}, r.sheet, SheetLayout::Book};
    if (const std::string note = encodingNote(r.encoding); !note.empty()) notes.table.push_back(note);
    // A choice of columns belongs to a table; here the headers B1..G1 chose the series.
    if (!source.columns.empty()) notes.table.push_back(unusedColumnsNote(r.sheet, source.columns));
    return notes;
  }
  const std::vector<int> chosen = chooseColumns(*r.table, source.columns);
  loadTable(d, *r.table, chosen, r.name, r.sheet);
  return ImportNotes{{}, tableNotes(*r.table, chosen), r.sheet, SheetLayout::Table};
}

std::vector<std::u16string> tableSeriesNames(const DataSource& source, std::u16string_view sheet) {
  const Reading r = readSource(source, sheet);
  std::vector<std::u16string> names;
  if (r.table)
    for (int i : seriesColumns(*r.table)) names.push_back(r.table->columns[static_cast<std::size_t>(i)].name);
  return names;
}

}  // namespace hk
