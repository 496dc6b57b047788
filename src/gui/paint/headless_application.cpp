#include "gui/paint/headless_application.h"

#include "gui/paint/fonts.h"

namespace hk {

HeadlessApplication::HeadlessApplication(char* program) : argv_{program, nullptr} {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  if (QCoreApplication::instance() == nullptr) app_.emplace(argc_, argv_);
  installFontSubstitutions();
}

}  // namespace hk
