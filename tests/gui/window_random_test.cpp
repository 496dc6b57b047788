// The window under a few thousand random clicks (fixed seeds): on the radio buttons, the step
// buttons (④ included) whether enabled or not, the hint button, the plot options, the histogram,
// 練習... and 印刷..., the own-data buttons, now and then the exit, and anywhere else on the
// window. After every click the window must be in the stage that the previous stage and the click
// lead to: which buttons are enabled, which surfaces are shown, the title label, the chosen sheet,
// and exactly the failure reports that the sheet's data call for. Every so often the walk goes
// through one whole lesson (a sheet, ①, ②, ③), the sheets in turn, so that each sheet's failures
// are met whatever the random sequence.
//
// Left out: the list of further worksheets, which only a workbook of more than six sheets shows
// (the own-data panel's test drives it), and a CSV file from ブックを開く..., whose model is the
// paste's.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QByteArray>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <QClipboard>
#include <QGuiApplication>
#include <QSettings>

#include "gui/windows/explanation_window.h"
#include "gui/windows/form1/form1.h"
#include "gui/windows/handout_dialog.h"
#include "gui/windows/histogram_window.h"
#include "gui/windows/own_data_panel.h"
#include "gui/windows/practice_window.h"
#include "gui/windows/spreadsheet_launcher.h"
#include "gui/paint/surface_widget.h"
#include "data/value.h"
#include "stats/spread.h"
#include "support/workbook_builder.h"
#include "window_stage.h"

namespace hk {
namespace {

namespace fs = std::filesystem;
using namespace hk::test;

// What each step does on each sheet: 0 it succeeds, else the failure number it reports.
struct SheetPlan {
  QString title;  // empty: any non-empty title, as the label shows it
  std::array<int, 3> failure;
};

// サンプル: loads, tables and plots. データ１: an error value in the data, so ① fails.
// データ２: values so far apart that the axis overflows at ③ (the quartiles, the mean and the
// fences are 0, so 数学I's rows hold). データ３: an error value as the
// unit, which ② cannot print. データ４ is missing. データ５: an error value as the title, which
// ① cannot show.
Parts failingWorkbook() {
  return minimalWorkbook({
      {"サンプル", {shared("A1", "身長の記録"), shared("A2", "cm"), shared("B1", "A組"), shared("C1", "B組"),
                    number("B2", "3"), number("B3", "1"), number("B4", "2"), number("B5", "5"),
                    number("B6", "4"), number("C2", "10"), number("C3", "20")}},
      {"データ１", {shared("A1", "壊れた値"), shared("B1", "X"), number("B2", "1"), error("B3", "#N/A")}},
      {"データ２", {shared("A1", "大きな値"), shared("A2", "m"), shared("B1", "X"), number("B2", "-1.7E+308"),
                    number("B3", "0"), number("B4", "0"), number("B5", "0"), number("B6", "0"), number("B7", "0"),
                    number("B8", "0"), number("B9", "1.7E+308")}},
      {"データ３", {shared("A1", "単位が壊れた表"), error("A2", "#N/A"), shared("B1", "X"), number("B2", "1")}},
      {"データ５", {error("A1", "#DIV/0!"), shared("B1", "X"), number("B2", "1")}},
  });
}

const std::array<SheetPlan, 6> kFailingPlan = {{
    {QStringLiteral("身長の記録"), {0, 0, 0}},
    {QString(), {13, 0, 0}},
    {QStringLiteral("大きな値"), {0, 0, 6}},
    {QStringLiteral("単位が壊れた表"), {0, 13, 0}},
    {QString(), {9, 0, 0}},
    {QString(), {13, 0, 0}},
}};

// What a paste of the clipboard's table does: its two series load, table and plot.
const SheetPlan kPastedPlan = {QString(), {0, 0, 0}};
const QString kPastedTable = QStringLiteral("A組\tB組\n3\t10\n1\t20\n2\t\n");

const std::array<SheetPlan, 6> kBundledPlan = {{
    {QString(), {0, 0, 0}}, {QString(), {0, 0, 0}}, {QString(), {0, 0, 0}},
    {QString(), {0, 0, 0}}, {QString(), {0, 0, 0}}, {QString(), {0, 0, 0}},
}};

// The hint button hands the workbook to nobody.
class CountingLauncher final : public SpreadsheetLauncher {
public:
  bool startDetached(const QString&, const QStringList&) override { return ++requests, true; }
  bool openWithDesktop(const QUrl&) override { return ++requests, true; }
  int requests = 0;
};

// Where the lesson reads from: the window's workbook, or the table pasted from the clipboard.
enum class Source { Workbook, Pasted };

// The stage the window should be in, on the chosen sheet.
struct Model {
  Source source = Source::Workbook;
  int sheet = 0;  // the sheet chosen last; a paste keeps its name
  LessonStage stage = LessonStage::Chosen;
  bool horizontal = false, values = false, mathOne = false, roundAxis = false;  // the check boxes, remembered
};

class WindowRandomTest : public ::testing::Test {
protected:
  void SetUp() override {
    QApplication::setQuitOnLastWindowClosed(false);
    dir_ = fs::temp_directory_path() /
           ("hk_window_random_" + std::to_string(QCoreApplication::applicationPid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    // Every test starts from no settings at all, in a folder of its own: the plot options and the
    // recent files another test left are not read.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString((dir_ / "settings").string()));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString((dir_ / "settings").string()));
    QGuiApplication::clipboard()->setText(kPastedTable);
    previousLauncher_ = setSpreadsheetLauncher(&launcher_);
    // A spreadsheet program is always found, so that every hint goes to the counting launcher
    // whatever this machine has installed.
    previousSpreadsheet_ = qgetenv("HAKOHIGE_SPREADSHEET");
    qputenv("HAKOHIGE_SPREADSHEET", "/bin/sh");
  }
  void TearDown() override {
    form_.reset();
    setSpreadsheetLauncher(previousLauncher_);
    qputenv("HAKOHIGE_SPREADSHEET", previousSpreadsheet_);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  void start(const fs::path& workbook) {
    form_ = std::make_unique<Form1>(workbook);
    form_->setFailureReporter([this](const FailureReport& r) { reports_.push_back(r.number); });
    // ブックを開く... is answered without a dialog: cancelled, or the window's own workbook.
    form_->ownDataPanel()->setFileChooser([this, workbook] {
      return chooserOpens_ ? QString::fromStdString(workbook.string()) : QString();
    });
    form_->show();
    // A new window starts on the sheet サンプル with the options the last one left.
    const Model last = model_;
    model_ = Model{};
    model_.horizontal = last.horizontal;
    model_.values = last.values;
    model_.mathOne = last.mathOne;
    model_.roundAxis = last.roundAxis;
  }

  template <class T> T* child(const QString& name) { return childNamed<T>(*form_, name); }

  static void sendClick(QWidget* w, QPoint at) {
    const QPointF local(at);
    const QPointF global(w->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
  }

  // Where a click takes effect: a radio button's indicator, a push button's middle.
  static QPoint hitPoint(QAbstractButton* b) {
    if (auto* radio = qobject_cast<QRadioButton*>(b)) {
      QStyleOptionButton option;
      option.initFrom(radio);
      return radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio).center();
    }
    if (auto* check = qobject_cast<QCheckBox*>(b)) {
      QStyleOptionButton option;
      option.initFrom(check);
      return check->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, check).center();
    }
    return b->rect().center();
  }

  const SheetPlan& sheetPlan(const std::array<SheetPlan, 6>& plan) const {
    return model_.source == Source::Pasted ? kPastedPlan : plan[static_cast<std::size_t>(model_.sheet)];
  }

  // One mouse click on the named control, as the user gives it: a disabled control ignores it, a
  // hidden one cannot be clicked.
  void clickControl(const QString& name, const std::array<SheetPlan, 6>& plan) {
    auto* button = child<QAbstractButton>(name);
    if (!button || !button->isVisible()) return;
    const bool enabled = button->isEnabled();
    const std::size_t reportsBefore = reports_.size();
    const int requestsBefore = launcher_.requests;
    if (name == QLatin1String("openBook")) chooserOpens_ = percent_(random_) < 50;
    sendClick(button, hitPoint(button));

    int expectedFailure = 0;
    Model& m = model_;
    const SheetPlan& sheet = sheetPlan(plan);
    WindowClick click = WindowClick::Hint;
    if (name.startsWith(QLatin1String("Option1_"))) {
      click = WindowClick::Choice;
      m.sheet = name.mid(8).toInt();
    } else if (name == QLatin1String("Command2")) {
      click = WindowClick::Load;
      expectedFailure = sheet.failure[0];
    } else if (name == QLatin1String("Command3")) {
      click = WindowClick::Table;
      if (enabled) expectedFailure = sheet.failure[1];
    } else if (name == QLatin1String("Command4")) {
      click = WindowClick::Plot;
      if (enabled) expectedFailure = sheet.failure[2];
    } else if (name == QLatin1String("Command5")) {
      click = WindowClick::Explain;
    } else if (name == QLatin1String("Horizontal")) {
      m.horizontal = !m.horizontal;
    } else if (name == QLatin1String("Values")) {
      m.values = !m.values;
    } else if (name == QLatin1String("MathOne")) {
      m.mathOne = !m.mathOne;
    } else if (name == QLatin1String("RoundAxis")) {
      m.roundAxis = !m.roundAxis;
    } else if (name == QLatin1String("HistogramButton")) {
      // Opens a window of its own over the lesson's record as it is; the stage stays.
      const QList<HistogramWindow*> windows = form_->findChildren<HistogramWindow*>();
      EXPECT_EQ(windows.size(), enabled ? 1 : 0);
      for (HistogramWindow* w : windows) {
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(w->surface().Visible) << "the first series has values on every sheet that tables";
        delete w;
      }
    } else if (name == QLatin1String("PracticeButton")) {
      // A window of its own beside the lesson, which it leaves as it is.
      ASSERT_NE(form_->practiceWindow(), nullptr);
      EXPECT_TRUE(form_->practiceWindow()->isVisible());
      if (percent_(random_) < 50) form_->practiceWindow()->close();
    } else if (name == QLatin1String("PrintButton")) {
      // The handout's window opens over the window; the user closes it before clicking on.
      HandoutDialog* handout = form_->handoutDialog();
      EXPECT_EQ(handout && handout->isVisible(), enabled);
      if (handout && enabled) {
        EXPECT_GT(handout->handout().pages.size(), 0u);
        handout->reject();
      }
    } else if (name == QLatin1String("pasteTable")) {
      click = WindowClick::Choice;
      m.source = Source::Pasted;
    } else if (name == QLatin1String("bundledBook") || name == QLatin1String("openBook")) {
      // Back to the workbook, or the workbook opened again: its first sheet is chosen. A
      // cancelled choice of file changes nothing.
      const bool opens = enabled && (name == QLatin1String("bundledBook") || chooserOpens_);
      if (opens) {
        click = WindowClick::Choice;
        m.source = Source::Workbook;
        m.sheet = 0;
      }
    } else if (name == QLatin1String("Command6")) {
      EXPECT_EQ(launcher_.requests, requestsBefore + 1) << "the hint hands the workbook over once";
      // The spreadsheet's window takes the focus, which ends its start: the next hint starts again.
      emit qApp->applicationStateChanged(Qt::ApplicationInactive);
      emit qApp->applicationStateChanged(Qt::ApplicationActive);
    }
    m.stage = stageAfter(m.stage, click, enabled, expectedFailure);
    if (click == WindowClick::Explain && enabled) {
      const ExplanationWindow* explanation = form_->explanationWindow();
      ASSERT_NE(explanation, nullptr);
      EXPECT_TRUE(explanation->isVisible()) << "④ opens the explanation";
      EXPECT_EQ(explanation->tabs()->currentIndex(), 0);
    }

    if (expectedFailure) {
      ASSERT_EQ(reports_.size(), reportsBefore + 1) << "one failure report expected";
      EXPECT_EQ(reports_.back(), expectedFailure);
    } else {
      EXPECT_EQ(reports_.size(), reportsBefore) << "no failure report expected";
    }
  }

  // A click somewhere on the window that is not a button: nothing changes.
  void clickElsewhere(QPoint at) {
    QWidget* content = child<QWidget>(QStringLiteral("content"));
    if (!content) return;
    QWidget* target = content->childAt(at);
    if (!target) target = content;
    for (QWidget* w = target; w; w = w->parentWidget())
      if (qobject_cast<QAbstractButton*>(w)) return;  // buttons are clicked as controls
    const std::size_t reportsBefore = reports_.size();
    sendClick(target, target->mapFrom(content, at));
    EXPECT_EQ(reports_.size(), reportsBefore);
  }

  void expectModel(const std::array<SheetPlan, 6>& plan) {
    const Model& m = model_;
    ASSERT_TRUE(form_->isVisible()) << "the window is still open";
    expectWindowStage(*form_, m.stage, sheetPlan(plan).title);
    // A table has no sheets: the radio buttons go while it is read.
    const bool sheets = m.source == Source::Workbook;
    for (int i = 0; i < kWorksheetCount; ++i) {
      auto* o = child<QRadioButton>(QStringLiteral("Option1_%1").arg(i));
      EXPECT_TRUE(o->isEnabled());
      EXPECT_EQ(o->isVisible(), sheets) << "radio button " << i;
      EXPECT_EQ(o->isChecked(), sheets && i == m.sheet) << "radio button " << i;
    }
    EXPECT_EQ(child<QWidget>(QStringLiteral("bundledBook"))->isEnabled(), !sheets);
    EXPECT_EQ(form_->dataSet().SheetName, worksheetName(m.sheet));
    EXPECT_EQ(child<QCheckBox>(QStringLiteral("Horizontal"))->isChecked(), m.horizontal);
    EXPECT_EQ(child<QCheckBox>(QStringLiteral("Values"))->isChecked(), m.values);
    EXPECT_EQ(child<QCheckBox>(QStringLiteral("MathOne"))->isChecked(), m.mathOne);
    EXPECT_EQ(child<QCheckBox>(QStringLiteral("RoundAxis"))->isChecked(), m.roundAxis);
    EXPECT_EQ(child<QWidget>(QStringLiteral("HistogramButton"))->isEnabled(), m.stage >= LessonStage::Tabled);
    // A plot shown is drawn by the options at once: lying wholly in added items, upright with
    // added items only when values or 数学I are on.
    if (m.stage == LessonStage::Plotted) {
      const Surface& p = form_->picture3();
      EXPECT_EQ(p.line("Line3", 0).Visible, !m.horizontal);
      EXPECT_EQ(p.drawnFigures().empty() && p.placedTexts().empty(), !m.horizontal && !m.values && !m.mathOne);
    }
    // An open explanation has a tab per named series, with 数学I one for 分散 and 標準偏差 when a
    // series has values, and the axis's, enabled once plotted.
    if (const ExplanationWindow* e = form_->explanationWindow(); e && e->isVisible()) {
      int named = 0;
      bool values = false;
      for (int k = 0; k < kSeriesCount; ++k) {
        named += form_->dataSet().isNamed(k) ? 1 : 0;
        values = values || hasSummary(form_->dataSet(), k);
      }
      const int dispersion = m.mathOne && values ? 1 : 0;
      ASSERT_EQ(e->tabs()->count(), named + dispersion + 1);
      EXPECT_EQ(e->tabs()->isTabEnabled(named + dispersion), m.stage == LessonStage::Plotted);
    }
  }

  // `events` random clicks; a click on 終了 closes the window, and the program is started again.
  // Every `lessonEvery` events one whole lesson runs on the next sheet in turn.
  void clickAtRandom(const fs::path& workbook, const std::array<SheetPlan, 6>& plan, unsigned seed,
                     int events, int lessonEvery = 100) {
    random_.seed(seed);
    // The step buttons are drawn more often, so that long runs of ①②③ happen.
    const std::vector<std::pair<QString, int>> controls = {
        {QStringLiteral("Command2"), 6}, {QStringLiteral("Command3"), 6}, {QStringLiteral("Command4"), 6},
        {QStringLiteral("Command5"), 2}, {QStringLiteral("Command6"), 1}, {QStringLiteral("Option1_0"), 2},
        {QStringLiteral("Option1_1"), 2}, {QStringLiteral("Option1_2"), 2}, {QStringLiteral("Option1_3"), 2},
        {QStringLiteral("Option1_4"), 2}, {QStringLiteral("Option1_5"), 2}, {QStringLiteral("Horizontal"), 2},
        {QStringLiteral("Values"), 2}, {QStringLiteral("MathOne"), 2}, {QStringLiteral("RoundAxis"), 2}, {QStringLiteral("HistogramButton"), 1},
        {QStringLiteral("PracticeButton"), 1}, {QStringLiteral("PrintButton"), 1}, {QStringLiteral("openBook"), 1},
        {QStringLiteral("pasteTable"), 1}, {QStringLiteral("bundledBook"), 1}};
    std::vector<int> weights;
    for (const auto& c : controls) weights.push_back(c.second);
    std::discrete_distribution<int> pick(weights.begin(), weights.end());
    std::uniform_int_distribution<int> x(0, Form1::kClientWidth - 1), y(0, Form1::kClientHeight - 1);

    start(workbook);
    expectModel(plan);
    int closes = 0, lessons = 0;
    for (int event = 0; event < events; ++event) {
      SCOPED_TRACE("event " + std::to_string(event));
      if (event % lessonEvery == lessonEvery - 1) {
        // The sheets in turn, each from the window's workbook through ①②③.
        const int sheet = lessons++ % kWorksheetCount;
        SCOPED_TRACE("lesson on sheet " + std::to_string(sheet));
        if (model_.source != Source::Workbook) clickControl(QStringLiteral("bundledBook"), plan);
        for (const QString& name : {QStringLiteral("Option1_%1").arg(sheet), QStringLiteral("Command2"),
                                    QStringLiteral("Command3"), QStringLiteral("Command4")}) {
          clickControl(name, plan);
          expectModel(plan);
        }
        if (HasFailure()) return;
        continue;
      }
      const int p = percent_(random_);
      if (p == 0) {
        sendClick(child<QPushButton>(QStringLiteral("Command1")),
                  child<QPushButton>(QStringLiteral("Command1"))->rect().center());
        ASSERT_FALSE(form_->isVisible()) << "終了 closes the window";
        ++closes;
        start(workbook);
      } else if (p < 12) {
        clickElsewhere(QPoint(x(random_), y(random_)));
      } else {
        clickControl(controls[static_cast<std::size_t>(pick(random_))].first, plan);
      }
      if (event % 64 == 0) QCoreApplication::processEvents();  // paints what is shown
      expectModel(plan);
      if (model_.stage == LessonStage::Plotted) ++plotted_;
      if (HasFailure()) return;  // the first divergence is the one to read
    }
    EXPECT_GT(closes, 0);
    EXPECT_GT(plotted_, 0) << "the random walk should reach the plot";
  }

  bool reported(int number) const { return std::find(reports_.begin(), reports_.end(), number) != reports_.end(); }

  fs::path dir_;
  std::unique_ptr<Form1> form_;
  std::vector<int> reports_;
  Model model_;
  int plotted_ = 0;
  std::mt19937 random_;
  std::uniform_int_distribution<int> percent_{0, 99};
  bool chooserOpens_ = false;  // what ブックを開く... answers next
  CountingLauncher launcher_;
  SpreadsheetLauncher* previousLauncher_ = nullptr;
  QByteArray previousSpreadsheet_;
};

TEST_F(WindowRandomTest, BundledWorkbookThroughAllSixSheets) {
  const fs::path workbook = dir_ / "データＣ.xlsx";
  fs::copy_file(fs::path(HK_SOURCE_DIR) / "assets" / "データＣ.xlsx", workbook);
  clickAtRandom(workbook, kBundledPlan, 20261222u, 3000);
  EXPECT_TRUE(reports_.empty());
}

TEST_F(WindowRandomTest, WorkbookWithFailingSheets) {
  const fs::path workbook = dir_ / "データＣ.xlsx";
  writeZip(workbook, failingWorkbook());
  clickAtRandom(workbook, kFailingPlan, 7u, 3000);
  for (int number : {6, 9, 13}) EXPECT_TRUE(reported(number)) << "failure " << number;
}

}  // namespace
}  // namespace hk
