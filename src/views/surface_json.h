#pragma once
// The surface model as JSON text (UTF-8): its name and sizes, the printed texts in the order
// printed (a name set smaller or cut short with its size and whole text), every figure of its
// arrays topmost first with its array and index, then, when there are any, the texts a layout
// placed and the figures it added, bottom first (under "sketchTexts" and "sketchFigures", the
// keys these files have always had). Twips as the model holds them, numbers in their shortest exact form.
// A hidden figure is written too, with "visible": false: the arrays and their stacking are the
// same in every file, and a reader looks at the visible figures and the texts only.
// What `render --table t.json` writes and what the browser's build hands its page; no Qt.
// A handout (views/handout_layout.h) as JSON: its page size and, page by page, each placed
// surface's corner, scale, band and frame with the surface itself, for the page to print.

#include <string>

#include "views/handout_layout.h"
#include "views/surface.h"

namespace hk {

std::string surfaceJson(const Surface& s);
// {"width", "height", "pages": [{"items": [{"left", "top", "scale", "bandTop", "bandHeight",
// "frame" ("bare" or "bordered"), "surface"}]}]}, page twips, y downwards.
std::string handoutJson(const Handout& handout);

}  // namespace hk
