#include "gui/paint/surface_painter.h"

#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <variant>

#include "gui/paint/fonts.h"
#include "gui/paint/sketch_painter.h"
#include "views/twips.h"

namespace hk {

namespace {

// A width of `pixels` logical pixels as twips that come out as whole device pixels.
double lineTwips(double pixels, double scale) {
  return std::max(1.0, std::round(pixels * scale)) * kTwipsPerPixel / scale;
}

}  // namespace

double deviceScale(const QPainter& painter) {
  const QTransform t = painter.deviceTransform();
  const double s = std::hypot(t.m11(), t.m12());
  return s > 0 ? s : 1;
}

QPen figurePen(const QColor& colour, LineStyle style, double scale) {
  // Widths in twips, so that the pen scales with the painter like the figures do.
  QPen pen(colour, lineTwips(style == LineStyle::Thick ? 2 : 1, scale));
  pen.setStyle(style == LineStyle::Dotted ? Qt::DotLine : Qt::SolidLine);
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  return pen;
}

void paintBox(QPainter& painter, const QRectF& outer, const QColor& fill, const QColor& border, double scale) {
  painter.fillRect(outer, fill);
  // The border lies inside the figure's extent, as the outer size is the figure's size.
  const double width = lineTwips(1, scale);
  const double half = width / 2;
  if (outer.width() <= width || outer.height() <= width) {
    painter.fillRect(outer, border);
    return;
  }
  painter.setPen(figurePen(border, LineStyle::Solid, scale));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(outer.adjusted(half, half, -half, -half));
}

SurfaceColours surfaceColours(const Surface& surface, const QPalette& palette) {
  SurfaceColours c;
  c.text = palette.color(QPalette::Active, QPalette::Text);
  c.base = palette.color(QPalette::Active, QPalette::Base);
  if (surface.background() == SurfaceBackground::Field) {
    c.background = c.base;
    return c;
  }
  c.background = Qt::white;
  // A dark desktop's light text would vanish on the plot's white: there the plot keeps the
  // colours of a light text field.
  if (qGray(c.text.rgb()) > 160) {
    c.text = Qt::black;
    c.base = Qt::white;
  }
  return c;
}

QFont surfaceFont(double pointSize) { return layoutFont(pointSize); }

void paintSurface(QPainter& painter, const Surface& surface, const SurfaceColours& colours) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);

  painter.fillRect(QRectF(0, 0, pixelsFromTwips(surface.ScaleWidth()), pixelsFromTwips(surface.ScaleHeight())),
                   colours.background);

  // Printed text lies beneath every figure; it is set in pixels so that glyphs are hinted at
  // their real size rather than scaled down from a huge one.
  const QFont font = surfaceFont(surface.FontSize());
  painter.setPen(colours.text);
  for (const PrintedText& t : surface.texts()) {
    if (t.text.empty()) continue;
    painter.setFont(t.points > 0 ? surfaceFont(t.points) : font);
    const QRectF at(pixelsFromTwips(t.x), pixelsFromTwips(t.y), 0, 0);
    painter.drawText(at, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip,
                     QString::fromStdU16String(t.text));
  }
  paintSketchTexts(painter, surface.sketch, colours, TextGround::Clear);

  const double scale = deviceScale(painter);
  painter.scale(1 / kTwipsPerPixel, 1 / kTwipsPerPixel);
  const std::vector<FigureRef>& order = surface.stackingOrder();
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    const Figure& figure = surface.figure(*it);
    if (const auto* r = std::get_if<RectFigure>(&figure)) {
      if (r->Visible)
        paintBox(painter, QRectF(r->Left, r->Top, r->Width, r->Height).normalized(), colours.base, colours.text, scale);
      continue;
    }
    const LineFigure& l = std::get<LineFigure>(figure);
    if (!l.Visible) continue;
    painter.setPen(figurePen(colours.text, l.style, scale));
    painter.drawLine(QPointF(l.X1, l.Y1), QPointF(l.X2, l.Y2));
  }
  paintSketchFigures(painter, surface.sketch, colours, scale);
  painter.scale(kTwipsPerPixel, kTwipsPerPixel);
  paintSketchTexts(painter, surface.sketch, colours, TextGround::Knockout);
  painter.restore();
}

}  // namespace hk
