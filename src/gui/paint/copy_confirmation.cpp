/*
 * Shows a small tool-tip label that says a copy succeeded, centred under a screen point, and
 * leaves its removal to a timer. The button variant only works out the point below the button.
 */
#include "gui/paint/copy_confirmation.h"

#include <QLabel>
#include <QPalette>
#include <QTimer>
#include <QWidget>

namespace hk {

QWidget* confirmCopied(QWidget* owner, QPoint where) {
  auto* label = new QLabel(QStringLiteral("コピーしました"), owner, Qt::ToolTip | Qt::FramelessWindowHint);
  label->setObjectName(QStringLiteral("copiedConfirmation"));
  label->setAccessibleName(label->text());
  label->setAttribute(Qt::WA_ShowWithoutActivating);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  label->setFocusPolicy(Qt::NoFocus);
  label->setMargin(6);
  label->setFont(owner->font());
  // Black on pale yellow whatever the desktop's colours, as the window's other notices.
  QPalette pal = label->palette();
  pal.setColor(QPalette::Window, QColor(255, 255, 192));
  pal.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(pal);
  label->setAutoFillBackground(true);
  label->setFrameShape(QFrame::Box);
  label->adjustSize();
  // Needs the width that adjustSize has just settled: a label 120 wide for x 500 starts at 440.
  label->move(where - QPoint(label->width() / 2, 0));
  label->show();
  // With the label as the timer's context, nothing fires if the owner has already destroyed it.
  QTimer::singleShot(kCopiedShownMs, label, &QObject::deleteLater);
  return label;
}

QWidget* confirmCopiedBelow(QWidget* button) {
  return confirmCopied(button, button->mapToGlobal(QPoint(button->width() / 2, button->height() + 2)));
}

}  // namespace hk
