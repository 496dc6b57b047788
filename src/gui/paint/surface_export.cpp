#include "gui/paint/surface_export.h"

#include <cmath>
#include <variant>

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
#include "data/json.h"
#include "data/utf8.h"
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

const char* styleName(LineStyle style) {
  switch (style) {
    case LineStyle::Solid: return "solid";
    case LineStyle::Thick: return "thick";
    case LineStyle::Dotted: return "dotted";
  }
  return "solid";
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
  QImage image(static_cast<int>(std::ceil(size.width() * scale)),
               static_cast<int>(std::ceil(size.height() * scale)), QImage::Format_RGB32);
  image.setDevicePixelRatio(scale);
  // A fractional scale rounds the image up; the extra edge takes the background too.
  image.fill(pictureColours(s).background);
  QPainter painter(&image);
  paintPicture(painter, s);
  return image;
}

namespace {

void writeFigure(JsonWriter& json, const LineFigure& l) {
  json.key("kind").string("line")
      .key("x1").number(l.X1)
      .key("y1").number(l.Y1)
      .key("x2").number(l.X2)
      .key("y2").number(l.Y2)
      .key("style").string(styleName(l.style))
      .key("visible").boolean(l.Visible);
}

void writeFigure(JsonWriter& json, const RectFigure& r) {
  json.key("kind").string("rect")
      .key("left").number(r.Left)
      .key("top").number(r.Top)
      .key("width").number(r.Width)
      .key("height").number(r.Height)
      .key("visible").boolean(r.Visible);
}

const char* anchorName(TextAnchor a) {
  switch (a) {
    case TextAnchor::TopLeft: return "topLeft";
    case TextAnchor::TopCentre: return "topCentre";
    case TextAnchor::TopRight: return "topRight";
    case TextAnchor::MiddleLeft: return "middleLeft";
    case TextAnchor::MiddleCentre: return "middleCentre";
    case TextAnchor::MiddleRight: return "middleRight";
    case TextAnchor::BottomCentre: return "bottomCentre";
  }
  return "topLeft";
}

// The open figures of the optional views, bottom first, after the fixed ones.
void writeSketch(JsonWriter& json, const Sketch& sketch) {
  json.key("sketchTexts").beginArray(JsonLayout::Lines);
  for (const SketchText& t : sketch.texts) {
    json.beginObject()
        .key("x").number(t.x)
        .key("y").number(t.y)
        .key("points").number(t.points)
        .key("anchor").string(anchorName(t.anchor))
        .key("text").string(toUtf8(t.text));
    if (t.ground == TextGround::Knockout) json.key("knockout").boolean(true);  // painted over the figures
    json.endObject();
  }
  json.endArray();
  json.key("sketchFigures").beginArray(JsonLayout::Lines);
  for (const SketchFigure& f : sketch.figures) {
    json.beginObject();
    if (const auto* l = std::get_if<SketchLine>(&f)) {
      json.key("name").string(l->label).key("kind").string("line")
          .key("x1").number(l->X1).key("y1").number(l->Y1).key("x2").number(l->X2).key("y2").number(l->Y2)
          .key("style").string(styleName(l->style));
    } else if (const auto* r = std::get_if<SketchRect>(&f)) {
      json.key("name").string(r->label).key("kind").string("rect")
          .key("left").number(r->Left).key("top").number(r->Top)
          .key("width").number(r->Width).key("height").number(r->Height)
          .key("fill").string(r->fill == RectFill::Shaded ? "shaded" : "opaque");
    } else if (const auto* k = std::get_if<SketchMark>(&f)) {
      json.key("name").string(k->label).key("kind").string(k->kind == MarkKind::Plus ? "plus" : "circle")
          .key("x").number(k->x).key("y").number(k->y).key("size").number(k->size);
    }
    json.endObject();
  }
  json.endArray();
}

}  // namespace

QByteArray surfaceJson(const Surface& s) {
  // Control characters in texts have always been written as \u escapes in these files.
  JsonWriter json(ControlEscapes::Numeric);
  json.beginObject(JsonLayout::Lines)
      .key("surface").string(s.name())
      .key("scaleWidth").number(s.ScaleWidth())
      .key("scaleHeight").number(s.ScaleHeight())
      .key("fontSize").number(s.FontSize());

  json.key("texts").beginArray(JsonLayout::Lines);
  for (const PrintedText& t : s.texts()) {
    json.beginObject().key("x").number(t.x).key("y").number(t.y).key("text").string(toUtf8(t.text));
    // A name set smaller, or cut short, says so; the others are as the surface prints.
    if (t.points > 0) json.key("points").number(t.points);
    if (!t.whole.empty()) json.key("whole").string(toUtf8(t.whole));
    json.endObject();
  }
  json.endArray();

  json.key("figures").beginArray(JsonLayout::Lines);
  for (const FigureRef& ref : s.stackingOrder()) {
    json.beginObject().key("name").string(ref.array).key("index").integer(ref.index);
    std::visit([&json](const auto& f) { writeFigure(json, f); }, s.figure(ref));
    json.endObject();
  }
  json.endArray();
  if (!s.sketch.figures.empty() || !s.sketch.texts.empty()) writeSketch(json, s.sketch);
  json.endObject();
  const std::string text = json.finish();
  return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

QByteArray surfaceBytes(const Surface& s, ExportFormat format, double scale) {
  switch (format) {
    case ExportFormat::Png: return pngBytes(s, scale);
    case ExportFormat::Svg: return svgBytes(s);
    case ExportFormat::Pdf: return pdfBytes(s);
    case ExportFormat::Json: return surfaceJson(s);
  }
  return {};
}

void exportSurface(const Surface& s, const QString& path, ExportFormat format, double scale) {
  writeOutputs({OutputFile{localPath(path), byteString(surfaceBytes(s, format, scale))}}, {});
}

}  // namespace hk
