#pragma once
// The choices a user makes about how ③ draws the series: lying or upright, the five values
// written beside each figure, and the 数学I additions (mean, outliers, whiskers to the fences).
// With every choice at its default the plot is exactly the upright one.

namespace hk {

enum class PlotOrientation { Upright, Horizontal };
enum class ValueLabels { Hidden, Shown };
enum class MathOne { Off, On };  // 平均値 "+", 外れ値 "○", whiskers within the fences

struct PlotOptions {
  PlotOrientation orientation = PlotOrientation::Upright;
  ValueLabels values = ValueLabels::Hidden;
  MathOne mathOne = MathOne::Off;

  bool isDefault() const {
    return orientation == PlotOrientation::Upright && values == ValueLabels::Hidden && mathOne == MathOne::Off;
  }
  friend bool operator==(const PlotOptions&, const PlotOptions&) = default;
};

}  // namespace hk
