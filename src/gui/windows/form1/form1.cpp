#include "gui/windows/form1/form1.h"

#include <QGuiApplication>
#include <QPushButton>
#include <optional>
#include <utility>

#include "gui/windows/explanation_window.h"
#include "cli/failure_catcher.h"
#include "gui/windows/own_data_panel.h"
#include "gui/windows/sample_sheet.h"
#include "gui/windows/zoom.h"
#include "data/failure.h"

namespace hk {

Form1::Form1(std::filesystem::path workbook, QWidget* parent)
    : QWidget(parent), lesson_(std::move(workbook)) {
  reporter_ = [this](const FailureReport& r) { showFailureReport(this, r); };
  buildControls();
  // The first zoom always shows the stage, at the zoom it sets.
  const std::optional<ZoomChoice> saved = loadZoomChoice();
  const StartingZoom start = startingZoom(saved, availableClient(), layoutSize());
  if (start.start == ZoomStart::FellBack) zoomNote_ = zoomFellBackText(*saved);
  applyZoom(start.choice, ZoomSource::Start);
  command2_->setFocus();
}

Form1::~Form1() {
  if (busyCursor_) QGuiApplication::restoreOverrideCursor();
}

void Form1::onSheetChosen(int index) {
  runHandler([&] { ownData_->chooseOption(index); });
}

void Form1::onQuit() { close(); }

void Form1::onLoad() {
  runHandler([&] {
    // A table of more than six series first asks which six to take; cancelled, nothing is read.
    if (ownData_->prepareLoad()) lesson_.load(TitleCaption::Required);
  });
}

void Form1::onTable() {
  runHandler([&] { lesson_.table(); });
}

void Form1::onPlot() {
  runHandler([&] { lesson_.plot(); });
}

void Form1::onDataHint() {
  runHandler([&] { hintOpener_->open(ownData_->bundledWorkbook()); });
}

void Form1::runHandler(const std::function<void()>& work) {
  const std::optional<Failure> failure = catchFailure([&] {
    work();
    // An open explanation follows the new results of ② and ③.
    if (explanation_ && explanation_->isVisible() && lesson_.canExplain()) explanation_->showLesson(lesson_);
    showStage();
  });
  if (!failure) return;
  // The lesson is back in a consistent stage; it is shown first, so that the report is read over
  // the window it speaks of.
  showStage();
  if (reporter_) reporter_(reportOf(*failure));
}

}  // namespace hk
