/*
 * Measures the contrast between text and its ground and, where disabled text falls short, shifts
 * its colour toward the enabled text. keepDisabledTextReadable corrects the window once and then
 * leaves an event filter on it that repeats the correction after each application palette change.
 * Both runs start from the application's palette, so a correction is not built on an earlier one.
 */
#include "gui/windows/readable_palette.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace hk {

namespace {

double channel(double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

double luminance(const QColor& c) {
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

QColor mixed(const QColor& from, const QColor& to, double t) {
  return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * t),
                          static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * t),
                          static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * t));
}

// Each step mixes from the original disabled colour, not from the previous result, so step 3 is
// exactly 30 percent of the way. A colour that already has enough contrast skips the loop and is
// written back as it was.
void makeReadable(QPalette& p, QPalette::ColorRole text, QPalette::ColorRole ground) {
  const QColor back = p.color(QPalette::Disabled, ground);
  const QColor enabled = p.color(QPalette::Active, text);
  QColor disabled = p.color(QPalette::Disabled, text);
  // In tenths from the disabled colour toward the enabled one, the first that reads; the enabled
  // colour itself if nothing short of it does.
  for (int step = 1; step <= 10 && contrastRatio(disabled, back) < kDisabledContrast; ++step)
    disabled = mixed(p.color(QPalette::Disabled, text), enabled, step / 10.0);
  p.setColor(QPalette::Disabled, text, disabled);
}

constexpr QPalette::ColorRole kTexts[] = {QPalette::ButtonText, QPalette::WindowText, QPalette::Text};

void applyReadable(QWidget* window) {
  const QPalette readable = withReadableDisabledText(QApplication::palette(window));
  QPalette own = window->palette();
  // Copying just these three disabled roles into the window's own palette leaves its other colours
  // as they were.
  for (QPalette::ColorRole r : kTexts) own.setColor(QPalette::Disabled, r, readable.color(QPalette::Disabled, r));
  window->setPalette(own);
}

class PaletteFollower final : public QObject {
public:
  // The window is the parent, so the filter is deleted together with it.
  explicit PaletteFollower(QWidget* window) : QObject(window) { window->installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ApplicationPaletteChange) applyReadable(static_cast<QWidget*>(watched));
    // Returning false lets the window still handle the palette change itself.
    return false;
  }
};

}  // namespace

void keepDisabledTextReadable(QWidget* window) {
  applyReadable(window);
  new PaletteFollower(window);
}

double contrastRatio(const QColor& a, const QColor& b) {
  // Taking the larger and the smaller luminance makes the order of the arguments irrelevant. White
  // on black gives 1.05 / 0.05 = 21.
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette withReadableDisabledText(QPalette palette) {
  makeReadable(palette, QPalette::ButtonText, QPalette::Button);
  makeReadable(palette, QPalette::WindowText, QPalette::Window);
  makeReadable(palette, QPalette::Text, QPalette::Base);
  return palette;
}

}  // namespace hk
