// The window's entry point: the application, its fonts, Form1 on the workbook, the event loop.
#include <QApplication>
#include <QScreen>
#include <cstdio>

#include "app/commands.h"
#include "app/fonts.h"
#include "app/form1.h"
#include "app/translations.h"

namespace hk {

int runWindow(int argc, char** argv, const std::filesystem::path& workbook) {
  // QApplication takes Qt's own arguments (-style, -platform, ...) out of the command line; what
  // is left over is the program's to judge, and the window takes no arguments of its own.
  QApplication app(argc, argv);
  if (argc > 1) {
    std::fprintf(stderr, "hakohige: %s は使えない引数です。使い方は hakohige --help で表示します。\n", argv[1]);
    return 2;
  }
  QApplication::setApplicationName(QStringLiteral("hakohige"));
  installJapaneseTranslations(app);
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
