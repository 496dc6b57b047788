#pragma once
// Loading a Table into the record, the work of ① for table data. At most six series: the caller
// names the columns (by their place in the table), or the first six series are taken. The record
// is written as a sheet's import writes it: Title the table's title, Unit empty, SeriesName(k)
// the chosen headers (empty beyond them), then per series RawCell and DataValue (numbers at 15
// significant digits) for rows 1..DataCount(k), and the empty cell after the last value.
// What the load does not write stays in the record, as after a sheet.
// tableNotes says in Japanese what was skipped or left out, for the window and the command line.

#include <string>
#include <string_view>
#include <vector>

#include "data/dataset.h"
#include "import/table.h"

namespace hk {

// Indexes into table.columns of every series column, in table order.
std::vector<int> seriesColumns(const Table& table);

// The columns named, in the order given; each must be a series column of the table.
// Failures: 9 for a name that is no series column (the detail names it and lists the series),
// 9 for more than six names. No name at all: the first six series.
std::vector<int> chooseColumns(const Table& table, const std::vector<std::u16string>& names);

// Loads the columns chosen (indexes into table.columns, at most six, each a series). The unit is
// 秒 when every series chosen holds times, else empty.
// Failure 1004 when the table has no series at all (the detail names `name`, and the worksheet
// `sheet` for a table on one).
void loadTable(DataSet& d, const Table& table, const std::vector<int>& chosen, const std::string& name,
               std::u16string_view sheet = {});

// The sentence that says which encoding a text was read in, when it was not UTF-8; else empty.
std::string encodingNote(TextEncoding encoding);

// The sentence that says the columns chosen (--columns, or the window's choice) were not used,
// because the sheet `sheet` (empty: a text) was read in the book's layout, where B1..G1 name the
// series.
std::string unusedColumnsNote(std::u16string_view sheet, const std::vector<std::u16string>& columns);

// One sentence per thing the user should know: the encoding when it was not UTF-8, a quote left
// open to the end, times read as seconds, cells skipped per series, values left out past the
// 500th, rows or columns not read, series not chosen, columns passed over.
std::vector<std::string> tableNotes(const Table& table, const std::vector<int>& chosen);

}  // namespace hk
