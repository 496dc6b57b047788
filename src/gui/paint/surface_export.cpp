#include "gui/paint/surface_export.h"

#include <cmath>

#include <QBuffer>
#include <QFontInfo>
#include <QFileInfo>
#include <QImageWriter>
#include <QMarginsF>
#include <QPageSize>
#include <QPainter>
#include <QFile>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "cli/output_files.h"
#include "data/failure.h"
#include "gui/paint/fonts.h"
#include "gui/paint/surface_painter.h"
#include "views/surface_json.h"
#include "views/twips.h"

namespace hk {

namespace {

// The picture's border, in logical pixels, as the window's frame draws it.
constexpr int kPictureBorder = 1;

}  // namespace

std::filesystem::path localPath(const QString& path) { return std::filesystem::path(byteString(QFile::encodeName(path))); }

std::string byteString(const QByteArray& bytes) {
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void paintPicture(QPainter& painter, const Surface& s) {
  const SurfaceColours colours = pictureColours(s);
  const QSize outer = picturePixelSize(s);
  painter.fillRect(QRect(QPoint(0, 0), outer), colours.background);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colours.text);
  const int w = outer.width(), h = outer.height(), b = kPictureBorder;
  painter.drawRect(QRect(0, 0, w, b));
  painter.drawRect(QRect(0, h - b, w, b));
  painter.drawRect(QRect(0, 0, b, h));
  painter.drawRect(QRect(w - b, 0, b, h));
  painter.restore();
  painter.save();
  painter.translate(b, b);
  // Nothing of the surface spills over its border, as in the window.
  painter.setClipRect(QRect(QPoint(0, 0), surfacePixelSize(s)));
  paintSurface(painter, s, colours);
  painter.restore();
}

namespace {

// Other SVG viewers lack "ＭＳ Ｐゴシック" and fall back to a font of other widths, which runs
// text over the rules; each font-family names the substitute this program drew with, then a
// generic sans-serif.
QByteArray withFontFallbacks(QByteArray svg, const Surface& s) {
  const QString used = QFontInfo(surfaceFont(s.FontSize())).family();
  const QByteArray family = QByteArray("font-family=\"") + kLayoutFamily + "\"";
  QByteArray fallbacks = QByteArray("font-family=\"'") + kLayoutFamily + "'";
  if (!used.isEmpty() && used != QString::fromUtf8(kLayoutFamily)) fallbacks += ", '" + used.toUtf8() + "'";
  fallbacks += ", sans-serif\"";
  return svg.replace(family, fallbacks);
}

// A picture that could not be painted in memory: nothing else fails there.
[[noreturn]] void paintingFailed() { throw Failure(FailureReason::OutOfMemory); }

QByteArray pngBytes(const Surface& s, double scale) {
  const QImage image = surfaceImage(s, scale);
  if (image.isNull()) paintingFailed();
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  if (!writer.write(image)) paintingFailed();
  return buffer.data();
}

QByteArray svgBytes(const Surface& s) {
  const QSize size = picturePixelSize(s);
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  // At 96 dots per inch a point of the surface's font is as large as in the window.
  svg.setResolution(96);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setTitle(QString::fromStdString(s.name()));
  QPainter painter;
  if (!painter.begin(&svg)) paintingFailed();
  paintPicture(painter, s);
  if (!painter.end()) paintingFailed();
  return withFontFallbacks(buffer.data(), s);
}

QByteArray pdfBytes(const Surface& s) {
  const QSize size = picturePixelSize(s);
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter pdf(&buffer);
  pdf.setResolution(96);
  pdf.setCreator(QStringLiteral("hakohige"));
  pdf.setTitle(QString::fromStdString(s.name()));
  // A page holds whole points: rounded up, so that nothing of the surface is cut off.
  const QSizeF points(std::ceil(size.width() * 72.0 / 96.0), std::ceil(size.height() * 72.0 / 96.0));
  pdf.setPageSize(QPageSize(points, QPageSize::Point, QString::fromStdString(s.name()),
                            QPageSize::ExactMatch));
  pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
  QPainter painter;
  if (!painter.begin(&pdf)) paintingFailed();
  // The strip that rounding the page up adds takes the surface's background as well.
  painter.fillRect(QRect(0, 0, size.width() + 2, size.height() + 2), pictureColours(s).background);
  paintPicture(painter, s);
  if (!painter.end()) paintingFailed();
  return buffer.data();
}

}  // namespace

std::optional<ExportFormat> exportFormatFor(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == u"png") return ExportFormat::Png;
  if (suffix == u"svg") return ExportFormat::Svg;
  if (suffix == u"pdf") return ExportFormat::Pdf;
  if (suffix == u"json") return ExportFormat::Json;
  return std::nullopt;
}

QSize surfacePixelSize(const Surface& s) {
  return QSize(wholePixels(s.ScaleWidth()), wholePixels(s.ScaleHeight()));
}

QSize picturePixelSize(const Surface& s) {
  return surfacePixelSize(s) + QSize(2 * kPictureBorder, 2 * kPictureBorder);
}

SurfaceColours pictureColours(const Surface& s) {
  QPalette light;
  light.setColor(QPalette::Text, Qt::black);
  light.setColor(QPalette::Base, Qt::white);
  return surfaceColours(s, light);
}

QImage surfaceImage(const Surface& s, double scale) {
  const QSize size = picturePixelSize(s);
  const double width = std::ceil(size.width() * scale), height = std::ceil(size.height() * scale);
  if (!(width * height <= static_cast<double>(kLargestPicturePixels)))
    throw pictureTooLarge(static_cast<long long>(width), static_cast<long long>(height), kLargestPicturePixels);
  QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
  image.setDevicePixelRatio(scale);
  // A fractional scale rounds the image up; the extra edge takes the background too.
  image.fill(pictureColours(s).background);
  QPainter painter(&image);
  paintPicture(painter, s);
  return image;
}

QByteArray surfaceBytes(const Surface& s, ExportFormat format, double scale) {
  switch (format) {
    case ExportFormat::Png: return pngBytes(s, scale);
    case ExportFormat::Svg: return svgBytes(s);
    case ExportFormat::Pdf: return pdfBytes(s);
    case ExportFormat::Json: return QByteArray::fromStdString(surfaceJson(s));
  }
  return {};
}

void exportSurface(const Surface& s, const QString& path, ExportFormat format, double scale) {
  writeOutputs({OutputFile{localPath(path), byteString(surfaceBytes(s, format, scale))}}, {});
}

}  // namespace hk
