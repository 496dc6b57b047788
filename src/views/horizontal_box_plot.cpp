#include "views/horizontal_box_plot.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/failure.h"
#include "stats/spread.h"
#include "views/series_figure.h"
#include "views/name_fit.h"
#include "views/summary_table.h"
#include "views/twips.h"
#include "views/value_labels.h"

namespace hk {

namespace {

double divide(double a, double b) {
  if (b == 0) throw Failure(FailureNumber::DivisionByZero);
  return a / b;
}

std::string numbered(const char* what, int k) { return std::string(what) + " " + std::to_string(k); }

// What a value label keeps free of its box and of the row's rule above.
constexpr double kLabelGap = 30;

// What a name keeps free of the surface's left edge.
constexpr double kNameRoom = 40;

// A series name ends `right` twips from the left, centred on its row; one too wide for the room
// left of the rules is set smaller, on two lines, or cut, as the table's names are.
void printRowName(Surface& s, const std::u16string& name, double right, double yc, double rowHeight, double points,
                  int series) {
  const double room = right - kNameRoom;
  if (estimatedNameWidth(name, points) <= room) {
    s.drawText(static_cast<float>(right), static_cast<float>(yc), name, points, TextAnchor::MiddleRight, ItemRole::Name, series);
    return;
  }
  const FittedName fit = fitName(name, points, room, rowHeight);
  const double h = lineHeight(fit.points);
  double y = yc - h * static_cast<double>(fit.lines.size() - 1) / 2;
  for (const std::u16string& line : fit.lines) {
    s.drawText(static_cast<float>(right), static_cast<float>(y), line, fit.points, TextAnchor::MiddleRight, ItemRole::Name, series);
    y += h;
  }
}

}  // namespace

void DrawHorizontalBoxPlot(const DataSet& d, const AxisScale& axis, const PlotOptions& options,
                           Surface& p) {
  Surface& s = p;
  p.Visible = true;
  p.Cls();
  p.hideNamed([](const Item&) { return true; });
  s.clearDrawn();

  const double W = p.ScaleWidth();
  const double H = p.ScaleHeight();
  const double F = p.FontSize();
  const double top = d.AxisTop.toDouble();
  const double bottom = d.AxisBottom.toDouble();
  const double count = axis.IntervalCount;
  const double r = divide(0.75 * W, top - bottom);
  const double tickSpacing = divide(0.75 * W, count);
  auto xOf = [&](double v) { return static_cast<float>(0.2 * W + (v - bottom) * r); };

  std::vector<int> rows;
  for (int k = 0; k < kSeriesCount; ++k)
    if (d.isNamed(k)) rows.push_back(k);
  const double m = std::max<double>(1, static_cast<double>(rows.size()));
  const double V = 0.78 * H / m;
  const double axisY = 0.82 * H;
  const float ruleLeft = static_cast<float>(0.17 * W);
  const float ruleRight = static_cast<float>(0.98 * W);

  // Tick labels in the surface's font, or smaller where the widest would reach its neighbour.
  double tickPoints = F;
  for (int i = 0; i <= count; ++i) {
    const double perPoint = estimatedTextWidth(printedForm(Value::number(top - axis.TickStep * i)), 1);
    if (perPoint > 0) tickPoints = std::min(tickPoints, 0.9 * tickSpacing / perPoint);
  }

  // Grid and rules first, so that the boxes lie over them.
  for (int i = 0; i <= count; ++i) {
    const auto x = static_cast<float>(0.95 * W - i * tickSpacing);
    s.drawLine(x, static_cast<float>(0.04 * H), x, static_cast<float>(axisY), LineStyle::Dotted, numbered("grid", i), ItemRole::Grid);
    s.drawLine(x, static_cast<float>(axisY), x, static_cast<float>(axisY + 200), LineStyle::Solid, numbered("tick", i), ItemRole::Tick);
    const double v = top - axis.TickStep * i;
    s.drawText(x, static_cast<float>(axisY + 250), printedForm(Value::number(v)), tickPoints, TextAnchor::TopCentre, ItemRole::TickLabel);
  }
  for (std::size_t j = 0; j < rows.size(); ++j) {
    const auto y = static_cast<float>(0.04 * H + static_cast<double>(j) * V);
    s.drawLine(ruleLeft, y, ruleRight, y, LineStyle::Solid, numbered("rule", static_cast<int>(j)), ItemRole::Rule);
  }
  s.drawLine(ruleLeft, static_cast<float>(axisY), ruleRight, static_cast<float>(axisY), LineStyle::Solid, "axis", ItemRole::Axis);
  if (const std::u16string unit = textForm(unitCaption(d.Unit)); !unit.empty())
    s.drawText(0, static_cast<float>(axisY + 250), unit, F, TextAnchor::TopLeft, ItemRole::Unit);

  // Thin enough in six rows to leave room above the box for its labels: with the values shown,
  // thin enough for a line of them at the names' floor between the box and the row's rule.
  double thickness = std::min(600.0, 0.34 * V);
  if (options.values == ValueLabels::Shown)
    thickness = std::max(0.0, std::min(thickness, V - 2 * (2 * kLabelGap + kTwipsPerPoint * kNameFloorPoints)));
  // The labels as large as that room takes, from 12 pt down to the floor; their glyphs stand
  // within an em.
  const double labelPoints =
      std::clamp((V / 2 - thickness / 2 - 2 * kLabelGap) / kTwipsPerPoint, kNameFloorPoints, kValueLabelPoints);
  for (std::size_t j = 0; j < rows.size(); ++j) {
    const int k = rows[j];
    const auto yc = static_cast<float>(0.04 * H + (static_cast<double>(j) + 0.5) * V);
    printRowName(s, textForm(d.SeriesName(k)), 0.17 * W - 100, yc, V, F, k);
    if (!hasSummary(d, k)) continue;

    const SeriesFigure f = seriesFigure(d, k, options.mathOne);
    const auto half = static_cast<float>(thickness / 2);
    const auto cap = static_cast<float>(thickness / 3);
    s.drawLine(xOf(f.whiskerLow), yc, xOf(f.whiskerHigh), yc, LineStyle::Solid, numbered("whisker", k), ItemRole::Whisker, k);
    s.drawLine(xOf(f.whiskerHigh), yc - cap, xOf(f.whiskerHigh), yc + cap, LineStyle::Solid, numbered("max cap", k), ItemRole::Cap, k);
    s.drawLine(xOf(f.whiskerLow), yc - cap, xOf(f.whiskerLow), yc + cap, LineStyle::Solid, numbered("min cap", k), ItemRole::Cap, k);
    s.drawRect(xOf(f.q1), yc - half, static_cast<float>((f.q3 - f.q1) * r), 2 * half, RectFill::Opaque, numbered("box", k), ItemRole::Box, k);
    s.drawLine(xOf(f.median), yc - half, xOf(f.median), yc + half, LineStyle::Thick, numbered("median", k), ItemRole::Median, k);

    if (options.mathOne == MathOne::On) {
      s.drawMark(xOf(f.mean), yc, 240, MarkKind::Plus, numbered("mean", k), ItemRole::MeanMark, k);
      for (std::size_t o = 0; o < f.outliers.size(); ++o) {
        if (o > 0 && f.outliers[o] == f.outliers[o - 1]) continue;  // a repeated value is one mark
        s.drawMark(xOf(f.outliers[o]), yc, 200, MarkKind::Circle, numbered("outlier", k), ItemRole::OutlierMark, k);
      }
    }
    if (options.values == ValueLabels::Shown) {
      std::vector<AxisLabel> labels;
      for (double v : labelledValues(f, options.mathOne)) labels.push_back({xOf(v), valueText(v)});
      const auto width = [&](const std::u16string& t) { return estimatedTextWidth(t, labelPoints); };
      // Kept between the rules' left end and the surface's right edge.
      for (const AxisLabel& l : mergeLabels(labels, width, 60, ruleLeft, W - kLabelGap))
        s.drawText(static_cast<float>(l.position), yc - half - static_cast<float>(kLabelGap), l.text, labelPoints,
               TextAnchor::BottomCentre,
               ItemRole::ValueLabel, k).ground =
            TextGround::Knockout;
    }
  }
}

}  // namespace hk
