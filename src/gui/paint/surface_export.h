#pragma once
// Writing one drawing surface (Picture2, Picture3) to a file, through the same painter as the
// window: PNG (a raster image), SVG and PDF (vector, one page), or JSON (the surface model
// itself: sizes, printed texts in the order printed and every figure, topmost first, in twips as
// the model holds them). The pictures show the surface as the window does, its one-pixel border
// included: W / 15 + 2 x H / 15 + 2 logical pixels; a PNG has that size times its scale. They
// are always black on white, whatever the desktop's palette, as a picture for a worksheet or a
// slide must be; SVG names the font with its fallbacks, so that other viewers keep the layout.
// An existing file is replaced only once the new one is complete (a temporary file beside it,
// then a rename), so a failed export leaves whatever was there untouched.

#include <optional>
#include <stdexcept>
#include <string>

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include "gui/paint/surface_painter.h"
#include "views/surface.h"

class QPainter;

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
// The size of its picture: the inner size and the border around it.
QSize picturePixelSize(const Surface& s);

// The colours of every picture of a surface: black on white.
SurfaceColours pictureColours(const Surface& s);

// Paints the whole picture, black on white, in logical pixels from its top-left outer corner: the
// border, one pixel in the text colour as the window draws it, and the surface inside it, clipped
// to it. The painter's state is restored on return.
void paintPicture(QPainter& painter, const Surface& s);

// The surface painted with its border into an image of picturePixelSize() x scale device pixels
// (its device pixel ratio is the scale), black on white.
QImage surfaceImage(const Surface& s, double scale);

// The surface model as JSON text (UTF-8).
QByteArray surfaceJson(const Surface& s);

// Writes the surface to `path` in `format`; `scale` applies to PNG only. Throws ExportError.
void exportSurface(const Surface& s, const QString& path, ExportFormat format, double scale);

}  // namespace hk
