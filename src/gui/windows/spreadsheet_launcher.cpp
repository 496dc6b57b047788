/*
 * Finds a spreadsheet program, asks the desktop about its file handlers, and hands files over
 * through a replaceable launcher. A null launcher pointer stands for the system's launcher, so
 * callers get a usable reference without any setup. The search and the handler query run anew on
 * each call and keep no result.
 */
#include "gui/windows/spreadsheet_launcher.h"

#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QtGlobal>

namespace hk {

namespace {

class SystemLauncher final : public SpreadsheetLauncher {
public:
  bool startDetached(const QString& program, const QStringList& arguments) override {
    return QProcess::startDetached(program, arguments);
  }
  bool openWithDesktop(const QUrl& url) override {
    // The desktop's services belong to the GUI; without it nothing can take the file.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return false;
    return QDesktopServices::openUrl(url);
  }
};

SpreadsheetLauncher* current = nullptr;

}  // namespace

SpreadsheetLauncher& systemSpreadsheetLauncher() {
  static SystemLauncher launcher;
  return launcher;
}

SpreadsheetLauncher& spreadsheetLauncher() { return current ? *current : systemSpreadsheetLauncher(); }

// The result is the launcher that was in effect and is not null even when none had been set, so
// passing it back later restores it.
SpreadsheetLauncher* setSpreadsheetLauncher(SpreadsheetLauncher* launcher) {
  SpreadsheetLauncher* previous = &spreadsheetLauncher();
  current = launcher;
  return previous;
}

QString findSpreadsheetProgram() {
  QStringList names;
  const QString chosen = qEnvironmentVariable("HAKOHIGE_SPREADSHEET");
  // A chosen program that cannot be found does not end the search; the two standard names are
  // still tried after it.
  if (!chosen.isEmpty()) names << chosen;
  names << QStringLiteral("soffice") << QStringLiteral("libreoffice");
  for (const QString& name : names) {
    const QString found = QStandardPaths::findExecutable(name);
    if (!found.isEmpty()) return found;
  }
  return {};
}

DesktopHandler desktopHandlerFor(const QString& mimeType) {
  const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
  if (xdgMime.isEmpty()) return DesktopHandler::Unknown;
  QProcess query;
  query.setStandardInputFile(QProcess::nullDevice());
  query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), mimeType});
  // This blocks the caller for up to five seconds and is also false when the process could not
  // start. Killing and waiting again keeps a running process from being destroyed with the
  // QProcess.
  if (!query.waitForFinished(5000)) {
    query.kill();
    query.waitForFinished(1000);
    return DesktopHandler::Unknown;
  }
  // A failed query says nothing about the handlers, so it must not be reported as None.
  if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0) return DesktopHandler::Unknown;
  // The answer is the desktop entry of the application, such as "libreoffice-calc.desktop";
  // nothing at all when none is registered.
  return query.readAllStandardOutput().trimmed().isEmpty() ? DesktopHandler::None : DesktopHandler::Registered;
}

QString sheetJumpUrl(const std::filesystem::path& file, const QString& sheet) {
  QUrl url = QUrl::fromLocalFile(qtPath(file));
  // Setting the fragment apart from the path keeps a '#' in the file name from being read as the
  // jump mark.
  url.setFragment(sheet + QStringLiteral(".A1"));
  return url.toString(QUrl::FullyEncoded);
}

QString qtPath(const std::filesystem::path& path) { return QFile::decodeName(path.native().c_str()); }

}  // namespace hk
