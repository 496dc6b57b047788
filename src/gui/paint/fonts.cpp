/*
 * Builds the fonts for window and paper from one family, with a list of substitutes registered
 * beforehand for desktops that lack it.
 */
#include "gui/paint/fonts.h"

#include <QString>
#include <QStringList>

#include "views/twips.h"

namespace hk {

void installFontSubstitutions() {
  QFont::insertSubstitutions(QString::fromUtf8(kLayoutFamily),
                             {QStringLiteral("IPAPGothic"), QStringLiteral("IPAexGothic"),
                              QStringLiteral("VL PGothic"), QStringLiteral("Noto Sans CJK JP"),
                              QStringLiteral("Noto Sans JP"), QStringLiteral("TakaoPGothic"),
                              QStringLiteral("IPAGothic")});
}

QFont layoutFont(double pointSize, double zoom) {
  QFont font(QString::fromUtf8(kLayoutFamily));
  font.setStyleHint(QFont::SansSerif);
  // The zoom is applied to the points before the conversion: 9 points at zoom 2 count as 18, which
  // is 24 pixels.
  font.setPixelSize(pointsInPixels(pointSize * zoom));
  font.setWeight(QFont::Normal);
  font.setItalic(false);
  font.setUnderline(false);
  font.setStrikeOut(false);
  return font;
}

}  // namespace hk
