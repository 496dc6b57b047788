#pragma once
// The seam between the hint button and the desktop. A spreadsheet program is looked for afresh on
// every request, and a file is handed over in one of two ways: a program started detached, with an
// argument vector and never through a shell, so that it outlives the click and stays under the
// user's control; or the desktop's default application for the file. The system's launcher does
// both for real; a test puts its own in place with setSpreadsheetLauncher.

#include <QString>
#include <QStringList>
#include <QUrl>
#include <filesystem>

namespace hk {

class SpreadsheetLauncher {
public:
  virtual ~SpreadsheetLauncher() = default;
  // Starts `program` detached; true when it was started.
  virtual bool startDetached(const QString& program, const QStringList& arguments) = 0;
  // Hands `url` to the desktop's default application for it; true when the desktop took it.
  // A desktop that accepts the request may still fail later, out of the program's sight.
  virtual bool openWithDesktop(const QUrl& url) = 0;
};

// The launcher that does the real work (QProcess::startDetached, QDesktopServices::openUrl).
SpreadsheetLauncher& systemSpreadsheetLauncher();

// The launcher the hint button uses: the system's unless another was put in place. Passing
// nullptr puts the system's back. Returns the one that was in place. Not owned.
SpreadsheetLauncher& spreadsheetLauncher();
SpreadsheetLauncher* setSpreadsheetLauncher(SpreadsheetLauncher* launcher);

// The spreadsheet program to start with --calc, as a path: the program named by the environment
// variable HAKOHIGE_SPREADSHEET (a name looked up on PATH, or a path), else soffice, else
// libreoffice on PATH; the first that is found and executable. The empty text when none is.
QString findSpreadsheetProgram();

// Whether the desktop has an application registered for files of `mimeType`, as xdg-mime (looked
// for on PATH) answers; Unknown when there is no xdg-mime or it gives no answer within a few
// seconds, so that the caller hands the file over and lets the desktop decide.
enum class DesktopHandler { Registered, None, Unknown };
DesktopHandler desktopHandlerFor(const QString& mimeType);

// The media type of .xlsx workbooks.
inline constexpr char kXlsxMimeType[] = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";

// The file's URL with a jump mark to cell A1 of `sheet`, fully percent-encoded, as the
// spreadsheet program takes it on its command line: file:///…/%E3%83%87…xlsx#%E3%82%B5….A1.
// `file` should be absolute.
QString sheetJumpUrl(const std::filesystem::path& file, const QString& sheet);

// A path of the file system as Qt's text (the file system's bytes are UTF-8).
QString qtPath(const std::filesystem::path& path);

}  // namespace hk
