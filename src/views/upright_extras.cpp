#include "views/upright_extras.h"

#include <string>
#include <vector>

#include "stats/spread.h"
#include "views/horizontal_box_plot.h"
#include "views/series_figure.h"
#include "views/value_labels.h"

namespace hk {

void DrawUprightExtras(const DataSet& d, const AxisScale&, const PlotOptions& options, Surface& p) {
  Sketch& s = p.sketch;
  s.clear();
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
      s.mark(x, yOf(f.mean), 240, MarkKind::Plus, "mean " + n, ItemRole::MeanMark);
      for (std::size_t o = 0; o < f.outliers.size(); ++o) {
        if (o > 0 && f.outliers[o] == f.outliers[o - 1]) continue;  // a repeated value is one mark
        s.mark(x, yOf(f.outliers[o]), 200, MarkKind::Circle, "outlier " + n, ItemRole::OutlierMark);
      }
    }
    if (options.values == ValueLabels::Shown) {
      std::vector<AxisLabel> labels;
      // Merged along -y, which grows with the value, so a joined label reads "79 / 95".
      for (double v : labelledValues(f, options.mathOne)) labels.push_back({-yOf(v), valueText(v)});
      const auto height = [](const std::u16string&) { return lineHeight(kValueLabelPoints); };
      for (const AxisLabel& l : mergeLabels(labels, height, 10))
        s.text(x + 360, static_cast<float>(-l.position), l.text, kValueLabelPoints, TextAnchor::MiddleLeft,
               ItemRole::ValueLabel).ground =
            TextGround::Knockout;
    }
  }
}

}  // namespace hk
