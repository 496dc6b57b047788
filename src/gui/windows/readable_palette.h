#pragma once
// Keeping the window readable under any desktop palette (a dark one, a high-contrast one): the
// desktop's colours are kept, but a disabled control's text that would all but vanish on its
// button is brought nearer to the enabled text until it reads again, still paler than it.

#include <QColor>
#include <QPalette>

class QWidget;

namespace hk {

// The contrast of two colours as screen-reading guidelines measure it: 1 (none) to 21 (black on
// white), from their relative luminances.
double contrastRatio(const QColor& a, const QColor& b);

// The least contrast that disabled text keeps against its ground.
inline constexpr double kDisabledContrast = 3.0;

// `palette` with its disabled ButtonText, WindowText and Text moved toward their enabled colours
// wherever they had less than kDisabledContrast against Button, Window and Base.
QPalette withReadableDisabledText(QPalette palette);

// Gives `window` those disabled colours of the application's palette, and again whenever the
// desktop's palette changes; the window's other colours stay as they are set or inherited.
void keepDisabledTextReadable(QWidget* window);

}  // namespace hk
