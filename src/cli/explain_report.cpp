/*
 * Runs a lesson without a window and turns its explanations into JSON or text. makeExplainReport
 * loads the source, works out the table and the plot, and then copies the results into an
 * ExplainReport, so the formatters need neither the lesson nor the file. In JSON a missing result
 * is written as null and its key stays, so readers find the same keys in each series. The text
 * output prints the sentences the explanations already carry.
 */
#include "cli/explain_report.h"

#include "cli/summary_report.h"
#include "data/dataset.h"
#include "data/failure.h"
#include "data/json.h"
#include "stats/five_number.h"
#include "lesson/lesson.h"

namespace hk {

namespace {

// An empty Value becomes null, which keeps "no value" apart from a real 0.
void number(JsonWriter& json, const Value& v) {
  if (v.isEmpty()) json.null();
  else json.number(v.toDouble());
}

// Written as a pair of first and last rank: ranks 1 to 5 give [1,5].
void span(JsonWriter& json, const std::optional<RankSpan>& s) {
  if (!s) {
    json.null();
    return;
  }
  json.beginArray().integer(s->first).integer(s->last).endArray();
}

void quartiles(JsonWriter& json, const std::optional<SpreadsheetQuartiles>& q) {
  if (!q) {
    json.null();
    return;
  }
  json.beginObject().key("q1");
  number(json, q->q1);
  json.key("q3");
  number(json, q->q3);
  json.endObject();
}

void lines(JsonWriter& json, const std::vector<std::u16string>& text) {
  json.beginArray(JsonLayout::Lines);
  for (const std::u16string& line : text) json.string(toUtf8(line));
  json.endArray();
}

// Writes its keys in one fixed order whatever the series holds. A series with a name but no values
// has count 0, an empty "sorted" array, and null for "k" and "results".
void seriesJson(JsonWriter& json, const SeriesExplanation& e) {
  const bool none = e.count == 0;
  json.beginObject(JsonLayout::Lines)
      .key("column").string(toUtf8(e.column))
      .key("name").string(toUtf8(e.name))
      .key("count").integer(e.count);
  json.key("sorted").beginArray();
  for (const Value& v : e.sorted) number(json, v);
  json.endArray();
  json.key("case");
  if (e.countCase) json.string(countCaseName(*e.countCase));
  else json.null();
  json.key("k");
  if (none) json.null();
  else json.integer(e.k);
  json.key("lower");
  span(json, e.lower);
  json.key("upper");
  span(json, e.upper);
  json.key("middle");
  if (e.middle) json.integer(*e.middle);
  else json.null();
  json.key("results");
  if (none) {
    json.null();
  } else {
    json.beginObject();
    // The loop number serves both as the index into `results` and as the Quantity that names the
    // key, so the array has to be in the order of that enum.
    for (int q = 0; q < kQuantityCount; ++q) {
      const Derivation& r = e.results[static_cast<std::size_t>(q)];
      json.key(fiveNumberKey(static_cast<Quantity>(q))).beginObject().key("value");
      number(json, r.value);
      json.key("ranks").beginArray();
      for (int rank : r.ranks) json.integer(rank);
      json.endArray().endObject();
    }
    json.endObject();
  }
  json.key("range");
  number(json, e.range);
  json.key("iqr");
  number(json, e.interquartileRange);
  json.key("inc");
  quartiles(json, e.inc);
  json.key("exc");
  quartiles(json, e.exc);
  json.key("text");
  lines(json, e.lines);
  json.endObject();
}

// Without an axis the whole object is null. The smallest and largest values are written with the
// column each came from, then the rule and the numbers of the scale.
void axisJson(JsonWriter& json, const std::optional<AxisExplanation>& a) {
  if (!a) {
    json.null();
    return;
  }
  json.beginObject(JsonLayout::Lines).key("ticks").string(axisRuleName(a->kind)).key("min");
  number(json, a->minimum);
  json.key("minSeries").string(toUtf8(a->minimumColumn)).key("max");
  number(json, a->maximum);
  json.key("maxSeries").string(toUtf8(a->maximumColumn)).key("rule");
  if (a->rule) json.string(topRuleName(*a->rule));
  else json.null();
  json.key("top").number(a->top)
      .key("step").number(a->step)
      .key("intervals").number(a->intervals)
      .key("bottom").number(a->bottom)
      .key("text");
  lines(json, a->lines);
  json.endObject();
}

// One line of text output: a header holding a line break or a tab must not break the lines.
std::string textLine(const std::u16string& line) {
  // Control characters and DEL become spaces: a header "国語", line break, "1組" prints as "国語 1組" on
  // one line. JSON output does not pass through here.
  std::u16string flat = line;
  for (char16_t& c : flat)
    if (c < 0x20 || c == 0x7F) c = u' ';
  return toUtf8(flat) + "\n";
}

}  // namespace

ExplainReport makeExplainReport(const std::filesystem::path& file, std::u16string_view sheet,
                                const std::optional<std::u16string>& series,
                                const std::vector<std::u16string>& columns, SheetLayout layout, AxisRule axis) {
  return makeExplainReport(DataSource{file, std::nullopt, columns, layout}, sheet, series, axis);
}

ExplainReport makeExplainReport(const DataSource& source, std::u16string_view sheet,
                                const std::optional<std::u16string>& series, AxisRule axis) {
  // The lesson is local to this call, so whatever the report needs has to be copied or moved out
  // before returning.
  Lesson lesson(source, LessonOutput::ValuesOnly);
  loadForReport(lesson, sheet, source.columns, source.layout, axis);
  // -1 stands for all series; otherwise this is the number of the one asked for.
  const int only = series ? selectSeries(lesson.dataSet(), *series) : -1;
  // The table and the plot are worked out before the explanations are asked for below.
  lesson.table();
  lesson.plot();

  const DataSet& d = lesson.dataSet();
  ExplainReport report;
  report.file = toUtf8(fromUtf8(source.file.string()));
  report.sheet = d.SheetName;
  report.tableNotes = lesson.tableNotes();
  // Matched by the series' own number, not its place in the list, since unnamed columns are not
  // explained and places can differ from column numbers.
  for (SeriesExplanation& e : lesson.explainSeries())
    if (only < 0 || only == e.series) report.series.push_back(std::move(e));
  // The axis is not narrowed to the chosen series: it is the one scale that the plot's series
  // share.
  report.axis = lesson.explainAxis();
  return report;
}

std::string formatExplainJson(const ExplainReport& r) {
  JsonWriter json;
  json.beginObject(JsonLayout::Lines).key("file").string(r.file).key("sheet").string(toUtf8(r.sheet));
  json.key("series").beginArray(JsonLayout::Lines);
  for (const SeriesExplanation& e : r.series) seriesJson(json, e);
  json.endArray().key("axis");
  axisJson(json, r.axis);
  json.endObject();
  return json.finish();
}

std::string formatExplainText(const ExplainReport& r) {
  // A table has no worksheet name, so the empty name is shown as （表）.
  std::string out = "ファイル: " + r.file + "\nシート: " + (r.sheet.empty() ? std::string("（表）") : toUtf8(r.sheet)) + "\n";
  if (r.series.empty()) out += "\n名前のある系列がありません（B1 から G1 がすべて空です）。\n";
  for (const SeriesExplanation& e : r.series) {
    out += "\n";
    for (const std::u16string& line : e.lines) out += textLine(line);
  }
  // With no axis the section goes, along with the blank line before it.
  if (r.axis) {
    out += "\n";
    for (const std::u16string& line : r.axis->lines) out += textLine(line);
  }
  return out;
}

}  // namespace hk
