#include "views/surface.h"

#include <algorithm>
#include <string>
#include <utility>

#include "data/failure.h"
#include "views/twips.h"

namespace hk {

namespace {

std::string labelOf(std::string_view array, int index) {
  return std::string(array) + "(" + std::to_string(index) + ")";
}

void addRange(std::vector<FigureRef>& order, const char* array, int from, int to) {
  const int step = from <= to ? 1 : -1;
  for (int i = from;; i += step) {
    order.push_back({array, i});
    if (i == to) break;
  }
}

LineFigure lineOf(LineStyle style) {
  LineFigure f;
  f.style = style;
  return f;
}

}  // namespace

FigureKind kindOf(const Figure& f) { return static_cast<FigureKind>(f.index()); }

bool isVisible(const Figure& f) {
  return std::visit([](const auto& figure) { return figure.Visible; }, f);
}

void setVisible(Figure& f, bool visible) {
  std::visit([visible](auto& figure) { figure.Visible = visible; }, f);
}

std::string FigureRef::label() const { return labelOf(array, index); }

Surface::Surface(std::string name, float w, float h, double fontSize, SurfaceBackground background,
                 std::string caption)
    : name_(std::move(name)),
      scaleWidth_(w),
      scaleHeight_(h),
      fontSize_(fontSize),
      background_(background),
      caption_(std::move(caption)) {}

Surface Surface::blank(std::string name, float width, float height, double fontSize,
                       SurfaceBackground background, std::string caption) {
  if (caption.empty()) caption = name;
  return Surface(std::move(name), width, height, fontSize, background, std::move(caption));
}

Surface Surface::picture2() {
  // Layout 15615 x 3390 twips less a 15-twip border each side.
  Surface s("Picture2", 15585.0f, 3360.0f, 18.0, SurfaceBackground::Field, "四分位数の表");
  // The vertical extent of the column rules is fixed by the layout and never moved; the row
  // rules all start at the left edge.
  LineFigure column;
  column.Y1 = 0.0f;
  column.Y2 = 3360.0f;
  s.addArray("Line1", 7, column);
  s.addArray("Line2", 5, LineFigure{});
  // The rules never overlap in a way that shows an order.
  std::vector<FigureRef> order;
  addRange(order, "Line1", 0, 6);
  addRange(order, "Line2", 0, 4);
  s.setStackingOrder(std::move(order));
  return s;
}

Surface Surface::picture3() {
  Surface s("Picture3", 15585.0f, 5385.0f, 20.25, SurfaceBackground::Paper, "箱ひげ図");
  s.addArray("Line3", 7, lineOf(LineStyle::Solid));   // column rules
  s.addArray("Line4", 12, lineOf(LineStyle::Solid));  // ticks
  s.addArray("Line5", 6, lineOf(LineStyle::Solid));   // whiskers
  s.addArray("Line6", 6, lineOf(LineStyle::Solid));   // maximum caps
  s.addArray("Line7", 6, lineOf(LineStyle::Thick));   // median bars
  s.addArray("Line8", 6, lineOf(LineStyle::Solid));   // minimum caps
  s.addArray("Line9", 12, lineOf(LineStyle::Dotted)); // grid
  s.addArray("Shape1", 6, RectFigure{});              // boxes

  // Topmost first, as the figures were laid on the surface. It puts each median bar on its box
  // and each opaque box over its whisker and over the grid lines.
  std::vector<FigureRef> o;
  addRange(o, "Line3", 6, 1);
  addRange(o, "Line8", 5, 2);
  addRange(o, "Line7", 5, 2);
  addRange(o, "Shape1", 5, 2);
  addRange(o, "Line5", 5, 2);
  addRange(o, "Line6", 5, 2);
  o.insert(o.end(), {{"Line8", 1}, {"Line8", 0}, {"Line7", 1}, {"Shape1", 1}, {"Line5", 1},
                     {"Line4", 11}, {"Line4", 10}, {"Line7", 0}, {"Shape1", 0}, {"Line6", 1},
                     {"Line6", 0}, {"Line5", 0}, {"Line4", 9}, {"Line4", 8}, {"Line3", 0}});
  addRange(o, "Line4", 0, 7);
  addRange(o, "Line9", 8, 0);
  addRange(o, "Line9", 11, 9);
  s.setStackingOrder(std::move(o));
  return s;
}

void Surface::Cls() {
  texts_.clear();
  CurrentX = 0;
  CurrentY = 0;
}

void Surface::Print(const Value& v) {
  texts_.push_back({CurrentX, CurrentY, printedForm(v), 0, {}});
  CurrentX = 0;
  // The line end moves the position down by one font height.
  CurrentY = static_cast<float>(CurrentY + fontSize_ * kTwipsPerPoint);
}

void Surface::printSized(float x, float y, std::u16string text, double points, std::u16string whole) {
  texts_.push_back({x, y, std::move(text), points, std::move(whole)});
}

Surface::FigureArray* Surface::find(std::string_view name) {
  for (FigureArray& a : arrays_)
    if (a.name == name) return &a;
  return nullptr;
}

const Surface::FigureArray* Surface::find(std::string_view name) const {
  for (const FigureArray& a : arrays_)
    if (a.name == name) return &a;
  return nullptr;
}

void Surface::noSuchFigure(std::string_view array, int index) const {
  throw Failure(FailureNumber::SubscriptOutOfRange, name_ + "." + labelOf(array, index));
}

void Surface::noSuchArray(std::string_view array) const {
  throw Failure(FailureNumber::SubscriptOutOfRange, name_ + "." + std::string(array));
}

const Figure& Surface::at(std::string_view array, int index) const {
  const FigureArray* a = find(array);
  if (a == nullptr || index < 0 || index >= static_cast<int>(a->items.size())) noSuchFigure(array, index);
  return a->items[static_cast<std::size_t>(index)];
}

Figure& Surface::figure(const FigureRef& ref) {
  const Surface& self = *this;
  return const_cast<Figure&>(self.figure(ref));
}

const Figure& Surface::figure(const FigureRef& ref) const { return at(ref.array, ref.index); }

int Surface::count(std::string_view array) const {
  const FigureArray* a = find(array);
  return a == nullptr ? 0 : static_cast<int>(a->items.size());
}

void Surface::addArray(std::string name, int count, const Figure& prototype) {
  if (find(name) != nullptr) noSuchArray(name);  // an array is made once
  arrays_.push_back({std::move(name), kindOf(prototype),
                     std::vector<Figure>(static_cast<std::size_t>(std::max(count, 0)), prototype)});
}

void Surface::setStackingOrder(std::vector<FigureRef> topmostFirst) {
  std::vector<std::vector<bool>> seen;
  for (const FigureArray& a : arrays_) seen.emplace_back(a.items.size(), false);
  for (const FigureRef& r : topmostFirst) {
    auto a = std::find_if(arrays_.begin(), arrays_.end(), [&](const FigureArray& x) { return x.name == r.array; });
    if (a == arrays_.end() || r.index < 0 || r.index >= static_cast<int>(a->items.size()))
      noSuchFigure(r.array, r.index);
    auto&& once = seen[static_cast<std::size_t>(a - arrays_.begin())][static_cast<std::size_t>(r.index)];
    if (once) noSuchFigure(r.array, r.index);
    once = true;
  }
  for (std::size_t i = 0; i < arrays_.size(); ++i) {
    auto missing = std::find(seen[i].begin(), seen[i].end(), false);
    if (missing != seen[i].end()) noSuchFigure(arrays_[i].name, static_cast<int>(missing - seen[i].begin()));
  }
  order_ = std::move(topmostFirst);
}

}  // namespace hk
