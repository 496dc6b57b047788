#pragma once
// Painting a surface's sketch (views/sketch.h) with QPainter, in two parts that paintSurface
// calls at their place in the stacking: the texts with the printed text (in logical pixels, each
// placed by its anchor with the real font's metrics), the figures over the fixed ones (in twips,
// the painter already scaled by 1/15). Pens as for the fixed figures; an opaque rectangle and a
// "○" are filled with the base colour, a shaded rectangle with a light grey.

#include <QColor>

#include "views/sketch.h"

class QPainter;

namespace hk {

struct SurfaceColours;

// The texts of one ground: Clear ones with the printed text, Knockout ones after every figure.
void paintSketchTexts(QPainter& painter, const Sketch& sketch, const SurfaceColours& colours, TextGround ground);
// `scale`: the device pixels to a logical pixel, for the widths of lines (figurePen).
void paintSketchFigures(QPainter& painter, const Sketch& sketch, const SurfaceColours& colours, double scale = 1);

}  // namespace hk
