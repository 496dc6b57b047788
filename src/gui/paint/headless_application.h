#pragma once
// The Qt application of a command that paints without a window (render, the practice sheet):
// where the platform Qt would choose cannot be started (no display, a display that does not
// answer, a platform that is not installed) it takes Qt's offscreen platform, which paints just
// as well; Qt's English messages are dropped (qt_messages.h); Qt sees only the program's name,
// since the command's own options are not Qt's to read; the layout fonts' substitutes are
// registered.
// Where an application exists already (the tests), that one is used. Lives for the command.

#include <QGuiApplication>
#include <optional>

namespace hk {

class HeadlessApplication {
public:
  explicit HeadlessApplication(char* program);

private:
  int argc_ = 1;
  char* argv_[2];
  std::optional<QGuiApplication> app_;
};

}  // namespace hk
