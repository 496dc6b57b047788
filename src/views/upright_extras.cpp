#include "views/upright_extras.h"

#include <algorithm>
#include <string>
#include <vector>

#include "stats/spread.h"
#include "views/box_plot.h"
#include "views/horizontal_box_plot.h"
#include "views/name_fit.h"
#include "views/series_figure.h"
#include "views/twips.h"
#include "views/value_labels.h"

namespace hk {

namespace {

// Where a figure's labels may lie: from this far right of its centre (the box's edge and a gap)
// to this far before the next column's rule.
constexpr double kLabelIndent = 330;
constexpr double kRuleGap = 30;
// How near a label too wide for that room may come to the figure's centre line.
constexpr double kWhiskerGap = 30;
// The least free space between two lines of labels, and between the lowest and the names.
constexpr double kLineGap = 10;

// The values of series k right of its figure, each at its value's height, at 12 pt or smaller
// where the widest would reach the next column's rule, down to the names' floor; labels that
// would overlap are stacked one line each, kept between the rules' top and the names. A text
// too wide even at the floor ends before the rule, over the box's right side, rather than
// crossing it, and one wider still starts just right of the whisker.
template <typename YOf>
void placeValueLabels(Surface& p, const SeriesFigure& f, MathOne mathOne, int k, YOf yOf) {
  const float x = p.line("Line5", k).X1;
  const double left = x + kLabelIndent;
  const double right = p.line("Line3", k + 1).X1 - kRuleGap;
  std::vector<AxisLabel> labels;
  double widest = 0;  // at 1 pt
  // Stacked along -y, which grows with the value, so the top line is the greatest value.
  for (double v : labelledValues(f, mathOne)) {
    labels.push_back({-yOf(v), valueText(v)});
    widest = std::max(widest, estimatedTextWidth(labels.back().text, 1));
  }
  const double points = std::clamp((right - left) / widest, kNameFloorPoints, kValueLabelPoints);
  const double pitch = lineHeight(points);
  // The band is kept clear by the lines' glyphs, an em high, not by their leading.
  const double leading = (pitch - kTwipsPerPoint * points) / 2;
  const double highest = p.ScaleHeight() / 10 * 0.7 + kLineGap - leading;
  const double lowest = uprightNamesTop(p) - kLineGap + leading;
  for (const LabelBlock& b : stackLabels(std::move(labels), pitch, kLineGap, -lowest, -highest)) {
    double at = b.position - pitch * static_cast<double>(b.lines.size() - 1) / 2;
    for (const std::u16string& line : b.lines) {
      const double start = std::max(x + kWhiskerGap, std::min(left, right - estimatedTextWidth(line, points)));
      p.drawText(static_cast<float>(start), static_cast<float>(-at), line, points, TextAnchor::MiddleLeft,
                    ItemRole::ValueLabel).ground = TextGround::Knockout;
      at += pitch;
    }
  }
}

}  // namespace

void DrawUprightExtras(const DataSet& d, const AxisScale&, const PlotOptions& options, Surface& p) {
  Surface& s = p;
  if (options.values == ValueLabels::Hidden && options.mathOne == MathOne::Off) return;
  const double H = p.ScaleHeight();
  const double top = d.AxisTop.toDouble();
  const double bottom = d.AxisBottom.toDouble();
  // DrawBoxPlot has already divided by this range, so it is not zero here.
  const double r = 0.8 * H / (top - bottom);
  auto yOf = [&](double v) { return static_cast<float>(0.1 * H + (top - v) * r); };

  for (int k = 0; k < kSeriesCount; ++k) {
    if (!hasSummary(d, k)) continue;
    const SeriesFigure f = seriesFigure(d, k, options.mathOne);
    const float x = p.line("Line5", k).X1;
    const std::string n = std::to_string(k);
    if (options.mathOne == MathOne::On) {
      LineFigure& whisker = p.line("Line5", k);
      whisker.Y1 = yOf(f.whiskerHigh);
      whisker.Y2 = yOf(f.whiskerLow);
      p.line("Line6", k).Y1 = p.line("Line6", k).Y2 = whisker.Y1;
      p.line("Line8", k).Y1 = p.line("Line8", k).Y2 = whisker.Y2;
      s.drawMark(x, yOf(f.mean), 240, MarkKind::Plus, "mean " + n, ItemRole::MeanMark, k);
      for (std::size_t o = 0; o < f.outliers.size(); ++o) {
        if (o > 0 && f.outliers[o] == f.outliers[o - 1]) continue;  // a repeated value is one mark
        s.drawMark(x, yOf(f.outliers[o]), 200, MarkKind::Circle, "outlier " + n, ItemRole::OutlierMark, k);
      }
    }
    if (options.values == ValueLabels::Shown) placeValueLabels(p, f, options.mathOne, k, yOf);
  }
}

}  // namespace hk
