/*
 * Routes Qt's messages through one handler, which first decides whether to echo a message and then
 * whether the process must end.
 */
#include "gui/paint/qt_messages.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

#include "data/failure.h"

namespace hk {

namespace {

// A variable that is set but empty counts as not asking.
bool qtMessagesAsked() {
  return !qEnvironmentVariableIsEmpty("QT_LOGGING_RULES") || !qEnvironmentVariableIsEmpty("QT_MESSAGE_PATTERN");
}

void handleQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (qtMessagesAsked()) {
    const QByteArray text = qFormatLogMessage(type, context, message).toLocal8Bit();
    std::fprintf(stderr, "%s\n", text.constData());
  }
  // A fatal message gets past this point even when its text was not echoed.
  if (type != QtFatalMsg) return;
  // The only fatal message Qt gives before a window exists is that of no usable platform.
  const std::string report = message.contains(QStringLiteral("platform plugin"))
                                 ? noScreenReport("画面の部品を始められません")
                                 : Failure(FailureReason::Unexpected).report();
  std::fprintf(stderr, "%s\n", report.c_str());
  std::fflush(stderr);
  // Skips destructors and exit handlers, hence the flush before it.
  std::_Exit(1);
}

}  // namespace

void installQtMessageHandler() { qInstallMessageHandler(handleQtMessage); }

}  // namespace hk
