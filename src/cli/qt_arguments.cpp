#include "cli/qt_arguments.h"

namespace hk {

namespace {

// The word without its one or two leading dashes; empty for a word that is no option.
std::string_view optionName(std::string_view word) {
  if (word.size() < 2 || word[0] != '-') return {};
  word.remove_prefix(word[1] == '-' ? 2 : 1);
  return word;
}

// QApplication's and QGuiApplication's own, and those of the X11 platform.
constexpr std::string_view kQtArguments[] = {
    "style", "stylesheet", "widgetcount", "reverse", "qmljsdebugger", "platform",
    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "session", "display", "geometry", "name", "title", "visual", "nograb", "dograb",
    "sync", "fontengine", "dialogs",
};

}  // namespace

bool isQtArgument(std::string_view word) {
  word = optionName(word);
  if (word.empty()) return false;
  if (const auto equals = word.find('='); equals != std::string_view::npos) word = word.substr(0, equals);
  for (std::string_view name : kQtArguments)
    if (word == name) return true;
  return false;
}

std::optional<std::string_view> qtArgumentValue(int argc, char** argv, std::string_view name) {
  std::optional<std::string_view> value;
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = optionName(argv[i]);
    if (word == name && i + 1 < argc) value = argv[++i];
  }
  return value;
}

}  // namespace hk
