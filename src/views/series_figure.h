#pragma once
// SeriesFigure: what one series' box-and-whisker figure shows, in data units, read from the
// record after ② (the five-number summary) and, for 数学I, its spread: the whiskers then end at
// the most extreme values inside the fences and the values beyond are outliers. Shared by the
// upright extras, the lying plot and the histogram's plot. Pure.

#include <string>
#include <vector>

#include "data/dataset.h"
#include "stats/five_number.h"
#include "views/plot_options.h"

namespace hk {

struct SeriesFigure : FiveValues {
  double whiskerLow = 0, whiskerHigh = 0;  // min and max unless 数学I moves them in
  double mean = 0;
  std::vector<double> outliers;  // ascending; empty unless 数学I
};

// Series k's figure; precondition hasSummary(d, k).
SeriesFigure seriesFigure(const DataSet& d, int k, MathOne mathOne);

// The values a figure's labels write, ascending: the five numbers and, with 数学I, the ends of
// the whiskers too, which are then not the minimum or maximum.
std::vector<double> labelledValues(const SeriesFigure& f, MathOne mathOne);

// The labels of the five values as the program writes numbers ("8.4", "-2.75").
std::u16string valueText(double v);

}  // namespace hk
