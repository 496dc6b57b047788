#pragma once
// Table: a header row and one row per pupil, as school systems export them (出席番号, 氏名, 国語,
// 数学, …), read from delimited text and reduced to what a load needs. Every column gets a role:
// a series when its cells below the header are mostly numbers; passed over when it holds text,
// holds nothing, or numbers the pupils (a header such as 番号, 出席番号, No., ID, or a first column
// of the whole numbers 1, 2, 3, … in order). A series keeps its first 500 numbers in row order;
// blank cells between them and cells that are not numbers ("欠", "－") are skipped and counted;
// a 501st number marks the rest as left out. Full-width digits, signs and points read as numbers.
// A time (4:35 as minutes and seconds, 1:02:03 with hours, or a time cell of a workbook) reads as
// its seconds; a date is text. Reading stops as soon as every series has its 501st number, after
// kMaxTableRows rows or kMaxTableBytes bytes, so a file of any length costs no more than that.
// A worksheet read as a table (tableFromGrid) is read the same way, cell by cell.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/value.h"
#include "import/byte_source.h"
#include "import/cell_grid.h"
#include "import/text_decoder.h"

namespace hk {

inline constexpr int kMaxSeriesValues = 500;
inline constexpr int kMaxTableRows = 100000;
inline constexpr std::uint64_t kMaxTableBytes = std::uint64_t(32) << 20;

enum class ColumnRole { Series, PupilNumber, Text, Empty };

struct TableColumn {
  int number = 0;                // 1 for the first column
  std::u16string name;           // the header, trimmed; "列N" where it is blank
  ColumnRole role = ColumnRole::Empty;
  std::vector<double> values;    // at most kMaxSeriesValues
  std::vector<int> rows;         // the row of each value: a text's record, a sheet's row (from 1)
  int skipped = 0;               // blanks between values, and cells that are not numbers
  bool restLeftOut = false;      // more stood below the 500th value
  int numbers = 0;               // cells that read as numbers, every role, also past the 500th
  int others = 0;                // non-blank cells that do not
  // The first time among the values (read as seconds), as written, and its seconds; none when
  // the column holds no time.
  std::u16string timeExample;
  double timeSeconds = 0;
};

// A file's first row is its header. A paste's first row is the header unless it is all numbers:
// then the columns are named 列1, 列2, … and that row is data.
enum class HeaderRow { Always, UnlessNumbers };

struct Table {
  std::u16string title;
  std::vector<TableColumn> columns;
  int rowsRead = 0;             // data rows, blank rows not counted
  bool rowsLeftOut = false;     // stopped at kMaxTableRows or kMaxTableBytes before the end
  bool columnsLeftOut = false;  // some row had more than columnLimit fields
  int columnLimit = 0;          // the columns a row may have (kMaxFields, or a grid's width)
  // The text read ended inside a quoted field opened on this line (0: it did not); the lines of
  // the text, and the lines the table's rows took up to that field.
  int openQuoteLine = 0;
  int textLines = 0;
  // A text not in UTF-8 (Shift_JIS, UTF-16): the encoding it was read in.
  TextEncoding encoding = TextEncoding::Utf8;
};

// Reads the delimited text of `source`; `name` is what refusals name (Failure 1004).
Table readTable(ByteSource& source, const std::string& name, std::u16string title, HeaderRow header);

// A file read as a table, titled by its name without the extension. Failures 53 and 1004.
Table readTableFile(const std::filesystem::path& file);
// The same for a file's bytes in `source`, named and titled by `file`. Failure 1004.
Table readFileTable(ByteSource& source, const std::filesystem::path& file);

// Pasted text (what spreadsheets put on the clipboard), titled "貼り付けたデータ".
Table readPastedTable(std::u16string_view text);

// A worksheet's cells as a table: its first non-blank row is the header, the rows below one per
// pupil; numbers, times (as seconds) and texts that read as numbers count as numbers, dates,
// truth values and error values as text. `title` is the sheet's name.
Table tableFromGrid(const CellGrid& grid, std::u16string title);

// A cell as a number: blanks around it allowed, full-width digits, signs and point folded,
// thousands separators accepted where they group by three ("12,345"); nullopt otherwise.
std::optional<double> tableNumber(std::u16string_view cell);

// Whether a header names the pupils' numbers: 番号, 出席番号 (anything ending in 番号), No., ID, 番.
bool isPupilNumberHeader(std::u16string_view name);

// A time as its seconds: "4:35" (minutes and seconds), "1:02:03" (hours, minutes, seconds),
// seconds with a fraction ("4:35.2"), full-width digits and colons folded; nullopt otherwise.
std::optional<double> timeSeconds(std::u16string_view cell);

}  // namespace hk
