#include "views/histogram_view.h"

#include <algorithm>
#include <string>
#include <vector>

#include "stats/histogram.h"
#include "stats/quarters.h"
#include "stats/round_step.h"
#include "stats/spread.h"
#include "views/series_figure.h"
#include "views/axis.h"
#include "views/summary_table.h"
#include "views/value_labels.h"

namespace hk {

namespace {

constexpr double kPoints = 12;
constexpr double kSmallPoints = 10.5;

std::string numbered(const char* what, std::size_t i) { return std::string(what) + " " + std::to_string(i); }

std::u16string count16(int n) { return numberText(n); }

}  // namespace

Surface histogramSurface() {
  return Surface::blank("Histogram", 15585, 7200, kPoints, SurfaceBackground::Paper, "ヒストグラム");
}

void DrawHistogram(const DataSet& d, int k, double width, Surface& p, FrequencyPolygon polygon) {
  p.Visible = true;
  p.Cls();
  Surface& s = p;
  s.clearDrawn();
  const double W = p.ScaleWidth();
  const double H = p.ScaleHeight();

  const std::vector<double> values = seriesValues(d, k);
  const Histogram h = makeHistogram(values, width);
  const double first = h.classes.front().lower;
  const double last = h.classes.back().upper;
  const double r = 0.84 * W / (last - first);
  auto xOf = [&](double v) { return static_cast<float>(0.1 * W + (v - first) * r); };
  const double base = 0.56 * H;
  const double axisY = 0.8 * H;
  const double perCount = 0.4 * H / std::max(1, h.largestCount);

  s.drawText(static_cast<float>(0.02 * W), static_cast<float>(0.02 * H),
         textForm(d.SeriesName(k)) + u"　階級の幅 " + numberText(width) + u"　度数の合計 " + count16(h.total),
         kPoints, TextAnchor::TopLeft);
  s.drawText(static_cast<float>(0.98 * W), static_cast<float>(0.02 * H),
         u"階級は「a 以上 b 未満」です。いちばん右の階級だけ「a 以上 b 以下」です。", kSmallPoints,
         TextAnchor::TopRight);

  // Edges: a tick and a dotted line at each, or at every second or fifth when there are many;
  // their labels thin out to every second drawn tick where they would touch.
  const std::size_t edges = h.classes.size() + 1;
  const std::size_t every = edges <= 21 ? 1 : edges <= 41 ? 2 : 5;
  double widestLabel = 0;
  for (std::size_t i = 0; i < edges; ++i)
    widestLabel = std::max(widestLabel, estimatedTextWidth(valueText(i < h.classes.size() ? h.classes[i].lower : last),
                                                           kSmallPoints));
  const double drawnSpacing = width * r * static_cast<double>(every);
  const std::size_t labelEvery = widestLabel + 60 > drawnSpacing ? 2 * every : every;
  for (std::size_t i = 0; i < edges; ++i) {
    if (i % every != 0 && i + 1 != edges) continue;
    const double v = i < h.classes.size() ? h.classes[i].lower : last;
    const float x = xOf(v);
    s.drawLine(x, static_cast<float>(0.14 * H), x, static_cast<float>(axisY), LineStyle::Dotted, numbered("grid", i));
    s.drawLine(x, static_cast<float>(axisY), x, static_cast<float>(axisY + 150), LineStyle::Solid, numbered("tick", i));
    if (i % labelEvery == 0 || (i + 1 == edges && i % labelEvery == 0))
      s.drawText(x, static_cast<float>(axisY + 200), valueText(v), kSmallPoints, TextAnchor::TopCentre);
  }
  s.drawLine(xOf(first), static_cast<float>(base), xOf(last), static_cast<float>(base), LineStyle::Solid, "base");
  s.drawLine(xOf(first), static_cast<float>(axisY), xOf(last), static_cast<float>(axisY), LineStyle::Solid, "axis");
  // The unit beside the axis' right end, clear of the edges' labels under it.
  if (const std::u16string unit = textForm(unitCaption(d.Unit)); !unit.empty())
    s.drawText(xOf(last) + 100, static_cast<float>(axisY), unit, kSmallPoints, TextAnchor::MiddleLeft);

  // The 度数 axis: whole-number ticks up the left of the bars, a round step giving at most six.
  const int countStep = std::max(1, static_cast<int>(RoundStep::atOrAbove(std::max(1, h.largestCount) / 6.0).value()));
  const int topCount = (h.largestCount + countStep - 1) / countStep * countStep;
  const auto yOfCount = [&](int n) { return static_cast<float>(base - n * perCount); };
  s.drawLine(xOf(first), static_cast<float>(base), xOf(first), yOfCount(std::max(topCount, 1)), LineStyle::Solid, "count axis");
  for (int n = 0; n <= topCount; n += countStep) {
    s.drawLine(xOf(first) - 100, yOfCount(n), xOf(first), yOfCount(n), LineStyle::Solid, "count tick " + std::to_string(n));
    s.drawText(xOf(first) - 140, yOfCount(n), count16(n), kSmallPoints, TextAnchor::MiddleRight);
  }
  s.drawText(xOf(first), yOfCount(std::max(topCount, 1)) - 60, u"度数", kSmallPoints, TextAnchor::BottomCentre);

  for (std::size_t i = 0; i < h.classes.size(); ++i) {
    const HistogramClass& c = h.classes[i];
    if (c.count == 0) continue;
    const double height = c.count * perCount;
    s.drawRect(xOf(c.lower), static_cast<float>(base - height), static_cast<float>(width * r), static_cast<float>(height),
           RectFill::Shaded, numbered("bar", i));
    TextFigure& label = s.drawText((xOf(c.lower) + xOf(c.upper)) / 2, static_cast<float>(base - height - 30),
                               count16(c.count), kSmallPoints, TextAnchor::BottomCentre);
    // The 度数折れ線 passes through the count: the count stays readable over it.
    if (polygon == FrequencyPolygon::Shown) label.ground = TextGround::Knockout;
  }

  if (polygon == FrequencyPolygon::Shown) {
    // The points: each class's middle at its count, and a count of 0 in the middle of the class
    // beyond each end. Where that middle lies past the room left of the first edge (or right of
    // the last), the line stops at the edge, halfway down, on its way to that point.
    std::vector<std::pair<float, float>> points;
    auto at = [&](double mid, int count) {
      points.emplace_back(xOf(mid), static_cast<float>(base - count * perCount));
    };
    const double half = width / 2;
    const bool roomBefore = 0.1 * W - half * r >= 0.02 * W;
    const bool roomAfter = 0.06 * W - half * r >= 0.02 * W;
    const float firstTop = static_cast<float>(base - h.classes.front().count * perCount);
    const float lastTop = static_cast<float>(base - h.classes.back().count * perCount);
    if (roomBefore) at(first - half, 0);
    else points.emplace_back(xOf(first), (firstTop + static_cast<float>(base)) / 2);
    for (const HistogramClass& c : h.classes) at((c.lower + c.upper) / 2, c.count);
    if (roomAfter) at(last + half, 0);
    else points.emplace_back(xOf(last), (lastTop + static_cast<float>(base)) / 2);
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
      s.drawLine(points[i].first, points[i].second, points[i + 1].first, points[i + 1].second, LineStyle::Thick,
             numbered("polygon", i));
  }

  // The box plot on the same axis.
  const SeriesFigure f = seriesFigure(d, k, MathOne::Off);
  const auto yc = static_cast<float>(0.68 * H);
  s.drawLine(xOf(f.min), yc, xOf(f.max), yc, LineStyle::Solid, "whisker");
  s.drawLine(xOf(f.max), yc - 200, xOf(f.max), yc + 200, LineStyle::Solid, "max cap");
  s.drawLine(xOf(f.min), yc - 200, xOf(f.min), yc + 200, LineStyle::Solid, "min cap");
  s.drawRect(xOf(f.q1), yc - 300, static_cast<float>((f.q3 - f.q1) * r), 600, RectFill::Opaque, "box");
  s.drawLine(xOf(f.median), yc - 300, xOf(f.median), yc + 300, LineStyle::Thick, "median");

  // The count of each part under its middle; parts too narrow for their counts share one label.
  const QuarterCounts q = countQuarters(static_cast<int>(values.size()));
  const double ends[5] = {f.min, f.q1, f.median, f.q3, f.max};
  std::vector<AxisLabel> labels;
  for (int i = 0; i < 4; ++i)
    labels.push_back({(xOf(ends[i]) + xOf(ends[i + 1])) / 2.0, count16(q.parts[static_cast<std::size_t>(i)]) + u"個"});
  const auto labelWidth = [](const std::u16string& t) { return estimatedTextWidth(t, kSmallPoints); };
  for (const AxisLabel& l : mergeLabels(labels, labelWidth, 60))
    s.drawText(static_cast<float>(l.position), yc + 330, l.text, kSmallPoints, TextAnchor::TopCentre);

  const int onBorders = q.borders[0] + q.borders[1] + q.borders[2];
  std::u16string note = u"箱ひげ図の4つの部分の個数: " + count16(q.parts[0]) + u"個、" + count16(q.parts[1]) + u"個、" +
                        count16(q.parts[2]) + u"個、" + count16(q.parts[3]) +
                        u"個。小さい順に並べて4つに分けて数えます。";
  if (onBorders > 0)
    note += u"四分位数にあたる値（" + count16(onBorders) + u"個）は、どの部分にも入れません。";
  s.drawText(static_cast<float>(0.02 * W), static_cast<float>(0.91 * H), note, kSmallPoints, TextAnchor::TopLeft);
}

}  // namespace hk
