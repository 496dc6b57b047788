/*
 * Paints a sketch's texts and figures in two passes that expect different painter units.
 * paintSketchTexts divides positions by 15 and so needs a painter in logical pixels, while
 * paintSketchFigures passes twips straight on and needs one scaled to twips. Pen, brush and font
 * are left changed, so a caller that needs its own must save the painter.
 */
#include "app/sketch_painter.h"

#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QString>

#include "app/surface_painter.h"

namespace hk {

namespace {

constexpr double kTwipsPerPixel = 15.0;  // the same factor as the fixed figures' painter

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

// Widths are in twips: 15 for one pixel, 30 for a thick line. Flat caps stop a line exactly at its
// end points.
QPen pen(const QColor& colour, LineStyle style) {
  QPen p(colour, style == LineStyle::Thick ? 2 * kTwipsPerPixel : kTwipsPerPixel);
  p.setStyle(style == LineStyle::Dotted ? Qt::DotLine : Qt::SolidLine);
  p.setCapStyle(Qt::FlatCap);
  p.setJoinStyle(Qt::MiterJoin);
  return p;
}

void paintRect(QPainter& painter, const SketchRect& r, const SurfaceColours& colours) {
  const QRectF outer = QRectF(r.Left, r.Top, r.Width, r.Height).normalized();
  painter.fillRect(outer, r.fill == RectFill::Shaded ? QColor(200, 200, 200) : colours.base);
  // A side of 15 twips less half a pen at either end leaves 0, and a thinner one would turn inside
  // out, so such a box is filled with ink instead of outlined.
  if (outer.width() <= kTwipsPerPixel || outer.height() <= kTwipsPerPixel) {
    painter.fillRect(outer, colours.text);
    return;
  }
  // The pen is centred on its path, so the path moves in by 7.5: a box from 100 to 400 is drawn at
  // 107.5 and 392.5, and its ink stays inside.
  const double half = kTwipsPerPixel / 2;
  painter.setPen(pen(colours.text, LineStyle::Solid));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(outer.adjusted(half, half, -half, -half));
}

void paintMark(QPainter& painter, const SketchMark& m, const SurfaceColours& colours) {
  const double h = m.size / 2;
  if (m.kind == MarkKind::Plus) {
    painter.setPen(pen(colours.text, LineStyle::Thick));
    painter.drawLine(QPointF(m.x - h, m.y), QPointF(m.x + h, m.y));
    painter.drawLine(QPointF(m.x, m.y - h), QPointF(m.x, m.y + h));
    return;
  }
  // Only the circle is smoothed. Antialiasing is off on return, whatever the caller had set.
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(pen(colours.text, LineStyle::Solid));
  painter.setBrush(colours.base);
  painter.drawEllipse(QPointF(m.x, m.y), h, h);
  painter.setBrush(Qt::NoBrush);
  painter.setRenderHint(QPainter::Antialiasing, false);
}

}  // namespace

void paintSketchTexts(QPainter& painter, const Sketch& sketch, const SurfaceColours& colours) {
  painter.setPen(colours.text);
  for (const SketchText& t : sketch.texts) {
    if (t.text.empty()) continue;
    painter.setFont(surfaceFont(t.points));
    // The rectangle has no size, so the text is aligned to a point: x 3000 becomes 200, and a
    // TopRight text ends there. TextDontClip keeps it from being cut to that empty box.
    const QRectF at(t.x / kTwipsPerPixel, t.y / kTwipsPerPixel, 0, 0);
    painter.drawText(at, alignmentOf(t.anchor) | Qt::TextSingleLine | Qt::TextDontClip,
                     QString::fromStdU16String(t.text));
  }
}

void paintSketchFigures(QPainter& painter, const Sketch& sketch, const SurfaceColours& colours) {
  for (const SketchFigure& f : sketch.figures) {
    if (const auto* l = std::get_if<SketchLine>(&f)) {
      painter.setPen(pen(colours.text, l->style));
      painter.drawLine(QPointF(l->X1, l->Y1), QPointF(l->X2, l->Y2));
    } else if (const auto* r = std::get_if<SketchRect>(&f)) {
      paintRect(painter, *r, colours);
    } else if (const auto* m = std::get_if<SketchMark>(&f)) {
      paintMark(painter, *m, colours);
    }
  }
}

}  // namespace hk
