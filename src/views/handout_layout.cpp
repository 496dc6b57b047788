#include "views/handout_layout.h"

#include <algorithm>
#include <limits>
#include <variant>

#include "views/box_plot.h"
#include "views/horizontal_box_plot.h"
#include "views/value_labels.h"

namespace hk {

namespace {

constexpr float kContentWidth = kA4LongTwips - 2 * kHandoutMargin;
constexpr float kContentBottom = kA4ShortTwips - kHandoutMargin;
constexpr float kContentHeight = kContentBottom - kHandoutMargin;
constexpr float kFrame = 15;  // the one-pixel frame, surface twips on each side
constexpr float kGap = kHandoutGap;
constexpr double kHeadingPoints = 16, kTitlePoints = 12, kSmallPoints = 10, kDataPoints = 10;
// The data stay on the first page while they take no more than this; else they get pages of their own.
constexpr float kInlineDataLimit = 2400;
constexpr float kCutClearance = 30;
// The smallest scale an explanation is set at to fit a column whole; a taller one is cut.
constexpr float kSmallestFit = 0.8f;

float pitch(double points) { return static_cast<float>(lineHeight(points) * 1.1); }

float widthOf(const std::u16string& text, double points) {
  return static_cast<float>(estimatedTextWidth(text, points));
}

// Lines of text written downwards in a column of the heading block; returns the y below them.
float writeLines(Surface& sketch, float x, float y, float width, const std::u16string& text, double points,
                 TextAnchor anchor) {
  if (text.empty()) return y;
  for (const std::u16string& line : wrapText(text, points, width)) {
    sketch.drawText(x, y, line, points, anchor);
    y += pitch(points);
  }
  return y;
}

Surface headingBlock(const HandoutContent& c, const std::u16string& note) {
  // The right column holds the date, the file's name and, on the blank version, the name line;
  // the left one the heading, the title and unit, the instruction and what is missing.
  const std::u16string nameLine = u"名前（　　　　　　　　　　　　）";
  const std::u16string fileLine = c.file.empty() ? std::u16string() : u"ファイル：" + c.file;
  float right = std::max(widthOf(c.date, kSmallPoints), widthOf(fileLine, kSmallPoints));
  if (c.blank) right = std::max(right, widthOf(nameLine, kTitlePoints));
  right = std::min(right, kContentWidth * 0.4f);
  const float left = kContentWidth - right - 400;

  Surface sketch = Surface::blank("", kContentWidth, 0, kTitlePoints);  // its height is known last
  float y = writeLines(sketch, 0, 0, left, c.heading, kHeadingPoints, TextAnchor::TopLeft);
  std::u16string title = c.title;
  if (!c.unit.empty()) title += (title.empty() ? u"単位：" : u"　単位：") + c.unit;
  y = writeLines(sketch, 0, y + 60, left, title, kTitlePoints, TextAnchor::TopLeft);
  if (c.blank)
    y = writeLines(sketch, 0, y + 60, left,
                   c.dataSorted ? u"表の空いているところに数を書き入れ、箱ひげ図をかきましょう。"
                                : u"データを小さい順に並べてから、表の空いているところに数を書き入れ、箱ひげ図をかきましょう。",
                   kTitlePoints, TextAnchor::TopLeft);
  y = writeLines(sketch, 0, y + 60, left, c.missing, kTitlePoints, TextAnchor::TopLeft);
  y = writeLines(sketch, 0, y + 60, left, note, kTitlePoints, TextAnchor::TopLeft);

  float r = writeLines(sketch, kContentWidth, 40, right, c.date, kSmallPoints, TextAnchor::TopRight);
  r = writeLines(sketch, kContentWidth, r, right, fileLine, kSmallPoints, TextAnchor::TopRight);
  if (c.blank) r = writeLines(sketch, kContentWidth, r + 200, right, nameLine, kTitlePoints, TextAnchor::TopRight);

  Surface s = Surface::blank("HandoutHeading", kContentWidth, std::max(y, r), kTitlePoints);
  s.drawFrom(sketch);
  return s;
}

// The lines of the data, each series' values after its name and count.
std::vector<std::u16string> dataLines(const std::vector<HandoutData>& data) {
  std::vector<std::u16string> lines;
  for (const HandoutData& d : data) {
    std::u16string line = d.name + u"（";
    const std::string n = std::to_string(d.values.size());
    line += std::u16string(n.begin(), n.end()) + u"個）：";
    for (std::size_t i = 0; i < d.values.size(); ++i) line += (i == 0 ? u" " : u", ") + d.values[i];
    for (std::u16string& l : wrapText(line, kDataPoints, kContentWidth)) lines.push_back(std::move(l));
  }
  return lines;
}

Surface dataBlock(const std::vector<std::u16string>& lines, std::size_t first, std::size_t count, bool sorted) {
  const float p = pitch(kDataPoints);
  Surface s = Surface::blank("HandoutData", kContentWidth, p * static_cast<float>(count + 1), kDataPoints);
  s.drawText(0, 0, sorted ? u"データ（小さい順）" : u"データ", kDataPoints, TextAnchor::TopLeft);
  for (std::size_t i = 0; i < count; ++i)
    s.drawText(0, p * static_cast<float>(i + 1), lines[first + i], kDataPoints, TextAnchor::TopLeft);
  return s;
}

PlacedSurface placed(Surface s, float left, float top, float scale, PictureFrame frame) {
  PlacedSurface p{std::move(s), left, top, scale, 0, 0, frame};
  p.bandHeight = p.surface.ScaleHeight();
  return p;
}

// The explanations one after another down the columns (two to a page where every one fits a
// column, else one), each whole where it fits, else from the top of a column in bands.
void placeExplanations(const std::vector<Surface>& explanations, Handout& h) {
  if (explanations.empty()) return;
  const bool twoColumns = std::all_of(explanations.begin(), explanations.end(),
                                      [](const Surface& e) { return e.ScaleWidth() <= kHandoutColumnWidth; });
  const int perPage = twoColumns ? 2 : 1;
  const float columnWidth = twoColumns ? kHandoutColumnWidth : kContentWidth;
  int column = perPage - 1;
  float y = kHandoutMargin;
  auto nextColumn = [&] {
    if (++column == perPage) {
      h.pages.emplace_back();
      column = 0;
    }
    y = kHandoutMargin;
  };
  nextColumn();
  for (const Surface& e : explanations) {
    // One a little taller than a column is set a little smaller rather than cut.
    const float fitHeight = kContentHeight / e.ScaleHeight() >= kSmallestFit ? kContentHeight / e.ScaleHeight() : 1.0f;
    const float scale = std::min({1.0f, columnWidth / e.ScaleWidth(), fitHeight});
    const float tall = e.ScaleHeight() * scale;
    if (y > kHandoutMargin && y + tall > kContentBottom) nextColumn();
    float from = 0;
    while (true) {
      const float limit = from + (kContentBottom - y) / scale;
      const float cut = limit >= e.ScaleHeight() ? e.ScaleHeight() : safeCut(e, from, limit);
      const float left = kHandoutMargin + static_cast<float>(column) * (columnWidth + kGap) +
                         (columnWidth - e.ScaleWidth() * scale) / 2;
      PlacedSurface p = placed(e, left, y, scale, PictureFrame::Bare);
      p.bandTop = from;
      p.bandHeight = cut - from;
      h.pages.back().items.push_back(std::move(p));
      y += (cut - from) * scale + kGap;
      from = cut;
      if (from >= e.ScaleHeight()) break;
      nextColumn();
    }
  }
}

struct Span {
  float top, bottom;
};

float anchorTop(const TextFigure& t) {
  const float h = static_cast<float>(lineHeight(t.points));
  switch (t.anchor) {
    case TextAnchor::MiddleLeft:
    case TextAnchor::MiddleCentre:
    case TextAnchor::MiddleRight: return t.y - h / 2;
    case TextAnchor::BottomCentre: return t.y - h;
    default: return t.y;
  }
}

std::vector<Span> spansOf(const Surface& s) {
  std::vector<Span> spans;
  const float half = kFrame / 2;  // a line's pen reaches half a pixel either side
  auto line = [&](float y1, float y2) { spans.push_back({std::min(y1, y2) - half, std::max(y1, y2) + half}); };
  const float printed = static_cast<float>(lineHeight(s.FontSize()));
  for (const Item& item : s.items()) {
    if (!isVisible(item)) continue;
    if (const auto* t = std::get_if<TextFigure>(&item.shape)) {
      // A printed text is as high as the surface's line; a placed one as its own size's.
      if (t->kind == TextKind::Printed) {
        spans.push_back({t->y, t->y + printed});
      } else {
        const float top = anchorTop(*t);
        spans.push_back({top, top + static_cast<float>(lineHeight(t->points))});
      }
    } else if (const auto* l = std::get_if<LineFigure>(&item.shape)) {
      line(l->Y1, l->Y2);
    } else if (const auto* r = std::get_if<RectFigure>(&item.shape)) {
      spans.push_back({r->Top, r->Top + r->Height});
    } else if (const auto* m = std::get_if<MarkFigure>(&item.shape)) {
      spans.push_back({m->y - m->size / 2, m->y + m->size / 2});
    }
  }
  return spans;
}

}  // namespace

float PlacedSurface::width() const {
  return (surface.ScaleWidth() + (frame == PictureFrame::Bordered ? 2 * kFrame : 0)) * scale;
}

float PlacedSurface::height() const {
  return (bandHeight + (frame == PictureFrame::Bordered ? 2 * kFrame : 0)) * scale;
}

float safeCut(const Surface& surface, float from, float limit) {
  // Where a cut may not go: every span widened by a little clear space on both sides (so that
  // texts set close together, such as a rank and the value under it, stay together), merged
  // where they overlap. A cut at the limit, or else at the start of the stretch that holds it.
  std::vector<Span> blocked = spansOf(surface);
  for (Span& s : blocked) {
    s.top -= kCutClearance;
    s.bottom += kCutClearance;
  }
  std::sort(blocked.begin(), blocked.end(), [](const Span& a, const Span& b) { return a.top < b.top; });
  float start = 0, end = -std::numeric_limits<float>::infinity();
  for (const Span& s : blocked) {
    if (s.top >= end) {  // a new stretch; a cut where two only touch is clear
      if (start < limit && limit < end) break;
      start = s.top;
      end = s.bottom;
    } else {
      end = std::max(end, s.bottom);
    }
  }
  if (!(start < limit && limit < end)) return limit;
  return start > from ? start : limit;
}

float scaleForUnprintableEdge(float unprintable) {
  if (unprintable <= kHandoutMargin) return 1;
  const float across = (kA4LongTwips - 2 * unprintable) / kContentWidth;
  const float down = (kA4ShortTwips - 2 * unprintable) / kContentHeight;
  return std::max(0.0f, std::min(across, down));
}

Surface blankTable(const Surface& table, int columns) {
  columns = std::clamp(columns, 1, table.count("Line1") - 1);
  const float left = table.line("Line1", 0).X1;
  const float right = table.line("Line1", table.count("Line1") - 1).X1;
  const float last = table.line("Line1", columns).X1;
  const float namesBottom = table.line("Line2", 0).Y1;
  const float row = namesBottom;  // every row is as high as the names' row
  auto isValue = [&](float x, float y) { return x >= left && x < right && y > namesBottom; };
  // The five-number table gets the row of 四分位範囲 below 最小値; the 数学I table has it already.
  const bool iqrRow = table.count("Line2") == 5;
  const float height = table.ScaleHeight() + (iqrRow ? row : 0);
  const float shift = last - right;  // the unit moves with the last column's rule

  Surface s = Surface::blank(table.name(), table.ScaleWidth() + shift, height, table.FontSize(), table.background(),
                             table.caption());
  LineFigure column;
  column.Y2 = height;
  s.addArray("Line1", columns + 1, column, ItemRole::Rule);
  const int rules = table.count("Line2") + (iqrRow ? 1 : 0);
  s.addArray("Line2", rules, LineFigure{}, ItemRole::Rule);
  std::vector<FigureRef> order;
  for (int i = 0; i <= columns; ++i) {
    order.push_back({"Line1", i});
    s.line("Line1", i).X1 = s.line("Line1", i).X2 = table.line("Line1", i).X1;
  }
  for (int i = 0; i < rules; ++i) {
    order.push_back({"Line2", i});
    LineFigure& rule = s.line("Line2", i);
    if (i < table.count("Line2")) rule = table.line("Line2", i);
    else rule.Y1 = rule.Y2 = static_cast<float>(i + 1) * row;
    rule.X2 = last;
  }
  s.setStackingOrder(std::move(order));

  for (const PrintedText& t : table.texts()) {
    if (isValue(t.x, t.y) || (t.x >= last && t.x < right)) continue;
    const float x = t.x >= right ? t.x + shift : t.x;
    s.printSized(x, t.y, t.text, t.points, t.whole);  // 0: the surface's own size
  }
  if (iqrRow) s.printSized(left - 1870, 6.2f * row, u"四分位範囲", 0);
  s.drawFrom(table);
  s.eraseDrawn([&](const Item& i) {
    const auto* t = std::get_if<TextFigure>(&i.shape);
    return t != nullptr && (isValue(t->x, t->y) || t->x >= last);
  });
  s.Visible = table.Visible;
  return s;
}

Surface plotWithoutBoxes(const Surface& plot) {
  Surface s = plot;
  const auto answer = [](const Item& i) { return showsAnswer(i.role); };
  s.hideNamed(answer);
  s.eraseDrawn(answer);
  return s;
}

Surface blankPlot(const DataSet& d, const AxisScale& axis, const PlotOptions& options, const Surface& plot) {
  DataSet wider = d;
  const AxisScale grid = axisToEveryValue(wider, axis);
  if (grid.IntervalCount == axis.IntervalCount) return plotWithoutBoxes(plot);
  Surface redrawn = plot;
  if (options.orientation == PlotOrientation::Horizontal) {
    DrawHorizontalBoxPlot(wider, grid, options, redrawn);
  } else {
    DrawBoxPlot(wider, grid, redrawn);
  }
  return plotWithoutBoxes(redrawn);
}

Handout layoutHandout(const HandoutContent& c) {
  Handout h;
  h.pages.emplace_back();
  HandoutPage& first = h.pages.front();
  const std::vector<std::u16string> lines = c.blank ? dataLines(c.data) : std::vector<std::u16string>{};
  const float dataHeight = pitch(kDataPoints) * static_cast<float>(lines.size() + 1);
  const bool inlineData = !lines.empty() && dataHeight <= kInlineDataLimit;
  const std::u16string note = lines.empty() || inlineData ? std::u16string() : u"データは次のページにあります。";
  Surface heading = headingBlock(c, note);
  float y = kHandoutMargin + heading.ScaleHeight() + kGap;
  first.items.push_back(placed(std::move(heading), kHandoutMargin, kHandoutMargin, 1, PictureFrame::Bare));
  if (inlineData) {
    first.items.push_back(placed(dataBlock(lines, 0, lines.size(), c.dataSorted), kHandoutMargin, y, 1, PictureFrame::Bare));
    y += dataHeight + kGap;
  }

  // The table and the plot at one scale, the largest at which both fit below the heading.
  std::vector<const Surface*> pictures;
  if (c.table) pictures.push_back(&*c.table);
  if (c.plot) pictures.push_back(&*c.plot);
  float widest = 0, tallest = 0;
  for (const Surface* p : pictures) {
    widest = std::max(widest, p->ScaleWidth() + 2 * kFrame);
    tallest += p->ScaleHeight() + 2 * kFrame;
  }
  if (!pictures.empty()) {
    const float gaps = kGap * static_cast<float>(pictures.size() - 1);
    const float scale = std::min({1.0f, kContentWidth / widest, (kContentBottom - y - gaps) / tallest});
    for (const Surface* p : pictures) {
      const float left = kHandoutMargin + (kContentWidth - (p->ScaleWidth() + 2 * kFrame) * scale) / 2;
      first.items.push_back(placed(*p, left, y, scale, PictureFrame::Bordered));
      y += first.items.back().height() + kGap;
    }
  }

  if (!lines.empty() && !inlineData) {
    // Pages of data: as many lines to a page as its height takes.
    const std::size_t perPage = static_cast<std::size_t>(kContentHeight / pitch(kDataPoints)) - 1;
    for (std::size_t at = 0; at < lines.size(); at += perPage) {
      h.pages.emplace_back();
      h.pages.back().items.push_back(placed(dataBlock(lines, at, std::min(perPage, lines.size() - at), c.dataSorted),
                                            kHandoutMargin, kHandoutMargin, 1, PictureFrame::Bare));
    }
  }
  placeExplanations(c.explanations, h);
  return h;
}

}  // namespace hk
