#pragma once
// Reads the cells of one worksheet part that fall in a grid's bounds (rows 1..501, columns A..G
// unless asked for more) into a CellGrid, then the
// shared strings and the cell formats that those cells use, and turns each cell into its Value:
// number (a date or a currency amount when its format says so), shared or inline text, formula
// text, truth value, error value, ISO 8601 date. The parse stops at the first value below the
// grid, which it notes (rowsBeyond), as it notes one right of it (columnsBeyond).
// A missing r on a row or cell is the previous one plus one; an explicit one re-anchors.
// Dates are counted from 1899-12-30 whatever the workbook's date system.

#include <optional>
#include <string>
#include <string_view>

#include "import/cell_grid.h"
#include "import/package.h"

namespace hk {

inline constexpr std::size_t kMaxGridTextBytes = 8u << 20;  // UTF-16, every text of the grid

struct SheetSources {
  std::u16string sheetName;       // for messages
  std::string sheetPart;
  std::string sharedStringsPart;  // empty when the workbook has none
  std::string stylesPart;         // empty when the workbook has none
  bool date1904 = false;
};

CellGrid readSheetCells(Package& package, const SheetSources& sources, GridBounds bounds = {});

// A serial day number from 1899-12-30, or nullopt: "2024-03-15", "2024-03-15T10:30:00(.5)(Z)",
// "10:30:00", "T10:30".
std::optional<double> isoDateSerial(std::string_view text);

// An Excel serial of the 1900 or 1904 system -> days from 1899-12-30.
double serialFromExcel(double serial, bool date1904);

}  // namespace hk
