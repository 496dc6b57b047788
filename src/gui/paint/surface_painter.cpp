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
#include "views/twips.h"

namespace hk {

namespace {

// A width of `pixels` logical pixels as twips that come out as whole device pixels.
double lineTwips(double pixels, double scale) {
  return std::max(1.0, std::round(pixels * scale)) * kTwipsPerPixel / scale;
}

Qt::Alignment alignmentOf(TextAnchor a) {
  switch (a) {
    case TextAnchor::TopLeft: return Qt::AlignLeft | Qt::AlignTop;
    case TextAnchor::TopCentre: return Qt::AlignHCenter | Qt::AlignTop;
    case TextAnchor::TopRight: return Qt::AlignRight | Qt::AlignTop;
    case TextAnchor::MiddleLeft: return Qt::AlignLeft | Qt::AlignVCenter;
    case TextAnchor::MiddleCentre: return Qt::AlignHCenter | Qt::AlignVCenter;
    case TextAnchor::MiddleRight: return Qt::AlignRight | Qt::AlignVCenter;
    case TextAnchor::BottomCentre: return Qt::AlignHCenter | Qt::AlignBottom;
  }
  return Qt::AlignLeft | Qt::AlignTop;
}

// A text in logical pixels, set in pixels so that glyphs are hinted at their real size rather
// than scaled down from a huge one; a knocked-out one on a patch of the base colour.
void paintText(QPainter& painter, const TextFigure& t, const QFont& font, const SurfaceColours& colours) {
  if (t.text.empty()) return;
  painter.setFont(font);
  const QRectF at(pixelsFromTwips(t.x), pixelsFromTwips(t.y), 0, 0);
  const int flags = alignmentOf(t.anchor) | Qt::TextSingleLine | Qt::TextDontClip;
  const QString text = QString::fromStdU16String(t.text);
  if (t.ground == TextGround::Knockout) {
    const QRectF box = painter.boundingRect(at, flags, text);
    painter.fillRect(box.adjusted(-1, 0, 1, 0), colours.base);
  }
  painter.drawText(at, flags, text);
}

void paintMark(QPainter& painter, const MarkFigure& m, const SurfaceColours& colours, double scale) {
  const double h = m.size / 2;
  if (m.kind == MarkKind::Plus) {
    painter.setPen(figurePen(colours.text, LineStyle::Thick, scale));
    painter.drawLine(QPointF(m.x - h, m.y), QPointF(m.x + h, m.y));
    painter.drawLine(QPointF(m.x, m.y - h), QPointF(m.x, m.y + h));
    return;
  }
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(figurePen(colours.text, LineStyle::Solid, scale));
  painter.setBrush(colours.base);
  painter.drawEllipse(QPointF(m.x, m.y), h, h);
  painter.setBrush(Qt::NoBrush);
  painter.setRenderHint(QPainter::Antialiasing, false);
}

// A figure in twips, the painter scaled by 1/15.
void paintFigure(QPainter& painter, const Figure& figure, const SurfaceColours& colours, double scale) {
  if (const auto* l = std::get_if<LineFigure>(&figure)) {
    painter.setPen(figurePen(colours.text, l->style, scale));
    painter.drawLine(QPointF(l->X1, l->Y1), QPointF(l->X2, l->Y2));
  } else if (const auto* r = std::get_if<RectFigure>(&figure)) {
    const QColor fill = r->fill == RectFill::Shaded ? QColor(200, 200, 200) : colours.base;
    paintBox(painter, QRectF(r->Left, r->Top, r->Width, r->Height).normalized(), fill, colours.text, scale);
  } else if (const auto* m = std::get_if<MarkFigure>(&figure)) {
    paintMark(painter, *m, colours, scale);
  }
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

  const QFont font = surfaceFont(surface.FontSize());
  painter.setPen(colours.text);
  const double scale = deviceScale(painter);
  for (ItemLayer layer : {ItemLayer::Printed, ItemLayer::Placed, ItemLayer::Figures, ItemLayer::Over}) {
    if (layer == ItemLayer::Figures) painter.scale(1 / kTwipsPerPixel, 1 / kTwipsPerPixel);
    for (const Item& item : surface.items()) {
      if (layerOf(item) != layer || !isVisible(item)) continue;
      if (layer == ItemLayer::Figures) {
        paintFigure(painter, item.shape, colours, scale);
        continue;
      }
      const TextFigure& t = std::get<TextFigure>(item.shape);
      const bool own = layer == ItemLayer::Printed && t.points <= 0;  // printed in the surface's font
      paintText(painter, t, own ? font : surfaceFont(t.points), colours);
    }
    if (layer == ItemLayer::Figures) {
      painter.scale(kTwipsPerPixel, kTwipsPerPixel);
      painter.setPen(colours.text);
    }
  }
  painter.restore();
}

}  // namespace hk
