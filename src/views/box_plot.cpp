#include "views/box_plot.h"

#include "data/failure.h"
#include "views/summary_table.h"

namespace hk {

namespace {

double divide(double a, double b) {
  if (b == 0) throw Failure(FailureNumber::DivisionByZero);
  return a / b;
}

}  // namespace

void DrawBoxPlot(const DataSet& d, const AxisScale& axis, Surface& p) {
  using A = FigureArray;
  p.Visible = true;
  p.Cls();

  // W and H are single precision. H / 10 and 10 * FontSize are worked out in single precision
  // and everything else in double; every coordinate is stored as single precision.
  const double W = p.ScaleWidth();
  const double H = p.ScaleHeight();
  const float tenthH = p.ScaleHeight() / 10.0f;
  const double U = W / 7.6;
  const double top = d.AxisTop.toDouble();
  const double bottom = d.AxisBottom.toDouble();
  const double count = axis.IntervalCount;
  const double step = axis.TickStep;
  auto r = [&] { return divide(0.8 * H, top - bottom); };
  auto tickY = [&](int i) { return tenthH + i * divide(0.8 * H, count); };

  for (int i = 0; i <= 5; ++i) {
    const Value& name = d.SeriesName(i);
    p.CurrentX = static_cast<float>(U + 1000 - 150 * Len(name) + 2050 * i);
    p.CurrentY = static_cast<float>(tenthH * 9.3);
    p.Print(name);
  }

  for (int i = 0; i <= 6; ++i) {
    LineFigure& rule = p.line(A::Line3, i);
    rule.X1 = static_cast<float>((1 + i) * U);
    rule.X2 = rule.X1;
    rule.Y1 = static_cast<float>(tenthH * 9.3);
    rule.Y2 = static_cast<float>(tenthH * 0.7);
  }

  for (int i = 0; i <= 11; ++i) {
    p.line(A::Line4, i).Visible = false;
    p.line(A::Line9, i).Visible = false;
  }

  // Tick i and its grid line Line9(i + 1); a negative count shows none.
  for (int i = 0; i <= count; ++i) {
    LineFigure& tick = p.line(A::Line4, i);
    tick.X1 = static_cast<float>(U);
    tick.X2 = tick.X1 - 200;
    tick.Y1 = static_cast<float>(tickY(i));
    tick.Y2 = tick.Y1;
    tick.Visible = true;
    LineFigure& grid = p.line(A::Line9, i + 1);
    grid.X1 = p.line(A::Line3, 0).X1;
    grid.X2 = p.line(A::Line3, 6).X2;
    grid.Y1 = static_cast<float>(tickY(i));
    grid.Y2 = tick.Y1;
    grid.Visible = true;
  }

  const float halfLine = 10.0f * static_cast<float>(p.FontSize());
  for (int i = 0; i <= count; ++i) {
    const double v = top - step * i;
    p.CurrentX = static_cast<float>(U - 800 - 100 * Len(Value::number(Int(v))));
    p.CurrentY = static_cast<float>(tickY(i) - halfLine);
    p.Print(Value::number(v));
  }

  p.CurrentX = 0;
  p.CurrentY = 0;
  p.Print(unitCaption(d.Unit));

  for (int k = 0; k <= 5; ++k) {
    // A series without a name, or a named one without values, shows no figure; its figures are
    // still moved, an empty result counting as 0.
    const bool shown = d.isNamed(k) && !d.MinValue(k).isEmpty();
    LineFigure& whisker = p.line(A::Line5, k);
    LineFigure& maxCap = p.line(A::Line6, k);
    LineFigure& bar = p.line(A::Line7, k);
    LineFigure& minCap = p.line(A::Line8, k);
    RectFigure& box = p.shape1(k);
    whisker.Visible = shown;
    maxCap.Visible = shown;
    bar.Visible = shown;
    minCap.Visible = shown;
    box.Visible = shown;

    whisker.X1 = static_cast<float>((1.5 + k) * U);
    whisker.X2 = whisker.X1;
    whisker.Y1 = static_cast<float>(0.1 * H + (top - d.MaxValue(k).toDouble()) * r());
    whisker.Y2 = static_cast<float>(0.9 * H + (bottom - d.MinValue(k).toDouble()) * r());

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
    box.Top = static_cast<float>(tenthH + (top - q3) * r());
    box.Height = static_cast<float>((q3 - d.FirstQuartile(k).toDouble()) * r());

    // The bar stops 10 twips short of the box's right edge.
    bar.X1 = whisker.X1 - 300;
    bar.X2 = whisker.X1 + 290;
    bar.Y1 = static_cast<float>(tenthH + (top - d.Median(k).toDouble()) * r());
    bar.Y2 = bar.Y1;
  }
}

}  // namespace hk
