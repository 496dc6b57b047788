#include "app/sample_sheet.h"

#include "import/import.h"

namespace hk {

// Placeholder until the launcher lands: checks the workbook only.
void openSampleSheet(const std::filesystem::path& workbook) { CheckWorksheet(workbook, u"サンプル"); }

}  // namespace hk
