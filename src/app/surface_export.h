#pragma once
// Writing one drawing surface (Picture2, Picture3) to a file, through the same painter as the
// window: PNG (a raster image), SVG and PDF (vector, one page), or JSON (the surface model
// itself: sizes, printed texts in the order printed and every figure, topmost first, in twips as
// the model holds them). The pictures cover the surface's inner area, W / 15 x H / 15 logical
// pixels, without the window's border; a PNG has that size times its scale.
// An existing file is replaced only once the new one is complete (a temporary file beside it,
// then a rename), so a failed export leaves whatever was there untouched.

#include <optional>
#include <stdexcept>
#include <string>

#include <QByteArray>
#include <QImage>
#include <QPalette>
#include <QSize>
#include <QString>

#include "views/surface.h"

namespace hk {

enum class ExportFormat { Png, Svg, Pdf, Json };

// The format an output name asks for by its extension (case-insensitive), none for any other.
std::optional<ExportFormat> exportFormatFor(const QString& path);

// A file that could not be written. The message is Japanese UTF-8 and names the file.
class ExportError : public std::runtime_error {
public:
  explicit ExportError(const std::string& message) : std::runtime_error(message) {}
};

// Throws the ExportError of a file that could not be written, for the reason given (may be empty).
[[noreturn]] void cannotWrite(const QString& path, const QString& reason);

// The surface's inner size in logical pixels (twips / 15, rounded up to whole pixels).
QSize surfacePixelSize(const Surface& s);

// The surface painted into an image of surfacePixelSize() x scale device pixels (its device pixel
// ratio is the scale), in the colours the palette gives the window's surfaces.
QImage surfaceImage(const Surface& s, double scale, const QPalette& palette);

// The surface model as JSON text (UTF-8).
QByteArray surfaceJson(const Surface& s);

// Writes the surface to `path` in `format`; `scale` applies to PNG only. Throws ExportError.
void exportSurface(const Surface& s, const QString& path, ExportFormat format, double scale,
                   const QPalette& palette);

}  // namespace hk
