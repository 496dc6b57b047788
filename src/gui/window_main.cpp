// The window's entry point: the application, its fonts, Form1 on the workbook, the event loop.
#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "cli/commands.h"
#include "cli/option_parser.h"
#include "data/failure.h"
#include "data/text.h"
#include "gui/paint/fonts.h"
#include "gui/paint/qt_messages.h"
#include "gui/screen_check.h"
#include "gui/windows/form1/form1.h"
#include "gui/windows/own_data_panel.h"
#include "gui/windows/translations.h"

namespace hk {

int runWindow(int argc, char** argv, const std::filesystem::path& workbook) {
  installQtMessageHandler();
  // Without a screen Qt would end the process with SIGABRT while the application is built.
  if (const std::optional<std::string> why = unusableScreen(argc, argv)) {
    std::fprintf(stderr, "%s\n", noScreenReport(quotedText(*why)).c_str());
    return 1;
  }
  // QApplication takes Qt's own arguments (-style, -platform, ...) out of the command line; what
  // is left over is the program's to judge.
  QApplication app(argc, argv);
  // Besides them, one file to open: hakohige FILE.
  std::optional<std::filesystem::path> own;
  std::optional<std::string> missing;
  try {
    parseOptions(argc, argv, 1, {}, [&](std::string_view word) {
      if (own || missing) throw UsageError{strayWordText(word)};
      const std::filesystem::path file(QFile::decodeName(QByteArray(word.data(), static_cast<qsizetype>(word.size())))
                                           .toStdU16String());
      std::error_code ec;
      if (std::filesystem::exists(file, ec)) own = file;
      else if (file.has_extension() || file.has_parent_path()) missing = std::string(word);
      else throw UsageError{strayWordText(word)};
    });
  } catch (const UsageError& e) {
    std::fprintf(stderr, "hakohige: %s\n使い方は hakohige --help で表示します。\n",
                 quotedText(e.reason, TextLength::Whole).c_str());
    return 2;
  }
  if (missing) {
    std::fprintf(stderr, "%s\n", missingBook(FailureReason::NotFound, *missing).report().c_str());
    return 1;
  }
  QApplication::setApplicationName(QStringLiteral("hakohige"));
  installJapaneseTranslations(app);
  installFontSubstitutions();
  Form1 form(workbook);
  // The window asks to be maximised. Where nothing maximises it (no window manager), and as its
  // size when it is restored, it takes most of the screen, never less than its layout where that
  // fits, and never more than the screen, so that its content scrolls on a small one; in the
  // middle of the screen, with room left for a frame.
  if (const QScreen* screen = form.screen()) {
    const QRect room = screen->availableGeometry();
    const QSize most(room.width() * 9 / 10, room.height() * 9 / 10);
    form.resize(form.size().expandedTo(most).boundedTo(room.size()));
    form.move(room.center() - QPoint(form.width() / 2, form.height() / 2));
  }
  form.showMaximized();
  // Opened once the window is up, so that a failure is reported over it.
  if (own) QTimer::singleShot(0, &form, [&form, file = *own] { form.ownDataPanel()->openFile(file); });
  return QApplication::exec();
}

}  // namespace hk
