/*
 * Draws a sketch's texts and figures with a QPainter that the caller has already set up. Texts are
 * selected by their ground, so the caller makes one pass for each ground, while figures are
 * dispatched on the type each variant holds. Both leave their last pen, and the texts their last
 * font, set on the painter.
 */
#include "gui/paint/sketch_painter.h"

#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QString>

#include "gui/paint/surface_painter.h"
#include "views/twips.h"

namespace hk {

namespace {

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

void paintMark(QPainter& painter, const SketchMark& m, const SurfaceColours& colours, double scale) {
  // The size is the full extent: 90 gives arms or a radius of 45 around the centre.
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
  // Smoothing is for the circle alone; left on, it would blur the straight lines of the figures
  // that follow.
  painter.setRenderHint(QPainter::Antialiasing, false);
}

}  // namespace

void paintSketchTexts(QPainter& painter, const Sketch& sketch, const SurfaceColours& colours, TextGround ground) {
  painter.setPen(colours.text);
  for (const SketchText& t : sketch.texts) {
    if (t.text.empty() || t.ground != ground) continue;
    painter.setFont(surfaceFont(t.points));
    // An empty rectangle turns the alignment into an anchor: with TopRight at x = 1500 twips the
    // text ends at pixel 100. TextDontClip is needed because no text fits inside such a rectangle.
    const QRectF at(pixelsFromTwips(t.x), pixelsFromTwips(t.y), 0, 0);
    const int flags = alignmentOf(t.anchor) | Qt::TextSingleLine | Qt::TextDontClip;
    const QString text = QString::fromStdU16String(t.text);
    if (ground == TextGround::Knockout) {
      // Measured with the font set above, so the font must come first. The filled box reaches one
      // pixel further left and right than the text.
      const QRectF box = painter.boundingRect(at, flags, text);
      painter.fillRect(box.adjusted(-1, 0, 1, 0), colours.base);
    }
    painter.drawText(at, flags, text);
  }
}

void paintSketchFigures(QPainter& painter, const Sketch& sketch, const SurfaceColours& colours, double scale) {
  // List order is stacking order: a filled rectangle or circle covers what earlier entries drew
  // beneath it.
  for (const SketchFigure& f : sketch.figures) {
    if (const auto* l = std::get_if<SketchLine>(&f)) {
      painter.setPen(figurePen(colours.text, l->style, scale));
      painter.drawLine(QPointF(l->X1, l->Y1), QPointF(l->X2, l->Y2));
    } else if (const auto* r = std::get_if<SketchRect>(&f)) {
      const QColor fill = r->fill == RectFill::Shaded ? QColor(200, 200, 200) : colours.base;
      // Negative sizes are turned round: Left 300 with Width -120 becomes Left 180 with Width 120.
      paintBox(painter, QRectF(r->Left, r->Top, r->Width, r->Height).normalized(), fill, colours.text, scale);
    } else if (const auto* m = std::get_if<SketchMark>(&f)) {
      paintMark(painter, *m, colours, scale);
    }
  }
}

}  // namespace hk
