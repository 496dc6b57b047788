#pragma once
// The zoom a window shows, as its property "zoom" (a double, 1 when unset): the surfaces on it
// (SurfaceWidget) read it from their window when they size and paint themselves, so a window
// made later or a page added later follows without being told. The zoom's choices, its start
// and the places of a window's controls are the windows' own (gui/windows/zoom.h).

class QWidget;

namespace hk {

// The zoom of the widget's window, 1 when the window has none.
double zoomOf(const QWidget* w);
void setWindowZoom(QWidget* window, double factor);

}  // namespace hk
