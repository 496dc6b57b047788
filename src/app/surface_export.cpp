/*
 * Exports one surface as PNG, SVG, PDF or JSON. exportSurface opens an Output, lets the writer for
 * the format fill its temporary file, and commits last, so a failed export leaves an existing file
 * at the path as it was. The three painted formats go through paintWhole in logical pixels and
 * differ only in the device behind the painter. JSON is put together by hand as UTF-8 bytes, in a
 * fixed order of keys. Failures to write leave as ExportError through cannotWrite.
 */
#include "app/surface_export.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>
#include <variant>

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QMarginsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "app/surface_painter.h"
#include "views/twips.h"

namespace hk {

namespace {

std::string utf8(const QString& s) {
  const QByteArray bytes = s.toUtf8();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Being noreturn, it lets callers go on without a return after a failed check. An empty reason
// drops the brackets from the message.
[[noreturn]] void cannotWrite(const QString& path, const QString& reason) {
  std::string message = "エラー: ファイルに書き込めません。 " + utf8(QDir::toNativeSeparators(path));
  if (!reason.isEmpty()) message += " (" + utf8(reason) + ")";
  throw ExportError(message);
}

// Paints the whole surface, background included, in logical pixels from its top-left inner
// corner, with the window's painter and colours.
void paintWhole(QPainter& painter, const Surface& s, const QPalette& palette) {
  paintSurface(painter, s, surfaceColours(s, palette));
}

// The file behind an export: a temporary file beside `path` that replaces it on commit, and
// that is thrown away when the export fails before then.
class Output {
public:
  // Both checks run before anything is painted, so a path that cannot be opened costs no
  // rendering. A folder gets a reason of its own instead of the system's error text.
  explicit Output(const QString& path) : path_(path), file_(path) {
    if (QFileInfo(path).isDir()) cannotWrite(path, QStringLiteral("フォルダーです"));
    if (!file_.open(QIODevice::WriteOnly)) cannotWrite(path, file_.errorString());
  }
  QSaveFile& device() { return file_; }
  // Gives up the temporary file and then throws, so control does not come back to the writer.
  // Callers pass the reason as an argument, which reads the device's error before cancelling can
  // change it.
  void fail(const QString& reason) {
    file_.cancelWriting();
    cannotWrite(path_, reason);
  }
  // Puts the finished temporary file in the place of path_. Whatever writes to the device must
  // have ended by now, or its last bytes would be missing.
  void commit() {
    if (!file_.commit()) cannotWrite(path_, file_.errorString());
  }

private:
  QString path_;
  QSaveFile file_;
};

void writePng(const Surface& s, Output& out, double scale, const QPalette& palette) {
  const QImage image = surfaceImage(s, scale, palette);
  // The format is named outright, so the picture is PNG whatever the file name ends in.
  QImageWriter writer(&out.device(), "png");
  if (!writer.write(image)) out.fail(writer.errorString());
}

void writeSvg(const Surface& s, Output& out, const QPalette& palette) {
  const QSize size = surfacePixelSize(s);
  QSvgGenerator svg;
  svg.setOutputDevice(&out.device());
  // At 96 dots per inch a point of the surface's font is as large as in the window.
  svg.setResolution(96);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setTitle(QString::fromStdString(s.name()));
  QPainter painter;
  if (!painter.begin(&svg)) out.fail(out.device().errorString());
  paintWhole(painter, s, palette);
  // The generator writes its document when the painter ends, so a full disk can show up here even
  // though begin succeeded.
  if (!painter.end()) out.fail(out.device().errorString());
}

void writePdf(const Surface& s, Output& out, const QPalette& palette) {
  const QSize size = surfacePixelSize(s);
  QPdfWriter pdf(&out.device());
  // At 96 dots per inch one painter unit is one logical pixel, which paintWhole counts in.
  pdf.setResolution(96);
  pdf.setCreator(QStringLiteral("hakohige"));
  pdf.setTitle(QString::fromStdString(s.name()));
  // A page holds whole points: rounded up, so that nothing of the surface is cut off.
  const QSizeF points(std::ceil(size.width() * 72.0 / 96.0), std::ceil(size.height() * 72.0 / 96.0));
  // A width of 401 pixels is 300.75 points and becomes 301, or 401.33 pixels. Rounding adds less
  // than one point, which is under 4/3 pixel, so the fill below covers it by going 2 pixels past
  // the surface. ExactMatch keeps the size from being swapped for a standard paper size close to
  // it.
  pdf.setPageSize(QPageSize(points, QPageSize::Point, QString::fromStdString(s.name()),
                            QPageSize::ExactMatch));
  pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
  QPainter painter;
  if (!painter.begin(&pdf)) out.fail(out.device().errorString());
  // The strip that rounding the page up adds takes the surface's background as well.
  painter.fillRect(QRect(0, 0, size.width() + 2, size.height() + 2),
                   surfaceColours(s, palette).background);
  paintWhole(painter, s, palette);
  if (!painter.end()) out.fail(out.device().errorString());
}

void writeJson(const Surface& s, Output& out) {
  const QByteArray json = surfaceJson(s);
  // A short count and the -1 of an error both differ from the size, so one comparison catches
  // either.
  if (out.device().write(json) != json.size()) out.fail(out.device().errorString());
}

// Numbers as their shortest form that reads back to the same single- or double-precision value,
// so 2050.658 stays 2050.658 rather than the digits of its widening to double.
template <typename T>
void appendNumber(QByteArray& out, T value) {
  // JSON has no way to write NaN or an infinity, so null stands in and the document still parses.
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  // The shortest form of a double takes at most 24 characters, so 64 leave room and the result's
  // error code is not looked at.
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, static_cast<qsizetype>(result.ptr - buffer));
}

void appendString(QByteArray& out, const QString& text) {
  out += '"';
  for (const char c : text.toUtf8()) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"') out += "\\\"";
    else if (c == '\\') out += "\\\\";
    else if (u < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", u);
      out += escape;
    } else out += c;
  }
  out += '"';
}

// The key is not escaped, so it must be a plain literal without quotes or backslashes.
void appendKey(QByteArray& out, const char* key) {
  out += '"';
  out += key;
  out += "\": ";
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
  // Only the part after the last dot counts, in either case: chart.v2.PNG gives Png. A name
  // without a known ending gives nullopt, and the caller decides what to do.
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == u"png") return ExportFormat::Png;
  if (suffix == u"svg") return ExportFormat::Svg;
  if (suffix == u"pdf") return ExportFormat::Pdf;
  if (suffix == u"json") return ExportFormat::Json;
  return std::nullopt;
}

// The painted formats all take their size from here, so they agree on the extent of a surface.
QSize surfacePixelSize(const Surface& s) {
  return QSize(wholePixels(s.ScaleWidth()), wholePixels(s.ScaleHeight()));
}

QImage surfaceImage(const Surface& s, double scale, const QPalette& palette) {
  const QSize size = surfacePixelSize(s);
  // A surface 401 pixels wide at scale 1.5 needs 601.5 dots and gets 602.
  QImage image(static_cast<int>(std::ceil(size.width() * scale)),
               static_cast<int>(std::ceil(size.height() * scale)), QImage::Format_RGB32);
  // Must be set before the painter is made: the painter then works in logical pixels and
  // paintWhole needs no scaling of its own.
  image.setDevicePixelRatio(scale);
  // A fractional scale rounds the image up; the extra edge takes the background too.
  image.fill(surfaceColours(s, palette).background);
  QPainter painter(&image);
  paintWhole(painter, s, palette);
  return image;
}

namespace {

// The members of one JSON object, written in the order given with a separator between them.
class Members {
public:
  // Writes into the caller's buffer and leaves the braces to the caller. Each object has its own
  // first_, so one Members serves exactly one JSON object.
  Members(QByteArray& out, const char* separator) : out_(out), separator_(separator) {}
  template <typename T>
  Members& number(const char* key, T value) {
    hk::appendNumber(key_(key), value);
    return *this;
  }
  Members& text(const char* key, const QString& value) {
    appendString(key_(key), value);
    return *this;
  }
  // The value goes in as it is and must already be valid JSON: a string brings its own quotes, as
  // in "\"line\"", while true and false have none.
  Members& raw(const char* key, const char* json) {
    key_(key) += json;
    return *this;
  }

private:
  // Puts the separator before each member but the first, so no comma trails. It returns the buffer
  // so that the value can be added right behind the key.
  QByteArray& key_(const char* key) {
    if (!first_) out_ += separator_;
    first_ = false;
    appendKey(out_, key);
    return out_;
  }
  QByteArray& out_;
  const char* separator_;
  bool first_ = true;
};

const char* truth(bool b) { return b ? "true" : "false"; }

// This overload and the one for RectFigure are picked by the type held in the variant that
// surfaceJson visits.
void appendFigure(Members& m, const LineFigure& l) {
  m.raw("kind", "\"line\"")
      .number("x1", l.X1)
      .number("y1", l.Y1)
      .number("x2", l.X2)
      .number("y2", l.Y2)
      .text("style", QString::fromLatin1(styleName(l.style)))
      .raw("visible", truth(l.Visible));
}

void appendFigure(Members& m, const RectFigure& r) {
  m.raw("kind", "\"rect\"")
      .number("left", r.Left)
      .number("top", r.Top)
      .number("width", r.Width)
      .number("height", r.Height)
      .raw("visible", truth(r.Visible));
}

}  // namespace

namespace {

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
void appendSketch(QByteArray& out, const Sketch& sketch) {
  // Carries on inside the object surfaceJson has open, hence the leading comma; the closing brace
  // is left to surfaceJson too.
  out += ",\n  ";
  appendKey(out, "sketchTexts");
  out += "[";
  bool first = true;
  for (const SketchText& t : sketch.texts) {
    out += first ? "\n    {" : ",\n    {";
    first = false;
    Members(out, ", ")
        .number("x", t.x)
        .number("y", t.y)
        .number("points", t.points)
        .text("anchor", QString::fromLatin1(anchorName(t.anchor)))
        .text("text", QString::fromStdU16String(t.text));
    out += "}";
  }
  // If first is still true the list was empty and closes as [] on the same line; otherwise the
  // bracket goes on a line of its own.
  out += first ? "],\n  " : "\n  ],\n  ";
  appendKey(out, "sketchFigures");
  out += "[";
  first = true;
  for (const SketchFigure& f : sketch.figures) {
    out += first ? "\n    {" : ",\n    {";
    first = false;
    Members m(out, ", ");
    if (const auto* l = std::get_if<SketchLine>(&f)) {
      m.text("name", QString::fromStdString(l->label)).raw("kind", "\"line\"")
          .number("x1", l->X1).number("y1", l->Y1).number("x2", l->X2).number("y2", l->Y2)
          .text("style", QString::fromLatin1(styleName(l->style)));
    } else if (const auto* r = std::get_if<SketchRect>(&f)) {
      m.text("name", QString::fromStdString(r->label)).raw("kind", "\"rect\"")
          .number("left", r->Left).number("top", r->Top).number("width", r->Width).number("height", r->Height)
          .raw("fill", r->fill == RectFill::Shaded ? "\"shaded\"" : "\"opaque\"");
    } else if (const auto* k = std::get_if<SketchMark>(&f)) {
      m.text("name", QString::fromStdString(k->label))
          .raw("kind", k->kind == MarkKind::Plus ? "\"plus\"" : "\"circle\"")
          .number("x", k->x).number("y", k->y).number("size", k->size);
    }
    out += "}";
  }
  out += first ? "]" : "\n  ]";
}

}  // namespace

QByteArray surfaceJson(const Surface& s) {
  QByteArray out;
  out += "{\n  ";
  // This Members is gone after the statement, so the separators between the arrays that follow are
  // written by hand.
  Members(out, ",\n  ")
      .text("surface", QString::fromStdString(s.name()))
      .number("scaleWidth", s.ScaleWidth())
      .number("scaleHeight", s.ScaleHeight())
      .number("fontSize", s.FontSize());
  out += ",\n  ";

  appendKey(out, "texts");
  out += "[";
  bool first = true;
  for (const PrintedText& t : s.texts()) {
    out += first ? "\n    {" : ",\n    {";
    first = false;
    Members(out, ", ").number("x", t.x).number("y", t.y).text("text", QString::fromStdU16String(t.text));
    out += "}";
  }
  out += first ? "],\n  " : "\n  ],\n  ";

  appendKey(out, "figures");
  out += "[";
  first = true;
  // Figures are listed in stacking order and not grouped by array, so name and index together tell
  // which one an entry is.
  for (const FigureRef& ref : s.stackingOrder()) {
    out += first ? "\n    {" : ",\n    {";
    first = false;
    Members m(out, ", ");
    m.text("name", QString::fromStdString(ref.array)).number("index", ref.index);
    std::visit([&m](const auto& f) { appendFigure(m, f); }, s.figure(ref));
    out += "}";
  }
  out += first ? "]" : "\n  ]";
  // With no sketch both keys are left out. If either list has an entry both are written, the other
  // one possibly as [].
  if (!s.sketch.figures.empty() || !s.sketch.texts.empty()) appendSketch(out, s.sketch);
  out += "\n}\n";
  return out;
}

void exportSurface(const Surface& s, const QString& path, ExportFormat format, double scale,
                   const QPalette& palette) {
  // Opened first and destroyed on every way out. When a writer throws, the commit below is skipped
  // and the temporary file is discarded.
  Output out(path);
  switch (format) {
    // Only PNG uses scale; the other formats ignore it, and JSON ignores the palette as well.
    case ExportFormat::Png: writePng(s, out, scale, palette); break;
    case ExportFormat::Svg: writeSvg(s, out, palette); break;
    case ExportFormat::Pdf: writePdf(s, out, palette); break;
    case ExportFormat::Json: writeJson(s, out); break;
  }
  out.commit();
}

}  // namespace hk
