// The window's entry point: the application, its fonts, Form1 on the workbook, the event loop.
#include <QApplication>
#include <QScreen>

#include "app/commands.h"
#include "app/fonts.h"
#include "app/form1.h"

namespace hk {

int runWindow(int argc, char** argv, const std::filesystem::path& workbook) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("hakohige"));
  installFontSubstitutions();
  Form1 form(workbook);
  // On a screen smaller than the layout the window is no larger than the screen, so that its
  // content scrolls even where no window manager maximises it.
  if (const QScreen* screen = form.screen())
    form.resize(form.size().boundedTo(screen->availableGeometry().size()));
  form.showMaximized();
  return QApplication::exec();
}

}  // namespace hk
