/*
 * The zoom lives in a dynamic property of the top-level window, so setWindowZoom must get that
 * window, not a child.
 */
#include "gui/paint/window_zoom.h"

#include <QVariant>
#include <QWidget>

namespace hk {

namespace {

const char* const kZoomProperty = "zoom";

}  // namespace

double zoomOf(const QWidget* w) {
  const QVariant v = w->window()->property(kZoomProperty);
  return v.isValid() ? v.toDouble() : 1.0;
}

void setWindowZoom(QWidget* window, double factor) { window->setProperty(kZoomProperty, factor); }

}  // namespace hk
