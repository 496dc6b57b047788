#pragma once
// The window's zoom for a projector or a large screen: the layout stays in twips and only the
// number of pixels a twip takes grows, so that controls, fonts and drawings scale together and
// every line is drawn afresh at its new size (nothing is an enlarged bitmap).
//
// A zoom is a factor (1 = 100 %: 15 twips to a logical pixel). The choices are the fixed ones
// and 画面に合わせる, the largest factor at which the whole layout fits the screen's available
// area. The choice is remembered in the user's settings; a first start has none, and the window
// then takes 100 % where the layout fits the screen and 画面に合わせる where it does not.
//
// A window shows its zoom as its property "zoom" (gui/paint/window_zoom.h, with the surfaces
// that read it); zoomOf and setWindowZoom come with this header.
// ZoomedPlaces keeps the controls a window places in twips and places them again at a new zoom;
// it holds plain pointers, so the controls must outlive it or never be placed after they die
// (the window owns both).

#include <QString>
#include <QSize>
#include <optional>
#include <vector>

#include "gui/paint/window_zoom.h"

class QStyle;
class QWidget;

namespace hk {

enum class ZoomChoice { Percent100, Percent125, Percent150, Percent200, FitScreen };
inline constexpr ZoomChoice kZoomChoices[] = {ZoomChoice::Percent100, ZoomChoice::Percent125, ZoomChoice::Percent150,
                                              ZoomChoice::Percent200, ZoomChoice::FitScreen};

// "100%", "125%", "150%", "200%", "画面に合わせる".
QString zoomCaption(ZoomChoice c);

// The factor of a choice; for FitScreen the largest whole percent at which `layout` (pixels at
// 100 %) fits into `available`, at least 50 %.
double zoomFactor(ZoomChoice c, QSize available, QSize layout);

// Ctrl + plus and minus: the next fixed choice above or below `factor` (the current one), kept
// within 100 % .. 200 %.
ZoomChoice zoomedIn(double factor);
ZoomChoice zoomedOut(double factor);

// Whether `layout` (pixels at 100 %) at `factor` fits into `available`.
bool zoomFits(double factor, QSize available, QSize layout);

// The zoom a window opens at: the saved choice where it fits `available`; with none saved, 100 %
// where that fits and else 画面に合わせる; a saved fixed choice too large for this screen (it was
// chosen on a larger one) gives way to 画面に合わせる, and `fellBack` says so.
enum class ZoomStart { AsSaved, FellBack };
struct StartingZoom {
  ZoomChoice choice;
  ZoomStart start;
};
StartingZoom startingZoom(std::optional<ZoomChoice> saved, QSize available, QSize layout);

// The sentence for a saved zoom that gave way: "拡大 200% ではこの画面に入らないため、画面に合わせました。"
QString zoomFellBackText(ZoomChoice saved);

// None on a first start.
std::optional<ZoomChoice> loadZoomChoice();
void saveZoomChoice(ZoomChoice c);

// The size of another window at `factor` from its size at 100 %, no larger than `available`.
QSize zoomedWindowSize(QSize at100, double factor, QSize available);

// A style for tick boxes and radio buttons whose marks grow with the zoom (the desktop's style
// draws them at a size of its own in pixels); the application's style draws everything else.
// The caller owns it; it must outlive the widgets that use it.
QStyle* zoomedIndicatorStyle(double factor);

// A control's place in twips and its font in points (0: the font it inherits).
struct Place {
  int left, top, width, height;
  double pointSize;
};

class ZoomedPlaces {
public:
  // Places `w` at `p` at the zoom of the last apply() (1 before the first) and keeps it.
  void place(QWidget* w, const Place& p);
  // Places every kept control again at `factor`.
  void apply(double factor);
  double factor() const { return factor_; }
  // A length in twips as whole pixels at the current zoom, rounded to the nearest.
  int px(double twips) const;

private:
  void put(QWidget* w, const Place& p) const;
  struct Kept {
    QWidget* widget;
    Place place;
  };
  std::vector<Kept> kept_;
  double factor_ = 1;
};

}  // namespace hk
