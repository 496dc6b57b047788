#pragma once
// Surface: a drawing surface as data (Picture2, the table; Picture3, the box plot; any later
// view). Coordinates are twips inside the surface, from its top-left inner corner, y downwards,
// held as single-precision values.
//
// Everything a surface shows is one list of items, bottom first. An item is a shape (a line, a
// rectangle, a mark, a text) with what it stands for (its role: tick, box, name, value label…),
// the series it belongs to, whether it is shown, and, for the figures the window's surfaces come
// with, their seed name: the array and index ("Line5(2)", "Shape1(0)") by which the window's
// routines move, show and hide them and by which failures and the JSON name them. A surface
// declares its named arrays once (their stacking is data, a list topmost first); a layout then
// adds the other items as it draws. Texts come in two kinds: printed ones (Print, retained until
// Cls, top-left at the print position, in the surface's font unless sized) and placed ones (a
// layout's, with a size and an anchor).
// The order items are painted in is their layer (layerOf) and then the list: printed texts,
// then placed texts, then every figure (the named ones first, as their stacking orders them,
// then the added ones in the order added), then the texts set on a patch of their own over the
// figures. The painter (Qt, in src/gui/paint), the JSON writer, the hit test for a cut text's
// whole and the handout's page cutting all walk this one list; what a surface is painted on is a
// property of it (its background), never its name.
// References to items stay valid until an item is added or erased (Print, a draw, Cls,
// clearDrawn, an erase) or the named ones are reordered (setStackingOrder, addArray): take one,
// set it, let it go. Array handles find their figures afresh on each use and stay valid until an
// array is added.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "data/value.h"

namespace hk {

// What an item stands for, so that a variant of a layout (the blank handout) keeps or drops
// items by meaning, never by their size or the wording of their labels.
enum class ItemRole {
  Other,
  Grid, Tick, TickLabel, Rule, Axis, Unit,  // the frame of a plot or a table
  Name,                                     // a series' name
  Whisker, Cap, Box, Median, MeanMark, OutlierMark, ValueLabel,  // what a series' numbers draw
};
// The items of a plot that show a series' answer: a blank version drops these.
bool showsAnswer(ItemRole role);

enum class LineStyle { Solid, Thick, Dotted };  // 1 pixel; BorderWidth 2; BorderStyle 3 (dotted)
enum class RectFill { Opaque, Shaded };          // Opaque: filled with the surface's base colour
enum class MarkKind { Plus, Circle };
// Where the text's position lies on the text's box.
enum class TextAnchor { TopLeft, TopCentre, TopRight, MiddleLeft, MiddleCentre, MiddleRight, BottomCentre };
// Clear: painted with the other texts, beneath every figure. Knockout: painted last, over every
// figure, on a patch of the base colour as large as the text, so no line runs through it.
enum class TextGround { Clear, Knockout };
// Printed: by Print or printSized, erased by Cls. Placed: by a layout, with its anchor.
enum class TextKind { Printed, Placed };

struct LineFigure {
  float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  bool Visible = true;
  LineStyle style = LineStyle::Solid;
};

// Its border solid 1 pixel; opaque: filled with the colour of a text field's inside.
struct RectFigure {
  float Left = 0, Top = 0, Width = 0, Height = 0;
  bool Visible = true;
  RectFill fill = RectFill::Opaque;
};

struct MarkFigure {
  float x = 0, y = 0;
  float size = 0;  // the marker's extent across, twips
  MarkKind kind = MarkKind::Plus;
  bool Visible = true;
};

struct TextFigure {
  float x = 0, y = 0;    // the anchor's point (a printed text: its top-left corner)
  std::u16string text;   // the printed form (a number with its blanks)
  double points = 0;     // its size; for a printed text 0 is the surface's own
  std::u16string whole;  // the whole text when this one is cut short, for a tool tip
  TextAnchor anchor = TextAnchor::TopLeft;
  TextGround ground = TextGround::Clear;
  TextKind kind = TextKind::Placed;
  bool Visible = true;
  friend bool operator==(const TextFigure&, const TextFigure&) = default;
};
using PrintedText = TextFigure;

using Figure = std::variant<LineFigure, RectFigure, MarkFigure, TextFigure>;
enum class FigureKind { Line, Rect, Mark, Text };  // in the order of Figure's alternatives
FigureKind kindOf(const Figure& f);
bool isVisible(const Figure& f);
void setVisible(Figure& f, bool visible);

// A named figure's place: its array and its index there, "Line5(2)" as a label.
struct FigureRef {
  std::string array;
  int index = 0;
  std::string label() const;
  bool empty() const { return array.empty(); }
  friend bool operator==(const FigureRef&, const FigureRef&) = default;
};

struct Item {
  Figure shape;
  std::string label;   // an added figure's name ("box 2", "outlier 0.1") for tests and the JSON
  ItemRole role = ItemRole::Other;
  int series = -1;     // the series it draws, -1 when none
  // A named figure's seed name as its array's place among the surface's arrays and its index
  // there (Surface::seedOf spells it); -1 for an added item. Small, as a surface copies many.
  std::int16_t seedArray = -1, seedIndex = 0;
  bool named() const { return seedArray >= 0; }
};
bool isVisible(const Item& item);
bool isText(const Item& item, TextKind kind);
// A figure a layout added (not a named one, not a text).
bool isDrawnFigure(const Item& item);
// A text a layout placed or a figure it added: what clearDrawn erases.
bool isDrawn(const Item& item);

// The painting order of items, bottom first; within a layer, the list's order.
enum class ItemLayer { Printed, Placed, Figures, Over };
ItemLayer layerOf(const Item& item);

// What a surface is painted on: the inside of a text field (the palette's base colour), or
// white paper that stays white and dark-lined on any desktop.
enum class SurfaceBackground { Field, Paper };

// The items that pass a test, in the list's order, as `T` (the item, or its text).
template <typename T>
class ItemRange {
public:
  using Test = bool (*)(const Item&);
  class iterator {
  public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = const T*;
    using reference = const T&;
    iterator() = default;
    reference operator*() const {
      if constexpr (std::is_same_v<T, Item>) return *at_;
      else return std::get<T>(at_->shape);
    }
    pointer operator->() const { return &**this; }
    iterator& operator++() {
      ++at_;
      skip();
      return *this;
    }
    iterator operator++(int) {
      iterator was = *this;
      ++*this;
      return was;
    }
    friend bool operator==(const iterator& a, const iterator& b) { return a.at_ == b.at_; }

  private:
    friend class ItemRange;
    using Base = std::vector<Item>::const_iterator;
    iterator(Base at, Base end, Test test) : at_(at), end_(end), test_(test) { skip(); }
    void skip() {
      while (at_ != end_ && !test_(*at_)) ++at_;
    }
    Base at_{}, end_{};
    Test test_ = nullptr;
  };

  ItemRange(const std::vector<Item>& items, Test test) : items_(&items), test_(test) {}
  iterator begin() const { return iterator(items_->begin(), items_->end(), test_); }
  iterator end() const { return iterator(items_->end(), items_->end(), test_); }
  std::size_t size() const { return static_cast<std::size_t>(std::distance(begin(), end())); }
  bool empty() const { return begin() == end(); }
  const T& operator[](std::size_t n) const { return *std::next(begin(), static_cast<std::ptrdiff_t>(n)); }
  const T& front() const { return *begin(); }
  operator std::vector<T>() const { return std::vector<T>(begin(), end()); }
  friend bool operator==(const ItemRange& a, const ItemRange& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

private:
  const std::vector<Item>* items_;
  Test test_;
};

class Surface {
public:
  template <typename F>
  class Array;

  // The two surfaces of the window, with the inner sizes that a single fixed border of one
  // pixel (15 twips) each side leaves of the layout sizes: Picture2 15585 x 3360 twips, 18 pt;
  // Picture3 15585 x 5385 twips, 20.25 pt.
  static Surface picture2();
  static Surface picture3();
  // A surface without named figures, for a view a layout draws wholly; its caption is its name
  // unless one is given.
  static Surface blank(std::string name, float width, float height, double fontSize,
                       SurfaceBackground background = SurfaceBackground::Paper, std::string caption = {});

  const std::string& name() const { return name_; }
  SurfaceBackground background() const { return background_; }
  // What the picture shows, in words (UTF-8): the name a saved picture is offered under.
  const std::string& caption() const { return caption_; }

  bool Visible = false;
  float CurrentX = 0;
  float CurrentY = 0;

  float ScaleWidth() const { return scaleWidth_; }
  float ScaleHeight() const { return scaleHeight_; }
  double FontSize() const { return fontSize_; }

  // Every item, bottom first within its layer.
  const std::vector<Item>& items() const { return items_; }

  // Erases all printed text and sets the print position to (0, 0); figures stay.
  void Cls();
  // Prints the value's printed form at the print position (then the line ends: the position
  // moves to the next line, which no caller relies on).
  void Print(const Value& v);
  ItemRange<TextFigure> texts() const;  // the printed texts, in the order printed
  // A text printed at (x, y) at a size of its own, with the whole of it when it is cut short;
  // the print position stays where it was.
  void printSized(float x, float y, std::u16string text, double points, std::u16string whole = {},
                  ItemRole role = ItemRole::Other);
  // Erases the printed texts `drop` picks; the others keep their size and whole text.
  template <typename Pred>
  void eraseTexts(Pred drop) {
    std::erase_if(items_, [&](const Item& i) { return isText(i, TextKind::Printed) && drop(std::get<TextFigure>(i.shape)); });
  }

  // The items a layout adds, over the named figures (texts with the printed ones).
  LineFigure& drawLine(float x1, float y1, float x2, float y2, LineStyle style, std::string label,
                       ItemRole role = ItemRole::Other, int series = -1);
  RectFigure& drawRect(float left, float top, float width, float height, RectFill fill, std::string label,
                       ItemRole role = ItemRole::Other, int series = -1);
  MarkFigure& drawMark(float x, float y, float size, MarkKind kind, std::string label,
                       ItemRole role = ItemRole::Other, int series = -1);
  TextFigure& drawText(float x, float y, std::u16string text, double points, TextAnchor anchor,
                       ItemRole role = ItemRole::Other, int series = -1);
  // Copies the texts placed and the figures added on `other` onto this surface, over its own.
  void drawFrom(const Surface& other);
  // Erases every placed text and added figure; named figures and printed texts stay.
  void clearDrawn();
  // Erases the placed texts and added figures `drop` picks.
  template <typename Pred>
  void eraseDrawn(Pred drop) {
    std::erase_if(items_, [&](const Item& i) { return isDrawn(i) && drop(i); });
  }
  // Hides the named figures `pick` picks.
  template <typename Pred>
  void hideNamed(Pred pick) {
    for (Item& i : items_)
      if (i.named() && pick(std::as_const(i))) setVisible(i.shape, false);
  }
  ItemRange<TextFigure> placedTexts() const;
  ItemRange<Item> drawnFigures() const;
  // Whether a shown item of that role is on the surface; whether a named figure of that role is
  // hidden.
  bool shows(ItemRole role) const;
  bool hidesNamed(ItemRole role) const;

  // An added figure of that label, or a placed text of that text, or null: for tests and messages.
  const LineFigure* findLine(std::string_view label) const;
  const RectFigure* findRect(std::string_view label) const;
  const MarkFigure* findMark(std::string_view label) const;
  const TextFigure* findText(std::u16string_view text) const;

  // Named figures by array and index, the index given as a value going through rule 6. An index
  // with no element, an array the surface lacks, or a figure of another kind fails with 9,
  // naming the figure ("Picture3.Line9(12)").
  LineFigure& line(std::string_view array, int index) { return get<LineFigure>(array, index); }
  LineFigure& line(std::string_view array, const Value& index) { return line(array, toIndex(index)); }
  const LineFigure& line(std::string_view array, int index) const { return get<LineFigure>(array, index); }
  RectFigure& rect(std::string_view array, int index) { return get<RectFigure>(array, index); }
  RectFigure& rect(std::string_view array, const Value& index) { return rect(array, toIndex(index)); }
  const RectFigure& rect(std::string_view array, int index) const { return get<RectFigure>(array, index); }
  Figure& figure(const FigureRef& ref);
  const Figure& figure(const FigureRef& ref) const;
  int count(std::string_view array) const;  // elements of an array on this surface, 0 when none
  FigureRef seedOf(const Item& item) const;  // a named figure's array and index; empty for an added item

  // A handle on one array, for a layout that places many of its figures.
  template <typename F>
  Array<F> array(std::string_view name);

  // Adds `count` copies of `prototype` as a new array of that role, each of series its index
  // when `perSeries`; it lies beneath the other named figures until setStackingOrder places it.
  // An array of that name already there fails with 9.
  enum class Series { None, ByIndex };
  void addArray(std::string name, int count, const Figure& prototype, ItemRole role = ItemRole::Other,
                Series series = Series::None);

  // Every named figure of the surface, topmost first.
  std::vector<FigureRef> stackingOrder() const;
  // Replaces the stacking order; it must name every figure exactly once, else it fails with 9
  // naming the first figure missing or repeated.
  void setStackingOrder(const std::vector<FigureRef>& topmostFirst);

private:
  Surface(std::string name, float w, float h, double fontSize, SurfaceBackground background,
          std::string caption);

  // Where each named array's figures lie in the list. The named figures are the list's first
  // items, so adding and erasing the others never moves them.
  struct FigureArray {
    std::string name;
    FigureKind kind;
    std::vector<std::size_t> at;
  };

  FigureArray* find(std::string_view name);
  const FigureArray* find(std::string_view name) const;
  const Figure& at(std::string_view array, int index) const;
  [[noreturn]] void noSuchFigure(std::string_view array, int index) const;
  [[noreturn]] void noSuchArray(std::string_view array) const;
  std::size_t namedCount() const;
  void reindex();
  template <typename F>
  F& add(F figure, ItemRole role, int series, std::string label);

  template <typename F>
  F& get(std::string_view array, int index) {
    const Surface& self = *this;
    return const_cast<F&>(self.get<F>(array, index));
  }
  template <typename F>
  const F& get(std::string_view array, int index) const {
    const F* f = std::get_if<F>(&at(array, index));
    if (f == nullptr) noSuchFigure(array, index);
    return *f;
  }

  std::string name_;
  float scaleWidth_, scaleHeight_;
  double fontSize_;
  SurfaceBackground background_;
  std::string caption_;
  std::vector<Item> items_;
  std::vector<FigureArray> arrays_;
};

// One array of a surface, indexed like the surface's own accessors (an index with no element
// fails with 9, naming the figure).
template <typename F>
class Surface::Array {
public:
  F& operator[](int index) const {
    const FigureArray& a = surface_->arrays_[array_];
    if (index < 0 || index >= static_cast<int>(a.at.size())) surface_->noSuchFigure(a.name, index);
    return std::get<F>(surface_->items_[a.at[static_cast<std::size_t>(index)]].shape);
  }
  int size() const { return static_cast<int>(surface_->arrays_[array_].at.size()); }

private:
  friend class Surface;
  Array(Surface* surface, std::size_t array) : surface_(surface), array_(array) {}
  Surface* surface_;
  std::size_t array_;
};

template <typename F>
constexpr FigureKind figureKindOf() {
  if constexpr (std::is_same_v<F, LineFigure>) return FigureKind::Line;
  else if constexpr (std::is_same_v<F, RectFigure>) return FigureKind::Rect;
  else if constexpr (std::is_same_v<F, MarkFigure>) return FigureKind::Mark;
  else return FigureKind::Text;
}

// An array the surface lacks, or one of another kind, fails with 9 naming it.
template <typename F>
Surface::Array<F> Surface::array(std::string_view name) {
  for (std::size_t i = 0; i < arrays_.size(); ++i)
    if (arrays_[i].name == name && arrays_[i].kind == figureKindOf<F>()) return Array<F>(this, i);
  noSuchArray(name);
}

}  // namespace hk
