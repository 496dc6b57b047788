#include "gui/paint/surface_widget.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QString>
#include <QToolTip>

#include "gui/paint/surface_export.h"
#include "gui/paint/surface_painter.h"
#include "gui/paint/window_zoom.h"
#include "views/twips.h"

namespace hk {

SurfaceWidget::SurfaceWidget(const Surface& surface, QWidget* parent)
    : QFrame(parent), surface_(surface) {
  setObjectName(QString::fromStdString(surface.name()));
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  fitSize();
}

void SurfaceWidget::fitSize() {
  const double zoom = zoomOf(this);
  setFixedSize(wholePixels(surface_.ScaleWidth() * zoom) + 2 * lineWidth(),
               wholePixels(surface_.ScaleHeight() * zoom) + 2 * lineWidth());
}

void SurfaceWidget::sync() {
  fitSize();  // a view may put a taller surface in the model's place
  setVisible(surface_.Visible);
  update();
}

QString SurfaceWidget::wholeTextAt(const QPoint& pos) const {
  const double zoom = zoomOf(this);
  const QPointF inner = QPointF(pos - contentsRect().topLeft()) / zoom;
  for (const PrintedText& t : surface_.texts()) {
    if (t.whole.empty()) continue;
    const QFontMetrics metrics(surfaceFont(t.points > 0 ? t.points : surface_.FontSize()));
    const QString text = QString::fromStdU16String(t.text);
    const QRectF box(pixelsFromTwips(t.x), pixelsFromTwips(t.y), metrics.horizontalAdvance(text), metrics.height());
    if (box.contains(inner)) return QString::fromStdU16String(t.whole);
  }
  return {};
}

bool SurfaceWidget::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString whole = wholeTextAt(help->pos());
    if (whole.isEmpty()) QToolTip::hideText();
    else QToolTip::showText(help->globalPos(), whole, this);
    return true;
  }
  return QFrame::event(event);
}

void SurfaceWidget::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);  // the border
  QPainter painter(this);
  const QRect inner = contentsRect();
  painter.setClipRect(inner);
  // The surface in whole pixels may be a pixel larger than its twips at the zoom: the whole inside
  // is filled first, so that no pixel of an earlier zoom stays at its edge.
  const SurfaceColours colours = pictureColours(surface_);
  painter.fillRect(inner, colours.background);
  painter.translate(inner.topLeft());
  // At a zoom the whole surface is drawn larger, text and lines alike, from its twips.
  const double zoom = zoomOf(this);
  painter.scale(zoom, zoom);
  paintSurface(painter, surface_, colours);
}

}  // namespace hk
