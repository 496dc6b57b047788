#pragma once
// What becomes of Qt's own messages in the window and the commands that paint: Qt writes its
// warnings in English on standard error ("QStandardPaths: XDG_RUNTIME_DIR not set, ..."), which
// a pupil or a script cannot act on, so they are dropped, unless QT_LOGGING_RULES or
// QT_MESSAGE_PATTERN is set (someone looking into Qt asks for them). A fatal message of Qt would
// end the process with SIGABRT: it ends it with exit code 1 and a Japanese report instead. Installs
// a process-wide handler; call before the application is built.

namespace hk {

void installQtMessageHandler();

}  // namespace hk
