#include "cli/qt_arguments.h"

namespace hk {

namespace {

// QApplication's and QGuiApplication's own, and those of the X11 platform.
constexpr std::string_view kQtArguments[] = {
    "style", "stylesheet", "widgetcount", "reverse", "qmljsdebugger", "platform",
    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "session", "display", "geometry", "name", "title", "visual", "nograb", "dograb",
    "sync", "fontengine", "dialogs",
};

}  // namespace

bool isQtArgument(std::string_view word) {
  if (word.size() < 2 || word[0] != '-') return false;
  word.remove_prefix(word[1] == '-' ? 2 : 1);
  if (const auto equals = word.find('='); equals != std::string_view::npos) word = word.substr(0, equals);
  for (std::string_view name : kQtArguments)
    if (word == name) return true;
  return false;
}

}  // namespace hk
