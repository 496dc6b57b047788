/*
 * Draws a frequency table with its heading, ruled grid and three closing lines on a paper surface.
 * The table is computed first, the surface is then sized from its number of classes, and the
 * drawing fills it from the top down. Sizing and drawing work out the grid's height separately
 * from the same row constants, so a change to the rows must be made in both.
 */
#include "views/frequency_table_view.h"

#include <algorithm>
#include <array>
#include <vector>

#include "data/value.h"
#include "stats/spread.h"
#include "views/value_labels.h"

namespace hk {

namespace {

constexpr double kPoints = 12;
constexpr double kSmallest = 8;
// The columns end at 390 + 14800 = 15190, which leaves 395 at the right, close to the left margin.
constexpr float kWidth = 15585;
constexpr float kLeft = 390;
// The columns' widths, twips; they add up to 14800.
constexpr std::array<float, 6> kColumns = {4400, 1900, 1500, 2200, 2200, 2600};

std::u16string count16(int n) { return numberText(n); }

// The size at which `text` fits `width` with a little room either side, from 12 pt down to 8 pt.
double fittedPoints(const std::u16string& text, float width) {
  // Goes down by half a point at a time and stops at kSmallest even if the text is still too wide.
  // A column of 1500 offers its text 1340.
  double points = kPoints;
  while (points > kSmallest && estimatedTextWidth(text, points) > width - 160) points -= 0.5;
  return points;
}

}  // namespace

Surface seriesFrequencyTable(const DataSet& d, int k, double width) {
  const FrequencyTable t = makeFrequencyTable(seriesValues(d, k), d.Median(k).toDouble(), width);
  Surface p = frequencyTableSurface(static_cast<int>(t.rows.size()));
  DrawFrequencyTable(t, textForm(d.SeriesName(k)), textForm(d.Unit), p);
  return p;
}

Surface frequencyTableSurface(int rows) {
  // Two rows beyond the classes, for the header and 計: 8 classes make a grid of 10 rows. The 1300
  // is the room for the closing lines under it.
  const float height = kFrequencyTableTop + static_cast<float>(rows + 2) * kFrequencyRowHeight + 1300;
  return Surface::blank("FrequencyTable", kWidth, height, kPoints, SurfaceBackground::Paper, "度数分布表");
}

void DrawFrequencyTable(const FrequencyTable& t, const std::u16string& name, const std::u16string& unit,
                        Surface& p) {
  p.Visible = true;
  // Clearing comes before any drawing, so the same surface can be drawn on again without the
  // earlier table showing through.
  p.Cls();
  Surface& s = p;
  s.clearDrawn();
  s.drawText(kLeft, 120, u"度数分布表　" + name + u"　階級の幅 " + numberText(t.width) + u"　度数の合計 " + count16(t.total),
         kPoints, TextAnchor::TopLeft);

  const std::u16string heads[6] = {unit.empty() ? u"階級" : u"階級（" + unit + u"）",
                                   u"階級値", u"度数", u"相対度数", u"累積度数", u"累積相対度数"};
  std::vector<std::array<std::u16string, 6>> rows;
  for (const FrequencyRow& r : t.rows)
    rows.push_back({classRange(r), numberText(r.mid), count16(r.count), shareText(r.relative), count16(r.cumulative),
                    shareText(r.cumulativeRelative)});
  // Used for the 計 cell and again in the closing note, so the two show the same figure.
  const int shown = shownRelativeHundredths(t);
  rows.push_back({u"計", u"", count16(t.total), hundredthsShare(shown), u"", u""});

  const float R = kFrequencyRowHeight;
  const float top = kFrequencyTableTop;
  const float bottom = top + static_cast<float>(rows.size() + 1) * R;
  // Rules: one under each row, the header's a thick one; a column rule between cells.
  for (std::size_t i = 0; i <= rows.size() + 1; ++i) {
    const float y = top + static_cast<float>(i) * R;
    // The second thick rule sets off the 計 row: with 8 classes rows holds 9 entries, and rule 9
    // lies just above the total.
    const bool thick = i == 1 || i == rows.size();
    // The length repeats the sum of kColumns, so it must change with them or the row rules will
    // miss the last column rule.
    s.drawLine(kLeft, y, kLeft + 14800, y, thick ? LineStyle::Thick : LineStyle::Solid, "row rule " + std::to_string(i));
  }
  std::array<float, 7> edges{};
  edges[0] = kLeft;
  for (std::size_t c = 0; c < kColumns.size(); ++c) edges[c + 1] = edges[c] + kColumns[c];
  for (std::size_t c = 0; c < edges.size(); ++c)
    s.drawLine(edges[c], top, edges[c], bottom, LineStyle::Solid, "column rule " + std::to_string(c));

  // One size per column, so a column's numbers stay alike.
  std::array<double, 6> sizes{};
  for (std::size_t c = 0; c < 6; ++c) {
    double points = fittedPoints(heads[c], kColumns[c]);
    // The longest text decides for the whole column, the heading included.
    for (const auto& row : rows) points = std::min(points, fittedPoints(row[c], kColumns[c]));
    sizes[c] = points;
  }
  auto cell = [&](std::size_t row, std::size_t c, const std::u16string& text, double points) {
    // The 計 row has no class value or cumulative figures, and those cells stay blank.
    if (text.empty()) return;
    const float y = top + (static_cast<float>(row) + 0.5f) * R;
    // Classes and words in the middle of their cells; numbers to the right, as a column of figures.
    const bool words = c == 0 || row == 0;
    if (words)
      s.drawText((edges[c] + edges[c + 1]) / 2, y, text, points, TextAnchor::MiddleCentre);
    else
      s.drawText(edges[c + 1] - 200, y, text, points, TextAnchor::MiddleRight);
  };
  // A heading keeps its own fitted size, which may be larger than that of the numbers below it.
  for (std::size_t c = 0; c < 6; ++c) cell(0, c, heads[c], std::min(kPoints, fittedPoints(heads[c], kColumns[c])));
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < 6; ++c) cell(r + 1, c, rows[r][c], sizes[c]);

  float y = bottom + 160;
  const double small = 10.5;
  // medianClass is used as an index without a check, so the table must have at least one class.
  s.drawText(kLeft, y, u"中央値のある階級: " + classRange(t.rows[static_cast<std::size_t>(t.medianClass)]), small,
         TextAnchor::TopLeft);
  std::u16string modes = u"最頻値: ";
  for (std::size_t i = 0; i < t.modes.size(); ++i) modes += (i ? u"、" : u"") + numberText(t.modes[i]);
  modes += t.modes.size() > 1 ? u"（度数がいちばん大きい階級が " + count16(static_cast<int>(t.modes.size())) + u" つあります）"
                              : u"（度数がいちばん大きい階級の階級値）";
  y += static_cast<float>(lineHeight(small));
  s.drawText(kLeft, y, modes, small, TextAnchor::TopLeft);
  y += static_cast<float>(lineHeight(small));
  std::u16string note = u"相対度数は 度数 ÷ 度数の合計 で、小数第3位を四捨五入しています。";
  // Shares rounded one by one can miss 1.00: three equal classes show 0.33 each, which makes 0.99.
  if (!t.relativesAddUp) note += u"そのため、合計が 1.00 ではなく " + hundredthsShare(shown) + u" になります。";
  s.drawText(kLeft, y, note, small, TextAnchor::TopLeft);
}

}  // namespace hk
