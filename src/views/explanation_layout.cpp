#include "views/explanation_layout.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/notation.h"
#include "views/value_labels.h"

namespace hk {

namespace {

constexpr float kMargin = 300;
constexpr float kIndent = 300;  // room for the ▶ before a marked line
constexpr double kTitlePoints = 14, kTextPoints = 11, kRankPoints = 8, kValuePoints = 12, kMarkPoints = 9;
constexpr int kMostPerRow = 10;  // rows of ten, as the text form counts them

float height(double points) { return static_cast<float>(lineHeight(points)); }
float pitch(double points) { return static_cast<float>(points * 20 * 1.5); }

// Text widths are the labels' estimate, generous rather than tight.
float widthOf(const std::u16string& text, double points) { return static_cast<float>(estimatedTextWidth(text, points)); }

// Writes texts and lines downwards from y.
struct Writer {
  Sketch sketch;
  float y = kMargin;

  void text(float x, const std::u16string& t, double points, float width) {
    for (const std::u16string& line : wrapText(t, points, width)) {
      sketch.text(x, y, line, points, TextAnchor::TopLeft);
      y += pitch(points);
    }
  }
};

const char16_t* markName(Quantity q) {
  switch (q) {
    case Quantity::FirstQuartile: return u"第1四分位数";
    case Quantity::Median: return u"中央値";
    case Quantity::ThirdQuartile: return u"第3四分位数";
    default: return u"";
  }
}

std::string labelOf(const char* what, int first, int last) {
  return std::string(what) + " " + std::to_string(first) + "-" + std::to_string(last);
}

// The numbered values in rows, with the halves' brackets, the middle value's box and the marks.
void drawValues(Writer& w, const SeriesExplanation& e) {
  const int n = e.count;
  float cell = 700;
  for (int r = 1; r <= n; ++r) {
    cell = std::max(cell, widthOf(sentenceNumber(e.sorted[static_cast<std::size_t>(r - 1)]), kValuePoints) + 240);
    cell = std::max(cell, widthOf(std::u16string(u"第1四分位数"), kMarkPoints) / 2 + 120);
  }
  const float usable = kExplanationWidth - 2 * kMargin;
  const int perRow = std::clamp(static_cast<int>(usable / cell), 1, kMostPerRow);
  auto left = [&](int rank) { return kMargin + static_cast<float>((rank - 1) % perRow) * cell; };
  auto rowOf = [&](int rank) { return (rank - 1) / perRow; };

  // Where each mark goes: on its value, or between the two it averages (at the end of the first
  // one's row when they are split over two rows).
  struct Mark { int row; float x; Quantity q; };
  std::vector<Mark> marks;
  for (Quantity q : {Quantity::FirstQuartile, Quantity::Median, Quantity::ThirdQuartile}) {
    const std::vector<int>& ranks = e.result(q).ranks;
    if (ranks.empty()) continue;
    const float x = ranks.size() == 1 ? left(ranks[0]) + cell / 2 : left(ranks[0]) + cell;
    marks.push_back({rowOf(ranks[0]), x, q});
  }

  const int rows = (n + perRow - 1) / perRow;
  for (int row = 0; row < rows; ++row) {
    const float top = w.y;
    const int first = row * perRow + 1, last = std::min(n, first + perRow - 1);
    for (int r = first; r <= last; ++r) {
      const float centre = left(r) + cell / 2;
      const std::string rank = std::to_string(r);
      w.sketch.text(centre, top, std::u16string(rank.begin(), rank.end()), kRankPoints, TextAnchor::TopCentre);
      w.sketch.text(centre, top + 200, sentenceNumber(e.sorted[static_cast<std::size_t>(r - 1)]), kValuePoints,
                    TextAnchor::TopCentre);
    }

    // The halves' brackets, one piece per row the half runs through.
    const float bracket = top + 560;
    auto bracketPiece = [&](const std::optional<RankSpan>& half, const char* what, const char16_t* name) {
      if (!half) return;
      const int a = std::max(half->first, first), b = std::min(half->last, last);
      if (a > b) return;
      const float x1 = left(a) + 40, x2 = left(b) + cell - 40;
      w.sketch.line(x1, bracket, x2, bracket, LineStyle::Solid, labelOf(what, a, b));
      w.sketch.line(x1, bracket, x1, bracket - 90, LineStyle::Solid, labelOf(what, a, b) + " left");
      w.sketch.line(x2, bracket, x2, bracket - 90, LineStyle::Solid, labelOf(what, a, b) + " right");
      w.sketch.text((x1 + x2) / 2, bracket + 40, name, kMarkPoints, TextAnchor::TopCentre);
    };
    bracketPiece(e.lower, "lower", u"前半");
    bracketPiece(e.upper, "upper", u"後半");
    if (e.middle && n > 1 && rowOf(*e.middle) == row) {
      const float x1 = left(*e.middle) + 30, x2 = left(*e.middle) + cell - 30;
      const float y1 = top - 40, y2 = bracket - 20;
      struct Side { float x1, y1, x2, y2; const char* name; };
      const Side sides[] = {{x1, y1, x2, y1, "top"}, {x2, y1, x2, y2, "right"}, {x2, y2, x1, y2, "bottom"},
                            {x1, y2, x1, y1, "left"}};
      for (const Side& b : sides)
        w.sketch.line(b.x1, b.y1, b.x2, b.y2, LineStyle::Solid, "middle " + std::to_string(*e.middle) + " " + b.name);
      w.sketch.text((x1 + x2) / 2, bracket + 40, u"真ん中", kMarkPoints, TextAnchor::TopCentre);
    }

    // Marks on this row, each on the first level where its name meets no other.
    std::vector<std::vector<std::pair<float, float>>> levels;
    const float marksTop = bracket + 60 + pitch(kMarkPoints);
    for (const Mark& m : marks) {
      if (m.row != row) continue;
      const std::u16string name = markName(m.q);
      const float half = widthOf(name, kMarkPoints) / 2 + 60;
      std::size_t level = 0;
      for (;; ++level) {
        if (level == levels.size()) levels.emplace_back();
        bool free = true;
        for (const auto& [a, b] : levels[level]) free = free && (m.x + half <= a || m.x - half >= b);
        if (free) break;
      }
      levels[level].push_back({m.x - half, m.x + half});
      const float y = marksTop + static_cast<float>(level) * (height(kMarkPoints) * 2 + 80);
      w.sketch.text(m.x, y, u"▲", kMarkPoints, TextAnchor::TopCentre);
      w.sketch.text(m.x, y + height(kMarkPoints), name, kMarkPoints, TextAnchor::TopCentre);
    }
    w.y = marksTop + static_cast<float>(levels.size()) * (height(kMarkPoints) * 2 + 80) + 160;
  }
}

}  // namespace

Surface layoutSeriesExplanation(const SeriesExplanation& e, std::optional<Quantity> marked) {
  Writer w;
  const float width = kExplanationWidth - 2 * kMargin - kIndent;
  w.text(kMargin, e.lines.front(), kTitlePoints, kExplanationWidth - 2 * kMargin);
  w.y += 120;
  // The values are drawn in numbered cells in place of the text form's rows of them.
  const std::size_t sortedFirst = static_cast<std::size_t>(e.firstSortedLine);
  const std::size_t sortedEnd = sortedFirst + static_cast<std::size_t>(e.sortedLineCount);
  for (std::size_t i = 1; i < e.lines.size(); ++i) {
    if (i >= sortedFirst && i < sortedEnd) {
      if (i == sortedFirst) {
        w.y += 120;
        drawValues(w, e);
      }
      continue;
    }
    const bool isMarked = marked && e.result(*marked).line == static_cast<int>(i);
    const float top = w.y;
    w.text(kMargin + kIndent, e.lines[i], kTextPoints, width);
    if (isMarked) {
      w.sketch.text(kMargin, top, u"▶", kTextPoints, TextAnchor::TopLeft);
      const float under = top + height(kTextPoints) + 15;  // below the glyphs, above the next line
      w.sketch.line(kMargin + kIndent, under,
                    kMargin + kIndent + std::min(width, widthOf(e.lines[i], kTextPoints)), under,
                    LineStyle::Thick, "marked");
    }
  }
  Surface s = Surface::blank("Explanation", kExplanationWidth, w.y + kMargin, kTextPoints, SurfaceBackground::Paper, "求め方");
  s.sketch = std::move(w.sketch);
  s.Visible = true;
  return s;
}

Surface layoutAxisExplanation(const AxisExplanation& a) {
  Writer w;
  constexpr float textWidth = 7200;
  w.text(kMargin, a.lines.front(), kTitlePoints, kExplanationWidth - 2 * kMargin);
  w.y += 120;
  const float figureTop = w.y + 200;
  for (std::size_t i = 1; i < a.lines.size(); ++i) w.text(kMargin, a.lines[i], kTextPoints, textWidth);

  // The number line: the ticks from the top down to the bottom, the extremes marked beside it.
  constexpr float axisX = 9300, axisHeight = 4400;
  const double range = a.top - a.bottom;
  auto yOf = [&](double v) {
    const double t = range > 0 ? (a.top - v) / range : 0;
    return figureTop + static_cast<float>(std::clamp(t, 0.0, 1.05) * axisHeight);
  };
  w.sketch.line(axisX, yOf(a.top), axisX, yOf(a.bottom), LineStyle::Solid, "axis");
  const int ticks = static_cast<int>(a.intervals);
  for (int i = 0; i <= ticks; ++i) {
    const double v = a.top - a.step * i;
    const float y = yOf(v);
    w.sketch.line(axisX - 90, y, axisX, y, LineStyle::Solid, "tick " + std::to_string(i));
    w.sketch.text(axisX - 150, y, sentenceNumber(v), kMarkPoints, TextAnchor::MiddleRight);
  }
  const float maxY = yOf(a.maximum.toDouble());
  const float minY = std::max(yOf(a.minimum.toDouble()), maxY + pitch(kMarkPoints));
  w.sketch.text(axisX + 120, maxY, u"◀ 最大値 " + sentenceNumber(a.maximum), kMarkPoints, TextAnchor::MiddleLeft);
  w.sketch.text(axisX + 120, minY, u"◀ 最小値 " + sentenceNumber(a.minimum), kMarkPoints, TextAnchor::MiddleLeft);
  w.sketch.line(axisX - 60, maxY, axisX + 60, maxY, LineStyle::Thick, "maximum");
  w.sketch.line(axisX - 60, yOf(a.minimum.toDouble()), axisX + 60, yOf(a.minimum.toDouble()), LineStyle::Thick,
                "minimum");

  const float bottom = std::max(w.y, std::max(minY, yOf(a.bottom)) + pitch(kMarkPoints));
  Surface s = Surface::blank("AxisExplanation", kExplanationWidth, bottom + kMargin, kTextPoints, SurfaceBackground::Paper, "目盛りの決め方");
  s.sketch = std::move(w.sketch);
  s.Visible = true;
  return s;
}

}  // namespace hk
