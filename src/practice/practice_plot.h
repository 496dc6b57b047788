#pragma once
// The box plots of a reading problem, laid out by the program's own box plot (the work of ③) on
// a surface of Picture3's size, in twips, y downwards. The series take the first columns from the
// left; usedWidth is the part of the surface up to the rule after the last of them, which is all
// a sheet or the practice window needs to show. Pure: builds its own record.

#include "practice/practice_problem.h"
#include "views/surface.h"

namespace hk {

struct PracticePlot {
  Surface surface = Surface::picture3();
  float usedWidth = 0;
};

PracticePlot readingPlot(const ReadingProblem& problem);

}  // namespace hk
