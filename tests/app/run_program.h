#pragma once
// The real hakohige binary run as a command with arguments, straight, with no shell in between;
// its exit code and both outputs. For the end-to-end tests of the command line.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <string>

namespace hk::test {

struct Outcome {
  int exitCode = -1;
  std::string out;
  std::string err;
};

inline Outcome runProgram(const char* command, const QStringList& args) {
  QProcess p;
  p.start(QString::fromUtf8(HK_PROGRAM), QStringList{QString::fromUtf8(command)} + args);
  Outcome r;
  if (!p.waitForFinished(30000)) {
    p.kill();
    p.waitForFinished();
    ADD_FAILURE() << "hakohige " << command << " did not finish";
    return r;
  }
  r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = p.readAllStandardOutput().toStdString();
  r.err = p.readAllStandardError().toStdString();
  return r;
}

inline QJsonObject parseJson(const Outcome& r) {
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(r.out), &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << "\n" << r.out;
  return doc.object();
}

}  // namespace hk::test
