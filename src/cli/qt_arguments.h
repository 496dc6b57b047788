#pragma once
// Which words of the command line belong to Qt rather than to the program. Every Qt program takes
// Qt's standard arguments (-style Fusion, -platform offscreen, -reverse, -qwindowgeometry 800x600,
// ...); the window hands them to its QApplication, which takes them out of the command line.
// Qt-free, so that the executable can tell them from its own commands before loading Qt.

#include <optional>
#include <string_view>

namespace hk {

// True when `word` is one of Qt's standard arguments, written with one or two leading dashes
// and, for those that take a value, also as -name=value.
bool isQtArgument(std::string_view word);

// The value the command line gives Qt's argument `name` ("platform", "display") as Qt reads it:
// the word after -name or --name (Qt takes no -name=value for these); the last one wins. None
// when absent.
std::optional<std::string_view> qtArgumentValue(int argc, char** argv, std::string_view name);

}  // namespace hk
