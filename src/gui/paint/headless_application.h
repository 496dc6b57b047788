#pragma once
// The Qt application of a command that paints without a window (render, the practice sheet):
// with no display at all it chooses Qt's offscreen platform, which paints just as well (a
// platform chosen by the user is left alone); Qt sees only the program's name, since the
// command's own options are not Qt's to read; the layout fonts' substitutes are registered.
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
