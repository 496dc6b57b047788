#pragma once
// The context menu of a drawing surface in the window: "画像をコピー" puts the picture on the
// clipboard as an image (at twice the surface's pixel size, sharp when pasted into slides) and
// says "コピーしました" where the menu was opened, and
// "画像を保存..." asks for a file and writes the picture as PNG, SVG or PDF. A failed save is
// reported in a message box naming the file; nothing leaves the menu's slots as an exception.

#include <functional>

#include <QString>

#include "views/surface.h"

class QPalette;
class QWidget;

namespace hk {

// Gives `surfaceWidget` the menu on its right mouse button; `model` returns the surface that the
// widget shows at the moment the menu is used.
void installSurfaceMenu(QWidget* surfaceWidget, std::function<const Surface&()> model);

// What "画像をコピー" does: the picture, border included, black on white.
void copySurfaceImage(const Surface& surface);

// The file "画像を保存..." writes: the chosen name as it is when it ends in .png, .svg or .pdf
// (in any case), else with the extension of the chosen filter (".png" when it names none).
QString imageFileName(const QString& chosen, const QString& selectedFilter);

}  // namespace hk
