#pragma once
// Own data: what ① can read besides the bundled workbook, and the kind of a file told by its
// content. A zip (told by the record that ends it, not by its first bytes) is a workbook: an OpenDocument spreadsheet (.ods) when its package says so, an
// Excel workbook (.xlsx) otherwise, whatever the file is named. A file that is no zip but XML
// (it opens with "<?xml", or is named .fods) is a flat OpenDocument spreadsheet, read by the .ods
// reader. Any other file is a table of delimited text (CSV, tab-separated text), unless it is
// named like a workbook (.xlsx, .xlsm, .ods): then it is a damaged workbook and the workbook
// reader says why. Pasted text is a table.
// Every file is opened read-only and never written, locked or touched.
// Failures: those of the readers (53, 1004, 9 for a missing sheet or column, 13 an error value);
// 1004 for a table without a column of numbers (naming the file and the sheet) and for a quote
// not closed (naming its line).

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/dataset.h"
#include "import/cell_grid.h"
#include "import/reading_note.h"

namespace hk {

enum class DataKind { Xlsx, Ods, Table };

// How a sheet's cells (or a text's) are read: in the bundled book's layout (title A1, unit A2,
// names B1..G1, each series down its column to its first blank), as a table (a header row, one
// row per pupil), or told by the content (layoutOf).
enum class SheetLayout { Auto, Book, Table };

// Where ① reads from: a file, or pasted text when `pasted` holds it. For a table, `columns`
// names the series to take (at most six); none takes the first six. A file's bytes may be handed
// over in `bytes` (the browser has no file system to read): `file` is then only the name that
// messages and reports give, and nothing is looked up under it.
struct DataSource {
  std::filesystem::path file;
  std::optional<std::u16string> pasted = std::nullopt;
  std::vector<std::u16string> columns = {};
  SheetLayout layout = SheetLayout::Auto;
  std::optional<std::string> bytes = std::nullopt;
};

// The layout told by a sheet's content. A table: column A holds something below row 2 (the pupils'
// numbers or names run down it), A2 holds a number, or A1 is a header of pupils' numbers
// (出席番号, No., ID). The book's layout: none of that, and a number below row 2 in B3:G501 (a
// series runs down its column). A sheet with neither (nothing below its first row, or one row
// of values) is `undecided`.
SheetLayout layoutOf(const CellGrid& grid, SheetLayout undecided);

// Reads the first bytes and, for a zip, its directory. Failures: 53, and 1004 for a damaged zip.
DataKind dataKindOf(const std::filesystem::path& file);
DataKind dataKindOf(const DataSource& source);

// The worksheets of a workbook file that a user can choose, in order (chart sheets left out);
// none for a table.
std::vector<std::u16string> worksheetNames(const std::filesystem::path& file);
std::vector<std::u16string> worksheetNames(const DataSource& source);

// What the user should read after ①: a workbook's value cells whose text was no number (read by
// the rule all the same), a table's sentences on cells skipped, values and columns left out (and
// the encoding of a text not in UTF-8).
struct ImportNotes {
  ReadingNotes cells;
  std::vector<std::string> table;
  std::u16string sheet;  // the worksheet read, by its name in the workbook; empty for a text
  SheetLayout layout = SheetLayout::Book;  // the layout it was read in
};

// ① from any source into the record: a workbook's sheet `sheet` (the first worksheet when empty),
// or a text, in the layout the source asks for or its content tells: in the book's layout as the
// bundled workbook's (a text's records as its rows), as a table its columns as series (a sheet
// titled by its name). A workbook's sheet with nothing below its first row is read in the book's
// layout, such a text as a table.
ImportNotes importData(DataSet& d, const DataSource& source, std::u16string_view sheet);

// The series a source gives when it reads as a table (the names of its columns of numbers, in
// order), for asking which six to take; none when it reads in the book's layout. Reads as ①
// does, with its failures, and fills no record.
std::vector<std::u16string> tableSeriesNames(const DataSource& source, std::u16string_view sheet);

}  // namespace hk
