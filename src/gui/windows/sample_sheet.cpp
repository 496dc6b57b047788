#include "gui/windows/sample_sheet.h"

#include <QGuiApplication>
#include <QString>
#include <QUrl>
#include <system_error>

#include "gui/windows/spreadsheet_launcher.h"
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
  // A desktop opener with no application for .xlsx would take the file and silently do nothing.
  if (desktopHandlerFor(QString::fromLatin1(kXlsxMimeType)) == DesktopHandler::None)
    throw noSpreadsheetFor(file.string());
  // The desktop's own choice of program may open the workbook on whatever sheet was active.
  if (launcher.openWithDesktop(QUrl::fromLocalFile(qtPath(file)))) return;
  throw noSpreadsheetFor(file.string());
}

SampleSheetOpener::SampleSheetOpener(QObject* parent, std::chrono::milliseconds startTime)
    : QObject(parent) {
  timer_.setSingleShot(true);
  timer_.setInterval(startTime);
  connect(&timer_, &QTimer::timeout, this, [this] { emit startingChanged(false); });
  if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    connect(gui, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
      if (state != Qt::ApplicationActive) finish();
    });
  }
}

bool SampleSheetOpener::open(const std::filesystem::path& workbook) {
  if (starting()) return false;
  openSampleSheet(workbook);
  timer_.start();
  emit startingChanged(true);
  return true;
}

void SampleSheetOpener::finish() {
  if (!starting()) return;
  timer_.stop();
  emit startingChanged(false);
}

}  // namespace hk
