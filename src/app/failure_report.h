#pragma once
// The failure report of the window: what a handler's failure tells the user. A report carries the
// failure's number, its Japanese description and what is at fault (a file, a sheet, a cell).
// Failures of the core arrive as hk::Failure; anything else a handler lets through is reported
// too, as an unexpected failure, so that no exception reaches Qt's event loop.

#include <QString>
#include <exception>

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

FailureReport reportOf(const Failure& failure);
// For an exception that is not a Failure: "メモリが不足しています。" (7) for an exhausted memory,
// else an unexpected failure (0) with the exception's own text as the detail.
FailureReport reportOf(const std::exception& e);
FailureReport unknownFailureReport();

// The title of the report's message box when it has no window to speak for.
inline constexpr const char* kReportTitle = "hakohige";

// Shows the report in a modal message box over `parent`, titled with the caption of parent's
// window, and returns when the user closes it.
void showFailureReport(QWidget* parent, const FailureReport& report);

}  // namespace hk
