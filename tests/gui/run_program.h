#pragma once
// A program run straight, with no shell in between: its exit code and both outputs. For the
// end-to-end tests of the real hakohige binary (and of cmake --install). A run that does not
// finish within a minute is killed and fails the test.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <string>

namespace hk::test {

struct Outcome {
  int exitCode = -1;  // -1: it crashed or did not finish
  std::string out;    // standard output and error, UTF-8
  std::string err;

  QString outText() const { return QString::fromStdString(out); }
  QString errText() const { return QString::fromStdString(err); }
};

inline Outcome runProcess(const QString& program, const QStringList& args,
                          const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
  QProcess p;
  p.setProcessEnvironment(env);
  p.start(program, args);
  Outcome r;
  if (!p.waitForFinished(60000)) {
    p.kill();
    p.waitForFinished();
    ADD_FAILURE() << program.toStdString() << " " << args.join(u' ').toStdString() << " did not finish";
    return r;
  }
  r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = p.readAllStandardOutput().toStdString();
  r.err = p.readAllStandardError().toStdString();
  return r;
}

// This process's environment without a display or a chosen Qt platform, so that the program
// must pick one itself; XDG_RUNTIME_DIR set to `runtimeDir` when one is given.
inline QProcessEnvironment headlessEnvironment(const QString& runtimeDir = {}) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("QT_QPA_PLATFORM"));
  env.remove(QStringLiteral("DISPLAY"));
  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  if (!runtimeDir.isEmpty()) env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
  return env;
}

// hakohige COMMAND with these arguments (an empty command: the arguments alone).
inline Outcome runProgram(const char* command, const QStringList& args) {
  const QString program = QString::fromUtf8(HK_PROGRAM);
  return *command ? runProcess(program, QStringList{QString::fromUtf8(command)} + args) : runProcess(program, args);
}

// Writes a small input file for a run; false when it could not be written.
inline bool writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline QJsonObject parseJson(const Outcome& r) {
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(r.out), &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << "\n" << r.out;
  return doc.object();
}

}  // namespace hk::test
