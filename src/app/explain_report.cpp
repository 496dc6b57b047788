/*
 * Takes a workbook through load, table and plot, then writes the explanations of its series and
 * axis as JSON or as plain text. makeExplainReport runs those steps and fills the report, asking
 * selectSeries which series to keep when one is wanted. The two format functions only read the
 * finished report. The JSON is joined by hand from small helpers that each return one piece of
 * text, with null for what is absent.
 */
#include "app/explain_report.h"

#include "app/summary_report.h"
#include "data/failure.h"
#include "lesson/lesson.h"

namespace hk {

namespace {

// An empty Value becomes null, so that it can't be mistaken for a result of 0.
std::string number(const Value& v) { return v.isEmpty() ? "null" : shortestNumber(v.toDouble()); }
std::string number(double d) { return shortestNumber(d); }

std::string ranks(const std::vector<int>& r) {
  std::string out = "[";
  for (std::size_t i = 0; i < r.size(); ++i) out += (i ? ", " : "") + std::to_string(r[i]);
  return out + "]";
}

// Gives just the two ends: ranks 1 to 5 come out as [1, 5], where ranks() would list all five.
std::string span(const std::optional<RankSpan>& s) {
  return s ? "[" + std::to_string(s->first) + ", " + std::to_string(s->last) + "]" : "null";
}

std::string quartiles(const std::optional<SpreadsheetQuartiles>& q) {
  return q ? "{\"q1\": " + number(q->q1) + ", \"q3\": " + number(q->q3) + "}" : "null";
}

std::string lines(const std::vector<std::u16string>& text, const char* indent) {
  std::string out = "[";
  // The line break goes before each item, so an empty list stays a plain [].
  for (std::size_t i = 0; i < text.size(); ++i) out += (i ? ",\n" : "\n") + std::string(indent) + jsonString(toUtf8(text[i]));
  return out + "]";
}

std::string seriesJson(const SeriesExplanation& e) {
  // k is a plain int with no empty state, so the count decides whether it and the results are
  // written as null.
  const bool none = e.count == 0;
  std::string out = "    {\"column\": " + jsonString(columnLetter(e.series)) + ", \"name\": " + jsonString(toUtf8(e.name)) +
                    ", \"count\": " + std::to_string(e.count) + ",\n     \"sorted\": [";
  for (std::size_t i = 0; i < e.sorted.size(); ++i) out += (i ? ", " : "") + number(e.sorted[i]);
  out += "],\n     \"case\": " + (e.countCase ? jsonString(countCaseName(*e.countCase)) : std::string("null")) +
         ", \"k\": " + (none ? "null" : std::to_string(e.k)) + ", \"lower\": " + span(e.lower) +
         ", \"upper\": " + span(e.upper) + ", \"middle\": " + (e.middle ? std::to_string(*e.middle) : "null") + ",\n";
  out += "     \"results\": ";
  if (none) {
    out += "null";
  } else {
    // Indexed together with e.results: the order must be that of Quantity, and a key missing here
    // would be a null pointer in the loop below.
    static const char* keys[kQuantityCount] = {"min", "q1", "median", "q3", "max"};
    out += "{";
    for (int q = 0; q < kQuantityCount; ++q) {
      const Derivation& r = e.results[static_cast<std::size_t>(q)];
      out += std::string(q ? ", " : "") + "\"" + keys[q] + "\": {\"value\": " + number(r.value) +
             ", \"ranks\": " + ranks(r.ranks) + "}";
    }
    out += "}";
  }
  out += ",\n     \"range\": " + number(e.range) + ", \"iqr\": " + number(e.interquartileRange) +
         ", \"inc\": " + quartiles(e.inc) + ", \"exc\": " + quartiles(e.exc) + ",\n";
  out += "     \"text\": " + lines(e.lines, "       ") + "}";
  return out;
}

std::string axisJson(const std::optional<AxisExplanation>& a) {
  if (!a) return "null";
  return "{\"min\": " + number(a->minimum) + ", \"minSeries\": " + jsonString(columnLetter(a->minimumSeries)) +
         ", \"max\": " + number(a->maximum) + ", \"maxSeries\": " + jsonString(columnLetter(a->maximumSeries)) +
         ", \"rule\": " + (a->rule ? jsonString(topRuleName(*a->rule)) : std::string("null")) +
         ", \"top\": " + number(a->top) + ", \"step\": " + number(a->step) + ", \"intervals\": " + number(a->intervals) +
         ", \"bottom\": " + number(a->bottom) + ",\n   \"text\": " + lines(a->lines, "     ") + "}";
}

// One line of text output: a header holding a line break or a tab must not break the lines.
std::string textLine(const std::u16string& line) {
  // Works on a copy and swaps one character for one space, so a CR LF pair becomes two spaces.
  std::u16string flat = line;
  for (char16_t& c : flat)
    if (c < 0x20 || c == 0x7F) c = u' ';
  return toUtf8(flat) + "\n";
}

}  // namespace

// Names are tried before column letters: a series named "C" in column E wins over column C. Of two
// equal names the leftmost is taken, and error cells are passed over before their text is asked
// for.
int selectSeries(const DataSet& d, std::u16string_view wanted) {
  for (int k = 0; k < kSeriesCount; ++k)
    if (d.isNamed(k) && !d.SeriesName(k).isError() && textForm(d.SeriesName(k)) == wanted) return k;
  if (wanted.size() == 1) {
    // Only ASCII small letters are folded: "c" becomes C, and C - B gives index 1.
    const char16_t c = wanted[0] >= u'a' && wanted[0] <= u'z' ? static_cast<char16_t>(wanted[0] - u'a' + u'A') : wanted[0];
    if (c >= u'B' && c < u'B' + kSeriesCount) {
      const int k = c - u'B';
      if (d.isNamed(k)) return k;
      // A column in range but without a name gets its own message; letters outside the range fall
      // through to the general one.
      throw Failure(FailureNumber::SubscriptOutOfRange, "列 " + columnLetter(k) + " に系列の名前がありません。");
    }
  }
  throw Failure(FailureNumber::SubscriptOutOfRange,
                "系列「" + toUtf8(wanted) + "」がシート「" + toUtf8(d.SheetName) + "」にありません。");
}

ExplainReport makeExplainReport(const std::filesystem::path& file, std::u16string_view sheet,
                                const std::optional<std::u16string>& series) {
  Lesson lesson(file, LessonOutput::ValuesOnly);
  lesson.choose(sheet);
  lesson.load(TitleCaption::NotNeeded);
  // Needs the loaded names, and comes before the table and plot so that an unknown series fails
  // early. -1 keeps every series.
  const int only = series ? selectSeries(lesson.dataSet(), *series) : -1;
  lesson.table();
  lesson.plot();

  const DataSet& d = lesson.dataSet();
  ExplainReport report;
  report.file = toUtf8(fromUtf8(file.string()));
  report.sheet = d.SheetName;
  for (SeriesExplanation& e : lesson.explainSeries())
    if (only < 0 || only == e.series) report.series.push_back(std::move(e));
  // The axis is not narrowed to the chosen series, so minSeries or maxSeries may name a column
  // that the report leaves out.
  report.axis = lesson.explainAxis();
  return report;
}

std::string formatExplainJson(const ExplainReport& r) {
  std::string out = "{\n  \"file\": " + jsonString(r.file) + ",\n  \"sheet\": " + jsonString(toUtf8(r.sheet)) +
                    ",\n  \"series\": [";
  for (std::size_t i = 0; i < r.series.size(); ++i) out += (i ? ",\n" : "\n") + seriesJson(r.series[i]);
  // Without series the bracket closes at once, giving "series": [].
  out += r.series.empty() ? "],\n" : "\n  ],\n";
  return out + "  \"axis\": " + axisJson(r.axis) + "\n}\n";
}

std::string formatExplainText(const ExplainReport& r) {
  std::string out = "ファイル: " + r.file + "\nシート: " + toUtf8(r.sheet) + "\n";
  if (r.series.empty()) out += "\n名前のある系列がありません（B1 から G1 がすべて空です）。\n";
  for (const SeriesExplanation& e : r.series) {
    out += "\n";
    for (const std::u16string& line : e.lines) out += textLine(line);
  }
  if (r.axis) {
    out += "\n";
    for (const std::u16string& line : r.axis->lines) out += textLine(line);
  }
  return out;
}

}  // namespace hk
