// The window on real screen sizes: run once on each screen of tests/gui/screens (1280 x 800,
// 1366 x 768, 1920 x 1080). At every zoom, and on a first start, the step buttons, 終了 and the
// zoom control lie in the window's view or are brought into it by its scroll bars, the window
// lies on the screen, a layout smaller than the window lies in its middle, and the other windows
// open at the zoom's size beside the step buttons, on screen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "gui/windows/explanation_window.h"
#include "gui/windows/handout_dialog.h"
#include "gui/windows/form1/form1.h"
#include "gui/windows/practice_window.h"
#include "gui/windows/zoom.h"
#include "window_stage.h"

namespace hk {
namespace {

using namespace hk::test;
namespace fs = std::filesystem;

const char* const kReachable[] = {"Command1", "Command2", "Command3", "Command4", "Command5", "zoomChoice"};

void clearSettings() { QSettings(QSettings::IniFormat, QSettings::UserScope, "hakohige", "hakohige").clear(); }

QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// The window as the program opens it: maximised, after the lesson's three steps.
std::unique_ptr<Form1> openWindow(bool mathOne) {
  auto form = std::make_unique<Form1>(fs::path(HK_SOURCE_DIR) / "assets" / "データＣ.xlsx");
  form->showMaximized();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  for (const char* step : {"Command2", "Command3", "Command4"}) childNamed<QPushButton>(*form, step)->click();
  if (mathOne) childNamed<QAbstractButton>(*form, "MathOne")->click();
  QApplication::processEvents();
  return form;
}

// Every control of kReachable, scrolled to, lies whole in the view, and the view on the screen.
void expectReachable(Form1& form) {
  auto* area = childNamed<QScrollArea>(form, "scrollArea");
  const QRect screen = available();
  EXPECT_TRUE(screen.contains(form.frameGeometry())) << form.frameGeometry().width() << "x" << form.frameGeometry().height();
  for (const char* name : kReachable) {
    SCOPED_TRACE(name);
    auto* w = childNamed<QWidget>(form, name);
    area->ensureWidgetVisible(w, 0, 0);
    const QRect inView(w->mapTo(area->viewport(), QPoint(0, 0)), w->size());
    EXPECT_TRUE(area->viewport()->rect().contains(inView))
        << inView.x() << "," << inView.y() << " " << inView.width() << "x" << inView.height() << " in "
        << area->viewport()->width() << "x" << area->viewport()->height();
  }
}

struct ZoomCase {
  const char* label;
  std::optional<ZoomChoice> saved;  // none: a first start
};
const ZoomCase kZooms[] = {
    {"first start", std::nullopt},      {"100%", ZoomChoice::Percent100}, {"150%", ZoomChoice::Percent150},
    {"200%", ZoomChoice::Percent200},   {"fit", ZoomChoice::FitScreen},
};

class ScreenFit : public ::testing::Test {
protected:
  void SetUp() override { clearSettings(); }
  void TearDown() override { clearSettings(); }
};

TEST_F(ScreenFit, StepButtonsExitAndZoomAreReachableAtEveryZoomWithAndWithoutMathOne) {
  for (const ZoomCase& z : kZooms)
    for (bool mathOne : {false, true}) {
      SCOPED_TRACE(std::string(z.label) + (mathOne ? " with 数学I" : ""));
      clearSettings();
      std::unique_ptr<Form1> form = openWindow(mathOne);
      if (z.saved) form->applyZoom(*z.saved);
      QApplication::processEvents();
      expectReachable(*form);
    }
}

TEST_F(ScreenFit, AFirstStartTakes100PercentWhereTheLayoutFitsAndElseFitsTheScreen) {
  std::unique_ptr<Form1> form = openWindow(false);
  const QSize client = form->availableClient();
  const bool fits = client.width() >= Form1::kClientWidth && client.height() >= Form1::kClientHeight;
  EXPECT_EQ(form->zoomChoice(), fits ? ZoomChoice::Percent100 : ZoomChoice::FitScreen);
  // Nothing is saved by a start: the choice is the user's.
  EXPECT_FALSE(QSettings(QSettings::IniFormat, QSettings::UserScope, "hakohige", "hakohige").contains("window/zoom"));
  // The whole layout is in view without a scroll bar, in the middle of the window.
  auto* area = childNamed<QScrollArea>(*form, "scrollArea");
  auto* content = childNamed<QWidget>(*form, "content");
  EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0);
  EXPECT_EQ(area->verticalScrollBar()->maximum(), 0);
  const QPoint at = content->mapTo(area->viewport(), QPoint(0, 0));
  EXPECT_LE(std::abs(at.x() - (area->viewport()->width() - content->width()) / 2), 1);
  EXPECT_LE(std::abs(at.y() - (area->viewport()->height() - content->height()) / 2), 1);
}

TEST_F(ScreenFit, ASavedZoomTooLargeForTheScreenGivesWayToFittingAndSaysSo) {
  QSettings(QSettings::IniFormat, QSettings::UserScope, "hakohige", "hakohige").setValue("window/zoom", "200%");
  std::unique_ptr<Form1> form = openWindow(false);
  EXPECT_EQ(form->zoomChoice(), ZoomChoice::FitScreen);
  auto* notice = childNamed<QLabel>(*form, "readingNotice");
  EXPECT_TRUE(notice->isVisible());
  EXPECT_EQ(notice->accessibleName(), QStringLiteral("拡大 200% ではこの画面に入らないため、画面に合わせました。"));
  // The saved choice stays for the larger screen it was made on.
  EXPECT_EQ(QSettings(QSettings::IniFormat, QSettings::UserScope, "hakohige", "hakohige").value("window/zoom").toString(),
            QStringLiteral("200%"));
  // A zoom chosen now answers the note.
  form->applyZoom(ZoomChoice::Percent100);
  EXPECT_FALSE(notice->isVisible());
}

// Another window at 100 % and at 125 %: the zoom's size where the screen beside the step buttons
// has room, no larger than that room; its left edge right of the step buttons, all of it on screen.
TEST_F(ScreenFit, OtherWindowsOpenAtTheZoomsSizeBesideTheStepButtonsAndOnScreen) {
  struct Window { const char* label; QSize at100; std::function<QWidget*(Form1&)> open; };
  const Window windows[] = {
      {"求め方", {840, 640}, [](Form1& f) -> QWidget* { f.onExplain(); return f.explanationWindow(); }},
      {"練習", {820, 1000}, [](Form1& f) -> QWidget* { f.onPractice(); return f.practiceWindow(); }},
      {"印刷", {900, 700}, [](Form1& f) -> QWidget* { f.onPrint(); return f.handoutDialog(); }},
  };
  for (ZoomChoice zoom : {ZoomChoice::Percent100, ZoomChoice::Percent125})
    for (const Window& w : windows) {
      SCOPED_TRACE(std::string(w.label) + " at " + zoomCaption(zoom).toStdString());
      clearSettings();
      std::unique_ptr<Form1> form = openWindow(false);
      form->applyZoom(zoom);
      QWidget* window = w.open(*form);
      ASSERT_TRUE(window);
      QApplication::processEvents();
      const QRect screen = available();
      const int stepsRight = childNamed<QWidget>(*form, "Command2")->mapToGlobal(QPoint(0, 0)).x() +
                             childNamed<QWidget>(*form, "Command2")->width();
      const int room = screen.right() + 1 - stepsRight;
      const QSize wanted(static_cast<int>(std::lround(w.at100.width() * form->zoom())),
                         static_cast<int>(std::lround(w.at100.height() * form->zoom())));
      if (wanted.width() < room - 20 && wanted.height() < screen.height() - 20) {
        EXPECT_EQ(window->size(), wanted);
        EXPECT_GE(window->frameGeometry().left(), stepsRight);
      }
      EXPECT_TRUE(screen.contains(window->frameGeometry()));
      // The zoom changed while it is open: it follows.
      form->applyZoom(ZoomChoice::Percent100);
      EXPECT_TRUE(screen.contains(window->frameGeometry()));
      // No larger than the screen with the frame a window takes there.
      const QSize frame = form->frameGeometry().size() - form->geometry().size();
      EXPECT_EQ(window->size(), w.at100.boundedTo(screen.size() - frame));
    }
}

// The practice window at the large zooms, with a problem of each page: its plot gives way before
// the window grows past the screen.
TEST_F(ScreenFit, PracticeWindowStaysOnTheScreenAtLargeZooms) {
  for (ZoomChoice zoom : {ZoomChoice::Percent150, ZoomChoice::Percent200})
    for (const char* kind : {"compute", "read", "compare"}) {
      SCOPED_TRACE(std::string(kind) + " at " + zoomCaption(zoom).toStdString());
      clearSettings();
      QSettings(QSettings::IniFormat, QSettings::UserScope, "hakohige", "hakohige").setValue("practice/kinds", kind);
      std::unique_ptr<Form1> form = openWindow(false);
      form->onPractice();
      form->applyZoom(zoom);
      QApplication::processEvents();
      PracticeWindow* window = form->practiceWindow();
      ASSERT_TRUE(window);
      EXPECT_TRUE(available().contains(window->frameGeometry()))
          << window->frameGeometry().width() << "x" << window->frameGeometry().height();
    }
}

// 印刷 at the large zooms: it stays on the screen, and back at 100 % it takes its own size again,
// as large as the screen allows.
TEST_F(ScreenFit, HandoutDialogStaysOnTheScreenAtLargeZoomsAndComesBackAt100Percent) {
  for (ZoomChoice zoom : {ZoomChoice::Percent150, ZoomChoice::Percent200}) {
    SCOPED_TRACE(zoomCaption(zoom).toStdString());
    clearSettings();
    std::unique_ptr<Form1> form = openWindow(false);
    form->onPrint();
    QWidget* window = form->handoutDialog();
    ASSERT_TRUE(window);
    form->applyZoom(zoom);
    QApplication::processEvents();
    const QRect screen = available();
    EXPECT_TRUE(screen.contains(window->frameGeometry()))
        << window->frameGeometry().x() << "," << window->frameGeometry().y() << " "
        << window->frameGeometry().width() << "x" << window->frameGeometry().height() << " min "
        << window->minimumSizeHint().width() << "x" << window->minimumSizeHint().height();
    for (const char* name : {"HandoutPrint", "HandoutPdf", "HandoutClose", "HandoutFileName", "HandoutPages"}) {
      SCOPED_TRACE(name);
      auto* w = childNamed<QWidget>(*window, name);
      EXPECT_TRUE(window->rect().contains(QRect(w->mapTo(window, QPoint(0, 0)), w->size())));
    }
    form->applyZoom(ZoomChoice::Percent100);
    QApplication::processEvents();
    const QSize frame = form->frameGeometry().size() - form->geometry().size();
    EXPECT_EQ(window->size(), QSize(900, 700).boundedTo(screen.size() - frame));
    EXPECT_TRUE(screen.contains(window->frameGeometry()));
  }
}

}  // namespace
}  // namespace hk
