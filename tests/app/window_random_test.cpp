// The window under a few thousand random clicks (fixed seeds): on the radio buttons, the step
// buttons (④ included) whether enabled or not, the hint button, the plot options and the
// histogram button, now and then the exit, and anywhere else on the window. After every click the window must be in the stage that the previous stage and the
// click lead to: which buttons are enabled, which surfaces are shown, the title label, the chosen
// sheet, and exactly the failure reports that the sheet's data call for.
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

#include "app/explanation_window.h"
#include "app/form1.h"
#include "app/histogram_window.h"
#include "app/spreadsheet_launcher.h"
#include "app/surface_widget.h"
#include "data/value.h"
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
// データ２: values so far apart that the axis overflows at ③. データ３: an error value as the
// unit, which ② cannot print. データ４ is missing. データ５: an error value as the title, which
// ① cannot show.
Parts failingWorkbook() {
  return minimalWorkbook({
      {"サンプル", {shared("A1", "身長の記録"), shared("A2", "cm"), shared("B1", "A組"), shared("C1", "B組"),
                    number("B2", "3"), number("B3", "1"), number("B4", "2"), number("B5", "5"),
                    number("B6", "4"), number("C2", "10"), number("C3", "20")}},
      {"データ１", {shared("A1", "壊れた値"), shared("B1", "X"), number("B2", "1"), error("B3", "#N/A")}},
      {"データ２", {shared("A1", "大きな値"), shared("A2", "m"), shared("B1", "X"), number("B2", "-1.7E+308"),
                    number("B3", "0"), number("B4", "1.7E+308")}},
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

// The stage the window should be in, on the chosen sheet.
struct Model {
  int sheet = 0;
  LessonStage stage = LessonStage::Chosen;
  bool horizontal = false, values = false, mathOne = false;  // the check boxes, remembered
};

class WindowRandomTest : public ::testing::Test {
protected:
  void SetUp() override {
    QApplication::setQuitOnLastWindowClosed(false);
    dir_ = fs::temp_directory_path() /
           ("hk_window_random_" + std::to_string(QCoreApplication::applicationPid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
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
    form_->show();
    // A new window starts on the sheet サンプル with the options the last one left.
    const Model last = model_;
    model_ = Model{};
    model_.horizontal = last.horizontal;
    model_.values = last.values;
    model_.mathOne = last.mathOne;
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

  // One mouse click on the named control, as the user gives it: a disabled control ignores it.
  void clickControl(const QString& name, const std::array<SheetPlan, 6>& plan) {
    auto* button = child<QAbstractButton>(name);
    if (!button) return;
    const bool enabled = button->isEnabled();
    const std::size_t reportsBefore = reports_.size();
    const int requestsBefore = launcher_.requests;
    sendClick(button, hitPoint(button));

    int expectedFailure = 0;
    Model& m = model_;
    const SheetPlan& sheet = plan[static_cast<std::size_t>(m.sheet)];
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
    } else if (name == QLatin1String("HistogramButton")) {
      // Opens a window of its own over the lesson's record as it is; the stage stays.
      const QList<HistogramWindow*> windows = form_->findChildren<HistogramWindow*>();
      EXPECT_EQ(windows.size(), enabled ? 1 : 0);
      for (HistogramWindow* w : windows) {
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(w->surface().Visible) << "the first series has values on every sheet that tables";
        delete w;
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
    expectWindowStage(*form_, m.stage, plan[static_cast<std::size_t>(m.sheet)].title);
    for (int i = 0; i < kWorksheetCount; ++i) {
      auto* o = child<QRadioButton>(QStringLiteral("Option1_%1").arg(i));
      EXPECT_TRUE(o->isEnabled());
      EXPECT_EQ(o->isChecked(), i == m.sheet) << "radio button " << i;
    }
    EXPECT_EQ(form_->dataSet().SheetName, worksheetName(m.sheet));
    EXPECT_EQ(child<QCheckBox>(QStringLiteral("Horizontal"))->isChecked(), m.horizontal);
    EXPECT_EQ(child<QCheckBox>(QStringLiteral("Values"))->isChecked(), m.values);
    EXPECT_EQ(child<QCheckBox>(QStringLiteral("MathOne"))->isChecked(), m.mathOne);
    EXPECT_EQ(child<QWidget>(QStringLiteral("HistogramButton"))->isEnabled(), m.stage >= LessonStage::Tabled);
    // A plot shown is drawn by the options at once: lying wholly in the sketch, upright with a
    // sketch only when values or 数学I are on.
    if (m.stage == LessonStage::Plotted) {
      const Surface& p = form_->picture3();
      EXPECT_EQ(p.line("Line3", 0).Visible, !m.horizontal);
      EXPECT_EQ(p.sketch.figures.empty() && p.sketch.texts.empty(), !m.horizontal && !m.values && !m.mathOne);
    }
    // An open explanation has a tab per named series and the axis's, enabled once plotted.
    if (const ExplanationWindow* e = form_->explanationWindow(); e && e->isVisible()) {
      int named = 0;
      for (int k = 0; k < kSeriesCount; ++k) named += form_->dataSet().isNamed(k) ? 1 : 0;
      ASSERT_EQ(e->tabs()->count(), named + 1);
      EXPECT_EQ(e->tabs()->isTabEnabled(named), m.stage == LessonStage::Plotted);
    }
  }

  // `events` random clicks; a click on 終了 closes the window, and the program is started again.
  void clickAtRandom(const fs::path& workbook, const std::array<SheetPlan, 6>& plan, unsigned seed,
                     int events) {
    std::mt19937 random(seed);
    const QStringList controls = {
        QStringLiteral("Command2"), QStringLiteral("Command3"), QStringLiteral("Command4"),
        QStringLiteral("Command5"), QStringLiteral("Command6"), QStringLiteral("Option1_0"), QStringLiteral("Option1_1"),
        QStringLiteral("Option1_2"), QStringLiteral("Option1_3"), QStringLiteral("Option1_4"),
        QStringLiteral("Option1_5"), QStringLiteral("Horizontal"), QStringLiteral("Values"),
        QStringLiteral("MathOne"), QStringLiteral("HistogramButton")};
    // The step buttons are drawn more often, so that long runs of ①②③ happen.
    const std::vector<int> weights = {6, 6, 6, 2, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1};
    std::discrete_distribution<int> pick(weights.begin(), weights.end());
    std::uniform_int_distribution<int> percent(0, 99);
    std::uniform_int_distribution<int> x(0, Form1::kClientWidth - 1), y(0, Form1::kClientHeight - 1);

    start(workbook);
    expectModel(plan);
    int closes = 0;
    for (int event = 0; event < events; ++event) {
      SCOPED_TRACE("event " + std::to_string(event));
      const int p = percent(random);
      if (p == 0) {
        sendClick(child<QPushButton>(QStringLiteral("Command1")),
                  child<QPushButton>(QStringLiteral("Command1"))->rect().center());
        ASSERT_FALSE(form_->isVisible()) << "終了 closes the window";
        ++closes;
        start(workbook);
      } else if (p < 12) {
        clickElsewhere(QPoint(x(random), y(random)));
      } else {
        clickControl(controls[pick(random)], plan);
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
