#pragma once
// The choices a user makes about how ③ draws the series: lying or upright, the five values
// written beside each figure, the 数学I additions (mean, outliers, whiskers to the fences) and
// round ticks (きりのよい目盛り). With every choice at its default the plot is exactly the upright one.

#include "stats/axis_scale.h"

namespace hk {

enum class PlotOrientation { Upright, Horizontal };
enum class ValueLabels { Hidden, Shown };
enum class MathOne { Off, On };  // 平均値 "+", 外れ値 "○", whiskers within the fences

// What 数学I draws and how an outlier is told, in the pupils' words (the window's tool tip).
inline constexpr char16_t kMathOneRule[] =
    u"平均値を「+」で、外れ値を「○」でかきます。外れ値は、第1四分位数 − 1.5 × 四分位範囲 以下の値と、"
    u"第3四分位数 + 1.5 × 四分位範囲 以上の値のうち、箱の外にある値です。";

struct PlotOptions {
  PlotOrientation orientation = PlotOrientation::Upright;
  ValueLabels values = ValueLabels::Hidden;
  MathOne mathOne = MathOne::Off;
  AxisRule axis = AxisRule::Standard;

  bool isDefault() const {
    return orientation == PlotOrientation::Upright && values == ValueLabels::Hidden && mathOne == MathOne::Off &&
           axis == AxisRule::Standard;
  }
  friend bool operator==(const PlotOptions&, const PlotOptions&) = default;
};

}  // namespace hk
