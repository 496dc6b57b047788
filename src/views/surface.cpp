/*
 * Keeps what a drawing surface shows in one list, items_, and tells its contents apart by tests on
 * each item. The named figures fill the front of that list and arrays_ holds their positions, so
 * prints and draws append behind them through add() and leave those positions true. addArray and
 * setStackingOrder do change the front, and both finish with reindex(). picture2() and picture3()
 * show the order of calls: first the arrays, then a stacking order that names each of their
 * figures once. Access by array and index goes through at(), which throws a Failure when there is
 * no such figure.
 */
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

// Both ends are included and from may be the larger: 6 to 1 gives 6, 5, 4, 3, 2, 1. The end is
// tested after the push, so equal ends give one entry.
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

bool isPrinted(const Item& i) { return isText(i, TextKind::Printed); }
bool isPlaced(const Item& i) { return isText(i, TextKind::Placed); }

}  // namespace

// A role not listed gives false, so a new role that draws a series' numbers has to be added here,
// or a blank version will keep it.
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

FigureKind kindOf(const Figure& f) { return static_cast<FigureKind>(f.index()); }

bool isVisible(const Figure& f) {
  return std::visit([](const auto& figure) { return figure.Visible; }, f);
}

void setVisible(Figure& f, bool visible) {
  std::visit([visible](auto& figure) { figure.Visible = visible; }, f);
}

bool isVisible(const Item& item) { return isVisible(item.shape); }

bool isText(const Item& item, TextKind kind) {
  const auto* t = std::get_if<TextFigure>(&item.shape);
  return t != nullptr && t->kind == kind;
}

bool isDrawnFigure(const Item& item) { return !item.named() && kindOf(item.shape) != FigureKind::Text; }

bool isDrawn(const Item& item) { return isDrawnFigure(item) || isText(item, TextKind::Placed); }

ItemLayer layerOf(const Item& item) {
  const auto* t = std::get_if<TextFigure>(&item.shape);
  if (t == nullptr) return ItemLayer::Figures;
  if (t->kind == TextKind::Printed) return ItemLayer::Printed;
  return t->ground == TextGround::Knockout ? ItemLayer::Over : ItemLayer::Placed;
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
  // The caption is filled before name is moved from in the next line; the other way round it could
  // copy an emptied string.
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
  // Equal to the surface height of 3360, so each column rule runs from top to bottom;
  // DrawSummaryTable sets only its X1 and X2.
  column.Y2 = 3360.0f;
  s.addArray("Line1", 7, column, ItemRole::Rule);
  s.addArray("Line2", 5, LineFigure{}, ItemRole::Rule);
  // The rules never overlap in a way that shows an order.
  std::vector<FigureRef> order;
  addRange(order, "Line1", 0, 6);
  addRange(order, "Line2", 0, 4);
  s.setStackingOrder(order);
  return s;
}

Surface Surface::picture3() {
  Surface s("Picture3", 15585.0f, 5385.0f, 20.25, SurfaceBackground::Paper, "箱ひげ図");
  s.addArray("Line3", 7, lineOf(LineStyle::Solid), ItemRole::Rule);     // column rules
  s.addArray("Line4", 12, lineOf(LineStyle::Solid), ItemRole::Tick);    // ticks
  s.addArray("Line5", 6, lineOf(LineStyle::Solid), ItemRole::Whisker, Series::ByIndex);
  s.addArray("Line6", 6, lineOf(LineStyle::Solid), ItemRole::Cap, Series::ByIndex);     // maximum caps
  s.addArray("Line7", 6, lineOf(LineStyle::Thick), ItemRole::Median, Series::ByIndex);  // median bars
  s.addArray("Line8", 6, lineOf(LineStyle::Solid), ItemRole::Cap, Series::ByIndex);     // minimum caps
  s.addArray("Line9", 12, lineOf(LineStyle::Dotted), ItemRole::Grid);
  s.addArray("Shape1", 6, RectFigure{}, ItemRole::Box, Series::ByIndex);

  // Topmost first, as the figures were laid on the surface. It puts each median bar on its box
  // and each opaque box over its whisker and over the grid lines.
  std::vector<FigureRef> o;
  // Together these lists have to name all 61 figures of the eight arrays once each, or
  // setStackingOrder throws. An array that grows needs its new indices here too. Series 0 and 1 do
  // not follow the regular runs, so their figures are written out one by one.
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
  s.setStackingOrder(o);
  return s;
}

void Surface::Cls() {
  std::erase_if(items_, isPrinted);
  CurrentX = 0;
  CurrentY = 0;
}

// The text lands where CurrentX and CurrentY were set beforehand, and points stays 0, which means
// the surface's own font. On Picture2, at 18 points, the line end then adds 360 twips to CurrentY.
void Surface::Print(const Value& v) {
  TextFigure t;
  t.x = CurrentX;
  t.y = CurrentY;
  t.text = printedForm(v);
  t.kind = TextKind::Printed;
  add(std::move(t), ItemRole::Other, -1, {});
  CurrentX = 0;
  // The line end moves the position down by one font height.
  CurrentY = static_cast<float>(CurrentY + fontSize_ * kTwipsPerPoint);
}

ItemRange<TextFigure> Surface::texts() const { return ItemRange<TextFigure>(items_, isPrinted); }

void Surface::printSized(float x, float y, std::u16string text, double points, std::u16string whole, ItemRole role) {
  TextFigure t;
  t.x = x;
  t.y = y;
  t.text = std::move(text);
  t.points = points;
  t.whole = std::move(whole);
  // A TextFigure starts out as Placed. Left so, this text would survive Cls and be erased by
  // clearDrawn.
  t.kind = TextKind::Printed;
  add(std::move(t), role, -1, {});
}

// The item goes to the end of the list and keeps seedArray at -1, which marks it as added. The
// reference returned points into items_, so the next add may leave it dangling.
template <typename F>
F& Surface::add(F figure, ItemRole role, int series, std::string label) {
  Item& item = items_.emplace_back();
  item.shape = std::move(figure);
  item.role = role;
  item.series = series;
  item.label = std::move(label);
  return std::get<F>(item.shape);
}

LineFigure& Surface::drawLine(float x1, float y1, float x2, float y2, LineStyle style, std::string label,
                              ItemRole role, int series) {
  return add(LineFigure{x1, y1, x2, y2, true, style}, role, series, std::move(label));
}

RectFigure& Surface::drawRect(float left, float top, float width, float height, RectFill fill, std::string label,
                              ItemRole role, int series) {
  return add(RectFigure{left, top, width, height, true, fill}, role, series, std::move(label));
}

MarkFigure& Surface::drawMark(float x, float y, float size, MarkKind kind, std::string label, ItemRole role,
                              int series) {
  return add(MarkFigure{x, y, size, kind, true}, role, series, std::move(label));
}

TextFigure& Surface::drawText(float x, float y, std::u16string text, double points, TextAnchor anchor,
                              ItemRole role, int series) {
  TextFigure t;
  t.x = x;
  t.y = y;
  t.text = std::move(text);
  t.points = points;
  t.anchor = anchor;
  return add(std::move(t), role, series, {});
}

// The copies keep their role, series and label and land behind everything already here. Named
// lines and rectangles do not pass isDrawn, so no seed index of the other surface gets in.
void Surface::drawFrom(const Surface& other) {
  for (const Item& i : other.items_)
    if (isDrawn(i)) items_.push_back(i);
}

void Surface::clearDrawn() { std::erase_if(items_, isDrawn); }

ItemRange<TextFigure> Surface::placedTexts() const { return ItemRange<TextFigure>(items_, isPlaced); }

ItemRange<Item> Surface::drawnFigures() const { return ItemRange<Item>(items_, isDrawnFigure); }

bool Surface::shows(ItemRole role) const {
  return std::any_of(items_.begin(), items_.end(), [role](const Item& i) { return i.role == role && isVisible(i); });
}

bool Surface::hidesNamed(ItemRole role) const {
  return std::any_of(items_.begin(), items_.end(),
                     [role](const Item& i) { return i.named() && i.role == role && !isVisible(i); });
}

namespace {

// The kind has to match as well as the label, and when a label occurs twice the figure lowest in
// the list is returned. A hidden figure is found too.
template <typename F>
const F* findDrawn(const std::vector<Item>& items, std::string_view label) {
  for (const Item& i : items)
    if (const F* f = std::get_if<F>(&i.shape); f != nullptr && !i.named() && i.label == label) return f;
  return nullptr;
}

}  // namespace

const LineFigure* Surface::findLine(std::string_view label) const { return findDrawn<LineFigure>(items_, label); }
const RectFigure* Surface::findRect(std::string_view label) const { return findDrawn<RectFigure>(items_, label); }
const MarkFigure* Surface::findMark(std::string_view label) const { return findDrawn<MarkFigure>(items_, label); }

const TextFigure* Surface::findText(std::u16string_view text) const {
  for (const TextFigure& t : placedTexts())
    if (t.text == text) return &t;
  return nullptr;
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
  if (a == nullptr || index < 0 || index >= static_cast<int>(a->at.size())) noSuchFigure(array, index);
  return items_[a->at[static_cast<std::size_t>(index)]].shape;
}

Figure& Surface::figure(const FigureRef& ref) {
  // Through the const reference the call picks the const overload; made on *this it would pick
  // this function again without end.
  const Surface& self = *this;
  return const_cast<Figure&>(self.figure(ref));
}

const Figure& Surface::figure(const FigureRef& ref) const { return at(ref.array, ref.index); }

// An unknown array is no failure here, unlike in at(). summaryTableCellAt builds on the number:
// the five Line2 rules of Picture2 make six rows of 3360 / 6 = 560 twips.
int Surface::count(std::string_view array) const {
  const FigureArray* a = find(array);
  return a == nullptr ? 0 : static_cast<int>(a->at.size());
}

FigureRef Surface::seedOf(const Item& item) const {
  if (!item.named()) return {};
  return {arrays_[static_cast<std::size_t>(item.seedArray)].name, item.seedIndex};
}

std::size_t Surface::namedCount() const {
  std::size_t n = 0;
  for (const FigureArray& a : arrays_) n += a.at.size();
  return n;
}

// Rebuilds the positions from the seeds that the items carry with them through any reordering. It
// must follow each change to the front of the list; until then at() would return the wrong
// figures.
void Surface::reindex() {
  for (FigureArray& a : arrays_) std::fill(a.at.begin(), a.at.end(), std::size_t(0));
  const std::size_t named = namedCount();
  for (std::size_t i = 0; i < named; ++i) {
    const Item& item = items_[i];
    arrays_[static_cast<std::size_t>(item.seedArray)].at[static_cast<std::size_t>(item.seedIndex)] = i;
  }
}

void Surface::addArray(std::string name, int count, const Figure& prototype, ItemRole role, Series series) {
  if (find(name) != nullptr) noSuchArray(name);  // an array is made once
  const std::size_t n = static_cast<std::size_t>(std::max(count, 0));
  // Beneath the named figures already there, and before every other item.
  std::vector<Item> added(n);
  for (std::size_t i = 0; i < n; ++i) {
    added[i].shape = prototype;
    added[i].role = role;
    added[i].series = series == Series::ByIndex ? static_cast<int>(i) : -1;
    // arrays_ has not grown yet, so its size is the place the new array will take. Pushing the
    // array before this loop would make every seed one too high.
    added[i].seedArray = static_cast<std::int16_t>(arrays_.size());
    added[i].seedIndex = static_cast<std::int16_t>(i);
  }
  arrays_.push_back({std::move(name), kindOf(prototype), std::vector<std::size_t>(n)});
  // Inserting in front shifts the earlier named figures: in picture2() the five of Line2 take
  // positions 0 to 4 and move Line1 to 5 to 11.
  items_.insert(items_.begin(), added.begin(), added.end());
  reindex();
}

std::vector<FigureRef> Surface::stackingOrder() const {
  std::vector<FigureRef> order;
  const std::size_t named = namedCount();
  order.reserve(named);
  for (std::size_t i = named; i-- > 0;) order.push_back(seedOf(items_[i]));
  return order;
}

// All checks run before items_ is touched, so a rejected order leaves the old one in place. For a
// single array of two, the order (1), (0) puts (0) at position 0 of the list and (1) at position
// 1, on top.
void Surface::setStackingOrder(const std::vector<FigureRef>& topmostFirst) {
  std::vector<std::vector<bool>> seen;
  for (const FigureArray& a : arrays_) seen.emplace_back(a.at.size(), false);
  for (const FigureRef& r : topmostFirst) {
    auto a = std::find_if(arrays_.begin(), arrays_.end(), [&](const FigureArray& x) { return x.name == r.array; });
    if (a == arrays_.end() || r.index < 0 || r.index >= static_cast<int>(a->at.size())) noSuchFigure(r.array, r.index);
    // vector<bool> hands out a proxy instead of a bool&, so auto&& is needed to bind it; setting
    // once marks the figure in seen.
    auto&& once = seen[static_cast<std::size_t>(a - arrays_.begin())][static_cast<std::size_t>(r.index)];
    if (once) noSuchFigure(r.array, r.index);
    once = true;
  }
  for (std::size_t i = 0; i < arrays_.size(); ++i) {
    auto missing = std::find(seen[i].begin(), seen[i].end(), false);
    if (missing != seen[i].end()) noSuchFigure(arrays_[i].name, static_cast<int>(missing - seen[i].begin()));
  }
  // The list holds them bottom first.
  std::vector<Item> named;
  named.reserve(topmostFirst.size());
  for (auto r = topmostFirst.rbegin(); r != topmostFirst.rend(); ++r)
    named.push_back(items_[find(r->array)->at[static_cast<std::size_t>(r->index)]]);
  // After the checks the order has exactly as many entries as there are named figures, so this
  // overwrites the front of the list and no added item.
  std::move(named.begin(), named.end(), items_.begin());
  reindex();
}

}  // namespace hk
