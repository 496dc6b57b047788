#pragma once
// The hint button's work: open the workbook, visibly, on its sheet "サンプル" in the user's
// spreadsheet program, and leave it open under the user's control. Changes nothing of the
// program. The workbook is checked first (53, 1004, 9), then handed, as the user's own file and
// never a copy, to LibreOffice on the jump mark "サンプル.A1" where one is found (see
// spreadsheet_launcher.h), else to the desktop's default application for it, which may show
// whatever sheet was active. The desktop is asked first whether it has an application for .xlsx
// at all; when it has none, or when nothing takes the file, failure 429 names the file and
// advises installing a spreadsheet program. Failures are thrown as hk::Failure.

#include <QObject>
#include <QTimer>
#include <chrono>
#include <filesystem>

namespace hk {

// One request, nothing kept between calls.
void openSampleSheet(const std::filesystem::path& workbook);

// The hint button's requests over time. A spreadsheet program can take twenty seconds to show
// its window; while it starts, a second request starts nothing. The start counts as over when
// the start time has passed or as soon as the program's window takes the focus from this
// application, whichever comes first. startingChanged tells the window when to show that the
// program is starting.
class SampleSheetOpener : public QObject {
  Q_OBJECT
public:
  explicit SampleSheetOpener(QObject* parent = nullptr,
                             std::chrono::milliseconds startTime = std::chrono::seconds(20));

  // Opens the sample sheet unless a start is under way; true when the file was handed over now.
  // Throws as openSampleSheet does, and is then not starting.
  bool open(const std::filesystem::path& workbook);
  bool starting() const { return timer_.isActive(); }

signals:
  void startingChanged(bool starting);

private:
  void finish();

  QTimer timer_;
};

}  // namespace hk
