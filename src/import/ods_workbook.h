#pragma once
// OdsWorkbook: an OpenDocument spreadsheet (.ods, LibreOffice's own format), read from its part
// content.xml through the same package as an .xlsx (the same budgets and refusals: a zip bomb, a
// DOCTYPE, deep nesting, long texts). Its worksheets are the tables of the spreadsheet body, in
// order. readCells reads one table's rows 1..501, columns A..G (or a table's wider grid) into a
// CellGrid with the .xlsx reader's cell model, and stops at the first value below it:
//   office:value-type float, percentage and currency -> number, office:value at its full
//   precision; date and
//   time -> date; boolean -> truth value; string -> text (office:string-value, else the
//   paragraphs joined by line breaks, with text:s, text:tab and text:line-break expanded and
//   annotations left out); an error cell (calcext:value-type "error") -> error value; a cell
//   without a value type -> its text, or empty.
// Repeated rows and columns are counted, never expanded; a covered cell (hidden by a merge) keeps
// its value. At most kMaxSheets tables, their names at most kMaxSheetListBytes in all.
// A flat spreadsheet (.fods: the whole document in one XML file) is read by the same reader from
// an archive whose one entry is the file (openFlatFile); its root must be an office:document of
// the spreadsheet's type.
// Failures: 1004 (not a spreadsheet, damaged, too large, password-protected), 9 no such sheet.

#include <string>
#include <string_view>
#include <vector>

#include "import/archive.h"
#include "import/cell_grid.h"
#include "import/package.h"

namespace hk {

class OdsWorkbook {
public:
  // Reads from the archive, which must outlive the workbook; checks the package's kind and that it
  // is not encrypted, reading no cell. A flat archive's content is checked as it is read.
  explicit OdsWorkbook(Archive& archive, PackageForm form = PackageForm::Zip);

  const std::string& bookName() const { return package_.bookName(); }
  // The names of the tables, in order; reads all of content.xml the first time.
  const std::vector<std::u16string>& sheetNames();
  // The cells of the table of that name (compared ASCII-case-insensitively), or of the first table
  // when the name is empty; 9 when there is none. `read`, when given, receives the table's name.
  CellGrid readCells(std::u16string_view sheet, std::u16string* read = nullptr, GridBounds bounds = {});

  std::uint64_t inflatedBytes() const { return package_.inflatedBytes(); }

private:
  Package package_;
  PackageForm form_;
  std::vector<std::u16string> names_;
  bool namesRead_ = false;
};

// Whether the archive is an OpenDocument package (a "mimetype" entry, or content.xml without the
// content types of an .xlsx). An OpenDocument package that is not a spreadsheet is refused (1004).
bool isOpenDocument(Archive& archive);

// A duration of ISO 8601 as office:time-value writes it ("PT10H30M00S", "P1DT2H") in days.
std::optional<double> isoDurationDays(std::string_view text);

}  // namespace hk
