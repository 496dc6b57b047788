// The window's entry point: the application, its fonts, Form1 on the workbook, the event loop.
#include <QApplication>

#include "app/commands.h"
#include "app/fonts.h"
#include "app/form1.h"

namespace hk {

int runWindow(int argc, char** argv, const std::filesystem::path& workbook) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("hakohige"));
  installFontSubstitutions();
  Form1 form(workbook);
  form.showMaximized();
  return QApplication::exec();
}

}  // namespace hk
