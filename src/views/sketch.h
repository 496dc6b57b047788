#pragma once
// Sketch: an open list of figures that a layout writes beside a surface's fixed figures: lines,
// rectangles, markers ("+", "○") and texts with a size and an anchor. Coordinates in twips
// inside the surface, y downwards. Texts lie beneath every figure; figures lie in the order they
// were added, the last on top, all of them over the surface's own printed text and figures.
// Each figure carries a label ("box 2", "outlier 0.1") for tests, messages and JSON, and every
// figure and text a role: what it stands for, so a variant of a layout (the blank handout) keeps
// or drops items by meaning, never by their size or the wording of their labels.

#include <string>
#include <variant>
#include <vector>


namespace hk {

enum class ItemRole {
  Other,
  Grid, Tick, TickLabel, Rule, Axis, Unit,  // the frame of a plot
  Name,                                     // a series' name
  Whisker, Cap, Box, Median, MeanMark, OutlierMark, ValueLabel,  // what a series' numbers draw
};
// The items of a plot that show a series' answer: a blank version drops these.
bool showsAnswer(ItemRole role);

enum class LineStyle { Solid, Thick, Dotted };  // 1 pixel; BorderWidth 2; BorderStyle 3 (dotted)

enum class RectFill { Opaque, Shaded };  // Opaque: filled with the surface's base colour
enum class MarkKind { Plus, Circle };
// Where the text's position lies on the text's box.
enum class TextAnchor { TopLeft, TopCentre, TopRight, MiddleLeft, MiddleCentre, MiddleRight, BottomCentre };

struct SketchLine {
  float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  LineStyle style = LineStyle::Solid;
  std::string label;
  ItemRole role = ItemRole::Other;
};

struct SketchRect {
  float Left = 0, Top = 0, Width = 0, Height = 0;
  RectFill fill = RectFill::Opaque;
  std::string label;
  ItemRole role = ItemRole::Other;
};

struct SketchMark {
  float x = 0, y = 0;
  float size = 0;  // the marker's extent across, twips
  MarkKind kind = MarkKind::Plus;
  std::string label;
  ItemRole role = ItemRole::Other;
};

// Clear: painted with the printed text, beneath every figure. Knockout: painted last, over every
// figure, on a patch of the base colour as large as the text, so no line runs through it.
enum class TextGround { Clear, Knockout };

struct SketchText {
  float x = 0, y = 0;
  std::u16string text;
  double points = 0;
  TextAnchor anchor = TextAnchor::TopLeft;
  TextGround ground = TextGround::Clear;
  ItemRole role = ItemRole::Other;
};

using SketchFigure = std::variant<SketchLine, SketchRect, SketchMark>;

struct Sketch {
  std::vector<SketchFigure> figures;  // bottom first
  std::vector<SketchText> texts;

  void clear() {
    figures.clear();
    texts.clear();
  }
  SketchLine& line(float x1, float y1, float x2, float y2, LineStyle style, std::string label,
                   ItemRole role = ItemRole::Other);
  SketchRect& rect(float left, float top, float width, float height, RectFill fill, std::string label,
                   ItemRole role = ItemRole::Other);
  SketchMark& mark(float x, float y, float size, MarkKind kind, std::string label,
                   ItemRole role = ItemRole::Other);
  SketchText& text(float x, float y, std::u16string text, double points, TextAnchor anchor,
                   ItemRole role = ItemRole::Other);

  // The figure of that label, or null: for tests and messages.
  const SketchLine* findLine(const std::string& label) const;
  const SketchRect* findRect(const std::string& label) const;
  const SketchMark* findMark(const std::string& label) const;
  const SketchText* findText(const std::u16string& text) const;
};

}  // namespace hk
