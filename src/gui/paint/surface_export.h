#pragma once
// Writing one drawing surface (Picture2, Picture3) to a file, through the same painter as the
// window: PNG (a raster image), SVG and PDF (vector, one page), or JSON (the surface model
// itself, as the core writes it: views/surface_json.h). The pictures show the surface as the window does, its one-pixel border
// included: W / 15 + 2 x H / 15 + 2 logical pixels; a PNG has that size times its scale. They
// are always black on white, whatever the desktop's palette, as a picture for a worksheet or a
// slide must be; SVG names the font with its fallbacks, so that other viewers keep the layout.
// The bytes are made in memory first and written through the program's one output writer
// (cli/output_files.h): never over an input or a special file, an existing file replaced only
// once the new one is complete. Failures are hk::Failure (75 for a file not written).

#include <filesystem>
#include <optional>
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

// A path of Qt's as the file system names it.
std::filesystem::path localPath(const QString& path);

// Bytes of a QByteArray, as the output writer takes them.
std::string byteString(const QByteArray& bytes);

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

// No raster picture has more pixels than this (160 MB at 4 bytes a pixel): vector formats are
// the way to a larger one.
inline constexpr long long kLargestPicturePixels = 40'000'000;

// The surface painted with its border into an image of picturePixelSize() x scale device pixels
// (its device pixel ratio is the scale), black on white. Fails with 7 (pictureTooLarge) past
// kLargestPicturePixels, before any memory is taken.
QImage surfaceImage(const Surface& s, double scale);

// The surface as a file in `format`; `scale` applies to PNG only.
QByteArray surfaceBytes(const Surface& s, ExportFormat format, double scale);

// Writes the surface to `path` in `format` through the output writer.
void exportSurface(const Surface& s, const QString& path, ExportFormat format, double scale);

}  // namespace hk
