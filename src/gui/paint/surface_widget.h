#pragma once
// SurfaceWidget: shows one drawing surface of the window (Picture2, Picture3). It owns nothing
// of the surface: it paints the model it was given, inside a single fixed border of one pixel,
// so that its inner area is as many logical pixels as the surface's twips give, rounded up as
// every picture of it is (views/twips.h), times the zoom of its window (gui/paint/window_zoom.h). The window calls
// sync() after each handler to follow the model's Visible flag and size and repaint. A text cut
// short (a long series name) shows its whole in a tool tip. Table and plot alike are black on
// white whatever the desktop's colours, as every picture and print of them: on a dark desktop
// the table does not turn dark beside a white plot.

#include <QFrame>

#include "views/surface.h"

class QPaintEvent;

namespace hk {

class SurfaceWidget : public QFrame {
  Q_OBJECT
public:
  // `surface` must outlive the widget.
  SurfaceWidget(const Surface& surface, QWidget* parent = nullptr);

  // Shows or hides the widget as the model says, takes the size of the surface at its window's
  // zoom and repaints what it shows.
  void sync();

  // The whole of the cut text at `pos` (widget pixels), or the empty text.
  QString wholeTextAt(const QPoint& pos) const;

protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

private:
  void fitSize();
  const Surface& surface_;
};

}  // namespace hk
