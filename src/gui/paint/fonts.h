#pragma once
// The fonts of the window and its drawing surfaces. Every control and surface uses the family
// "ＭＳ Ｐゴシック"; where it is missing (any desktop but Windows) Qt substitutes IPAPGothic, whose
// glyph widths match it, and failing that another Japanese gothic.
// Sizes are given in points and set in logical pixels (one point is 20 twips, one pixel 15 twips),
// so that text keeps its place in a layout that is fixed in pixels whatever the screen's DPI.

#include <QFont>

namespace hk {

inline constexpr const char* kLayoutFamily = "ＭＳ Ｐゴシック";

// Registers the substitutes of the layout family. Call once, after the QApplication exists.
void installFontSubstitutions();

// The layout family at the given size in points (27.75 pt is 37 px), at a zoom of the window
// (app/zoom.h; 1 is 100 %).
QFont layoutFont(double pointSize, double zoom = 1);

// The size of the window's own font, used by the controls that set none.
inline constexpr double kDefaultPointSize = 9.0;

}  // namespace hk
