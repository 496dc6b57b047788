#pragma once
// Whether the window can be opened: the platform Qt would choose for it (-platform, else
// QT_QPA_PLATFORM, else Wayland or X11 by the session's variables) is looked for among Qt's
// platform plugins and, for X11 and Wayland, its display is connected to and let go again, all
// before QApplication is built, since Qt ends the process (SIGABRT) when no platform can be
// started. Reads the environment and the file system; changes nothing.

#include <optional>
#include <string>

namespace hk {

// Nothing when one of the platforms Qt would try can be started; else why not, as the words
// inside the parentheses of "画面を開けません（…）。" ("DISPLAY が設定されていません").
std::optional<std::string> unusableScreen(int argc, char** argv);

}  // namespace hk
