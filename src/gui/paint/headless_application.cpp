/*
 * Readies Qt for painting without a window, reusing an application that already runs.
 */
#include "gui/paint/headless_application.h"

#include "gui/paint/fonts.h"
#include "gui/paint/qt_messages.h"
#include "gui/screen_check.h"

namespace hk {

HeadlessApplication::HeadlessApplication(char* program) : argv_{program, nullptr} {
  if (QCoreApplication::instance() == nullptr) {
    installQtMessageHandler();
    // Must precede the application's construction, which is when Qt reads this variable and picks
    // its platform.
    if (unusableScreen(argc_, argv_)) qputenv("QT_QPA_PLATFORM", "offscreen");
    app_.emplace(argc_, argv_);
  }
  installFontSubstitutions();
}

}  // namespace hk
