#pragma once
// SummaryReport: what `hakohige summary` prints, gathered without a window. makeSummaryReport runs
// a lesson without figures through ① (the import into a fresh record), ② (the five-number summary
// of every named series) and ③ (the axis scaling), and keeps each series' values in sheet order as they were
// loaded, before the summary sorts them. The two formatters turn the report into UTF-8: a table in
// Japanese for people, one JSON object for programs. Plain C++: no Qt, so the command starts fast.
// Failures of the work (hk::Failure) pass through to the caller.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <optional>

#include "data/json.h"
#include "data/value.h"
#include "stats/axis_scale.h"
#include "stats/dispersion.h"
#include "stats/five_number.h"
#include "stats/spread.h"
#include "import/data_file.h"
#include "import/reading_note.h"

namespace hk {

struct SeriesReport {
  int index = 0;                // series k
  std::string column;           // the letters of its column in the file: B..G for a sheet
  std::u16string name;          // text form of the header
  int count = 0;                // DataCount(k)
  std::vector<double> values;   // DataValue(1..count, k) in sheet order
  FiveNumbers five;             // each empty when the series has no value
  std::optional<Spread> spread;  // mean, 四分位範囲, 四分位偏差, fences, outliers; none without values
  std::optional<Dispersion> dispersion;  // 分散 and 標準偏差; none without values
};

struct SummaryReport {
  std::string file;             // the workbook's path as given, UTF-8
  std::u16string sheet;
  std::u16string title;         // text forms of A1 and A2
  std::u16string unit;
  std::vector<SeriesReport> series;  // named series only, in column order
  double axisTop = 0;
  double axisBottom = 0;
  double tickStep = 0;
  double intervalCount = 0;
  AxisRule axisRule = AxisRule::Standard;
  ReadingNotes notes;           // value cells read by the rule although their text was no number
  std::vector<std::string> tableNotes;  // what a table's load skipped or left out, one sentence each
};

class Lesson;

// What every report does first: the sheet (or table columns) chosen, the layout and the axis
// rule set, and ① run on a lesson without figures.
void loadForReport(Lesson& lesson, std::u16string_view sheet, const std::vector<std::u16string>& columns,
                   SheetLayout layout = SheetLayout::Auto, AxisRule axis = AxisRule::Standard);

// `sheet` empty: the first worksheet; `columns`: the series of a table (none: the first six).
// `axis`: how ③ chooses the ticks.
SummaryReport makeSummaryReport(const std::filesystem::path& file, std::u16string_view sheet,
                                const std::vector<std::u16string>& columns = {},
                                SheetLayout layout = SheetLayout::Auto,
                                AxisRule axis = AxisRule::Standard);
// The same on any source (a file's bytes under its name; its columns and layout the source's).
SummaryReport makeSummaryReport(const DataSource& source, std::u16string_view sheet, AxisRule axis);

// "standard" or "round": the JSON's name of an axis rule.
const char* axisRuleName(AxisRule rule);

std::string formatJson(const SummaryReport& report);
std::string formatText(const SummaryReport& report);
// The notes as one line for standard error, with its line end; empty when there are none.
std::string formatNotes(const SummaryReport& report);

// Columns a text takes in a terminal: two for wide and full-width characters, one otherwise.
int displayWidth(std::string_view utf8);

}  // namespace hk
