/*
 * Keeps lines, rectangles and marks together in one list, in the order they were added, and texts
 * in another. The adders append an item and return a reference through which the caller can still
 * change it. The lookups scan from the start and return null when nothing matches.
 */
#include "views/sketch.h"

#include <utility>

namespace hk {

namespace {

// The kind must match as well as the label, so a line and a rectangle may share one; among equals
// the earliest wins.
template <class T> const T* findFigure(const std::vector<SketchFigure>& figures, const std::string& label) {
  for (const SketchFigure& f : figures)
    if (const T* t = std::get_if<T>(&f); t && t->label == label) return t;
  return nullptr;
}

}  // namespace

// A role not listed here counts as not showing the answer, so a new role that does must be added.
bool showsAnswer(ItemRole role) {
  switch (role) {
    case ItemRole::Whisker:
    case ItemRole::Cap:
    case ItemRole::Box:
    case ItemRole::Median:
    case ItemRole::MeanMark:
    case ItemRole::OutlierMark:
    case ItemRole::ValueLabel: return true;
    default: return false;
  }
}

// The reference points into a vector: finish with it before adding another figure, which may move
// the elements.
SketchLine& Sketch::line(float x1, float y1, float x2, float y2, LineStyle style, std::string label,
                         ItemRole role) {
  return std::get<SketchLine>(figures.emplace_back(SketchLine{x1, y1, x2, y2, style, std::move(label), role}));
}

SketchRect& Sketch::rect(float left, float top, float width, float height, RectFill fill, std::string label,
                         ItemRole role) {
  return std::get<SketchRect>(figures.emplace_back(SketchRect{left, top, width, height, fill, std::move(label), role}));
}

SketchMark& Sketch::mark(float x, float y, float size, MarkKind kind, std::string label,
                         ItemRole role) {
  return std::get<SketchMark>(figures.emplace_back(SketchMark{x, y, size, kind, std::move(label), role}));
}

// The ground starts as Clear; a caller wanting another sets it on the returned text.
SketchText& Sketch::text(float x, float y, std::u16string t, double points, TextAnchor anchor,
                         ItemRole role) {
  return texts.emplace_back(SketchText{x, y, std::move(t), points, anchor, TextGround::Clear, role});
}

const SketchLine* Sketch::findLine(const std::string& label) const { return findFigure<SketchLine>(figures, label); }
const SketchRect* Sketch::findRect(const std::string& label) const { return findFigure<SketchRect>(figures, label); }
const SketchMark* Sketch::findMark(const std::string& label) const { return findFigure<SketchMark>(figures, label); }

const SketchText* Sketch::findText(const std::u16string& t) const {
  for (const SketchText& s : texts)
    if (s.text == t) return &s;
  return nullptr;
}

}  // namespace hk
