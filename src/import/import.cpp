/*
 * Loads a worksheet through importData, with the layout told by its content and only the cell
 * notes kept, or checks a sheet by opening the workbook alone.
 */
#include "import/import.h"

#include "import/archive.h"
#include "import/data_file.h"
#include "import/xlsx_workbook.h"

namespace hk {

ReadingNotes ImportWorksheet(DataSet& d, const std::filesystem::path& file, std::u16string_view sheet) {
  return importData(d, DataSource{file, std::nullopt, {}, SheetLayout::Auto}, sheet).cells;
}

void CheckWorksheet(const std::filesystem::path& file, std::u16string_view sheet) {
  const std::unique_ptr<Archive> archive = openWorkbookFile(file);
  checkWorksheet(*archive, sheet);
}

std::u16string_view workbookFileName() { return u"データＣ.xlsx"; }

}  // namespace hk
