#include "import/data_file.h"

#include <array>
#include <fstream>

#include "data/failure.h"
#include "data/text.h"
#include "data/utf8.h"
#include "import/archive.h"
#include "import/byte_source.h"
#include "import/load_record.h"
#include "import/ods_workbook.h"
#include "import/table.h"
#include "import/table_import.h"
#include "import/xlsx_workbook.h"

namespace hk {

namespace {

enum class Container { Zip, Workbook, Text };

// What the first bytes and the name say, before anything is parsed.
Container containerOf(const std::filesystem::path& file) {
  const std::string name = pathText(file);
  requireRegularFile(file);
  std::array<char, 8> magic{};
  std::size_t got = 0;
  {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw tableFailure(FailureReason::Unreadable, name, "ファイルを読み取れません");
    in.read(magic.data(), magic.size());
    got = static_cast<std::size_t>(in.gcount());
  }
  if (got >= 2 && magic[0] == 'P' && magic[1] == 'K') return Container::Zip;
  static constexpr std::array<unsigned char, 8> kOle2 = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
  if (got == 8 && std::equal(magic.begin(), magic.end(), kOle2.begin(),
                             [](char a, unsigned char b) { return static_cast<unsigned char>(a) == b; }))
    return Container::Workbook;  // an .xls or a password-protected workbook: the reader says which
  std::u16string extension = file.extension().u16string();
  for (char16_t& c : extension) c = asciiLower(c);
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
  if (names.empty()) throw Failure(FailureReason::NoSuchSheet, "ワークシートが一つもありません");
  return names.front();
}

ImportNotes importTable(DataSet& d, const Table& table, const DataSource& source, const std::string& name) {
  const std::vector<int> chosen = chooseColumns(table, source.columns);
  loadTable(d, table, chosen, name);
  return ImportNotes{{}, tableNotes(table, chosen), {}};
}

}  // namespace

DataKind dataKindOf(const std::filesystem::path& file) {
  if (containerOf(file) == Container::Text) return DataKind::Table;
  const std::unique_ptr<Archive> archive = openWorkbookFile(file);
  return isOpenDocument(*archive) ? DataKind::Ods : DataKind::Xlsx;
}

std::vector<std::u16string> worksheetNames(const std::filesystem::path& file) {
  if (containerOf(file) == Container::Text) return {};
  const std::unique_ptr<Archive> archive = openWorkbookFile(file);
  if (isOpenDocument(*archive)) return OdsWorkbook(*archive).sheetNames();
  return xlsxWorksheets(*archive);
}

ImportNotes importData(DataSet& d, const DataSource& source, std::u16string_view sheet) {
  if (source.pasted) return importTable(d, readPastedTable(*source.pasted), source, std::string(kPastedTableName));
  if (containerOf(source.file) == Container::Text)
    return importTable(d, readTableFile(source.file), source, pathText(source.file));
  const std::unique_ptr<Archive> archive = openWorkbookFile(source.file);
  if (isOpenDocument(*archive)) {
    OdsWorkbook book(*archive);
    std::u16string name;
    ReadingNotes notes = loadRecord(d, book.readCells(sheet, &name));
    return {std::move(notes), {}, name};
  }
  const std::u16string name = sheet.empty() ? firstSheet(xlsxWorksheets(*archive)) : std::u16string(sheet);
  return {loadRecord(d, readWorksheet(*archive, name)), {}, name};
}

}  // namespace hk
