#pragma once
// The handout: what the lesson shows, laid out on A4 landscape pages for printing. The first
// page holds a heading block (the heading, the sheet's title and unit, the file's name, the
// date), then the table and the plot, scaled alike to fit; the blank version adds the data and
// a line for the pupil's name; the drawn explanations, when asked for, follow on pages of their
// own, two side by side where they are no wider than a column, each starting at the top of a
// column where it does not fit whole below the one before. A page is a list of surfaces placed
// on it: each keeps its own twips and is drawn at a scale from a point of the page, perhaps only a
// band of it, since a long explanation runs on down the columns, cut where no text or figure is
// crossed.
// Page twips, y downwards, from the paper's top-left corner. A margin of 15 mm is kept on every
// side, wider than the edge any printer cannot reach. Pure, no fonts: text widths are estimated
// on the safe side (value_labels.h).

#include <optional>
#include <string>
#include <vector>

#include "data/dataset.h"
#include "views/axis.h"
#include "views/plot_options.h"
#include "views/surface.h"

namespace hk {

inline constexpr float kA4LongTwips = 16838;   // 297 mm
inline constexpr float kA4ShortTwips = 11906;  // 210 mm
inline constexpr float kHandoutMargin = 850;   // 15 mm
inline constexpr float kHandoutGap = 240;      // between the blocks of a page
// Explanations this wide or narrower stand two side by side on a page.
inline constexpr float kHandoutColumnWidth = (kA4LongTwips - 2 * kHandoutMargin - kHandoutGap) / 2;

// Bordered: a one-pixel frame in the text colour around the surface, as the window draws it.
enum class PictureFrame { Bare, Bordered };

struct PlacedSurface {
  Surface surface;
  float left = 0, top = 0;            // the outer top-left corner on the page, the frame included
  float scale = 1;                    // page twips per surface twip
  float bandTop = 0, bandHeight = 0;  // the rows of the surface shown, in its own twips
  PictureFrame frame = PictureFrame::Bare;

  // The extent on the page, the frame included.
  float width() const;
  float height() const;
};

struct HandoutPage {
  std::vector<PlacedSurface> items;  // painted in this order
};

struct Handout {
  float width = kA4LongTwips, height = kA4ShortTwips;
  std::vector<HandoutPage> pages;
};

// One series' values, as the blank version lists them for the pupils to work from.
struct HandoutData {
  std::u16string name;
  std::vector<std::u16string> values;
};

struct HandoutContent {
  std::u16string heading, title, unit, file, date;
  std::optional<Surface> table, plot;  // what is not there yet is named in `missing`
  std::u16string missing;              // a sentence on what is not shown yet, or empty
  bool blank = false;                  // the version to fill in: a name line, the data, an instruction
  bool dataSorted = false;             // the data are listed in ascending order (else as the sheet holds them)
  std::vector<HandoutData> data;
  std::vector<Surface> explanations;   // the pages after the first, in this order
};

Handout layoutHandout(const HandoutContent& content);

// The scale about the page's centre at which the pages keep clear of an edge `unprintable` twips
// wide that a printer cannot reach: 1 while the margin is wider, else the largest that brings
// everything inside it.
float scaleForUnprintableEdge(float unprintable);

// The table to fill in: the values of its cells taken out (what lies right of the labels' column
// and below the names' row), only the first `columns` columns (those up to the last named series)
// with the unit after them, and an empty row of 四分位範囲 below 最小値 where the table has none.
Surface blankTable(const Surface& table, int columns);
// The plot without its figures of the series: the axis, the ticks, their labels, the grid, the
// rules and the names stay; the boxes, whiskers, caps, medians, marks and value labels go.
Surface plotWithoutBoxes(const Surface& plot);
// The plot to fill in: plotWithoutBoxes of `plot`, drawn again first, in its orientation, on the
// axis widened until every value lies on its grid (axisToEveryValue), so that the pupil has a
// place for each. `d`, `axis` and `options` are what `plot` was drawn with.
Surface blankPlot(const DataSet& d, const AxisScale& axis, const PlotOptions& options, const Surface& plot);

// The largest y in (from, limit] at which a horizontal cut through the surface passes 30 twips
// clear of every text and visible figure; `limit` when there is none (nothing else would make
// progress).
float safeCut(const Surface& surface, float from, float limit);

}  // namespace hk
