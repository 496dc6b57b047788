#pragma once
// The surfaces that `render` writes, laid out without Qt, so that `render`, the `surface` command
// and the browser build's page draw the same figures from the same steps: ① and ② (and ③ where
// a surface needs the axis) on a lesson, then the table (Picture2), the plot (Picture3), a
// series' histogram above its box plot or its frequency table, the drawn explanation of a series
// or of the axis.
// Failures: the lesson's, and those of a request the loaded sheet cannot meet (a series without
// values, too many classes: hk::Failure all). Surfaces are in twips, y downwards (views/surface.h).

#include <optional>
#include <string>
#include <string_view>

#include "lesson/handout.h"
#include "lesson/lesson.h"
#include "views/histogram_view.h"
#include "views/surface.h"

namespace hk {

// Whether the surfaces asked for need ③'s axis as well as ②'s table.
enum class AxisNeed { Table, Plot };

// ① on `lesson`. Returns what it noted, the lines a command writes on standard error before it
// goes on (each ending with a line end; empty when there is nothing to say).
std::string loadForSurfaces(Lesson& lesson);
// Then ② (and ③ for AxisNeed::Plot).
void drawForSurfaces(Lesson& lesson, AxisNeed need);

// The histogram of the series `series` names (its column B to G or its name), classes of
// `classWidth` or the default width for its values, above its box plot, with or without its
// 度数折れ線.
Surface histogramOf(const Lesson& lesson, const std::u16string& series, std::optional<double> classWidth,
                    FrequencyPolygon polygon = FrequencyPolygon::Hidden);
// Its frequency table (階級, 度数, 相対度数, 累積度数), of the same classes.
Surface frequencyOf(const Lesson& lesson, const std::u16string& series, std::optional<double> classWidth);

// The drawn explanation of the series asked for, or of the first named one, with the derivation
// of `marked` marked (a number clicked in the table); of the axis; of every named series' 分散
// and 標準偏差 (数学I's).
Surface seriesExplanationOf(const Lesson& lesson, const std::optional<std::u16string>& series,
                            std::optional<Quantity> marked = std::nullopt);
Surface axisExplanationOf(const Lesson& lesson);
Surface dispersionExplanationOf(const Lesson& lesson);

// One of the surfaces, asked for by kind, as the `surface` command and the page ask: the lesson
// (with its source, sheet, columns and view options set) is taken through ① ② (③), what ① noted
// is left in `notes` before ② begins, so a failure after it still finds the notes said first.
// The handout is no surface but A4 pages of them: surfaceFor does not make it, surfaceJsonFor does.
enum class SurfaceKind { Table, Plot, Histogram, Frequency, Explanation, AxisExplanation, DispersionExplanation, Handout };
struct SurfaceRequest {
  SurfaceKind kind = SurfaceKind::Table;
  std::optional<std::u16string> series;  // required for the histogram and the frequency table
  std::optional<double> classWidth;
  std::optional<Quantity> marked;  // the explanation's result to mark (the page's click on the table)
  HandoutOptions handout;          // for the handout only
  FrequencyPolygon polygon = FrequencyPolygon::Hidden;  // the histogram's 度数折れ線
};
Surface surfaceFor(Lesson& lesson, const SurfaceRequest& request, std::string& notes);
// Its JSON as `render … OUT.json` writes it (surfaceJson); the handout's pages as handoutJson
// writes them, dated today.
std::string surfaceJsonFor(Lesson& lesson, const SurfaceRequest& request, std::string& notes);

// Today's date as the handout prints it, by the local clock.
std::u16string todaysHandoutDate();
// What is wrong with the handout's options themselves (--sorted-data without --blank).
std::optional<std::string> handoutOptionsFault(const HandoutOptions& options);

// The kind a name asks for: table, plot, histogram, frequency, explain, explain-axis,
// explain-dispersion, handout.
std::optional<SurfaceKind> surfaceKindNamed(std::string_view name);
// What is wrong with a request, as the command line words it: a histogram or a frequency table
// without its series, a series, a class width or the handout's options given to a surface that
// takes none.
std::optional<std::string> surfaceRequestFault(const SurfaceRequest& request);
// The sentence for any other name.
std::string unknownSurfaceKind(std::string_view name);

}  // namespace hk
