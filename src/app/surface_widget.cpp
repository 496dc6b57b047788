/*
 * Shows one drawing surface inside a one-pixel frame. The size comes from the surface model, and
 * painting goes through the shared painter in surface coordinates. After the model changes, sync()
 * has to be called, since it alone rereads size and visibility and asks for a repaint.
 */
#include "app/surface_widget.h"

#include <QPaintEvent>
#include <QPainter>
#include <QString>

#include "app/surface_painter.h"
#include "views/twips.h"

namespace hk {

SurfaceWidget::SurfaceWidget(const Surface& surface, QWidget* parent)
    : QFrame(parent), surface_(surface) {
  setObjectName(QString::fromStdString(surface.name()));
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  setFocusPolicy(Qt::NoFocus);
  // Qt no longer clears the background, so each paint has to cover the whole widget.
  setAttribute(Qt::WA_OpaquePaintEvent);
  fitSize();
}

// The line width counts twice, once per side: 3000 twips give 200 pixels inside and 202 outside.
void SurfaceWidget::fitSize() {
  setFixedSize(wholePixels(surface_.ScaleWidth()) + 2 * lineWidth(),
               wholePixels(surface_.ScaleHeight()) + 2 * lineWidth());
}

void SurfaceWidget::sync() {
  fitSize();  // a view may put a taller surface in the model's place
  setVisible(surface_.Visible);
  update();
}

void SurfaceWidget::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);  // the border
  QPainter painter(this);
  const QRect inner = contentsRect();
  // Clipped before the shift, because the rectangle is in the widget's coordinates.
  painter.setClipRect(inner);
  painter.translate(inner.topLeft());
  paintSurface(painter, surface_, surfaceColours(surface_, palette()));
}

}  // namespace hk
