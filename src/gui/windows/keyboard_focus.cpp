/*
 * Gives the controls inside a widget two keyboard aids: Enter clicks the focused button, and a
 * white frame surrounds the control that has the focus. The first is an event filter on the area,
 * reached by keys that the focused child leaves unhandled; the second is a child widget that
 * follows the application's focus changes and its target's moves. Each is created with the area as
 * its parent and is deleted with it.
 */
#include "gui/windows/keyboard_focus.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPen>
#include <QPointer>
#include <QWidget>

namespace hk {

namespace {

// On the area: a button that does nothing with Enter lets the key pass up to its parent, where
// it is taken here.
class EnterPresses final : public QObject {
public:
  explicit EnterPresses(QWidget* area) : QObject(area), area_(area) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != area_ || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    // The keypad's Enter carries KeypadModifier, so that one is masked out; Ctrl+Enter or
    // Shift+Enter passes on untouched.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    if (button == nullptr || !area_->isAncestorOf(button) || !button->isEnabled()) return false;
    // One press for one key press, however long the key is held.
    if (!key->isAutoRepeat()) button->click();
    // Repeats are swallowed too, so a held key does not travel on to the area.
    return true;
  }

private:
  QWidget* area_;
};

constexpr int kGap = 1;
constexpr int kWidth = 2;

class FocusFrame final : public QWidget {
public:
  explicit FocusFrame(QWidget* area) : QWidget(area), area_(area) {
    setObjectName(QStringLiteral("focusFrame"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
    // Catches a control that had the focus before the frame was made, for which no signal comes.
    follow(QApplication::focusWidget());
  }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QPen pen(Qt::white, kWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    // A pen paints half its width on either side of the line, so the rectangle is drawn 1 pixel in
    // to keep all 2 pixels inside the widget.
    p.drawRect(QRectF(rect()).adjusted(kWidth / 2.0, kWidth / 2.0, -kWidth / 2.0, -kWidth / 2.0));
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == target_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
                               event->type() == QEvent::Hide || event->type() == QEvent::Show))
      place();
    return false;
  }

private:
  void follow(QWidget* now) {
    // The filter sits on one control at a time; target_ is a QPointer and turns null when that
    // control is deleted.
    if (target_) target_->removeEventFilter(this);
    target_ = (now && now != this && area_->isAncestorOf(now)) ? now : nullptr;
    if (target_) target_->installEventFilter(this);
    place();
  }

  void place() {
    if (!target_ || !target_->isVisible()) {
      hide();
      return;
    }
    const int out = kGap + kWidth;
    // In the area's coordinates, as the frame is its child: a control at (10, 20) of 100 by 30
    // gets a frame at (7, 17) of 106 by 36.
    const QRect r(target_->mapTo(area_, QPoint(0, 0)), target_->size());
    setGeometry(r.adjusted(-out, -out, out, out));
    raise();
    show();
  }

  QWidget* area_;
  QPointer<QWidget> target_;
};

}  // namespace

void pressFocusedButtonOnEnter(QWidget* area) { area->installEventFilter(new EnterPresses(area)); }

void showFocusFrame(QWidget* area) { new FocusFrame(area); }

}  // namespace hk
