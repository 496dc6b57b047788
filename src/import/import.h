#pragma once
// ImportWorksheet: the work of ① without the window, for a file of any kind importData reads
// (an .xlsx or .ods workbook told by its content, or a table): a workbook's cells of the worksheet
// `sheet`, then the record filled from them (loadRecord, which says what goes where); a table's
// first six series. The file is opened read-only and never written.
// Failures: 53 the file is missing or not a regular file; 1004 it cannot be read as a workbook
// (the reason in the detail); 9 no worksheet of that name; 13 the empty test met an error value
// (the detail names the cell, such as "C5 #DIV/0!"). Returns the notes on value cells whose text
// was not a number (see reading_note.h).

#include <filesystem>
#include <string_view>

#include "data/dataset.h"
#include "import/reading_note.h"

namespace hk {

ReadingNotes ImportWorksheet(DataSet& d, const std::filesystem::path& file, std::u16string_view sheet);

// Checks that the workbook can be opened and holds a worksheet of that name, reading no cell.
// The same failures as ImportWorksheet (53, 1004, 9).
void CheckWorksheet(const std::filesystem::path& file, std::u16string_view sheet);

// The workbook's file name, "データＣ.xlsx".
std::u16string_view workbookFileName();

}  // namespace hk
