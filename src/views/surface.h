#pragma once
// Surface: a drawing surface as data (Picture2, the table; Picture3, the box plot; any later
// view). Coordinates are twips inside the surface, from its top-left inner corner, y downwards,
// held as single-precision values.
//
// It holds printed texts (retained until Cls, lying beneath every figure) and its own figures:
// lines and opaque rectangles in named arrays ("Line5", "Shape1", ...), addressed as
// array(index), the label that tests, failure messages and the JSON export use. The window's
// surfaces come with their arrays in place and the views move, show and hide them; a new surface
// declares its arrays and their stacking order, which is data: a list of every figure, topmost
// first. Beside them a surface carries a sketch (views/sketch.h), the figures an optional view
// adds on each draw, painted over its own (the sketch's texts with the printed text); it is empty
// unless a layout writes it. Painting (Qt, in src/app) only walks this model, and what it paints
// on is a property of the surface (its background), never its name.
// References and array handles stay valid until an array is added to the surface.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "data/value.h"
#include "views/sketch.h"

namespace hk {


struct LineFigure {
  float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  bool Visible = true;
  LineStyle style = LineStyle::Solid;
};

// Opaque: its inside is filled with the colour of a text field's inside, its border solid 1 pixel.
struct RectFigure {
  float Left = 0, Top = 0, Width = 0, Height = 0;
  bool Visible = true;
};

using Figure = std::variant<LineFigure, RectFigure>;
enum class FigureKind { Line, Rect };  // in the order of Figure's alternatives
FigureKind kindOf(const Figure& f);
bool isVisible(const Figure& f);
void setVisible(Figure& f, bool visible);

// A figure's place: its array and its index there, "Line5(2)" as a label.
struct FigureRef {
  std::string array;
  int index = 0;
  std::string label() const;
  friend bool operator==(const FigureRef&, const FigureRef&) = default;
};

struct PrintedText {
  float x, y;            // top-left corner of the text
  std::u16string text;   // the printed form (a number with its blanks)
  double points = 0;     // its size when not the surface's (a name set smaller to fit)
  std::u16string whole;  // the whole text when this one is cut short, for a tool tip
  friend bool operator==(const PrintedText&, const PrintedText&) = default;
};

// What a surface is painted on: the inside of a text field (the palette's base colour), or
// white paper that stays white and dark-lined on any desktop.
enum class SurfaceBackground { Field, Paper };

class Surface {
public:
  template <typename F>
  class Array;

  // The two surfaces of the window, with the inner sizes that a single fixed border of one
  // pixel (15 twips) each side leaves of the layout sizes: Picture2 15585 x 3360 twips, 18 pt;
  // Picture3 15585 x 5385 twips, 20.25 pt.
  static Surface picture2();
  static Surface picture3();
  // A surface without figures of its own, for a view drawn wholly in its sketch; its caption
  // is its name unless one is given.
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

  // Erases all printed text and sets the print position to (0, 0); figures stay.
  void Cls();
  // Prints the value's printed form at the print position (then the line ends: the position
  // moves to the next line, which no caller relies on).
  void Print(const Value& v);
  const std::vector<PrintedText>& texts() const { return texts_; }
  // A text printed at (x, y) at a size of its own, with the whole of it when it is cut short;
  // the print position stays where it was.
  void printSized(float x, float y, std::u16string text, double points, std::u16string whole = {});
  // Erases the printed texts `drop` picks; the others keep their size and whole text.
  template <typename Pred>
  void eraseTexts(Pred drop) {
    std::erase_if(texts_, drop);
  }

  // Figures by array and index, the index given as a value going through rule 6. An index with
  // no element, an array the surface lacks, or a figure of another kind fails with 9, naming
  // the figure ("Picture3.Line9(12)").
  LineFigure& line(std::string_view array, int index) { return get<LineFigure>(array, index); }
  LineFigure& line(std::string_view array, const Value& index) { return line(array, toIndex(index)); }
  const LineFigure& line(std::string_view array, int index) const { return get<LineFigure>(array, index); }
  RectFigure& rect(std::string_view array, int index) { return get<RectFigure>(array, index); }
  RectFigure& rect(std::string_view array, const Value& index) { return rect(array, toIndex(index)); }
  const RectFigure& rect(std::string_view array, int index) const { return get<RectFigure>(array, index); }
  Figure& figure(const FigureRef& ref);
  const Figure& figure(const FigureRef& ref) const;
  int count(std::string_view array) const;  // elements of an array on this surface, 0 when none

  // A handle on one array, for a layout that places many of its figures.
  template <typename F>
  Array<F> array(std::string_view name);

  // Adds `count` copies of `prototype` as a new array, not yet in the stacking order; an array
  // of that name already there fails with 9.
  void addArray(std::string name, int count, const Figure& prototype);

  // Every figure of the surface, topmost first.
  const std::vector<FigureRef>& stackingOrder() const { return order_; }
  // Replaces the stacking order; it must name every figure exactly once, else it fails with 9
  // naming the first figure missing or repeated.
  void setStackingOrder(std::vector<FigureRef> topmostFirst);

  Sketch sketch;

private:
  Surface(std::string name, float w, float h, double fontSize, SurfaceBackground background,
          std::string caption);

  struct FigureArray {
    std::string name;
    FigureKind kind;
    std::vector<Figure> items;
  };

  FigureArray* find(std::string_view name);
  const FigureArray* find(std::string_view name) const;
  const Figure& at(std::string_view array, int index) const;
  [[noreturn]] void noSuchFigure(std::string_view array, int index) const;
  [[noreturn]] void noSuchArray(std::string_view array) const;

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
  std::vector<PrintedText> texts_;
  std::vector<FigureArray> arrays_;
  std::vector<FigureRef> order_;
};

// One array of a surface, indexed like the surface's own accessors (an index with no element
// fails with 9, naming the figure).
template <typename F>
class Surface::Array {
public:
  F& operator[](int index) const {
    std::vector<Figure>& items = surface_->arrays_[array_].items;
    if (index < 0 || index >= static_cast<int>(items.size()))
      surface_->noSuchFigure(surface_->arrays_[array_].name, index);
    return std::get<F>(items[static_cast<std::size_t>(index)]);
  }
  int size() const { return static_cast<int>(surface_->arrays_[array_].items.size()); }

private:
  friend class Surface;
  Array(Surface* surface, std::size_t array) : surface_(surface), array_(array) {}
  Surface* surface_;
  std::size_t array_;
};

template <typename F>
constexpr FigureKind figureKindOf() {
  if constexpr (std::is_same_v<F, LineFigure>) return FigureKind::Line;
  else return FigureKind::Rect;
}

// An array the surface lacks, or one of another kind, fails with 9 naming it.
template <typename F>
Surface::Array<F> Surface::array(std::string_view name) {
  for (std::size_t i = 0; i < arrays_.size(); ++i)
    if (arrays_[i].name == name && arrays_[i].kind == figureKindOf<F>()) return Array<F>(this, i);
  noSuchArray(name);
}

}  // namespace hk
