#pragma once
// The brief word that a copy went to the clipboard: "コピーしました" in a small label that floats
// at a point of the screen (global logical pixels) for a moment and goes by itself. The label is
// a tool-tip window of its own, named "copiedConfirmation", parented to `owner` so that it dies
// with it; it takes no focus and no click. A screen reader hears the words as the label's
// accessible name; nothing of the owner changes.

#include <QPoint>

class QWidget;

namespace hk {

inline constexpr int kCopiedShownMs = 1500;

// Shows the word at `where`; returns the label (it deletes itself after kCopiedShownMs).
QWidget* confirmCopied(QWidget* owner, QPoint where);

// The same, just below `button`'s middle.
QWidget* confirmCopiedBelow(QWidget* button);

}  // namespace hk
