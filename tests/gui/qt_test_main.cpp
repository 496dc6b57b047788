// Test main for the Qt layer: a QApplication on the offscreen platform unless one is chosen.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The window remembers its options and the recent files; a test never reads or writes the
  // user's own settings. They go to a folder of this run, removed at its end, and so do those of
  // the programs a test starts (they inherit the configuration folder).
  const QTemporaryDir settings(QDir::tempPath() + QStringLiteral("/hakohige-test-XXXXXX"));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  return RUN_ALL_TESTS();
}
