// The hint button: which spreadsheet program is started and with what, what happens when none
// can open the workbook, and that a click changes nothing of the window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCursor>
#include <QGuiApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "gui/windows/form1/form1.h"
#include "gui/windows/sample_sheet.h"
#include "gui/windows/spreadsheet_launcher.h"
#include "data/failure.h"
#include "support/workbook_builder.h"

namespace hk {
namespace {

namespace fs = std::filesystem;
using namespace hk::test;

// "データＣ.xlsx" and "サンプル.A1" as UTF-8, percent-encoded by hand.
constexpr char kEncodedName[] = "%E3%83%87%E3%83%BC%E3%82%BF%EF%BC%A3.xlsx";
constexpr char kEncodedMark[] = "#%E3%82%B5%E3%83%B3%E3%83%97%E3%83%AB.A1";

// Sets or unsets an environment variable for the length of a scope.
class ScopedEnv {
public:
  ScopedEnv(const char* name, std::optional<QByteArray> value) : name_(name) {
    if (qEnvironmentVariableIsSet(name)) old_ = qgetenv(name);
    if (value) qputenv(name, *value);
    else qunsetenv(name);
  }
  ~ScopedEnv() {
    if (old_) qputenv(name_, *old_);
    else qunsetenv(name_);
  }

private:
  const char* name_;
  std::optional<QByteArray> old_;
};

// Records what the hint button asks of the desktop; starting a program goes to the system's
// launcher, so that a fake program on PATH really runs.
class DesktopRecorder final : public SpreadsheetLauncher {
public:
  explicit DesktopRecorder(bool accepts) : accepts_(accepts) { previous_ = setSpreadsheetLauncher(this); }
  ~DesktopRecorder() override { setSpreadsheetLauncher(previous_); }

  bool startDetached(const QString& program, const QStringList& arguments) override {
    ++starts;
    return systemSpreadsheetLauncher().startDetached(program, arguments);
  }
  bool openWithDesktop(const QUrl& url) override {
    opened.push_back(url);
    return accepts_;
  }

  int starts = 0;
  std::vector<QUrl> opened;

private:
  bool accepts_;
  SpreadsheetLauncher* previous_;
};

void writeFile(const QString& path, const QByteArray& bytes, bool executable = false) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
  f.write(bytes);
  f.close();
  if (executable) f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// A fake spreadsheet program: each start writes its arguments, one a line, to a file of its own
// in `log` (written under another name and then moved, so that a file seen is complete).
void writeFakeProgram(const QString& path, const QString& log) {
  writeFile(path,
            "#!/bin/sh\n"
            "out='" + log.toUtf8() + "'/call-$$\n"
            "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$out.tmp\"\n"
            "/bin/mv \"$out.tmp\" \"$out\"\n",
            true);
}

// The starts the fake program recorded, each its list of arguments. Waits up to ten seconds for
// the first, then a moment longer so that a second start would show too.
std::vector<QStringList> recordedStarts(const QString& log, bool expectOne) {
  QDir dir(log);
  const auto listCalls = [&] { return dir.entryList({QStringLiteral("call-*")}, QDir::Files); };
  if (expectOne) {
    for (int i = 0; i < 200 && listCalls().isEmpty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  std::vector<QStringList> starts;
  for (const QString& name : listCalls()) {
    QFile f(dir.filePath(name));
    if (!f.open(QIODevice::ReadOnly)) continue;
    starts.push_back(QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts));
  }
  return starts;
}

// A temporary tree: bin/ for fake programs (put on PATH), log/ for what they record, and the
// workbook in a folder whose name needs encoding in a URL.
class SampleSheetTest : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(root_.isValid());
    QDir(root_.path()).mkpath(QStringLiteral("bin"));
    QDir(root_.path()).mkpath(QStringLiteral("log"));
    QDir(root_.path()).mkpath(QStringLiteral("授業 #2"));
    bin_ = root_.filePath(QStringLiteral("bin"));
    log_ = root_.filePath(QStringLiteral("log"));
    folder_ = fs::path(root_.path().toStdString()) / "授業 #2";
    workbook_ = folder_ / "データＣ.xlsx";
    writeZip(workbook_, minimalWorkbook({{"サンプル", {shared("A1", "見本"), shared("B1", "組"), number("B2", "4")}},
                                        {"データ１", {shared("A1", "一組"), shared("A2", "点"), shared("B1", "国語"),
                                                      number("B2", "3"), number("B3", "5"), number("B4", "8")}}}));
  }

  // The URL the spreadsheet program must get, formed by hand: the temporary folder's own path
  // is plain ASCII; "授業 #2" is E6 8E 88, E6 A5 AD, a blank and a number sign.
  std::string expectedUrl() const {
    return "file://" + root_.path().toStdString() + "/%E6%8E%88%E6%A5%AD%20%232/" + kEncodedName + kEncodedMark;
  }

  QTemporaryDir root_;
  QString bin_, log_;
  fs::path folder_, workbook_;
};

TEST_F(SampleSheetTest, FakeSofficeOnPathIsStartedOnceOnTheRealFileAtTheJumpMark) {
  writeFakeProgram(bin_ + "/soffice", log_);
  ScopedEnv path("PATH", bin_.toUtf8());
  ScopedEnv chosen("HAKOHIGE_SPREADSHEET", std::nullopt);
  DesktopRecorder desktop(true);

  ASSERT_NO_THROW(openSampleSheet(workbook_));

  const auto starts = recordedStarts(log_, true);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0], (QStringList{QStringLiteral("--calc"), QString::fromStdString(expectedUrl())}));
  EXPECT_TRUE(desktop.opened.empty());
  // The user's own file, not a copy of it, is what the program was given.
  EXPECT_EQ(QDir(QString::fromStdString(folder_.string())).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("データＣ.xlsx")});
}

TEST_F(SampleSheetTest, TheChosenProgramComesFirstThenSofficeThenLibreoffice) {
  struct Case {
    const char* label;
    std::vector<const char*> onPath;        // fake programs in bin/
    std::optional<QByteArray> chosen;       // HAKOHIGE_SPREADSHEET
    QString expected;                       // relative to the root, empty for none
  };
  const QString other = root_.filePath(QStringLiteral("elsewhere/calc"));
  QDir(root_.path()).mkpath(QStringLiteral("elsewhere"));
  writeFakeProgram(other, log_);
  const Case cases[] = {
      {"soffice on PATH", {"soffice", "libreoffice"}, std::nullopt, QStringLiteral("bin/soffice")},
      {"only libreoffice", {"libreoffice"}, std::nullopt, QStringLiteral("bin/libreoffice")},
      {"a chosen path", {"soffice"}, other.toUtf8(), QStringLiteral("elsewhere/calc")},
      {"a chosen name on PATH", {"soffice", "mycalc"}, QByteArray("mycalc"), QStringLiteral("bin/mycalc")},
      {"a chosen program not found", {"soffice"}, QByteArray("nosuchcalc"), QStringLiteral("bin/soffice")},
      {"set but empty", {"soffice"}, QByteArray(""), QStringLiteral("bin/soffice")},
      {"nothing at all", {}, std::nullopt, QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QDir(bin_).removeRecursively();
    QDir(root_.path()).mkpath(QStringLiteral("bin"));
    for (const char* name : c.onPath) writeFakeProgram(bin_ + "/" + name, log_);
    ScopedEnv path("PATH", bin_.toUtf8());
    ScopedEnv chosen("HAKOHIGE_SPREADSHEET", c.chosen);
    EXPECT_EQ(findSpreadsheetProgram(), c.expected.isEmpty() ? QString() : root_.filePath(c.expected));
  }
}

TEST_F(SampleSheetTest, AWorkbookThatCannotBeCheckedStartsNothing) {
  struct Case {
    const char* label;
    fs::path file;
    FailureNumber number;
  };
  const fs::path notAWorkbook = folder_ / "text.xlsx";
  writeFile(QString::fromStdString(notAWorkbook.string()), "just text\n");
  const fs::path noSample = folder_ / "no_sample.xlsx";
  writeZip(noSample, minimalWorkbook({{"データ１", {shared("A1", "一組")}}, {"Sheet1", {}}}));
  const Case cases[] = {
      {"missing file", folder_ / "missing.xlsx", FailureNumber::FileNotFound},
      {"not a workbook", notAWorkbook, FailureNumber::WorkbookUnreadable},
      {"no sheet サンプル", noSample, FailureNumber::SubscriptOutOfRange},
  };
  writeFakeProgram(bin_ + "/soffice", log_);
  ScopedEnv path("PATH", bin_.toUtf8());
  ScopedEnv chosen("HAKOHIGE_SPREADSHEET", std::nullopt);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    DesktopRecorder desktop(true);
    try {
      openSampleSheet(c.file);
      ADD_FAILURE() << "no failure";
    } catch (const Failure& f) {
      EXPECT_EQ(f.failureNumber(), c.number);
    }
    EXPECT_EQ(desktop.starts, 0);
    EXPECT_TRUE(desktop.opened.empty());
  }
  EXPECT_TRUE(recordedStarts(log_, false).empty());
}

TEST_F(SampleSheetTest, WithoutASpreadsheetProgramTheDesktopGetsTheFile) {
  ScopedEnv path("PATH", bin_.toUtf8());  // an empty folder
  ScopedEnv chosen("HAKOHIGE_SPREADSHEET", std::nullopt);
  DesktopRecorder desktop(true);

  ASSERT_NO_THROW(openSampleSheet(workbook_));

  EXPECT_EQ(desktop.starts, 0);
  ASSERT_EQ(desktop.opened.size(), 1u);
  EXPECT_EQ(desktop.opened[0].toString(QUrl::FullyEncoded).toStdString(),
            "file://" + root_.path().toStdString() + "/%E6%8E%88%E6%A5%AD%20%232/" + kEncodedName);
}

TEST_F(SampleSheetTest, AProgramThatCannotStartFallsBackToTheDesktop) {
  // Executable, but its interpreter does not exist: the start itself fails.
  writeFile(bin_ + "/soffice", "#!/nonexistent/interpreter\n", true);
  ScopedEnv path("PATH", bin_.toUtf8());
  ScopedEnv chosen("HAKOHIGE_SPREADSHEET", std::nullopt);
  DesktopRecorder desktop(true);

  ASSERT_NO_THROW(openSampleSheet(workbook_));

  EXPECT_EQ(desktop.starts, 1);
  EXPECT_EQ(desktop.opened.size(), 1u);
}

TEST_F(SampleSheetTest, WhenNothingCanOpenTheWorkbookTheFailureNamesIt) {
  ScopedEnv path("PATH", bin_.toUtf8());
  ScopedEnv chosen("HAKOHIGE_SPREADSHEET", std::nullopt);
  DesktopRecorder desktop(false);
  try {
    openSampleSheet(workbook_);
    FAIL() << "no failure";
  } catch (const Failure& f) {
    EXPECT_EQ(f.message(), "エラー 429: 表計算ソフトでブックを開けません。 " + workbook_.string());
  }
  EXPECT_EQ(desktop.opened.size(), 1u);
}

// A fake xdg-mime that answers every query with `answer` (and a line end when there is one).
void writeFakeXdgMime(const QString& bin, const QByteArray& answer) {
  writeFile(bin + "/xdg-mime", "#!/bin/sh\n" + (answer.isEmpty() ? QByteArray() : "echo '" + answer + "'\n"), true);
}

TEST_F(SampleSheetTest, TheDesktopIsAskedForASpreadsheetApplicationBeforeItGetsTheFile) {
  ScopedEnv path("PATH", bin_.toUtf8());  // no spreadsheet program, only the fake xdg-mime
  ScopedEnv chosen("HAKOHIGE_SPREADSHEET", std::nullopt);

  writeFakeXdgMime(bin_, "libreoffice-calc.desktop");
  {
    DesktopRecorder desktop(true);
    ASSERT_NO_THROW(openSampleSheet(workbook_));
    EXPECT_EQ(desktop.opened.size(), 1u);
  }

  // An opener with nothing registered for .xlsx would take the file and do nothing.
  writeFakeXdgMime(bin_, "");
  DesktopRecorder desktop(true);
  try {
    openSampleSheet(workbook_);
    FAIL() << "no failure";
  } catch (const Failure& f) {
    EXPECT_EQ(f.message(), "エラー 429: 表計算ソフトでブックを開けません。 " + workbook_.string());
    EXPECT_EQ(f.advice(),
              ".xlsx のブックを開く表計算ソフトが見つからないので、LibreOffice などの表計算ソフトを入れてから、"
              "もう一度押してください。");
  }
  EXPECT_TRUE(desktop.opened.empty());
}

// The window: a click on Command6 opens the sample sheet whichever worksheet is chosen and
// leaves the record and every control as they were.

bool sameValues(const ValueArray& a, const ValueArray& b) {
  for (int i = 0; i <= a.last(); ++i)
    if (!(a(i) == b(i))) return false;
  return true;
}

bool sameGrid(const ValueGrid& a, const ValueGrid& b) {
  for (int n = 0; n <= kLastRow; ++n)
    for (int k = 0; k < kSeriesCount; ++k)
      if (!(a(n, k) == b(n, k))) return false;
  return true;
}

bool sameRecord(const DataSet& a, const DataSet& b) {
  for (int i = 0; i <= kLastStepSlot; ++i)
    if (a.StepTable(i) != b.StepTable(i)) return false;
  return sameGrid(a.RawCell, b.RawCell) && sameGrid(a.DataValue, b.DataValue) && a.Title == b.Title &&
         a.Unit == b.Unit && a.SheetName == b.SheetName && a.SortSwap == b.SortSwap && a.AxisBottom == b.AxisBottom &&
         a.AxisTop == b.AxisTop && a.StepIndex == b.StepIndex && sameValues(a.SeriesName, b.SeriesName) &&
         sameValues(a.MinValue, b.MinValue) && sameValues(a.FirstQuartile, b.FirstQuartile) &&
         sameValues(a.Median, b.Median) && sameValues(a.ThirdQuartile, b.ThirdQuartile) &&
         sameValues(a.MaxValue, b.MaxValue) && sameValues(a.DataCount, b.DataCount) &&
         sameValues(a.HalfCount, b.HalfCount);
}

// What the user sees of the window's stage.
struct Stage {
  QString label1;
  std::vector<bool> enabled;  // the buttons and radio buttons
  int checkedOption = -1;
  bool picture2 = false, picture3 = false;
  bool operator==(const Stage&) const = default;
};

Stage stageOf(const Form1& w) {
  Stage s;
  s.label1 = w.findChild<QLabel*>(QStringLiteral("Label1"))->text();
  for (const char* name : {"Command1", "Command2", "Command3", "Command4", "Command6"})
    s.enabled.push_back(w.findChild<QAbstractButton*>(QString::fromLatin1(name))->isEnabled());
  for (int i = 0; i < kWorksheetCount; ++i) {
    auto* option = w.findChild<QAbstractButton*>(QStringLiteral("Option1_%1").arg(i));
    s.enabled.push_back(option->isEnabled());
    if (option->isChecked()) s.checkedOption = i;
  }
  s.picture2 = w.picture2().Visible;
  s.picture3 = w.picture3().Visible;
  return s;
}

QAbstractButton* button(const Form1& w, const char* name) {
  return w.findChild<QAbstractButton*>(QString::fromLatin1(name));
}

TEST_F(SampleSheetTest, ClickingTheHintStartsTheProgramOnceAndLeavesTheWindowAsItWas) {
  writeFakeProgram(bin_ + "/soffice", log_);
  ScopedEnv path("PATH", bin_.toUtf8());
  ScopedEnv chosen("HAKOHIGE_SPREADSHEET", std::nullopt);
  DesktopRecorder desktop(true);
  Form1 w(workbook_);
  std::vector<FailureReport> reports;
  w.setFailureReporter([&](const FailureReport& r) { reports.push_back(r); });
  button(w, "Option1_1")->click();
  button(w, "Command2")->click();
  button(w, "Command3")->click();
  button(w, "Command4")->click();
  ASSERT_TRUE(reports.empty());
  const DataSet before = w.dataSet();
  const Stage stage = stageOf(w);
  ASSERT_TRUE(stage.picture3);

  button(w, "Command6")->click();

  const auto starts = recordedStarts(log_, true);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0], (QStringList{QStringLiteral("--calc"), QString::fromStdString(expectedUrl())}));
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(stageOf(w) == stage);
  EXPECT_TRUE(sameRecord(w.dataSet(), before));
}

TEST_F(SampleSheetTest, ClickingTheHintWithNothingToOpenItReportsAndTheWindowGoesOn) {
  ScopedEnv path("PATH", bin_.toUtf8());
  ScopedEnv chosen("HAKOHIGE_SPREADSHEET", std::nullopt);
  DesktopRecorder desktop(false);
  Form1 w(workbook_);
  std::vector<FailureReport> reports;
  w.setFailureReporter([&](const FailureReport& r) { reports.push_back(r); });
  button(w, "Command2")->click();
  const Stage stage = stageOf(w);

  button(w, "Command6")->click();

  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].heading(), QStringLiteral("エラー 429: 表計算ソフトでブックを開けません。"));
  EXPECT_EQ(reports[0].detail.toStdString(), workbook_.string());
  EXPECT_TRUE(stageOf(w) == stage);
  // The program goes on: the next step still works.
  button(w, "Command3")->click();
  EXPECT_EQ(reports.size(), 1u);
  EXPECT_TRUE(w.picture2().Visible);
}

}  // namespace
}  // namespace hk

namespace hk {
namespace {

TEST_F(SampleSheetTest, WhileTheProgramStartsTheWindowSaysSoAndASecondClickStartsNothing) {
  writeFakeProgram(bin_ + "/soffice", log_);
  ScopedEnv path("PATH", bin_.toUtf8());
  ScopedEnv chosen("HAKOHIGE_SPREADSHEET", std::nullopt);
  DesktopRecorder desktop(true);
  Form1 w(workbook_);
  w.show();
  std::vector<FailureReport> reports;
  w.setFailureReporter([&](const FailureReport& r) { reports.push_back(r); });
  auto* status = w.findChild<QLabel*>(QStringLiteral("hintStatus"));
  ASSERT_NE(status, nullptr);
  EXPECT_FALSE(status->isVisible());

  button(w, "Command6")->click();
  EXPECT_TRUE(status->isVisible());
  EXPECT_EQ(status->text(), QStringLiteral("表計算ソフトを起動しています…"));
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
  button(w, "Command6")->click();
  EXPECT_EQ(desktop.starts, 1);
  EXPECT_EQ(recordedStarts(log_, true).size(), 1u);

  // The program's window takes the focus: the start is over, and the next click starts again.
  emit qApp->applicationStateChanged(Qt::ApplicationInactive);
  EXPECT_FALSE(status->isVisible());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  emit qApp->applicationStateChanged(Qt::ApplicationActive);
  button(w, "Command6")->click();
  EXPECT_EQ(desktop.starts, 2);
  EXPECT_TRUE(reports.empty());
}

}  // namespace
}  // namespace hk
