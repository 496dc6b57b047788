#pragma once
// Painting a drawing surface (hk::Surface) with QPainter: shared by the window's SurfaceWidget
// and the picture export. The painter's coordinates on entry are logical pixels with (0, 0) at
// the surface's top-left inner corner; the surface's twips are mapped to them by a scale of 1/15,
// so a caller that scales the painter (a larger export, a high-DPI screen) scales everything.
// Painted, bottom first: the background over ScaleWidth x ScaleHeight, then the surface's items
// layer by layer (views/surface.h: printed texts, placed texts, figures, texts on a patch of
// their own), each layer in the list's order. Texts are set in logical pixels, each placed by its
// anchor with the real font's metrics; figures in twips. Lines and rectangle borders are one
// pixel wide (two for a thick line); an opaque rectangle and a "○" are filled with the base
// colour, a shaded rectangle with a light grey. Nothing is clipped and the painter's state is
// restored on return. Hidden items are skipped; the surface's own Visible flag is left to the
// caller.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QPen>

#include "views/surface.h"

class QPainter;
class QRectF;

namespace hk {

struct SurfaceColours {
  QColor text;        // printed text, lines and rectangle borders
  QColor base;        // the inside of a rectangle
  QColor background;  // the surface itself
};

// The colours of a text field from the palette (Text, Base). A surface on a field has the
// palette's Base as its background; one on paper is white, and on a dark palette, whose light
// text would not show on white, it takes black on white instead.
SurfaceColours surfaceColours(const Surface& surface, const QPalette& palette);

// The font in which a surface prints, at its size in points, set in logical pixels.
QFont surfaceFont(double pointSize);

// The pen of a line or a border, its width in twips so that it scales with the figures. Where
// the painter draws `scale` device pixels to a logical one (a zoom, a larger picture, a
// high-density screen), the width is the nearest whole number of device pixels, at least one,
// so that lines stay sharp and even at every scale.
QPen figurePen(const QColor& colour, LineStyle style, double scale = 1);

// An opaque rectangle (in twips): filled, its one-pixel border inside its extent; one too thin
// for a border is filled with the border colour.
void paintBox(QPainter& painter, const QRectF& outer, const QColor& fill, const QColor& border, double scale = 1);

// The device pixels the painter draws to one logical pixel, as it stands.
double deviceScale(const QPainter& painter);

void paintSurface(QPainter& painter, const Surface& surface, const SurfaceColours& colours);

}  // namespace hk
