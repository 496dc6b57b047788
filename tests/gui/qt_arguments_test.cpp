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

#include "run_program.h"

namespace hk {
namespace {

TEST(QtArguments, QtsOwnWordsAreRecognisedAndNothingElse) {
  struct Case {
    const char* word;
    bool qt;
  };
  // A word counts with one or two dashes and with a value after =, but it must match whole:
  // -stylesheet is a word of its own while -styles is not, so comparing beginnings would not do.
  // Three dashes, bare dashes and the empty word are refused.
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

// An exitCode of −1 means there was no normal exit: the program was still running, crashed or
// never started. stillRunning separates the first case from the other two.
struct Started {
  bool stillRunning = false;
  int exitCode = -1;
  QString standardError;
};

// Starts the real program offscreen once for each command line, all at once; a window that
// opened is still running after a while and is then ended.
std::vector<Started> startProgram(const std::vector<QStringList>& commandLines) {
  // This folder must outlive the processes that use it as their runtime folder; it is removed on
  // return, after they have ended.
  QTemporaryDir runtime;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
  // QProcess can be neither copied nor moved, so the vector holds pointers.
  std::vector<std::unique_ptr<QProcess>> processes;
  for (const QStringList& args : commandLines) {
    processes.push_back(std::make_unique<QProcess>());
    processes.back()->setProcessEnvironment(env);
    processes.back()->start(QStringLiteral(HK_PROGRAM), args);
  }
  // One deadline is shared by the whole batch: four windows that stay open cost about 2.5 seconds
  // together, not 2.5 seconds each.
  QDeadlineTimer deadline(2500);
  std::vector<Started> outcomes;
  for (auto& p : processes) {
    Started s;
    if (p->waitForFinished(static_cast<int>(deadline.remainingTime()))) {
      s.exitCode = p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -1;
    } else {
      // The state is read before the kill, because waitForFinished() also returns false for a
      // program that never started, and that must not pass for an open window.
      s.stillRunning = p->state() == QProcess::Running;
      p->kill();
      // Waiting after the kill lets the process end before its error output is read and its
      // QProcess destroyed.
      p->waitForFinished(10000);
    }
    s.standardError = QString::fromUtf8(p->readAllStandardError());
    outcomes.push_back(s);
  }
  return outcomes;
}

// A window that opens makes this single form wait out the full deadline; a program that ends by
// itself returns sooner.
Started startProgram(const QStringList& args) { return startProgram(std::vector<QStringList>{args}).front(); }

TEST(QtArguments, TheWindowOpensWithQtsArguments) {
  // The value may follow as a word of its own or after =. Were only -style taken, Fusion would be
  // left over and the program would not stay open.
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
  // -style takes Fusion as its value, so stray is the one word left over, and the message names
  // it.
  const Started stray = startProgram({QStringLiteral("-style"), QStringLiteral("Fusion"), QStringLiteral("stray")});
  EXPECT_FALSE(stray.stillRunning);
  EXPECT_EQ(stray.exitCode, 2);
  EXPECT_EQ(stray.standardError,
            QStringLiteral("hakohige: 余分な引数です: stray\n使い方は hakohige --help で表示します。\n"));

  // A dashed word that Qt doesn't know gets the full usage text, with the same exit code 2.
  const Started unknown = startProgram({QStringLiteral("-frobnicate")});
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_TRUE(unknown.standardError.startsWith(QStringLiteral("使い方:\n"))) << unknown.standardError.toStdString();
}

TEST(QtArguments, AFileLeftOverIsOpenedInTheWindow) {
  // The process id in the name keeps test runs at the same time from sharing the file.
  const QString csv = QDir::temp().filePath(QStringLiteral("hakohige-arguments-%1.csv").arg(QCoreApplication::applicationPid()));
  {
    // The inner block closes the file, and so flushes it, before the program is started on it.
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("a\n1\n");
  }
  const Started file = startProgram({QStringLiteral("-style"), QStringLiteral("Fusion"), csv});
  // The file is removed between the two runs, so the same path serves first as a file that opens
  // and then as a missing one. A missing file ends with 1, not with the 2 of bad usage.
  QFile::remove(csv);
  EXPECT_TRUE(file.stillRunning) << file.standardError.toStdString();
  const Started missing = startProgram({csv});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_TRUE(missing.standardError.startsWith(QStringLiteral("エラー 53: ファイルが見つかりません。 %1\n").arg(csv)))
      << missing.standardError.toStdString();
}

// Without a screen the window says so and which commands work without one, instead of Qt's
// SIGABRT; the commands that paint fall back to drawing offscreen.
TEST(QtArguments, WithoutAScreenTheWindowSaysSoAndTheCommandsStillPaint) {
  // This second line is the same in each case; only the first line, which gives the cause,
  // differs.
  const std::string advice =
      "画面のない所では hakohige summary、explain、frequency、surface、sheets、render、practice が使えます"
      "（使い方は hakohige --help で表示します）。\n";
  struct Case {
    const char* label;
    const char* platform;  // QT_QPA_PLATFORM, none when empty
    const char* display;   // DISPLAY, none when empty
    QStringList args;
    std::string firstLine;
  };
  const QString csv = QDir::temp().filePath(QStringLiteral("hakohige-noscreen-%1.csv").arg(QCoreApplication::applicationPid()));
  ASSERT_TRUE(test::writeFile(csv, "a\n1\n"));
  const Case cases[] = {
      {"xcb chosen, no DISPLAY", "xcb", "", {}, "画面を開けません（DISPLAY が設定されていません）。"},
      {"nothing chosen, -style", "", "", {QStringLiteral("-style"), QStringLiteral("Fusion")},
       "画面を開けません（DISPLAY が設定されていません）。"},
      {"a file to open", "", "", {csv}, "画面を開けません（DISPLAY が設定されていません）。"},
      {"a display nobody serves", "", ":64998", {}, "画面を開けません（DISPLAY「:64998」の画面につながりません）。"},
      {"-display wins over DISPLAY", "xcb", ":64998", {QStringLiteral("-display"), QStringLiteral(":64997")},
       "画面を開けません（DISPLAY「:64997」の画面につながりません）。"},
      {"a platform not installed", "nosuchplatform", "", {}, "画面を開けません（画面の部品「nosuchplatform」がありません）。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QProcessEnvironment env = test::headlessEnvironment(QDir::tempPath());
    // A variable is set only when the case names a value, since an empty variable is not the same
    // as none.
    if (*c.platform) env.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromUtf8(c.platform));
    if (*c.display) env.insert(QStringLiteral("DISPLAY"), QString::fromUtf8(c.display));
    const test::Outcome r = test::runProcess(QStringLiteral(HK_PROGRAM), c.args, env);
    EXPECT_EQ(r.exitCode, 1);
    // The whole error output is compared, so any message of Qt's own beside these two lines would
    // fail the case.
    EXPECT_EQ(r.err, c.firstLine + "\n" + advice);
  }

  const QString png = QDir::temp().filePath(QStringLiteral("hakohige-noscreen-%1.png").arg(QCoreApplication::applicationPid()));
  QProcessEnvironment env = test::headlessEnvironment();
  // With xcb asked for, as in the first case above, the window could not open; render must still
  // succeed without a word and leave its picture.
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  env.remove(QStringLiteral("XDG_RUNTIME_DIR"));  // Qt's English warning about it stays unsaid
  const test::Outcome render = test::runProcess(
      QStringLiteral(HK_PROGRAM), {QStringLiteral("render"), QStringLiteral("--file"), csv, QStringLiteral("--plot"), png}, env);
  EXPECT_EQ(render.exitCode, 0);
  EXPECT_EQ(render.err, "");
  EXPECT_TRUE(QFile::exists(png));
  QFile::remove(png);
  QFile::remove(csv);
}

}  // namespace
}  // namespace hk
