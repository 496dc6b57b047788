#pragma once
// Fitting a series name into its column of the table or the plot. The layout font is
// proportional, and a layout without a painter can only estimate how wide a text will be (for
// names, which hold kana and full-width forms, more finely than value_labels.h does for lines of
// digits): an
// ideograph is one em, kana a little less, full-width digits and brackets about two thirds, ASCII
// about two thirds, a blank a quarter. The estimate errs wide, so a name it fits does fit.
// A name that fits where the layout's own rule puts it stays there untouched; one that does not
// is set in the middle of its column, in smaller type down to a floor, then on two lines, then
// with its end cut and marked "…" (the whole name goes with it, for a tool tip and the JSON).
// Lengths in twips, sizes in points; lines are as high as value_labels.h's lineHeight says.
// Pure functions, but printName, which prints on a surface.

#include <string>

#include "data/value.h"
#include <string_view>
#include <vector>

namespace hk {

// The estimated advance of `text` set at `points`, twips.
double estimatedNameWidth(std::u16string_view text, double points);

// The smallest size a name is set at, points: the window's own small type.
inline constexpr double kNameFloorPoints = 9.0;

struct FittedName {
  std::vector<std::u16string> lines;  // one or two, top first
  double points = 0;                  // the size the lines are set at
  bool cut = false;                   // the last line lost its end ("…" marks it)
};

// How `name` fits a box of `width` x `height` twips at `points` at most: one line at the
// largest size from `points` down to the floor that fits; else two lines, split near the middle
// (before an opening bracket or after a blank if one lies near), at the largest size whose two
// lines fit; else two lines at the floor, the second cut to fit.
FittedName fitName(std::u16string_view name, double points, double width, double height);

class Surface;

// A series name's column: its rules' x and the row it is printed in, twips.
struct NameCell {
  double left, right;   // the column's rules
  double top, bottom;   // the row
};

// Prints a series name in its cell: at (x, y), where the layout's rule puts it, when it fits
// there with a little room to the rules; else as fitName sets it, in the middle of the cell.
void printName(Surface& p, const Value& name, double x, double y, const NameCell& cell);

// A number of a table's column, printed at (x, y) by the layout's rule.
struct CellNumber {
  Value value;
  double x = 0, y = 0;
};

// Prints a column's numbers between its rules `left` and `right` (twips). A number that fits
// from its x with a little room to the rules stays as it is; one that does not is set smaller,
// down to the names' floor, from its x or, when it needs the room, moved left up to the left
// rule; when one does not fit even so, every number of the column shares the size the widest
// needs, so no digit crosses a rule. Widths are estimatedTextWidth's (value_labels.h), which errs
// wide; a number set smaller keeps the middle of its line.
void printColumnNumbers(Surface& p, const std::vector<CellNumber>& numbers, double left, double right);

}  // namespace hk
