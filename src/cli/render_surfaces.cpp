/*
 * Takes a lesson through loading, the summary table and, where needed, the axis, then lays out the
 * one figure a request names. surfaceFor and surfaceJsonFor run those steps themselves; the
 * functions ending in Of take a const lesson and rely on the steps having been run before. The
 * functions that look for faults in a request read its options alone, so they can be asked before
 * a lesson exists. A request that the loaded data cannot meet is thrown as a failure, not drawn as
 * an empty figure.
 */
#include "cli/render_surfaces.h"

#include <ctime>
#include <span>
#include <utility>
#include <vector>

#include "data/dataset.h"
#include "data/failure.h"
#include "data/utf8.h"
#include "data/value.h"
#include "import/reading_note.h"
#include "stats/explanation.h"
#include "stats/histogram.h"
#include "stats/spread.h"
#include "views/dispersion_layout.h"
#include "views/explanation_layout.h"
#include "views/frequency_table_view.h"
#include "views/histogram_view.h"
#include "views/surface_json.h"

namespace hk {

// The reading notes are joined into one line, while each table note gets a line of its own.
std::string loadForSurfaces(Lesson& lesson) {
  lesson.load(TitleCaption::NotNeeded);
  std::string notes;
  if (!lesson.readingNotes().empty()) notes += toUtf8(readingNotesLine(lesson.readingNotes())) + "\n";
  for (const std::string& note : lesson.tableNotes()) notes += note + "\n";
  return notes;
}

void drawForSurfaces(Lesson& lesson, AxisNeed need) {
  // The table summarises every named series; the plot needs those summaries.
  lesson.table();
  // The axis's explanation needs the axis, and a series' explanation is of the whole lesson.
  if (need == AxisNeed::Plot) lesson.plot();
}

namespace {

// The series `series` names after ②, with the class width to use; fails with the messages of a
// missing series, one without values, or too many classes.
std::pair<int, double> classedSeries(const Lesson& lesson, const std::u16string& series,
                                     std::optional<double> classWidth) {
  // The order of the checks matters: a series without values is refused before its default width,
  // minimum and maximum are asked for.
  const DataSet& d = lesson.dataSet();
  const int k = selectSeries(d, series);
  const std::string name = toUtf8(textForm(d.SeriesName(k)));
  if (!hasSummary(d, k)) throw seriesWithoutValues(name);
  // A width given by the caller wins. The default can be absent, when the values lie too far apart
  // to choose one.
  const std::optional<double> width = classWidth ? classWidth : defaultClassWidth(seriesValues(d, k));
  if (!width) throw valuesTooFarApart(name);
  // Counted before anything is drawn, so that a small width over a wide range, such as 1 over
  // values from 0 to 1000000, is refused with the count in the message instead of being laid out
  // as about a million bars.
  const long long classes = classCount(d.MinValue(k).toDouble(), d.MaxValue(k).toDouble(), *width);
  if (classes > kMostClasses) throw tooManyClasses(name, toUtf8(numberText(*width)), classes, kMostClasses);
  return {k, *width};
}

}  // namespace

Surface histogramOf(const Lesson& lesson, const std::u16string& series, std::optional<double> classWidth,
                    FrequencyPolygon polygon) {
  // The histogram and the frequency table both get their series and width from classedSeries, so
  // the same request gives the same classes and the same failures in each.
  const auto [k, width] = classedSeries(lesson, series, classWidth);
  Surface out = histogramSurface();
  DrawHistogram(lesson.dataSet(), k, width, out, polygon);
  return out;
}

Surface frequencyOf(const Lesson& lesson, const std::u16string& series, std::optional<double> classWidth) {
  const auto [k, width] = classedSeries(lesson, series, classWidth);
  return seriesFrequencyTable(lesson.dataSet(), k, width);
}

Surface seriesExplanationOf(const Lesson& lesson, const std::optional<std::u16string>& series,
                            std::optional<Quantity> marked) {
  // -1 stands for no series asked for, and the loop then returns the first explanation. With k = 2
  // it passes over the others until one has series 2.
  const int k = series ? selectSeries(lesson.dataSet(), *series) : -1;
  for (SeriesExplanation& e : lesson.explainSeries())
    if (k < 0 || e.series == k) return layoutSeriesExplanation(e, marked);
  // Reached when the lesson explains no series, or none with the index asked for.
  throw noNamedSeries(toUtf8(lesson.sheet()));
}

Surface axisExplanationOf(const Lesson& lesson) {
  const std::optional<AxisExplanation> axis = lesson.explainAxis();
  if (!axis) throw noAxis();
  return layoutAxisExplanation(*axis);
}

Surface dispersionExplanationOf(const Lesson& lesson) {
  const std::vector<DispersionExplanation> dispersion = lesson.explainDispersion();
  if (dispersion.empty()) throw noNamedSeries(toUtf8(lesson.sheet()));
  return layoutDispersionExplanation(dispersion);
}

Surface surfaceFor(Lesson& lesson, const SurfaceRequest& r, std::string& notes) {
  notes = loadForSurfaces(lesson);
  // The kinds left out stop after the table, so a failure in scaling the axis cannot keep a
  // histogram, a frequency table or a dispersion explanation from being drawn.
  const bool axis = r.kind == SurfaceKind::Plot || r.kind == SurfaceKind::Explanation ||
                    r.kind == SurfaceKind::AxisExplanation || r.kind == SurfaceKind::Handout;
  drawForSurfaces(lesson, axis ? AxisNeed::Plot : AxisNeed::Table);
  switch (r.kind) {
    case SurfaceKind::Table: return lesson.picture2();
    case SurfaceKind::Plot: return lesson.picture3();
    // A missing series goes on as an empty name. surfaceRequestFault words that case for the user,
    // so a caller should ask it before loading.
    case SurfaceKind::Histogram: return histogramOf(lesson, r.series.value_or(u""), r.classWidth, r.polygon);
    case SurfaceKind::Frequency: return frequencyOf(lesson, r.series.value_or(u""), r.classWidth);
    case SurfaceKind::Explanation: return seriesExplanationOf(lesson, r.series, r.marked);
    case SurfaceKind::AxisExplanation: return axisExplanationOf(lesson);
    case SurfaceKind::DispersionExplanation: return dispersionExplanationOf(lesson);
    case SurfaceKind::Handout: break;  // pages, not a surface: surfaceJsonFor makes them
  }
  // Only the handout breaks out of the switch; asked for here, it gets the table's picture.
  return lesson.picture2();
}

// The handout repeats surfaceFor's two steps instead of calling it, because its pages are built
// from the lesson itself. It asks for the axis, as surfaceFor does for this kind.
std::string surfaceJsonFor(Lesson& lesson, const SurfaceRequest& r, std::string& notes) {
  if (r.kind != SurfaceKind::Handout) return surfaceJson(surfaceFor(lesson, r, notes));
  notes = loadForSurfaces(lesson);
  drawForSurfaces(lesson, AxisNeed::Plot);
  return handoutJson(makeHandout(lesson, r.handout, todaysHandoutDate()));
}

std::u16string todaysHandoutDate() {
  const std::time_t now = std::time(nullptr);
  // localtime_r fills this struct, not a static one shared with other callers. Its year counts
  // from 1900 and its month from 0: March 2024 comes as 124 and 2, and is passed on as 2024 and 3.
  std::tm local{};
  localtime_r(&now, &local);
  return handoutDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::optional<std::string> handoutOptionsFault(const HandoutOptions& options) {
  if (options.dataOrder == HandoutDataOrder::Ascending && options.answers != HandoutAnswers::Hidden)
    return std::string("--sorted-data は --blank と一緒に使います。");
  return std::nullopt;
}

namespace {

// Read in both directions: from name to kind by surfaceKindNamed, and from kind to name for the
// message of surfaceRequestFault. A new kind needs an entry here, and its name in the sentence of
// unknownSurfaceKind, which is written out by hand.
constexpr std::pair<SurfaceKind, std::string_view> kKindNames[] = {
    {SurfaceKind::Table, "table"},         {SurfaceKind::Plot, "plot"},
    {SurfaceKind::Histogram, "histogram"}, {SurfaceKind::Frequency, "frequency"},
    {SurfaceKind::Explanation, "explain"}, {SurfaceKind::AxisExplanation, "explain-axis"},
    {SurfaceKind::DispersionExplanation, "explain-dispersion"},
    {SurfaceKind::Handout, "handout"},
};

}  // namespace

// The match is exact, so "Table" or "hist" finds nothing.
std::optional<SurfaceKind> surfaceKindNamed(std::string_view name) {
  for (const auto& [kind, named] : kKindNames)
    if (named == name) return kind;
  return std::nullopt;
}

// Returns the first fault found, so a request with several is told of one at a time; no value
// means no fault.
std::optional<std::string> surfaceRequestFault(const SurfaceRequest& r) {
  const bool classed = r.kind == SurfaceKind::Histogram || r.kind == SurfaceKind::Frequency;
  if (classed && !r.series) {
    // Both classed kinds have an entry in the table, so this loop returns for either of them.
    for (const auto& [kind, named] : kKindNames)
      if (kind == r.kind) return std::string(named) + " には --series が要ります。";
  }
  if (r.series && !classed && r.kind != SurfaceKind::Explanation)
    return std::string("--series は histogram か frequency か explain と一緒に使います。");
  if (r.classWidth && !classed) return std::string("--class-width は histogram か frequency と一緒に使います。");
  // The options are compared with a default set as a whole. An option given explicitly with its
  // default value therefore looks the same as one not given, and passes.
  if (r.kind != SurfaceKind::Handout && !(r.handout == HandoutOptions{}))
    return std::string("--explain-pages、--blank、--sorted-data、--heading と --file-name は handout と一緒に使います。");
  return handoutOptionsFault(r.handout);
}

std::string unknownSurfaceKind(std::string_view name) {
  return "図の種類は table plot histogram frequency explain explain-axis explain-dispersion handout のどれかにしてください: " +
         std::string(name);
}

}  // namespace hk
