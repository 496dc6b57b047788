// The installed layout: cmake --install into a temporary prefix, then the installed program run
// from there, with its own user data folder. Also where the built program takes its workbook.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <optional>

#include "run_program.h"
#include "support/workbook_builder.h"

namespace {

QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The cmake that configured this build, from its cache; else the one on PATH.
QString cmakeProgram() {
  const QByteArray cache = readAll(QStringLiteral(HK_BINARY_DIR "/CMakeCache.txt"));
  for (const QByteArray& line : cache.split('\n'))
    if (line.startsWith("CMAKE_COMMAND:INTERNAL=")) return QString::fromUtf8(line.mid(23));
  return QStandardPaths::findExecutable(QStringLiteral("cmake"));
}

struct Outcome {
  int exitCode = -1;
  QString out, err;
};

Outcome run(const QString& program, const QStringList& args, const QProcessEnvironment& env) {
  const hk::test::Outcome r = hk::test::runProcess(program, args, env);
  return {r.exitCode, r.outText(), r.errText()};
}

// HOME and XDG_DATA_HOME as given (std::nullopt: unset), the rest as this process has it.
QProcessEnvironment userEnvironment(const QString& home, std::optional<QString> dataHome) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("HOME"), home);
  if (dataHome) env.insert(QStringLiteral("XDG_DATA_HOME"), *dataHome);
  else env.remove(QStringLiteral("XDG_DATA_HOME"));
  return env;
}

// The summary's first line names the workbook it read.
QString workbookRead(const Outcome& r) { return r.out.section(u'\n', 0, 0).section(QStringLiteral(" : "), 1); }

const QString kName = QStringLiteral("データＣ.xlsx");

class InstallTest : public testing::Test {
protected:
  static void SetUpTestSuite() {
    tmp_ = new QTemporaryDir;
    ASSERT_TRUE(tmp_->isValid());
    prefix_ = tmp_->filePath(QStringLiteral("prefix"));
    const QString cmake = cmakeProgram();
    ASSERT_FALSE(cmake.isEmpty());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DESTDIR"));
    const Outcome r =
        run(cmake, {QStringLiteral("--install"), QStringLiteral(HK_BINARY_DIR), QStringLiteral("--prefix"), prefix_}, env);
    ASSERT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString();
  }
  static void TearDownTestSuite() {
    delete tmp_;
    tmp_ = nullptr;
  }

  static QString installed(const QString& relative) { return prefix_ + u'/' + relative; }
  static QString temp(const QString& relative) { return tmp_->filePath(relative); }

  static QTemporaryDir* tmp_;
  static QString prefix_;
};

QTemporaryDir* InstallTest::tmp_ = nullptr;
QString InstallTest::prefix_;

TEST_F(InstallTest, InstallsTheProgramTheWorkbookTheDesktopEntryAndTheIcon) {
  EXPECT_TRUE(QFileInfo(installed(QStringLiteral("bin/hakohige"))).isExecutable());
  const QByteArray shipped = readAll(installed(QStringLiteral("share/hakohige/") + kName));
  EXPECT_FALSE(shipped.isEmpty());
  EXPECT_EQ(shipped, readAll(QStringLiteral(HK_SOURCE_DIR "/assets/") + kName));

  const QStringList entry =
      QString::fromUtf8(readAll(installed(QStringLiteral("share/applications/hakohige.desktop")))).split(u'\n');
  ASSERT_FALSE(entry.isEmpty());
  EXPECT_EQ(entry[0], QStringLiteral("[Desktop Entry]"));
  for (const char* line : {"Type=Application", "Name=四分位数と箱ひげ図", "Exec=hakohige", "Icon=hakohige",
                           "Categories=Education;Math;"}) {
    SCOPED_TRACE(line);
    EXPECT_TRUE(entry.contains(QString::fromUtf8(line)));
  }
  EXPECT_TRUE(entry.filter(QRegularExpression(QStringLiteral("^Comment=."))).size() == 1);

  QSvgRenderer icon(installed(QStringLiteral("share/icons/hicolor/scalable/apps/hakohige.svg")));
  EXPECT_TRUE(icon.isValid());
  EXPECT_EQ(icon.defaultSize(), QSize(64, 64));
}

TEST_F(InstallTest, TheInstalledProgramFindsItsQtModule) {
  // The window and render live in the module, which the installed program loads from its
  // library folder; the command line's summary needs no Qt at all.
  const QString out = temp(QStringLiteral("plot.json"));
  const Outcome r = run(installed(QStringLiteral("bin/hakohige")),
                        {QStringLiteral("render"), QStringLiteral("--plot"), out},
                        userEnvironment(temp(QStringLiteral("home-render")), std::nullopt));
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_TRUE(readAll(out).startsWith("{\n  \"surface\": \"Picture3\""));
}

TEST_F(InstallTest, TheInstalledProgramWorksOnTheUsersOwnCopy) {
  const QString program = installed(QStringLiteral("bin/hakohige"));
  const QString shippedPath = installed(QStringLiteral("share/hakohige/") + kName);
  const QByteArray shipped = readAll(shippedPath);
  struct Case {
    const char* label;
    QString home;
    std::optional<QString> dataHome;
    QString own;  // where the user's copy must land
  };
  const Case cases[] = {
      {"XDG_DATA_HOME set", temp(QStringLiteral("home1")), temp(QStringLiteral("data1")),
       temp(QStringLiteral("data1/hakohige/")) + kName},
      {"only HOME", temp(QStringLiteral("home2")), std::nullopt,
       temp(QStringLiteral("home2/.local/share/hakohige/")) + kName},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const QProcessEnvironment env = userEnvironment(c.home, c.dataHome);

    // First use: the shipped workbook is copied and the copy is read.
    const Outcome first = run(program, {QStringLiteral("summary")}, env);
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_EQ(workbookRead(first), c.own);
    EXPECT_TRUE(first.out.contains(QStringLiteral("シート   : サンプル")));
    EXPECT_EQ(readAll(c.own), shipped);
    EXPECT_TRUE(QFileInfo(c.own).isWritable());

    // What the user made of the copy stays: it is read, and never replaced by the shipped one.
    hk::test::writeZip(c.own.toStdString(),
                       hk::test::minimalWorkbook({{"サンプル", {hk::test::shared("A1", "わたしの記録"),
                                                               hk::test::shared("B1", "記録"),
                                                               hk::test::number("B2", "7")}}}));
    const QByteArray edited = readAll(c.own);
    const Outcome again = run(program, {QStringLiteral("summary")}, env);
    ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
    EXPECT_TRUE(again.out.contains(QStringLiteral("タイトル : わたしの記録")));
    EXPECT_EQ(readAll(c.own), edited);
    EXPECT_EQ(readAll(shippedPath), shipped);
    // Nothing but the workbook is left in the data folder.
    EXPECT_EQ(QDir(QFileInfo(c.own).path()).entryList(QDir::Files | QDir::Hidden), QStringList{kName});
  }
}

TEST_F(InstallTest, WhereNoCopyCanBeMadeTheShippedWorkbookIsRead) {
  // A data folder below an ordinary file cannot be created, whoever runs the program.
  QFile blocker(temp(QStringLiteral("blocker")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const Outcome r = run(installed(QStringLiteral("bin/hakohige")), {QStringLiteral("summary")},
                    userEnvironment(temp(QStringLiteral("home3")), temp(QStringLiteral("blocker/data"))));
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_EQ(workbookRead(r), installed(QStringLiteral("share/hakohige/")) + kName);
}

TEST_F(InstallTest, TheBuiltProgramReadsTheWorkbookBesideItAndCopiesNothing) {
  const Outcome r = run(QStringLiteral(HK_PROGRAM), {QStringLiteral("summary")},
                    userEnvironment(temp(QStringLiteral("home4")), temp(QStringLiteral("data4"))));
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_EQ(workbookRead(r), QFileInfo(QStringLiteral(HK_PROGRAM)).path() + u'/' + kName);
  EXPECT_FALSE(QFileInfo::exists(temp(QStringLiteral("data4"))));
}

}  // namespace
