#include "views/surface.h"

#include <string>
#include <utility>

#include "data/failure.h"

namespace hk {

namespace {

// One point is 20 twips; Print's line end moves the position down by one font height.
constexpr double kTwipsPerPoint = 20.0;

std::string figureText(FigureArray a, int index) {
  return std::string(figureArrayName(a)) + "(" + std::to_string(index) + ")";
}

[[noreturn]] void noSuchFigure(const std::string& surface, FigureArray a, int index) {
  throw Failure(FailureNumber::SubscriptOutOfRange, surface + "." + figureText(a, index));
}

void addRange(std::vector<FigureRef>& order, FigureArray a, int from, int to) {
  const int step = from <= to ? 1 : -1;
  for (int i = from;; i += step) {
    order.push_back({a, i});
    if (i == to) break;
  }
}

}  // namespace

const char* figureArrayName(FigureArray a) {
  switch (a) {
    case FigureArray::Line1: return "Line1";
    case FigureArray::Line2: return "Line2";
    case FigureArray::Line3: return "Line3";
    case FigureArray::Line4: return "Line4";
    case FigureArray::Line5: return "Line5";
    case FigureArray::Line6: return "Line6";
    case FigureArray::Line7: return "Line7";
    case FigureArray::Line8: return "Line8";
    case FigureArray::Line9: return "Line9";
    case FigureArray::Shape1: return "Shape1";
  }
  return "?";
}

Surface::Surface(std::string name, float w, float h, double fontSize)
    : name_(std::move(name)), scaleWidth_(w), scaleHeight_(h), fontSize_(fontSize) {}

Surface Surface::picture2() {
  // Layout 15615 x 3390 twips less a 15-twip border each side.
  Surface s("Picture2", 15585.0f, 3360.0f, 18.0);
  LineArray rules1{FigureArray::Line1, std::vector<LineFigure>(7)};
  for (LineFigure& f : rules1.items) {
    // The vertical extent of the column rules is fixed by the layout and never moved.
    f.Y1 = 0.0f;
    f.Y2 = 3360.0f;
  }
  LineArray rules2{FigureArray::Line2, std::vector<LineFigure>(5)};
  for (LineFigure& f : rules2.items) f.X1 = 0.0f;  // the row rules all start at the left edge
  s.lines_.push_back(std::move(rules1));
  s.lines_.push_back(std::move(rules2));
  // The rules never overlap in a way that shows an order.
  addRange(s.order_, FigureArray::Line1, 0, 6);
  addRange(s.order_, FigureArray::Line2, 0, 4);
  return s;
}

Surface Surface::picture3() {
  Surface s("Picture3", 15585.0f, 5385.0f, 20.25);
  auto lines = [](FigureArray a, int n, LineStyle style) {
    LineArray arr{a, std::vector<LineFigure>(static_cast<std::size_t>(n))};
    for (LineFigure& f : arr.items) f.style = style;
    return arr;
  };
  s.lines_.push_back(lines(FigureArray::Line3, 7, LineStyle::Solid));
  s.lines_.push_back(lines(FigureArray::Line4, 12, LineStyle::Solid));
  s.lines_.push_back(lines(FigureArray::Line5, 6, LineStyle::Solid));
  s.lines_.push_back(lines(FigureArray::Line6, 6, LineStyle::Solid));
  s.lines_.push_back(lines(FigureArray::Line7, 6, LineStyle::Thick));
  s.lines_.push_back(lines(FigureArray::Line8, 6, LineStyle::Solid));
  s.lines_.push_back(lines(FigureArray::Line9, 12, LineStyle::Dotted));
  s.shapes_.resize(6);

  // Topmost first, as the figures were laid on the surface. It puts each median bar on its box
  // and each opaque box over its whisker and over the grid lines.
  using A = FigureArray;
  auto& o = s.order_;
  addRange(o, A::Line3, 6, 1);
  addRange(o, A::Line8, 5, 2);
  addRange(o, A::Line7, 5, 2);
  addRange(o, A::Shape1, 5, 2);
  addRange(o, A::Line5, 5, 2);
  addRange(o, A::Line6, 5, 2);
  o.insert(o.end(), {{A::Line8, 1}, {A::Line8, 0}, {A::Line7, 1}, {A::Shape1, 1}, {A::Line5, 1},
                     {A::Line4, 11}, {A::Line4, 10}, {A::Line7, 0}, {A::Shape1, 0}, {A::Line6, 1},
                     {A::Line6, 0}, {A::Line5, 0}, {A::Line4, 9}, {A::Line4, 8}, {A::Line3, 0}});
  addRange(o, A::Line4, 0, 7);
  addRange(o, A::Line9, 8, 0);
  addRange(o, A::Line9, 11, 9);
  return s;
}

Surface Surface::blank(std::string name, float width, float height, double fontSize) {
  return Surface(std::move(name), width, height, fontSize);
}

void Surface::Cls() {
  texts_.clear();
  CurrentX = 0;
  CurrentY = 0;
}

void Surface::Print(const Value& v) {
  texts_.push_back({CurrentX, CurrentY, printedForm(v)});
  CurrentX = 0;
  CurrentY = static_cast<float>(CurrentY + fontSize_ * kTwipsPerPoint);
}

Surface::LineArray* Surface::find(FigureArray a) {
  for (LineArray& arr : lines_)
    if (arr.array == a) return &arr;
  return nullptr;
}

const Surface::LineArray* Surface::find(FigureArray a) const {
  for (const LineArray& arr : lines_)
    if (arr.array == a) return &arr;
  return nullptr;
}

LineFigure& Surface::line(FigureArray array, int index) {
  const Surface& self = *this;
  return const_cast<LineFigure&>(self.line(array, index));
}

const LineFigure& Surface::line(FigureArray array, int index) const {
  const LineArray* arr = find(array);
  if (arr == nullptr || index < 0 || index >= static_cast<int>(arr->items.size()))
    noSuchFigure(name_, array, index);
  return arr->items[static_cast<std::size_t>(index)];
}

RectFigure& Surface::shape1(int index) {
  const Surface& self = *this;
  return const_cast<RectFigure&>(self.shape1(index));
}

const RectFigure& Surface::shape1(int index) const {
  if (index < 0 || index >= static_cast<int>(shapes_.size()))
    noSuchFigure(name_, FigureArray::Shape1, index);
  return shapes_[static_cast<std::size_t>(index)];
}

int Surface::count(FigureArray array) const {
  if (array == FigureArray::Shape1) return static_cast<int>(shapes_.size());
  const LineArray* arr = find(array);
  return arr == nullptr ? 0 : static_cast<int>(arr->items.size());
}

}  // namespace hk
