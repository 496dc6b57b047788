/*
 * Gives a widget a context menu whose two actions copy its surface to the clipboard or save it
 * through a file dialog. Each action asks the model callback for the surface only when it is
 * chosen, then runs inside a guard that turns a failure into a message box, because exceptions
 * must not travel through Qt's event loop. The folder of the last save is shared by all widgets
 * that have this menu.
 */
#include "gui/paint/surface_menu.h"

#include <string>
#include <optional>

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPalette>
#include <QPoint>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QWidget>

#include "gui/paint/copy_confirmation.h"
#include "cli/failure_catcher.h"
#include "gui/paint/surface_export.h"
#include "data/failure.h"

namespace hk {

namespace {

// A surface of 100 x 50 pixels has a picture of 102 x 52 with its border, so it becomes an image
// of 204 x 104. SVG and PDF ignore the scale.
constexpr double kMenuImageScale = 2.0;

// The first entry is the one preselected in the dialog. imageFileName reads the extension out of
// these strings, so each must keep its "*.ext" part.
const QStringList& saveFilters() {
  static const QStringList filters = {QStringLiteral("PNG 画像 (*.png)"),
                                      QStringLiteral("SVG 画像 (*.svg)"),
                                      QStringLiteral("PDF 文書 (*.pdf)")};
  return filters;
}

QString suggestedName(const Surface& surface) {
  return QString::fromStdString(surface.caption()) + QStringLiteral(".png");
}

// The folder of the last save in this run, so that a second picture lands beside the first.
QString& lastFolder() {
  static QString folder;
  return folder;
}

void reportFailure(QWidget* parent, const char* utf8Message) {
  QMessageBox::warning(parent, QStringLiteral("画像を保存"), QString::fromUtf8(utf8Message));
}

void saveWithDialog(QWidget* parent, const Surface& surface) {
  // Only the first save gets here; a pictures folder that is unknown or does not exist gives way
  // to the home folder.
  if (lastFolder().isEmpty()) {
    lastFolder() = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (lastFolder().isEmpty() || !QDir(lastFolder()).exists()) lastFolder() = QDir::homePath();
  }
  QString filter = saveFilters().front();
  const QString chosen = QFileDialog::getSaveFileName(
      parent, QStringLiteral("画像を保存"), QDir(lastFolder()).filePath(suggestedName(surface)),
      saveFilters().join(QStringLiteral(";;")), &filter);
  if (chosen.isEmpty()) return;  // cancelled
  const QString path = imageFileName(chosen, filter);
  // Remembered before the export, so a failed write still reopens the dialog in the folder chosen.
  lastFolder() = QFileInfo(path).absolutePath();
  // The format always has a value here, since imageFileName returns only names ending in one of
  // the picture extensions.
  exportSurface(surface, path, *exportFormatFor(path), kMenuImageScale);
}

// Runs one menu action; a failure is shown, never passed on into the event loop.
template <typename Action>
void guarded(QWidget* parent, Action action) {
  // A file not written names itself and says why, with what to do on a line of its own.
  if (const std::optional<Failure> failure = catchFailure(action)) reportFailure(parent, failure->report().c_str());
}

}  // namespace

void copySurfaceImage(const Surface& surface) {
  QImage image = surfaceImage(surface, kMenuImageScale);
  // Programs that paste read the image's pixels; a ratio of 1 keeps them from halving it.
  image.setDevicePixelRatio(1.0);
  QGuiApplication::clipboard()->setImage(image);
}

QString imageFileName(const QString& chosen, const QString& selectedFilter) {
  const std::optional<ExportFormat> format = exportFormatFor(chosen);
  // JSON is a known export format but not one the menu offers, so "a.json" with the PNG filter
  // becomes "a.json.png".
  if (format && *format != ExportFormat::Json) return chosen;
  static const QRegularExpression pattern(QStringLiteral("\\*\\.(png|svg|pdf)\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch match = pattern.match(selectedFilter);
  const QString extension = match.hasMatch() ? match.captured(1).toLower() : QStringLiteral("png");
  return chosen + u'.' + extension;
}

void installSurfaceMenu(QWidget* surfaceWidget, std::function<const Surface&()> model) {
  // Without this policy the widget would not emit the signal connected below.
  surfaceWidget->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(
      surfaceWidget, &QWidget::customContextMenuRequested, surfaceWidget,
      [surfaceWidget, model = std::move(model)](const QPoint& at) {
        // On the heap because popup() returns at once, while the menu is still open; it deletes
        // itself on closing.
        auto* menu = new QMenu(surfaceWidget);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        QAction* copy = menu->addAction(QStringLiteral("画像をコピー"));
        QAction* save = menu->addAction(QStringLiteral("画像を保存..."));
        const QPoint where = surfaceWidget->mapToGlobal(at);
        // Captures copies, as the slot runs after this handler has returned. Naming the widget as
        // context drops the connection when the widget is destroyed.
        QObject::connect(copy, &QAction::triggered, surfaceWidget, [surfaceWidget, model, where] {
          guarded(surfaceWidget, [&] {
            // A failed copy throws here, so the confirmation appears only after the image has
            // reached the clipboard.
            copySurfaceImage(model());
            confirmCopied(surfaceWidget, where);
          });
        });
        QObject::connect(save, &QAction::triggered, surfaceWidget, [surfaceWidget, model] {
          guarded(surfaceWidget, [&] { saveWithDialog(surfaceWidget, model()); });
        });
        menu->popup(surfaceWidget->mapToGlobal(at));
      });
}

}  // namespace hk
