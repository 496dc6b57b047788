// The Debian package: cpack on this build into a temporary folder, the package read back with
// dpkg-deb (its name, its files, its dependencies), then unpacked into a throwaway root whose
// program is run from there: the command line, and render through the Qt module.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "run_program.h"

namespace {

using hk::test::runProcess;

// A program this build's cache names (cmake and cpack come together), else the one on PATH.
QString cachedProgram(const char* entry, const char* fallback) {
  QFile cache(QStringLiteral(HK_BINARY_DIR "/CMakeCache.txt"));
  if (cache.open(QIODevice::ReadOnly))
    for (const QByteArray& line : cache.readAll().split('\n'))
      if (line.startsWith(entry)) return QString::fromUtf8(line.mid(static_cast<qsizetype>(qstrlen(entry))));
  return QStandardPaths::findExecutable(QString::fromLatin1(fallback));
}

class PackageTest : public testing::Test {
protected:
  static void SetUpTestSuite() {
    tmp_ = new QTemporaryDir;
    ASSERT_TRUE(tmp_->isValid());
    const QString cpack = cachedProgram("CMAKE_CPACK_COMMAND:INTERNAL=", "cpack");
    ASSERT_FALSE(cpack.isEmpty());
    const hk::test::Outcome made =
        runProcess(cpack, {"--config", QStringLiteral(HK_BINARY_DIR "/CPackConfig.cmake"), "-B", tmp_->path()});
    ASSERT_EQ(made.exitCode, 0) << made.out << made.err;
    const hk::test::Outcome arch = runProcess(QStringLiteral("dpkg"), {"--print-architecture"});
    ASSERT_EQ(arch.exitCode, 0);
    deb_ = tmp_->filePath(QStringLiteral("hakohige_" HK_VERSION "_") + arch.outText().trimmed() +
                          QStringLiteral(".deb"));
  }
  static void TearDownTestSuite() {
    delete tmp_;
    tmp_ = nullptr;
  }

  static QTemporaryDir* tmp_;
  static QString deb_;
};

QTemporaryDir* PackageTest::tmp_ = nullptr;
QString PackageTest::deb_;

TEST_F(PackageTest, HoldsTheProgramItsLibrariesTheWorkbookTheDesktopEntryAndTheIcon) {
  ASSERT_TRUE(QFileInfo::exists(deb_)) << deb_.toStdString();
  const hk::test::Outcome contents = runProcess(QStringLiteral("dpkg-deb"), {"--contents", deb_});
  ASSERT_EQ(contents.exitCode, 0) << contents.err;
  QStringList files;
  for (const QString& line : contents.outText().split(u'\n', Qt::SkipEmptyParts))
    if (!line.startsWith(u'd')) files << line.section(u' ', -1);  // the path ends the line
  files.sort();
  EXPECT_EQ(files, QStringList({"./usr/bin/hakohige", "./usr/lib/hakohige/libhakohige-core.so",
                                "./usr/lib/hakohige/libhakohige-qt.so", "./usr/share/applications/hakohige.desktop",
                                "./usr/share/hakohige/データＣ.xlsx",
                                "./usr/share/icons/hicolor/scalable/apps/hakohige.svg"}));
}

TEST_F(PackageTest, DependsOnWhatItLinksAndOnTheFontAndQtsTranslations) {
  const hk::test::Outcome depends = runProcess(QStringLiteral("dpkg-deb"), {"--field", deb_, "Depends"});
  ASSERT_EQ(depends.exitCode, 0) << depends.err;
  QStringList names;
  for (const QString& d : depends.outText().split(u',')) names << d.trimmed().section(u' ', 0, 0);
  for (const char* needed : {"fonts-ipafont-gothic", "qt6-translations-l10n", "hicolor-icon-theme", "libqt6widgets6",
                             "libqt6gui6", "libqt6core6", "libqt6svg6", "libqt6printsupport6", "libzip4", "libexpat1",
                             "libc6"}) {
    SCOPED_TRACE(needed);
    EXPECT_TRUE(names.contains(QString::fromLatin1(needed))) << depends.out;
  }
  EXPECT_FALSE(names.contains(QStringLiteral("hakohige")));  // its own libraries are inside it
}

TEST_F(PackageTest, TheUnpackedProgramRunsFromItsOwnFolders) {
  const QString root = tmp_->filePath(QStringLiteral("root"));
  ASSERT_EQ(runProcess(QStringLiteral("dpkg"), {"-x", deb_, root}).exitCode, 0);
  const QString program = root + QStringLiteral("/usr/bin/hakohige");
  QProcessEnvironment env = hk::test::headlessEnvironment(tmp_->filePath(QStringLiteral("runtime")));
  env.insert(QStringLiteral("HOME"), tmp_->filePath(QStringLiteral("home")));
  env.remove(QStringLiteral("XDG_DATA_HOME"));
  env.remove(QStringLiteral("LD_LIBRARY_PATH"));

  // サンプル's 1組 by hand: 35 56.5 69 79 95.
  const hk::test::Outcome summary = runProcess(program, {"summary", "--format", "json"}, env);
  ASSERT_EQ(summary.exitCode, 0) << summary.err;
  EXPECT_NE(summary.out.find("\"q1\": 56.5"), std::string::npos) << summary.out;

  // render lives in the Qt module, which the program loads from the package's library folder.
  const QString pdf = tmp_->filePath(QStringLiteral("handout.pdf"));
  const hk::test::Outcome render = runProcess(program, {"render", "--handout", pdf}, env);
  ASSERT_EQ(render.exitCode, 0) << render.err;
  QFile written(pdf);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_TRUE(written.read(5) == "%PDF-");
}

}  // namespace
