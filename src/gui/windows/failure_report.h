#pragma once
// The failure report of the window: what a handler's failure tells the user. A report carries the
// failure's number, its Japanese description and what is at fault (a file, a sheet, a cell).
// Every handler's failure arrives as an hk::Failure through the shared catcher, which turns
// anything else thrown into 7 or 0, so that no exception reaches Qt's event loop.

#include <QString>

class QWidget;

namespace hk {

class Failure;

struct FailureReport {
  int number = 0;
  QString description;  // "ファイルが見つかりません。"
  QString detail;       // what is at fault; may be empty
  QString advice;       // what happened and what to do, one plain sentence; may be empty

  // "エラー 53: ファイルが見つかりません。"
  QString heading() const;
};

// The report of a failure, as the shared catcher (app/failure_catcher.h) hands it over.
FailureReport reportOf(const Failure& failure);

// The title of the report's message box when it has no window to speak for.
inline constexpr const char* kReportTitle = "hakohige";

// Shows the report in a modal message box over `parent`, titled with the caption of parent's
// window, and returns when the user closes it.
void showFailureReport(QWidget* parent, const FailureReport& report);

}  // namespace hk
