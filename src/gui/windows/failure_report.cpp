/*
 * Turns a caught failure into a report of Qt strings and shows it in a message box that blocks
 * until it is closed.
 */
#include "gui/windows/failure_report.h"

#include <QMessageBox>
#include <QWidget>

#include "data/failure.h"

namespace hk {

QString FailureReport::heading() const {
  return QString::fromStdString(failureHeading(static_cast<FailureNumber>(number)));
}

FailureReport reportOf(const Failure& failure) {
  const std::string_view description = failure.description();
  return {failure.number(),
          QString::fromUtf8(description.data(), static_cast<qsizetype>(description.size())),
          QString::fromStdString(failure.detail()), QString::fromStdString(failure.advice())};
}

void showFailureReport(QWidget* parent, const FailureReport& report) {
  // Plain text throughout: the detail quotes names from the workbook and the file system.
  QString text = report.heading();
  // Empty parts are left out together with their blank line, so a bare failure shows just its
  // heading.
  if (!report.detail.isEmpty()) text += QStringLiteral("\n\n") + report.detail;
  if (!report.advice.isEmpty()) text += QStringLiteral("\n\n") + report.advice;
  QString title = QString::fromUtf8(kReportTitle);
  // The fixed title stays when there is no parent or its window has no caption.
  if (parent && !parent->window()->windowTitle().isEmpty()) title = parent->window()->windowTitle();
  QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace hk
