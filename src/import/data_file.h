#pragma once
// Own data: what ① can read besides the bundled workbook, and the kind of a file told by its
// content. A zip is a workbook: an OpenDocument spreadsheet (.ods) when its package says so, an
// Excel workbook (.xlsx) otherwise, whatever the file is named. A file that is no zip is a table
// of delimited text (CSV, tab-separated text), unless it is named like a workbook (.xlsx, .xlsm,
// .ods): then it is a damaged workbook and the workbook reader says why. Pasted text is a table.
// Every file is opened read-only and never written, locked or touched.
// Failures: those of the readers (53, 1004, 9 for a missing sheet or column, 13 an error value).

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/dataset.h"
#include "import/reading_note.h"

namespace hk {

enum class DataKind { Xlsx, Ods, Table };

// Where ① reads from: a file, or pasted text when `pasted` holds it. For a table, `columns`
// names the series to take (at most six); none takes the first six.
struct DataSource {
  std::filesystem::path file;
  std::optional<std::u16string> pasted;
  std::vector<std::u16string> columns;
};

// Reads the first bytes and, for a zip, its directory. Failures: 53, and 1004 for a damaged zip.
DataKind dataKindOf(const std::filesystem::path& file);

// The worksheets of a workbook file that a user can choose, in order (chart sheets left out);
// none for a table.
std::vector<std::u16string> worksheetNames(const std::filesystem::path& file);

// What the user should read after ①: a workbook's value cells whose text was no number (read by
// the rule all the same), a table's sentences on cells skipped, values and columns left out.
struct ImportNotes {
  ReadingNotes cells;
  std::vector<std::string> table;
  std::u16string sheet;  // the worksheet read, by its name in the workbook; empty for a table
};

// ① from any source into the record: a workbook's sheet `sheet` (the first worksheet when empty)
// as the bundled workbook's, a table's columns as its series.
ImportNotes importData(DataSet& d, const DataSource& source, std::u16string_view sheet);

}  // namespace hk
