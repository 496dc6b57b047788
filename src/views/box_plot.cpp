#include "views/box_plot.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/failure.h"
#include "stats/spread.h"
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

// The upright plot's geometry. The surface's width W and height H are single precision; H / 10
// is worked out in single precision and everything else in double, and each coordinate is then
// stored in single precision. Columns are U = W / 7.6 wide: the value axis at U, series k
// centred at (1.5 + k) U. The axis runs from AxisTop at 0.1 H down to AxisBottom at 0.9 H.
struct UprightFrame {
  UprightFrame(const DataSet& d, const AxisScale& axis, const Surface& p)
      : W(p.ScaleWidth()),
        H(p.ScaleHeight()),
        tenthH(p.ScaleHeight() / 10.0f),
        U(W / 7.6),
        top(d.AxisTop.toDouble()),
        bottom(d.AxisBottom.toDouble()),
        count(axis.IntervalCount),
        step(axis.TickStep) {}

  // Twips per unit of value; a zero range fails with 11 when it is first needed.
  double perValue() const { return divide(0.8 * H, top - bottom); }
  // Tick i from the top; zero intervals fail with 11 likewise.
  double tickY(int i) const { return tenthH + i * divide(0.8 * H, count); }
  double ruleX(int i) const { return (1 + i) * U; }
  double seriesX(int k) const { return (1.5 + k) * U; }
  // The row of names, and the ends of the column rules.
  double namesY() const { return tenthH * 9.3; }
  double rulesTopY() const { return tenthH * 0.7; }

  double W, H;
  float tenthH;
  double U, top, bottom, count, step;
};

float single(double v) { return static_cast<float>(v); }

// What a fitted tick label keeps free of the ticks and of the surface's left edge.
constexpr double kTickLabelGap = 60;

void printAt(Surface& p, double x, double y, const Value& v) {
  p.CurrentX = single(x);
  p.CurrentY = single(y);
  p.Print(v);
}

// Every name in its column below the plot, centred by its length (150 twips a character), a
// series without a name too. The row is printed 100 twips above the rules' lower ends, so that
// its text ends inside the surface; a name too long for its column is fitted into it.
void placeNames(const DataSet& d, const UprightFrame& f, Surface& p) {
  const double y = f.namesY() - kNamesRaise;
  for (int k = 0; k <= 5; ++k) {
    const Value& name = d.SeriesName(k);
    printName(p, name, f.U + 1000 - 150 * Len(name) + 2050 * k, y, {f.ruleX(k), f.ruleX(k + 1), y, f.H});
  }
}

void placeColumnRules(const UprightFrame& f, Surface& p) {
  const Surface::Array<LineFigure> rules = p.array<LineFigure>("Line3");
  for (int i = 0; i <= 6; ++i) {
    LineFigure& rule = rules[i];
    rule.X1 = single(f.ruleX(i));
    rule.X2 = rule.X1;
    rule.Y1 = single(f.namesY());
    rule.Y2 = single(f.rulesTopY());
  }
}

// Tick i on the value axis and its dotted grid line Line9(i + 1) across the columns, for
// i = 0..count; the rest are hidden, and a negative count shows none. Ticks and grid lines past
// the named figures (an axis of more than ten intervals) are added as items.
void placeTicksAndGrid(const UprightFrame& f, Surface& p) {
  const Surface::Array<LineFigure> ticks = p.array<LineFigure>("Line4");
  const Surface::Array<LineFigure> grid = p.array<LineFigure>("Line9");
  const Surface::Array<LineFigure> rules = p.array<LineFigure>("Line3");
  for (int i = 0; i <= 11; ++i) {
    ticks[i].Visible = false;
    grid[i].Visible = false;
  }
  for (int i = 0; i <= f.count; ++i) {
    const float y = single(f.tickY(i));
    if (i < ticks.size()) {
      LineFigure& tick = ticks[i];
      tick.X1 = single(f.U);
      tick.X2 = tick.X1 - 200;
      tick.Y1 = y;
      tick.Y2 = tick.Y1;
      tick.Visible = true;
    } else {
      p.drawLine(single(f.U), y, single(f.U) - 200, y, LineStyle::Solid, "tick " + std::to_string(i), ItemRole::Tick);
    }
    if (i + 1 < grid.size()) {
      LineFigure& line = grid[i + 1];
      line.X1 = rules[0].X1;
      line.X2 = rules[6].X2;
      line.Y1 = y;
      line.Y2 = y;
      line.Visible = true;
    } else {
      p.drawLine(rules[0].X1, y, rules[6].X2, y, LineStyle::Dotted, "grid " + std::to_string(i), ItemRole::Grid);
    }
  }
}

// The value of each tick left of the axis, right-aligned by the length of its whole part
// (100 twips a character) and centred on the tick by half a line. A digit is wider than those
// 100 twips: a label of more than four characters moves a further 250 twips left for each one
// beyond four, so that its right edge stays where a four-character label's ends. Labels that
// would so start left of the surface (seven digits and more), or stand closer than their size
// (more than ten intervals), are all set in one smaller size, down to the names' floor,
// right-aligned a little before the ticks and centred on them.
void placeTickLabels(const UprightFrame& f, Surface& p) {
  const double F = p.FontSize();
  const float halfLine = 10.0f * static_cast<float>(F);
  // Where the rule puts each label's left edge.
  std::vector<double> lefts;
  for (int i = 0; i <= f.count; ++i) {
    const int length = Len(Value::number(Int(f.top - f.step * i)));
    const int beyondFour = length > 4 ? length - 4 : 0;
    lefts.push_back(f.U - 800 - 100 * length - 250 * beyondFour);
  }
  if (f.count <= 10 && std::all_of(lefts.begin(), lefts.end(), [](double x) { return x >= 0; })) {
    for (int i = 0; i <= f.count; ++i)
      printAt(p, lefts[static_cast<std::size_t>(i)], f.tickY(i) - halfLine, Value::number(f.top - f.step * i));
    return;
  }
  double widest = 0;  // at 1 pt
  for (int i = 0; i <= f.count; ++i)
    widest = std::max(widest, estimatedTextWidth(printedForm(Value::number(f.top - f.step * i)), 1));
  const double right = f.U - 200 - kTickLabelGap;
  const double spacing = f.count > 0 ? 0.8 * f.H / f.count : f.H;
  const double points = std::max(kNameFloorPoints, std::min({F, (right - kTickLabelGap) / widest, spacing / kTwipsPerPoint}));
  for (int i = 0; i <= f.count; ++i) {
    const std::u16string text = printedForm(Value::number(f.top - f.step * i));
    const double x = std::max(0.0, right - estimatedTextWidth(text, points));
    p.printSized(single(x), single(f.tickY(i) - lineHeight(points) / 2), text, points);
  }
}

// Series k: the whisker from its maximum to its minimum with a cap at each end, the box from its
// third to its first quartile and the median bar on it. A series without a name, or a named one
// without values, shows no figure; its figures are still moved, an empty result counting as 0.
struct SeriesFigures {
  explicit SeriesFigures(Surface& p)
      : whiskers(p.array<LineFigure>("Line5")),
        maxCaps(p.array<LineFigure>("Line6")),
        bars(p.array<LineFigure>("Line7")),
        minCaps(p.array<LineFigure>("Line8")),
        boxes(p.array<RectFigure>("Shape1")) {}
  Surface::Array<LineFigure> whiskers, maxCaps, bars, minCaps;
  Surface::Array<RectFigure> boxes;
};

void placeSeries(const DataSet& d, const UprightFrame& f, const SeriesFigures& figures, int k) {
  const bool shown = hasSummary(d, k);
  LineFigure& whisker = figures.whiskers[k];
  LineFigure& maxCap = figures.maxCaps[k];
  LineFigure& bar = figures.bars[k];
  LineFigure& minCap = figures.minCaps[k];
  RectFigure& box = figures.boxes[k];
  whisker.Visible = shown;
  maxCap.Visible = shown;
  bar.Visible = shown;
  minCap.Visible = shown;
  box.Visible = shown;

  // The whisker's ends are measured in double from 0.1 H and 0.9 H; the box and the bar from
  // H / 10 as single precision holds it.
  whisker.X1 = single(f.seriesX(k));
  whisker.X2 = whisker.X1;
  whisker.Y1 = single(0.1 * f.H + (f.top - d.MaxValue(k).toDouble()) * f.perValue());
  whisker.Y2 = single(0.9 * f.H + (f.bottom - d.MinValue(k).toDouble()) * f.perValue());

  // Caps, box and bar take their x from the whisker as stored, in single precision.
  maxCap.X1 = whisker.X1 - 200;
  maxCap.X2 = whisker.X1 + 200;
  maxCap.Y1 = whisker.Y1;
  maxCap.Y2 = maxCap.Y1;

  minCap.X1 = whisker.X2 - 200;
  minCap.X2 = whisker.X2 + 200;
  minCap.Y1 = whisker.Y2;
  minCap.Y2 = minCap.Y1;

  const double q3 = d.ThirdQuartile(k).toDouble();
  box.Left = whisker.X1 - 300;
  box.Width = 600;
  box.Top = single(f.tenthH + (f.top - q3) * f.perValue());
  box.Height = single((q3 - d.FirstQuartile(k).toDouble()) * f.perValue());

  // The bar stops 10 twips short of the box's right edge.
  bar.X1 = whisker.X1 - 300;
  bar.X2 = whisker.X1 + 290;
  bar.Y1 = single(f.tenthH + (f.top - d.Median(k).toDouble()) * f.perValue());
  bar.Y2 = bar.Y1;
}

}  // namespace

double uprightNamesTop(const Surface& p) { return p.ScaleHeight() / 10.0f * 9.3 - kNamesRaise; }

void DrawBoxPlot(const DataSet& d, const AxisScale& axis, Surface& p) {
  p.Visible = true;
  p.Cls();
  p.clearDrawn();
  const UprightFrame frame(d, axis, p);

  placeNames(d, frame, p);
  placeColumnRules(frame, p);
  placeTicksAndGrid(frame, p);
  placeTickLabels(frame, p);
  if (const Value unit = unitCaption(d.Unit); !textForm(unit).empty()) printAt(p, 0, 0, unit);
  const SeriesFigures figures(p);
  for (int k = 0; k <= 5; ++k) placeSeries(d, frame, figures, k);
}

}  // namespace hk
