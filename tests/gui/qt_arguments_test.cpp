// Qt's standard arguments: recognised by the executable and handed to the window, whose
// QApplication takes them; whatever is left over is bad usage.
#include "cli/qt_arguments.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace hk {
namespace {

TEST(QtArguments, QtsOwnWordsAreRecognisedAndNothingElse) {
  struct Case {
    const char* word;
    bool qt;
  };
  const Case cases[] = {
      {"-style", true},         {"--style", true},         {"-style=Fusion", true},
      {"-platform", true},      {"-reverse", true},        {"-qwindowgeometry", true},
      {"--qwindowtitle=x", true}, {"-stylesheet", true},   {"-display", true},
      {"summary", false},       {"-", false},              {"--", false},
      {"", false},              {"style", false},          {"-styles", false},
      {"---style", false},      {"-sheet", false},         {"--version", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(isQtArgument(c.word), c.qt);
  }
}

struct Started {
  bool stillRunning = false;
  int exitCode = -1;
  QString standardError;
};

// Starts the real program offscreen once for each command line, all at once; a window that
// opened is still running after a while and is then ended.
std::vector<Started> startProgram(const std::vector<QStringList>& commandLines) {
  QTemporaryDir runtime;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
  std::vector<std::unique_ptr<QProcess>> processes;
  for (const QStringList& args : commandLines) {
    processes.push_back(std::make_unique<QProcess>());
    processes.back()->setProcessEnvironment(env);
    processes.back()->start(QStringLiteral(HK_PROGRAM), args);
  }
  QDeadlineTimer deadline(2500);
  std::vector<Started> outcomes;
  for (auto& p : processes) {
    Started s;
    if (p->waitForFinished(static_cast<int>(deadline.remainingTime()))) {
      s.exitCode = p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -1;
    } else {
      s.stillRunning = p->state() == QProcess::Running;
      p->kill();
      p->waitForFinished(10000);
    }
    s.standardError = QString::fromUtf8(p->readAllStandardError());
    outcomes.push_back(s);
  }
  return outcomes;
}

Started startProgram(const QStringList& args) { return startProgram(std::vector<QStringList>{args}).front(); }

TEST(QtArguments, TheWindowOpensWithQtsArguments) {
  const std::vector<QStringList> commandLines = {
      {QStringLiteral("-style"), QStringLiteral("Fusion")},
      {QStringLiteral("--style=Fusion"), QStringLiteral("-reverse")},
      {QStringLiteral("-qwindowgeometry"), QStringLiteral("800x600+0+0")},
      {QStringLiteral("-platform"), QStringLiteral("offscreen")},
  };
  const std::vector<Started> outcomes = startProgram(commandLines);
  for (std::size_t i = 0; i < commandLines.size(); ++i) {
    SCOPED_TRACE(commandLines[i].join(u' ').toStdString());
    EXPECT_TRUE(outcomes[i].stillRunning) << outcomes[i].exitCode << " " << outcomes[i].standardError.toStdString();
  }
}

TEST(QtArguments, WhatQtLeavesOverIsBadUsage) {
  const Started stray = startProgram({QStringLiteral("-style"), QStringLiteral("Fusion"), QStringLiteral("stray")});
  EXPECT_FALSE(stray.stillRunning);
  EXPECT_EQ(stray.exitCode, 2);
  EXPECT_EQ(stray.standardError,
            QStringLiteral("hakohige: stray は使えない引数です。使い方は hakohige --help で表示します。\n"));

  const Started unknown = startProgram({QStringLiteral("-frobnicate")});
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_TRUE(unknown.standardError.startsWith(QStringLiteral("使い方:\n"))) << unknown.standardError.toStdString();
}

TEST(QtArguments, AFileLeftOverIsOpenedInTheWindow) {
  const QString csv = QDir::temp().filePath(QStringLiteral("hakohige-arguments-%1.csv").arg(QCoreApplication::applicationPid()));
  {
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("a\n1\n");
  }
  const Started file = startProgram({QStringLiteral("-style"), QStringLiteral("Fusion"), csv});
  QFile::remove(csv);
  EXPECT_TRUE(file.stillRunning) << file.standardError.toStdString();
  const Started missing = startProgram({csv});
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_EQ(missing.standardError, QStringLiteral("hakohige: ファイル %1 が見つかりません。\n").arg(csv));
}

}  // namespace
}  // namespace hk
