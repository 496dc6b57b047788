#pragma once
// ImportWorksheet: the work of ① without the window. Reads the worksheet `sheet` of the workbook
// at `file` into the record: Title (A1), Unit (A2), the six headers B1..G1 first, then every named
// series down its column from row 2 to its first empty cell, at most 500 values (RawCell as
// received, with the empty cell that stopped it; DataValue by the numeric reading; DataCount).
// What a load does not read stays in the record. The file is opened read-only and never written.
// Failures: 53 the file is missing or not a regular file; 1004 it cannot be read as a workbook
// (the reason in the detail); 9 no worksheet of that name; 13 the empty test met an error value
// (the detail names the cell, such as "C5 #DIV/0!").

#include <filesystem>
#include <string_view>

#include "data/dataset.h"

namespace hk {

void ImportWorksheet(DataSet& d, const std::filesystem::path& file, std::u16string_view sheet);

// Checks that the workbook can be opened and holds a worksheet of that name, reading no cell.
// The same failures as ImportWorksheet (53, 1004, 9).
void CheckWorksheet(const std::filesystem::path& file, std::u16string_view sheet);

// The workbook's file name, "データＣ.xlsx".
std::u16string_view workbookFileName();

}  // namespace hk
