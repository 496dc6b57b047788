#pragma once
// Value labels: the five values of a box plot written beside its figure ("値を表示").
// A label is a text centred on a position along the value axis (twips). Labels whose extents
// along that axis would overlap are merged into one, centred on the middle of their positions,
// their texts joined in ascending order by " / " ("79 / 95"), a text repeated in a row written
// once (a flat box shows "60" once). Merging repeats until no two labels overlap, so labels are
// never drawn over one another. Where the texts run across the axis (an upright plot, whose
// columns leave no room for a joined line), overlapping labels are stacked instead: one line
// each, in a block centred on the middle of their positions and kept inside the plot.
// Pure; no fonts: the caller says how long a text is along the axis.

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace hk {

struct AxisLabel {
  double position = 0;  // centre along the value axis, twips
  std::u16string text;
};

// extent(text): the text's length along the axis in twips (its height on an upright axis, its
// width on a lying one). gap: the least free space between two labels. The result is in
// ascending order of position. A label that would reach past `low` or `high` is moved inside
// (into the middle when it is longer than that), joining its neighbour where it then reaches it.
std::vector<AxisLabel> mergeLabels(std::vector<AxisLabel> labels,
                                   const std::function<double(const std::u16string&)>& extent, double gap,
                                   double low = -std::numeric_limits<double>::infinity(),
                                   double high = std::numeric_limits<double>::infinity());

// Labels stacked in blocks of lines, each line `pitch` twips long along the axis: labels whose
// lines would overlap (or come closer than `gap`) share one block, centred on the middle of their
// positions, and a block that would reach past `low` or `high` is moved inside (into the middle
// when it is longer than the band), joining its neighbour where it then reaches it. The blocks
// and their lines are in ascending order of position; a text repeated in a row is one line.
struct LabelBlock {
  double position = 0;  // the block's centre along the axis, twips
  std::vector<std::u16string> lines;
};
std::vector<LabelBlock> stackLabels(std::vector<AxisLabel> labels, double pitch, double gap, double low, double high);

// The width of a line of digits and signs in twips at the given size in points: digits 0.64 em
// (the layout font's are 0.63, the browser's fonts' narrower), full-width characters a whole
// em, blanks, points and strokes less. An estimate for placing labels, generous rather than
// tight.
double estimatedTextWidth(const std::u16string& text, double points);

// The height of one line of text at the given size, twips.
double lineHeight(double points);

// A text broken into lines no wider than `width` twips by the estimate above: after a blank, or
// after a Japanese comma or stop in the later half of a line, else between any two characters.
std::vector<std::u16string> wrapText(const std::u16string& text, double points, double width);

}  // namespace hk
