#include "app/sample_sheet.h"

#include <QString>
#include <QUrl>
#include <system_error>

#include "app/spreadsheet_launcher.h"
#include "data/failure.h"
#include "import/import.h"

namespace hk {

namespace {

constexpr char16_t kSampleSheet[] = u"サンプル";

}  // namespace

void openSampleSheet(const std::filesystem::path& workbook) {
  CheckWorksheet(workbook, kSampleSheet);

  // The spreadsheet program gets the user's own file, so that what is typed there lands in it.
  std::error_code ec;
  std::filesystem::path file = std::filesystem::absolute(workbook, ec);
  if (ec) file = workbook;
  file = file.lexically_normal();

  SpreadsheetLauncher& launcher = spreadsheetLauncher();
  const QString program = findSpreadsheetProgram();
  if (!program.isEmpty() &&
      launcher.startDetached(program, {QStringLiteral("--calc"),
                                       sheetJumpUrl(file, QString::fromUtf16(kSampleSheet))}))
    return;
  // The desktop's own choice of program may open the workbook on whatever sheet was active.
  if (launcher.openWithDesktop(QUrl::fromLocalFile(qtPath(file)))) return;
  throw Failure(FailureNumber::SpreadsheetUnavailable, file.string());
}

}  // namespace hk
