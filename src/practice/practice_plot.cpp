#include "practice/practice_plot.h"

#include "data/dataset.h"
#include "practice/practice_generation.h"
#include "views/axis.h"
#include "views/box_plot.h"
#include "views/twips.h"

namespace hk {

PracticePlot readingPlot(const ReadingProblem& problem) {
  DataSet d;
  startUpRecord(d);
  d.Unit = Value::text(problem.unit);
  for (std::size_t i = 0; i < problem.series.size(); ++i)
    loadSummarised(d, static_cast<int>(i), problem.series[i].name, problem.series[i].values);
  PracticePlot plot;
  // Problems are read on round ticks, so that a pupil reads 14 between 12 and 16, not on 13.
  const AxisScale axis = ScaleAxis(d, AxisRule::Round);
  DrawBoxPlot(d, axis, plot.surface);
  // The rule after the last series, and its pixel.
  plot.usedWidth = plot.surface.line("Line3", static_cast<int>(problem.series.size())).X1 + static_cast<float>(kTwipsPerPixel);
  return plot;
}

}  // namespace hk
