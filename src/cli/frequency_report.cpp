/*
 * Builds one series' frequency table from a request and prints it as JSON or as aligned text. The
 * request runs through a lesson that gives values only, the chosen series is divided into classes,
 * and the result is copied into a plain report. Both formatters work from that report alone and
 * never go back to the data set. The checks come before the table is made and throw, so a finished
 * report has a series with a summary and at most kMostClasses classes.
 */
#include "cli/frequency_report.h"

#include <algorithm>
#include <cmath>

#include "cli/summary_report.h"
#include "data/dataset.h"
#include "data/failure.h"
#include "data/json.h"
#include "data/utf8.h"
#include "data/value.h"
#include "lesson/lesson.h"
#include "stats/histogram.h"
#include "stats/spread.h"

namespace hk {

namespace {

std::string number(double v) { return toUtf8(numberText(v)); }

// Pads by display width, not by bytes, because the cells hold Japanese text. A cell wider than the
// column gets no padding: max stops the count from going negative, which as a size_t would be
// enormous.
std::string padLeft(const std::string& s, int width) {
  return std::string(static_cast<std::size_t>(std::max(0, width - displayWidth(s))), ' ') + s;
}

std::string padRight(const std::string& s, int width) {
  return s + std::string(static_cast<std::size_t>(std::max(0, width - displayWidth(s))), ' ');
}

}  // namespace

FrequencyReport makeFrequencyReport(const FrequencyRequest& request) {
  Lesson lesson(request.file, LessonOutput::ValuesOnly);
  loadForReport(lesson, request.sheet, request.columns, request.layout);
  // The series is looked up before table() runs, so a request for one that is not there fails
  // first.
  const int k = selectSeries(lesson.dataSet(), request.series);
  lesson.table();
  const DataSet& d = lesson.dataSet();
  const std::string name = toUtf8(textForm(d.SeriesName(k)));
  if (!hasSummary(d, k)) throw seriesWithoutValues(name);
  // A series without a summary has been refused by now, which matters because front() and back()
  // below are undefined on an empty list.
  const std::vector<double> sorted = seriesValues(d, k);
  // A width in the request wins. The default is worked out only without one, and it may be missing
  // too, which ends in the failure below.
  const std::optional<double> chosen = request.classWidth ? request.classWidth : defaultClassWidth(sorted);
  if (!chosen) throw valuesTooFarApart(name);
  const double width = *chosen;
  const long long classes = classCount(sorted.front(), sorted.back(), width);
  // The classes are counted before the table is built, so a tiny width is refused instead of
  // producing a huge table. Values from 0 to 100 with a width of 1 need about 100 classes, well
  // over the limit of 50.
  if (classes > kMostClasses) throw tooManyClasses(name, number(width), classes, kMostClasses);

  FrequencyReport report;
  report.file = toUtf8(fromUtf8(request.file.string()));
  report.sheet = d.SheetName;
  report.unit = textForm(d.Unit);
  report.series = k;
  report.column = seriesColumnLetter(d, k);
  report.name = textForm(d.SeriesName(k));
  report.table = makeFrequencyTable(sorted, d.Median(k).toDouble(), width);
  report.tableNotes = lesson.tableNotes();
  return report;
}

void writeFrequencyRow(JsonWriter& json, const FrequencyRow& row) {
  json.beginObject()
      .key("lower").number(row.lower)
      .key("upper").number(row.upper)
      .key("mid").number(row.mid)
      .key("count").integer(row.count)
      .key("relative").number(row.relative.value())
      .key("cumulative").integer(row.cumulative)
      .key("cumulativeRelative").number(row.cumulativeRelative.value())
      .endObject();
}

std::string formatFrequencyJson(const FrequencyReport& r) {
  const FrequencyTable& t = r.table;
  JsonWriter json;
  json.beginObject(JsonLayout::Lines)
      .key("file").string(r.file)
      .key("sheet").string(toUtf8(r.sheet))
      .key("column").string(r.column)
      .key("series").string(toUtf8(r.name))
      .key("unit").string(toUtf8(r.unit))
      .key("classWidth").number(t.width);
  json.key("classes").beginArray(JsonLayout::Lines);
  for (const FrequencyRow& row : t.rows) writeFrequencyRow(json, row);
  json.endArray();
  // medianClass is a zero-based index into the classes array just written, so 2 means the third
  // class.
  json.key("total").integer(t.total).key("medianClass").integer(t.medianClass);
  json.key("modes").beginArray();
  for (double m : t.modes) json.number(m);
  json.endArray();
  json.endObject();
  return json.finish();
}

std::string formatFrequencyText(const FrequencyReport& r) {
  const FrequencyTable& t = r.table;
  const std::string unit = r.unit.empty() ? std::string() : "（" + toUtf8(r.unit) + "）";
  std::string out = "ファイル: " + r.file + "\nシート: " + (r.sheet.empty() ? std::string("（表）") : toUtf8(r.sheet)) +
                    "\n系列: " + toUtf8(r.name) + "（列 " + r.column + "）　階級の幅 " +
                    number(t.width) + "\n\n";
  const std::vector<std::string> heads = {"階級" + unit, "階級値", "度数", "相対度数", "累積度数", "累積相対度数"};
  std::vector<std::vector<std::string>> rows;
  for (const FrequencyRow& row : t.rows)
    rows.push_back({toUtf8(classRange(row)), number(row.mid), std::to_string(row.count), toUtf8(shareText(row.relative)),
                    std::to_string(row.cumulative), toUtf8(shareText(row.cumulativeRelative))});
  // The total row shows what the rounded shares add up to, not a fixed 1.00. Three classes with
  // one value each show 0.33 apiece, so the total reads 0.99 and the note at the end explains why.
  const int shown = shownRelativeHundredths(t);
  rows.push_back({"計", "", std::to_string(t.total), toUtf8(hundredthsShare(shown)), "", ""});
  std::vector<int> widths;
  // The total row must already be in rows here, or a long total could overrun its column.
  for (std::size_t c = 0; c < heads.size(); ++c) {
    int w = displayWidth(heads[c]);
    for (const auto& row : rows) w = std::max(w, displayWidth(row[c]));
    widths.push_back(w);
  }
  // The first column is aligned left and the others right, two spaces apart. The padding at the
  // end is cut off again; the total row, whose last two cells are empty, would otherwise end in a
  // run of blanks.
  auto line = [&](const std::vector<std::string>& cells) {
    std::string l = padRight(cells[0], widths[0]);
    for (std::size_t c = 1; c < cells.size(); ++c) l += "  " + padLeft(cells[c], widths[c]);
    while (!l.empty() && l.back() == ' ') l.pop_back();
    return l + "\n";
  };
  out += line(heads);
  for (const auto& row : rows) out += line(row);
  out += "\n中央値のある階級: " + toUtf8(classRange(t.rows[static_cast<std::size_t>(t.medianClass)])) + "\n";
  out += "最頻値: ";
  for (std::size_t i = 0; i < t.modes.size(); ++i) out += (i ? "、" : "") + number(t.modes[i]);
  out += t.modes.size() > 1 ? "（度数のいちばん大きい階級が " + std::to_string(t.modes.size()) + " つあります）\n" : "\n";
  if (!t.relativesAddUp)
    out += "相対度数は小数第3位を四捨五入しているので、合計が " + toUtf8(hundredthsShare(shown)) + " になります。\n";
  return out;
}

}  // namespace hk
