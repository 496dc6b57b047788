#pragma once
// The box plots of a reading problem, laid out by the program's own box plot (the work of ③) on
// a surface of Picture3's size, in twips, y downwards. The series take the first columns from the
// left; usedWidth is the part of the surface up to the rule after the last of them, which is all
// a sheet or the practice window needs to show. Pure: builds its own record.
//
// The figures of a 対応 problem: a surface per histogram and one of the box plots, all on one
// value axis, so that a pupil lays a box plot under a histogram and compares them.

#include <vector>

#include "practice/practice_problem.h"
#include "stats/histogram.h"
#include "views/surface.h"

namespace hk {

struct PracticePlot {
  Surface surface = Surface::picture3();
  float usedWidth = 0;
};

PracticePlot readingPlot(const ReadingProblem& problem);

// A 対応 problem's histograms, one a data set at its class width, and the axis they share: from
// the first class edge to the last of them all; most: the largest count of any class.
struct MatchScale {
  std::vector<Histogram> histograms;
  double lo = 0, hi = 0;
  int most = 1;
};
MatchScale matchScale(const MatchProblem& problem);

// The value axis runs from the first class edge to the last of all the data sets, across the same
// columns of every surface. histograms: one a data set in the problem's order, its bars, its name
// (ア, イ, …) at the top left and the axis with the class edges below. boxes: the box plots ①, ②, …
// in boxOrder, one a row (series: the position), with the axis under the last.
struct MatchPlots {
  std::vector<Surface> histograms;
  Surface boxes = Surface::blank("MatchBoxes", 0, 0, 10.5);
};
MatchPlots matchPlots(const MatchProblem& problem);

}  // namespace hk
