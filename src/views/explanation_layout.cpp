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
  Surface canvas = Surface::blank("", kExplanationWidth, 0, kTextPoints);  // the surface's size is known last
  float width = kExplanationWidth;  // of the whole surface
  float y = kMargin;

  void text(float x, const std::u16string& t, double points, float width) {
    for (const std::u16string& line : wrapText(t, points, width)) {
      canvas.drawText(x, y, line, points, TextAnchor::TopLeft);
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

std::u16string rankText(int r) { return countText(r); }

// A long series is set in rows of twenty at a smaller size, and a half of many rows shows only
// its first and last rows and those that hold a result, the rest named in one line.
constexpr int kLongSeries = 60;
constexpr int kMostLongPerRow = 20;
constexpr int kRowsShownInFull = 5;

struct CellStyle {
  double rankPoints, valuePoints;
  float cell;   // the width of one numbered cell
  int perRow;
};

CellStyle cellStyle(const SeriesExplanation& e, float width) {
  const bool compact = e.count > kLongSeries;
  CellStyle c{compact ? 7.0 : kRankPoints, compact ? 9.0 : kValuePoints, compact ? 500.0f : 640.0f,
              compact ? kMostLongPerRow : kMostPerRow};
  for (const Value& v : e.sorted) c.cell = std::max(c.cell, widthOf(sentenceNumber(v), c.valuePoints) + (compact ? 120 : 240));
  if (!compact) c.cell = std::max(c.cell, widthOf(std::u16string(u"第1四分位数"), kMarkPoints) / 2 + 120);
  const float usable = width - 2 * kMargin;
  c.perRow = std::clamp(static_cast<int>(usable / c.cell), 1, c.perRow);
  return c;
}

enum class Part { Lower, Middle, Upper, Whole };
enum class RowKind { Values, Elided, MedianBetween };

// One row of the drawing: values first..last of one part, or a line in place of elided rows, or
// the line between the halves that says where an even count's median lies.
struct Row {
  RowKind kind;
  Part part;
  int first = 0, last = 0;
};

std::vector<Row> rowsOf(const SeriesExplanation& e, const CellStyle& style) {
  struct Span { Part part; int first, last; };
  std::vector<Span> parts;
  if (!e.lower) {
    parts.push_back({Part::Whole, 1, e.count});
  } else {
    parts.push_back({Part::Lower, e.lower->first, e.lower->last});
    if (e.middle) parts.push_back({Part::Middle, *e.middle, *e.middle});
    parts.push_back({Part::Upper, e.upper->first, e.upper->last});
  }
  auto usedByAResult = [&](int first, int last) {
    for (const Derivation& d : e.results)
      for (int r : d.ranks)
        if (r >= first && r <= last) return true;
    return false;
  };
  std::vector<Row> rows;
  for (const Span& p : parts) {
    if (p.part == Part::Upper && !e.middle) rows.push_back({RowKind::MedianBetween, Part::Upper, e.lower->last, p.first});
    std::vector<Row> own;
    for (int first = p.first; first <= p.last; first += style.perRow)
      own.push_back({RowKind::Values, p.part, first, std::min(p.last, first + style.perRow - 1)});
    const bool elide = static_cast<int>(own.size()) > kRowsShownInFull;
    for (std::size_t i = 0; i < own.size(); ++i) {
      const bool kept = !elide || i == 0 || i + 1 == own.size() || usedByAResult(own[i].first, own[i].last);
      if (kept) rows.push_back(own[i]);
      else if (rows.back().kind == RowKind::Elided) rows.back().last = own[i].last;
      else rows.push_back({RowKind::Elided, p.part, own[i].first, own[i].last});
    }
  }
  return rows;
}

// Where each mark goes: on its value, or between the two it averages (at the end of the first
// one's row when they are split over two rows). An even count's median has the line between the
// halves instead.
struct Mark {
  std::size_t row;
  float x;
  Quantity q;
};

// The numbered values by halves, each half starting a row of its own with its bracket, the middle
// value of an odd count boxed on its own row, and the marks under the values they come from.
void drawValues(Writer& w, const SeriesExplanation& e) {
  const CellStyle style = cellStyle(e, w.width);
  const float cell = style.cell;
  const std::vector<Row> rows = rowsOf(e, style);
  auto rowOf = [&](int rank) {
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (rows[i].kind == RowKind::Values && rank >= rows[i].first && rank <= rows[i].last) return i;
    return rows.size();
  };
  auto left = [&](int rank) {
    const std::size_t i = rowOf(rank);
    return kMargin + static_cast<float>(i < rows.size() ? rank - rows[i].first : 0) * cell;
  };

  std::vector<Mark> marks;
  for (Quantity q : {Quantity::FirstQuartile, Quantity::Median, Quantity::ThirdQuartile}) {
    const std::vector<int>& ranks = e.result(q).ranks;
    if (ranks.empty() || (q == Quantity::Median && ranks.size() == 2 && e.lower)) continue;
    const std::size_t row = rowOf(ranks[0]);
    const bool together = ranks.size() == 1 || rowOf(ranks[1]) == row;
    const float x = ranks.size() == 1 ? left(ranks[0]) + cell / 2
                                      : together ? (left(ranks[0]) + left(ranks[1])) / 2 + cell / 2 : left(ranks[0]) + cell;
    marks.push_back({row, x, q});
  }

  const float valueOffset = height(style.rankPoints) + 20;
  const float bracketOffset = valueOffset + height(style.valuePoints) + 100;
  // A name centred at x, moved inwards where it would pass an edge of the surface.
  auto centredWithin = [&](float x, const std::u16string& name) {
    const float half = widthOf(name, kMarkPoints) / 2 + 30;
    return std::clamp(x, half, w.width - half);
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    const float top = w.y;
    if (row.kind == RowKind::Elided) {
      w.canvas.drawText(kMargin + cell / 2, top, u"…　" + rankText(row.first) + u"〜" + rankText(row.last) + u"番目の " +
                                                 countText(row.last - row.first + 1) + u" 個は省略",
                    kMarkPoints, TextAnchor::TopLeft);
      w.y = top + pitch(kMarkPoints) + 120;
      continue;
    }
    if (row.kind == RowKind::MedianBetween) {
      // ▲ under the lower half's last value, ▼ over the upper half's first, the name between.
      const float up = left(row.first) + cell / 2, down = left(row.last) + cell / 2;
      const float apart = std::fabs(up - down) < 300 ? 150 : 0;
      w.canvas.drawText(up + apart, top, u"▲", kMarkPoints, TextAnchor::TopCentre);
      w.canvas.drawText(down - apart, top, u"▼", kMarkPoints, TextAnchor::TopCentre);
      const std::u16string name = u"中央値 = " + rankText(row.first) + u"番目と" + rankText(row.last) + u"番目の平均";
      const float from = std::min(up, down) + apart + 200, to = std::max(up, down) - apart - 200;
      const float x = to - from > widthOf(name, kMarkPoints) ? (from + to) / 2 : std::max(up, down) + apart + 200 +
                                                                                   widthOf(name, kMarkPoints) / 2;
      w.canvas.drawText(centredWithin(x, name), top, name, kMarkPoints, TextAnchor::TopCentre);
      w.y = top + pitch(kMarkPoints) + 160;
      continue;
    }
    for (int r = row.first; r <= row.last; ++r) {
      const float centre = left(r) + cell / 2;
      w.canvas.drawText(centre, top, rankText(r), style.rankPoints, TextAnchor::TopCentre);
      w.canvas.drawText(centre, top + valueOffset, sentenceNumber(e.sorted[static_cast<std::size_t>(r - 1)]),
                    style.valuePoints, TextAnchor::TopCentre);
    }

    // The half's bracket under its values: its ends where the half begins and ends, its name once,
    // under its first row.
    const float bracket = top + bracketOffset;
    float namesBottom = bracket;
    auto bracketPiece = [&](const std::optional<RankSpan>& half, const char* what, const char16_t* name) {
      const float x1 = left(row.first) + 40, x2 = left(row.last) + cell - 40;
      const std::string label = labelOf(what, row.first, row.last);
      w.canvas.drawLine(x1, bracket, x2, bracket, LineStyle::Solid, label);
      if (row.first == half->first) w.canvas.drawLine(x1, bracket, x1, bracket - 90, LineStyle::Solid, label + " left");
      if (row.last == half->last) w.canvas.drawLine(x2, bracket, x2, bracket - 90, LineStyle::Solid, label + " right");
      if (row.first == half->first) {
        w.canvas.drawText((x1 + x2) / 2, bracket + 40, name, kMarkPoints, TextAnchor::TopCentre);
        namesBottom = bracket + 40 + pitch(kMarkPoints);
      }
    };
    if (row.part == Part::Lower) bracketPiece(e.lower, "lower", u"前半");
    if (row.part == Part::Upper) bracketPiece(e.upper, "upper", u"後半");
    if (row.part == Part::Middle) {
      const float x1 = left(row.first) + 30, x2 = left(row.first) + cell - 30;
      const float y1 = top - 40, y2 = bracket - 20;
      struct Side { float x1, y1, x2, y2; const char* name; };
      const Side sides[] = {{x1, y1, x2, y1, "top"}, {x2, y1, x2, y2, "right"}, {x2, y2, x1, y2, "bottom"},
                            {x1, y2, x1, y1, "left"}};
      for (const Side& b : sides)
        w.canvas.drawLine(b.x1, b.y1, b.x2, b.y2, LineStyle::Solid, "middle " + std::to_string(row.first) + " " + b.name);
      w.canvas.drawText(left(row.first) + cell / 2, bracket + 40, u"真ん中", kMarkPoints, TextAnchor::TopCentre);
      namesBottom = bracket + 40 + pitch(kMarkPoints);
    }

    // Marks on this row, each on the first level where its name meets no other.
    std::vector<std::vector<std::pair<float, float>>> levels;
    const float marksTop = std::max(namesBottom, bracket + 60);
    for (const Mark& m : marks) {
      if (m.row != i) continue;
      const std::u16string name = markName(m.q);
      const float centre = centredWithin(m.x, name);
      const float half = widthOf(name, kMarkPoints) / 2 + 60;
      std::size_t level = 0;
      for (;; ++level) {
        if (level == levels.size()) levels.emplace_back();
        bool free = true;
        for (const auto& [a, b] : levels[level]) free = free && (centre + half <= a || centre - half >= b);
        if (free) break;
      }
      levels[level].push_back({centre - half, centre + half});
      const float y = marksTop + static_cast<float>(level) * (height(kMarkPoints) * 2 + 80);
      w.canvas.drawText(m.x, y, u"▲", kMarkPoints, TextAnchor::TopCentre);
      w.canvas.drawText(centre, y + height(kMarkPoints), name, kMarkPoints, TextAnchor::TopCentre);
    }
    w.y = marksTop + static_cast<float>(levels.size()) * (height(kMarkPoints) * 2 + 80) + 160;
  }
}

}  // namespace

Surface layoutSeriesExplanation(const SeriesExplanation& e, std::optional<Quantity> marked, float surfaceWidth) {
  Writer w;
  w.width = surfaceWidth;
  const float width = surfaceWidth - 2 * kMargin - kIndent;
  w.text(kMargin, e.lines.front(), kTitlePoints, surfaceWidth - 2 * kMargin);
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
      w.canvas.drawText(kMargin, top, u"▶", kTextPoints, TextAnchor::TopLeft);
      const float under = top + height(kTextPoints) + 15;  // below the glyphs, above the next line
      w.canvas.drawLine(kMargin + kIndent, under,
                    kMargin + kIndent + std::min(width, widthOf(e.lines[i], kTextPoints)), under,
                    LineStyle::Thick, "marked");
    }
  }
  Surface s = Surface::blank("Explanation", surfaceWidth, w.y + kMargin, kTextPoints, SurfaceBackground::Paper, "求め方");
  s.drawFrom(w.canvas);
  s.Visible = true;
  return s;
}

Surface layoutAxisExplanation(const AxisExplanation& a, float surfaceWidth) {
  Writer w;
  w.width = surfaceWidth;
  // The number line keeps its room at the right; the lines take the rest.
  const float axisX = surfaceWidth - 2100;
  const float textWidth = axisX - 2100;
  w.text(kMargin, a.lines.front(), kTitlePoints, surfaceWidth - 2 * kMargin);
  w.y += 120;
  const float figureTop = w.y + 200;
  for (std::size_t i = 1; i < a.lines.size(); ++i) w.text(kMargin, a.lines[i], kTextPoints, textWidth);

  // The number line: the ticks from the top down to the bottom, the extremes marked beside it.
  constexpr float axisHeight = 4400;
  const double range = a.top - a.bottom;
  auto yOf = [&](double v) {
    const double t = range > 0 ? (a.top - v) / range : 0;
    return figureTop + static_cast<float>(std::clamp(t, 0.0, 1.05) * axisHeight);
  };
  w.canvas.drawLine(axisX, yOf(a.top), axisX, yOf(a.bottom), LineStyle::Solid, "axis");
  const int ticks = static_cast<int>(a.intervals);
  for (int i = 0; i <= ticks; ++i) {
    const double v = a.top - a.step * i;
    const float y = yOf(v);
    w.canvas.drawLine(axisX - 90, y, axisX, y, LineStyle::Solid, "tick " + std::to_string(i));
    w.canvas.drawText(axisX - 150, y, sentenceNumber(v), kMarkPoints, TextAnchor::MiddleRight);
  }
  const float maxY = yOf(a.maximum.toDouble());
  const float minY = std::max(yOf(a.minimum.toDouble()), maxY + pitch(kMarkPoints));
  w.canvas.drawText(axisX + 120, maxY, u"◀ 最大値 " + sentenceNumber(a.maximum), kMarkPoints, TextAnchor::MiddleLeft);
  w.canvas.drawText(axisX + 120, minY, u"◀ 最小値 " + sentenceNumber(a.minimum), kMarkPoints, TextAnchor::MiddleLeft);
  w.canvas.drawLine(axisX - 60, maxY, axisX + 60, maxY, LineStyle::Thick, "maximum");
  w.canvas.drawLine(axisX - 60, yOf(a.minimum.toDouble()), axisX + 60, yOf(a.minimum.toDouble()), LineStyle::Thick,
                "minimum");

  const float bottom = std::max(w.y, std::max(minY, yOf(a.bottom)) + pitch(kMarkPoints));
  Surface s = Surface::blank("AxisExplanation", surfaceWidth, bottom + kMargin, kTextPoints, SurfaceBackground::Paper, "目盛りの決め方");
  s.drawFrom(w.canvas);
  s.Visible = true;
  return s;
}

}  // namespace hk
