#pragma once
// Surface: a drawing surface as data (Picture2, Picture3). Coordinates are twips inside the
// surface, from its top-left inner corner, y downwards, held as single-precision values.
// It holds printed texts (retained until Cls) and a fixed set of line and rectangle figures that
// the views move, show and hide. Printed text lies beneath every figure; the figures lie in
// stackingOrder(), topmost first. Beside them a surface carries a sketch (views/sketch.h), the open
// figures of the optional views, painted over the fixed ones (its texts with the printed text);
// it is empty unless a layout writes it. Painting (Qt, in src/app) only walks this model.

#include <cstdint>
#include <string>
#include <vector>

#include "data/value.h"
#include "views/sketch.h"

namespace hk {

enum class FigureArray { Line1, Line2, Line3, Line4, Line5, Line6, Line7, Line8, Line9, Shape1 };

struct LineFigure {
  float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  bool Visible = true;
  LineStyle style = LineStyle::Solid;
};

// Opaque: its inside is filled with the window-background colour, its border solid 1 pixel.
struct RectFigure {
  float Left = 0, Top = 0, Width = 0, Height = 0;
  bool Visible = true;
};

struct FigureRef {
  FigureArray array;
  int index;
  friend bool operator==(const FigureRef&, const FigureRef&) = default;
};

struct PrintedText {
  float x, y;            // top-left corner of the text
  std::u16string text;   // the printed form (a number with its blanks)
};

const char* figureArrayName(FigureArray a);  // "Line1" ... "Shape1"

class Surface {
public:
  // The two surfaces of the window, with the inner sizes that a single fixed border of one
  // pixel (15 twips) each side leaves of the layout sizes: Picture2 15585 x 3360 twips, 18 pt;
  // Picture3 15585 x 5385 twips, 20.25 pt.
  static Surface picture2();
  static Surface picture3();
  // A surface without fixed figures, for a view drawn wholly in its sketch.
  static Surface blank(std::string name, float width, float height, double fontSize);

  const std::string& name() const { return name_; }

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

  // Control arrays, indexed through rule 6; an index with no element fails with 9
  // (as does a rectangle array asked for as a line and the other way round).
  LineFigure& line(FigureArray array, int index);
  LineFigure& line(FigureArray array, const Value& index) { return line(array, toIndex(index)); }
  const LineFigure& line(FigureArray array, int index) const;
  RectFigure& shape1(int index);
  RectFigure& shape1(const Value& index) { return shape1(toIndex(index)); }
  const RectFigure& shape1(int index) const;
  int count(FigureArray array) const;  // elements of an array on this surface, 0 when none

  // Every figure of the surface, topmost first.
  const std::vector<FigureRef>& stackingOrder() const { return order_; }

  Sketch sketch;

private:
  struct LineArray { FigureArray array; std::vector<LineFigure> items; };
  Surface(std::string name, float w, float h, double fontSize);
  LineArray* find(FigureArray a);
  const LineArray* find(FigureArray a) const;

  std::string name_;
  float scaleWidth_, scaleHeight_;
  double fontSize_;
  std::vector<PrintedText> texts_;
  std::vector<LineArray> lines_;
  std::vector<RectFigure> shapes_;
  std::vector<FigureRef> order_;
};

}  // namespace hk
