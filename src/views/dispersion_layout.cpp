/*
 * Lays out the worked explanation of variance and standard deviation for several series, one below
 * another on a single surface. A first pass moves a running y downwards, wrapping sentences and
 * placing the cells and rules of a small table, but only collects the pieces. The final y then
 * gives the surface its height, and a second pass draws the pieces onto it.
 */
#include "views/dispersion_layout.h"

#include <algorithm>
#include <array>
#include <string>

#include "data/notation.h"
#include "data/value.h"
#include "views/explanation_layout.h"
#include "views/value_labels.h"

namespace hk {

namespace {

constexpr double kPoints = 11;
constexpr float kMargin = 300;
constexpr float kRow = 330;
// The widths add up to 10800, exactly kExplanationWidth less both margins, so a wider column must
// take its room from another.
constexpr std::array<float, 4> kColumns = {1300, 2900, 3300, 3300};

// A Text uses only its first point, with points and anchor; a Line uses both ends and the label.
struct Placed {
  enum Kind { Text, Line } kind;
  float x1, y1, x2, y2;
  std::u16string text;
  double points;
  TextAnchor anchor;
  std::string label;
};

}  // namespace

Surface layoutDispersionExplanation(const std::vector<DispersionExplanation>& series) {
  std::vector<Placed> items;
  float y = kMargin;
  const float width = kExplanationWidth - 2 * kMargin;
  int table = 0;
  for (const DispersionExplanation& e : series) {
    for (std::size_t i = 0; i < e.lines.size(); ++i) {
      const double points = i == 0 ? 13 : kPoints;
      for (const std::u16string& part : wrapText(e.lines[i], points, width)) {
        items.push_back({Placed::Text, kMargin, y, 0, 0, part, points, TextAnchor::TopLeft, {}});
        y += static_cast<float>(lineHeight(points));
      }
    }
    const Dispersion& d = e.dispersion;
    if (d.count <= kMostExplainedValues && !d.overflow) {
      y += 120;
      const std::array<std::u16string, 4> heads = {u"番号", u"値", u"偏差", u"偏差の2乗"};
      std::array<float, 5> edges{};
      edges[0] = kMargin;
      for (std::size_t c = 0; c < 4; ++c) edges[c + 1] = edges[c] + kColumns[c];
      // Header, values and the 計 row: five values give 7 rows, rules 0 to 7 and the total in row
      // 6.
      const std::size_t rows = e.values.size() + 2;
      // Counted only for tables that are drawn, which keeps the rule labels distinct on the shared
      // surface.
      const std::string t = std::to_string(table++);
      for (std::size_t r = 0; r <= rows; ++r) {
        const float ry = y + static_cast<float>(r) * kRow;
        items.push_back({Placed::Line, edges[0], ry, edges[4], ry, {}, 0, TextAnchor::TopLeft,
                         "table " + t + " row rule " + std::to_string(r)});
      }
      for (std::size_t c = 0; c < edges.size(); ++c)
        items.push_back({Placed::Line, edges[c], y, edges[c], y + static_cast<float>(rows) * kRow, {}, 0,
                         TextAnchor::TopLeft, "table " + t + " column rule " + std::to_string(c)});
      // Reads y by reference, so y may move past the table only after the last cell is placed.
      auto cell = [&](std::size_t r, std::size_t c, std::u16string text) {
        const float cy = y + (static_cast<float>(r) + 0.5f) * kRow;
        if (r == 0 || c == 0)
          items.push_back({Placed::Text, (edges[c] + edges[c + 1]) / 2, cy, 0, 0, std::move(text), kPoints,
                           TextAnchor::MiddleCentre, {}});
        else
          items.push_back({Placed::Text, edges[c + 1] - 150, cy, 0, 0, std::move(text), kPoints, TextAnchor::MiddleRight, {}});
      };
      for (std::size_t c = 0; c < 4; ++c) cell(0, c, heads[c]);
      for (std::size_t i = 0; i < e.values.size(); ++i) {
        cell(i + 1, 0, numberText(static_cast<double>(i + 1)));
        cell(i + 1, 1, sentenceNumber(e.values[i]));
        cell(i + 1, 2, tableNumber(d.deviations[i], d.deviationsExact));
        cell(i + 1, 3, tableNumber(d.squares[i], d.deviationsExact));
      }
      cell(rows - 1, 0, u"計");
      cell(rows - 1, 1, sentenceNumber(d.sum));
      // Deviations from a mean cancel out, so zero is written directly and not added up from the
      // figures above.
      cell(rows - 1, 2, u"0");
      cell(rows - 1, 3, sentenceNumber(d.sumOfSquares));
      y += static_cast<float>(rows) * kRow;
    }
    y += 500;
  }
  // With no series y is still 300, and the height falls back to 1000.
  Surface p = Surface::blank("DispersionExplanation", kExplanationWidth, std::max(y, 1000.0f), kPoints,
                             SurfaceBackground::Paper, "分散と標準偏差の求め方");
  p.Visible = true;
  for (const Placed& i : items) {
    if (i.kind == Placed::Text) p.drawText(i.x1, i.y1, i.text, i.points, i.anchor);
    else p.drawLine(i.x1, i.y1, i.x2, i.y2, LineStyle::Solid, i.label);
  }
  return p;
}

}  // namespace hk
