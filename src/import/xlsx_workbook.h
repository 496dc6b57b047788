#pragma once
// XlsxWorkbook: a workbook file read the way its authors meant it: the package relationships lead
// to the workbook part, the workbook part names its sheets, and the workbook's relationships lead
// to each sheet's part. Only worksheets count as sheets here (a chart sheet of the asked name is
// as good as missing); hidden worksheets are read like any other. Opening reads the relationships
// and the workbook part only; readCells reads one worksheet's rows 1..501, columns A..G (or a table's wider grid) and
// stops there, then only the shared strings and cell formats that those cells use.
// Failures: 1004 (not a workbook, damaged, too large), 9 no worksheet of that name.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "import/archive.h"
#include "import/cell_grid.h"
#include "import/package.h"

namespace hk {


struct SheetEntry {
  std::u16string name;
  std::string part;       // resolved part name; empty when the relationship is missing
  bool worksheet = false; // false for chart sheets, dialog sheets and the like
};

class XlsxWorkbook {
public:
  // Reads from the archive, which must outlive the workbook.
  explicit XlsxWorkbook(Archive& archive);
  // Reads from the archive and keeps it.
  explicit XlsxWorkbook(std::unique_ptr<Archive> archive);

  const std::string& bookName() const { return package_.bookName(); }
  const std::vector<SheetEntry>& sheets() const { return sheets_; }

  // The worksheet of that name (compared ASCII-case-insensitively, as spreadsheet programs do);
  // fails with 9 naming the sheet when there is none.
  const SheetEntry& worksheet(std::u16string_view name) const;
  // The names of the worksheets, in the workbook's order, quoted fit for a message.
  std::vector<std::string> worksheetNames() const;

  // The cells within `bounds` (A1:G501 unless asked for more).
  CellGrid readCells(const SheetEntry& sheet, GridBounds bounds = {});

  // Bytes inflated so far, for the benchmarks.
  std::uint64_t inflatedBytes() const { return package_.inflatedBytes(); }

private:
  std::unique_ptr<Archive> owned_;  // set only by the constructor that takes the archive over
  Package package_;
  std::string workbookPart_;
  std::string sharedStringsPart_;
  std::string stylesPart_;
  std::vector<SheetEntry> sheets_;
  bool date1904_ = false;
};

// The .xlsx reader's part of ①: the cells of A1:G501 (or of `bounds`) of the worksheet of that
// name. Failures: 1004 (not a workbook, damaged, too large), 9 no worksheet of that name.
CellGrid readWorksheet(Archive& archive, std::u16string_view sheet, GridBounds bounds = {});

// Checks that the workbook holds a worksheet of that name, reading no cell. Failures as above.
void checkWorksheet(Archive& archive, std::u16string_view sheet);

}  // namespace hk
