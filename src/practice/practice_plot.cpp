/*
 * Turns practice problems into drawn surfaces, by two separate paths. A reading problem is loaded
 * into a temporary record and handed to the shared box plot drawing. A match problem is drawn here
 * by hand: matchScale first bins the data sets and finds their common range and largest count,
 * then matchPlots draws the histograms and the box plots through one MatchAxis built from that
 * range. Nothing is kept between calls, and the problem is only read.
 */
#include "practice/practice_plot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "data/dataset.h"
#include "data/value.h"
#include "practice/practice_generation.h"
#include "views/axis.h"
#include "views/box_plot.h"
#include "views/twips.h"

namespace hk {

PracticePlot readingPlot(const ReadingProblem& problem) {
  DataSet d;
  startUpRecord(d);
  d.Unit = Value::text(problem.unit);
  // Series i goes into column i, so the columns fill from the left without gaps; the used width
  // below relies on this, taking the series count as the index of the last rule.
  for (std::size_t i = 0; i < problem.series.size(); ++i)
    loadSummarised(d, static_cast<int>(i), problem.series[i].name, problem.series[i].values);
  PracticePlot plot;
  // Problems are read on round ticks, so that a pupil reads 14 between 12 and 16, not on 13.
  const AxisScale axis = ScaleAxis(d, AxisRule::Round);
  DrawBoxPlot(d, axis, plot.surface);
  // The rule after the last series, and its pixel.
  plot.usedWidth = plot.surface.line("Line3", static_cast<int>(problem.series.size())).X1 + static_cast<float>(kTwipsPerPixel);
  return plot;
}

namespace {

// The match figures' geometry, in pixels as the window draws it, 15 twips each.
constexpr float kPx = static_cast<float>(kTwipsPerPixel);
// Room beyond the last edge for half of its label, which is centred on it; above the bars, so
// that the tallest stays clear of what lies above the surface.
constexpr float kWidth = 560 * kPx, kLeft = 40 * kPx, kRight = 538 * kPx;
// A histogram surface is therefore 10 + 80 + 24 = 114 pixels high, with the bars standing on a
// base line at 90.
constexpr float kHeadroom = 10 * kPx, kBarsHeight = 80 * kPx, kAxisBand = 24 * kPx, kRowHeight = 30 * kPx,
                kGap = 6 * kPx;
constexpr double kPoints = 10.5, kNamePoints = 12;

// Maps values to x linearly. With lo 10 and hi 30, the value 15 lies a quarter of the way along
// the 498 pixels, at 40 + 124.5 = 164.5. hi must exceed lo, since their difference is the divisor.
struct MatchAxis {
  double lo = 0, hi = 1, width = 1;
  float x(double v) const { return kLeft + static_cast<float>((v - lo) / (hi - lo)) * (kRight - kLeft); }
  // The rule at `at` and the class edges under it.
  void draw(Surface& s, float at) const {
    s.drawLine(kLeft, at, kRight, at, LineStyle::Solid, "axis", ItemRole::Axis);
    // Rounded, because a quotient a hair under a whole number would otherwise lose the last edge.
    // A range of 4 at width 0.5 gives 8 classes and so 9 labels.
    const long long edges = std::llround((hi - lo) / width);
    for (long long k = 0; k <= edges; ++k) {
      const double v = toFifteenDigits(lo + static_cast<double>(k) * width);
      s.drawText(x(v), at + 2 * kPx, problemValueText(v, 0), kPoints, TextAnchor::TopCentre, ItemRole::TickLabel);
    }
  }
};

// Minimum, first quartile, median, third quartile, maximum: matchPlots picks them by index, 0 to
// 4.
std::array<double, 5> fiveOf(const std::vector<double>& values) {
  DataSet d;
  loadSummarised(d, 0, u"x", values);
  return {d.MinValue(0).toDouble(), d.FirstQuartile(0).toDouble(), d.Median(0).toDouble(),
          d.ThirdQuartile(0).toDouble(), d.MaxValue(0).toDouble()};
}

}  // namespace

// Histograms keep the order of the data sets, so one index serves both. The extreme starting
// bounds give way to the first data set's edges; with no data sets they would remain, leaving lo
// above hi. most starts at 1, so it can be a divisor.
MatchScale matchScale(const MatchProblem& problem) {
  MatchScale scale{{}, 1e300, -1e300, 1};
  for (const MatchDataset& d : problem.datasets) {
    std::vector<double> sorted = d.values;
    std::sort(sorted.begin(), sorted.end());
    // This reference holds only until the next emplace_back, which may move the vector's elements.
    const Histogram& h = scale.histograms.emplace_back(makeHistogram(sorted, problem.classWidth));
    scale.lo = std::min(scale.lo, h.classes.front().lower);
    scale.hi = std::max(scale.hi, h.classes.back().upper);
    scale.most = std::max(scale.most, h.largestCount);
  }
  return scale;
}

MatchPlots matchPlots(const MatchProblem& problem) {
  const MatchScale scale = matchScale(problem);
  const std::vector<Histogram>& histograms = scale.histograms;
  const int most = scale.most;
  const MatchAxis axis{scale.lo, scale.hi, problem.classWidth};
  MatchPlots plots;
  for (std::size_t i = 0; i < problem.datasets.size(); ++i) {
    Surface s = Surface::blank("MatchHistogram" + std::to_string(i), kWidth, kHeadroom + kBarsHeight + kAxisBand,
                               kPoints, SurfaceBackground::Paper, "ヒストグラム");
    s.drawText(0, kHeadroom, problem.datasets[i].name, kNamePoints, TextAnchor::TopLeft, ItemRole::Name,
               static_cast<int>(i));
    const float base = kHeadroom + kBarsHeight;
    for (const HistogramClass& c : histograms[i].classes) {
      if (c.count == 0) continue;
      // Scaled by the largest count across all the data sets, so heights compare between
      // histograms: with most 10, a count of 5 is 40 pixels high everywhere.
      const float h = kBarsHeight * static_cast<float>(c.count) / static_cast<float>(most);
      s.drawRect(axis.x(c.lower), base - h, axis.x(c.upper) - axis.x(c.lower), h, RectFill::Opaque, "bar",
                 ItemRole::Other, static_cast<int>(i));
    }
    axis.draw(s, base);
    plots.histograms.push_back(std::move(s));
  }
  const float rows = static_cast<float>(problem.boxOrder.size());
  Surface& s = plots.boxes = Surface::blank("MatchBoxes", kWidth, kGap + rows * kRowHeight + kAxisBand, kPoints,
                                            SurfaceBackground::Paper, "箱ひげ図");
  for (std::size_t pos = 0; pos < problem.boxOrder.size(); ++pos) {
    // boxOrder turns a row into a data set. With {2, 0, 1}, the top row ① shows data set 2, yet
    // its items carry series 0, the row.
    const std::array<double, 5> f = fiveOf(problem.datasets[static_cast<std::size_t>(problem.boxOrder[pos])].values);
    const int series = static_cast<int>(pos);
    // Row centres fall at 20, 50, 80 pixels and so on; boxes reach 10 either way, leaving 10 clear
    // between neighbours.
    const float mid = kGap + static_cast<float>(pos) * kRowHeight + 14 * kPx;
    s.drawText(0, mid, std::u16string(1, static_cast<char16_t>(0x2460 + series)), kNamePoints, TextAnchor::MiddleLeft,
               ItemRole::Name, series);
    s.drawLine(axis.x(f[0]), mid, axis.x(f[1]), mid, LineStyle::Solid, "whisker", ItemRole::Whisker, series);
    s.drawLine(axis.x(f[3]), mid, axis.x(f[4]), mid, LineStyle::Solid, "whisker", ItemRole::Whisker, series);
    s.drawRect(axis.x(f[1]), mid - 10 * kPx, axis.x(f[3]) - axis.x(f[1]), 20 * kPx, RectFill::Opaque, "box",
               ItemRole::Box, series);
    s.drawLine(axis.x(f[2]), mid - 10 * kPx, axis.x(f[2]), mid + 10 * kPx, LineStyle::Solid, "median", ItemRole::Median,
               series);
    for (const double end : {f[0], f[4]})
      s.drawLine(axis.x(end), mid - 6 * kPx, axis.x(end), mid + 6 * kPx, LineStyle::Solid, "cap", ItemRole::Cap, series);
  }
  axis.draw(s, kGap + rows * kRowHeight);
  return plots;
}

}  // namespace hk
