// Test main for the Qt layer: a QApplication on the offscreen platform unless one is chosen.
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Settings (the recent files) go to a folder of this run, never to the user's own.
  qputenv("XDG_CONFIG_HOME", QByteArray("/tmp/hakohige-test-config-") + QByteArray::number(QCoreApplication::applicationPid()));
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  // The window remembers its options; a test never reads or writes the user's own settings.
  const QTemporaryDir settings;
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
  return RUN_ALL_TESTS();
}
