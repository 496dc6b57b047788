/*
 * Turns zoom choices into factors, picks the zoom for a start, remembers it, and lays controls out
 * again at a new factor. Saved choices travel as their captions: saving writes the caption and
 * loading compares it with those of all choices. ZoomedPlaces keeps each control with its place in
 * twips, so a new zoom is computed from the original lengths and rounding does not add up.
 */
#include "gui/windows/zoom.h"

#include <QProxyStyle>
#include <QSettings>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "gui/paint/fonts.h"
#include "views/twips.h"

namespace hk {

namespace {

// Indexed by the value of ZoomChoice, so the order must match the first four enumerators.
// FitScreen has the value 4, past the end, and must be handled before any lookup.
constexpr double kFixed[] = {1.0, 1.25, 1.5, 2.0};
constexpr double kSmallestFit = 0.5;

QSettings settings() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("hakohige"), QStringLiteral("hakohige"));
}

class ZoomedIndicators final : public QProxyStyle {
public:
  explicit ZoomedIndicators(double factor) : factor_(factor) {}

  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    // Scaling starts from the underlying style's own metric, so its proportions are kept; metrics
    // not listed pass through unchanged.
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
      case PM_IndicatorWidth:
      case PM_IndicatorHeight:
      case PM_ExclusiveIndicatorWidth:
      case PM_ExclusiveIndicatorHeight:
      case PM_CheckBoxLabelSpacing:
      case PM_RadioButtonLabelSpacing:
        return static_cast<int>(std::lround(base * factor_));
      default:
        return base;
    }
  }

private:
  double factor_;
};

}  // namespace

QStyle* zoomedIndicatorStyle(double factor) { return new ZoomedIndicators(factor); }

QString zoomCaption(ZoomChoice c) {
  if (c == ZoomChoice::FitScreen) return QStringLiteral("画面に合わせる");
  // This text is also what the settings hold, so a changed caption makes choices saved earlier
  // unreadable.
  return QStringLiteral("%1%").arg(std::lround(kFixed[static_cast<int>(c)] * 100));
}

double zoomFactor(ZoomChoice c, QSize available, QSize layout) {
  if (c != ZoomChoice::FitScreen) return kFixed[static_cast<int>(c)];
  if (layout.isEmpty() || available.isEmpty()) return 1;
  // The tighter direction decides. With 1920 x 1040 available and a layout of 1000 x 700, the
  // ratios are 1.92 and 1.485..., which gives 1.48. The small addition below keeps a ratio that is
  // a whole percent from dropping to the next lower one through floating-point error.
  const double fit = std::min(static_cast<double>(available.width()) / layout.width(),
                              static_cast<double>(available.height()) / layout.height());
  // Whole percents, rounded down, so that the layout never spills over by a rounding.
  return std::max(kSmallestFit, std::floor(fit * 100 + 1e-9) / 100);
}

// The tolerance keeps the current choice from being returned as the next one: 1.25 leads to 150 %,
// and a fitted 1.3 does too.
ZoomChoice zoomedIn(double factor) {
  for (int i = 0; i < 4; ++i)
    if (kFixed[i] > factor + 1e-9) return static_cast<ZoomChoice>(i);
  return ZoomChoice::Percent200;
}

// A fitted factor below 1 has no smaller fixed choice, so from 0.8 this goes to 100 %, which is
// larger.
ZoomChoice zoomedOut(double factor) {
  for (int i = 3; i >= 0; --i)
    if (kFixed[i] < factor - 1e-9) return static_cast<ZoomChoice>(i);
  return ZoomChoice::Percent100;
}

bool zoomFits(double factor, QSize available, QSize layout) {
  // The layout's pixels are rounded at each edge, so a size that fits at the factor to a whole
  // pixel fits.
  return std::floor(layout.width() * factor) <= available.width() &&
         std::floor(layout.height() * factor) <= available.height();
}

StartingZoom startingZoom(std::optional<ZoomChoice> saved, QSize available, QSize layout) {
  if (!saved) {
    if (available.isEmpty() || zoomFits(1, available, layout)) return {ZoomChoice::Percent100, ZoomStart::AsSaved};
    return {ZoomChoice::FitScreen, ZoomStart::AsSaved};
  }
  // An empty available size means there is nothing to measure against, so the saved choice stands.
  if (*saved == ZoomChoice::FitScreen || available.isEmpty() ||
      zoomFits(zoomFactor(*saved, available, layout), available, layout))
    return {*saved, ZoomStart::AsSaved};
  return {ZoomChoice::FitScreen, ZoomStart::FellBack};
}

QString zoomFellBackText(ZoomChoice saved) {
  return QStringLiteral("拡大 %1 ではこの画面に入らないため、画面に合わせました。").arg(zoomCaption(saved));
}

std::optional<ZoomChoice> loadZoomChoice() {
  const QString saved = settings().value(QStringLiteral("window/zoom")).toString();
  for (ZoomChoice c : kZoomChoices)
    if (zoomCaption(c) == saved) return c;
  // An unknown text counts as nothing saved.
  return std::nullopt;
}

QSize zoomedWindowSize(QSize at100, double factor, QSize available) {
  const QSize zoomed(static_cast<int>(std::lround(at100.width() * factor)),
                     static_cast<int>(std::lround(at100.height() * factor)));
  return available.isEmpty() ? zoomed : zoomed.boundedTo(available);
}

void saveZoomChoice(ZoomChoice c) {
  QSettings s = settings();
  s.setValue(QStringLiteral("window/zoom"), zoomCaption(c));
}

void ZoomedPlaces::place(QWidget* w, const Place& p) {
  kept_.push_back({w, p});
  put(w, p);
}

void ZoomedPlaces::apply(double factor) {
  // The factor must be stored before the loop, because put reads it through px.
  factor_ = factor;
  for (const Kept& k : kept_) put(k.widget, k.place);
}

int ZoomedPlaces::px(double twips) const { return nearestPixel(twips * factor_); }

void ZoomedPlaces::put(QWidget* w, const Place& p) const {
  // Both edges are rounded, not the width, so that neighbours keep their gaps at every zoom.
  const int left = px(p.left), top = px(p.top);
  w->setGeometry(left, top, px(p.left + p.width) - left, px(p.top + p.height) - top);
  if (p.pointSize > 0) w->setFont(layoutFont(p.pointSize, factor_));
}

}  // namespace hk
