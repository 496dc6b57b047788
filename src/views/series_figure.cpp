/*
 * Gathers one series' figure from its stored summary, takes the whisker ends from describeSpread
 * when 数学I is on, and lists the values to label.
 */
#include "views/series_figure.h"

#include "stats/spread.h"

namespace hk {

std::vector<double> labelledValues(const SeriesFigure& f, MathOne mathOne) {
  if (mathOne == MathOne::Off) return {f.min, f.q1, f.median, f.q3, f.max};
  std::vector<double> all;
  // Equal neighbours give one label: min 2, whiskerLow 2, q1 4 yields 2, 4.
  for (double v : {f.min, f.whiskerLow, f.q1, f.median, f.q3, f.whiskerHigh, f.max})
    if (all.empty() || v != all.back()) all.push_back(v);
  return all;
}

SeriesFigure seriesFigure(const DataSet& d, int k, MathOne mathOne) {
  SeriesFigure f;
  // Assigns the base part alone; with 数学I off, mean stays 0.
  static_cast<FiveValues&>(f) = fiveValuesOf(fiveNumbersOf(d, k));
  f.whiskerLow = f.min;
  f.whiskerHigh = f.max;
  if (mathOne == MathOne::On) {
    const Spread s = describeSpread(d, k);
    f.mean = s.mean;
    f.outliers = s.outliers;
    f.whiskerLow = s.whiskerLow;
    f.whiskerHigh = s.whiskerHigh;
  }
  return f;
}

std::u16string valueText(double v) { return numberText(v); }

}  // namespace hk
