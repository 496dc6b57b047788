/*
 * Builds a report of one worksheet's series and axis, and writes it as JSON or as aligned text.
 * makeSummaryReport drives a lesson of its own through loading, table and plot in that order,
 * copying out results as each step makes them ready. The formatters read the finished report
 * alone, so both forms show the same figures and need no lesson. Text columns are aligned by the
 * width characters take on a terminal, not by bytes or code points.
 */
#include "cli/summary_report.h"

#include <algorithm>
#include <utility>
#include <cstdint>

#include "data/dataset.h"
#include "data/failure.h"
#include "data/text.h"
#include "data/utf8.h"
#include "import/cell_grid.h"
#include "lesson/lesson.h"
#include "stats/five_number.h"

namespace hk {

namespace {

// A1 and A2 are shown as text; an error value there has no text form, and the failure names
// the cell as the import does for the cells it tests.
std::u16string cellText(const Value& v, const char* cell) {
  if (v.isError()) throw errorValueIn(cell, toUtf8(v.textContent()));
  return textForm(v);
}

// Terminal columns for one code point: 0 for control and combining characters, 2 for the wide East
// Asian and emoji ranges, 1 for the rest, halfwidth katakana among them. The zero tests must come
// first, because the combining marks 0x3099 and 0x309A also lie inside the wide range from 0x3041
// to 0x33FF.
int codePointWidth(char32_t c) {
  if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return 0;
  if ((c >= 0x0300 && c <= 0x036F) || c == 0x3099 || c == 0x309A || c == 0x200B) return 0;
  const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) ||
                    (c >= 0x3041 && c <= 0x33FF) || (c >= 0x3400 && c <= 0x4DBF) ||
                    (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
                    (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                    (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                    (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1F64F) ||
                    (c >= 0x1F900 && c <= 0x1F9FF) || (c >= 0x20000 && c <= 0x3FFFD);
  return wide ? 2 : 1;
}

// A cell text on one line: a header with a line break or a tab must not break the table.
std::string oneLine(std::u16string_view text) { return quotedText(toUtf8(text)); }

// Pads by display width: 列 is three bytes but two columns, so a width of 4 adds two spaces. The
// max with 0 matters for text wider than the column, since a negative count cast to size_t would
// ask for an enormous string.
std::string padRight(const std::string& s, int width) {
  return s + std::string(static_cast<std::size_t>(std::max(0, width - displayWidth(s))), ' ');
}

std::string padLeft(const std::string& s, int width) {
  return std::string(static_cast<std::size_t>(std::max(0, width - displayWidth(s))), ' ') + s;
}

// The form the window's table shows: 15 significant digits; an empty result as a dash.
std::string resultText(const Value& v) { return v.isEmpty() ? "-" : toUtf8(textForm(v)); }

// "label  : value" lines with the colons in one column.
std::string labelled(const std::vector<std::pair<std::string, std::string>>& lines) {
  // The widest label has to be known before the first line is written, hence two passes. ファイル sets
  // a width of 8, so 単位, 4 wide, gets four spaces before its colon.
  int width = 0;
  for (const auto& [label, value] : lines) width = std::max(width, displayWidth(label));
  std::string out;
  for (const auto& [label, value] : lines) out += padRight(label, width) + " : " + value + "\n";
  return out;
}

}  // namespace

// The word for the rule in the JSON, under "ticks", where other tools may read it.
const char* axisRuleName(AxisRule rule) { return rule == AxisRule::Round ? "round" : "standard"; }

// Everything that decides how the sheet is read is set before load. The plot options start from
// their defaults with only the axis rule changed.
void loadForReport(Lesson& lesson, std::u16string_view sheet, const std::vector<std::u16string>& columns,
                   SheetLayout layout, AxisRule axis) {
  PlotOptions options;
  options.axis = axis;
  lesson.setPlotOptions(options);
  lesson.choose(sheet);
  lesson.setColumns(columns);
  lesson.setLayout(layout);
  lesson.load(TitleCaption::NotNeeded);
}

SummaryReport makeSummaryReport(const std::filesystem::path& file, std::u16string_view sheet,
                                const std::vector<std::u16string>& columns, SheetLayout layout, AxisRule axis) {
  // Wraps the file in a DataSource, so that both forms of the call go through the same steps.
  return makeSummaryReport(DataSource{file, std::nullopt, columns, layout}, sheet, axis);
}

SummaryReport makeSummaryReport(const DataSource& source, std::u16string_view sheet, AxisRule axis) {
  Lesson lesson(source, LessonOutput::ValuesOnly);
  loadForReport(lesson, sheet, source.columns, source.layout, axis);
  // A reference, not a copy: the table and plot steps below fill in this same data set, and the
  // axis limits are read through it afterwards.
  const DataSet& d = lesson.dataSet();

  SummaryReport report;
  report.notes = lesson.readingNotes();
  report.tableNotes = lesson.tableNotes();
  report.file = pathText(source.file);
  report.sheet = d.SheetName;
  report.title = cellText(d.Title, "A1");
  report.unit = cellText(d.Unit, "A2");

  // The values are taken in sheet order before the summary sorts them in place.
  for (int k = 0; k < kSeriesCount; ++k) {
    // Unnamed series leave no gap in the report, so a position there is not a series number. With
    // series 0 and 2 named, report.series[1] has index 2, and later lookups in the data set must
    // use that index.
    if (!d.isNamed(k)) continue;
    SeriesReport s;
    s.index = k;
    s.column = seriesColumnLetter(d, k);
    s.name = textForm(d.SeriesName(k));
    s.count = toIndex(d.DataCount(k));
    s.values.reserve(static_cast<std::size_t>(s.count));
    // Values are numbered from 1 and series from 0, so n runs up to and including the count. A
    // series without values gets an empty list but stays in the report.
    for (int n = 1; n <= s.count; ++n) s.values.push_back(d.DataValue(n, k).toDouble());
    report.series.push_back(std::move(s));
  }

  lesson.table();
  // The five numbers are taken for every named series, and may be empty values. Spread and
  // dispersion are set together or not at all, which writeSpread relies on when it chooses between
  // figures and nulls.
  for (SeriesReport& s : report.series) {
    s.five = fiveNumbersOf(d, s.index);
    if (hasSummary(d, s.index)) {
      s.spread = describeSpread(d, s.index);
      s.dispersion = describeDispersion(seriesValues(d, s.index), DispersionDetail::Results);
    }
  }

  // The axis is scaled from the summaries, so this follows table(), and the axis members are read
  // only after it.
  lesson.plot();
  report.axisTop = d.AxisTop.toDouble();
  report.axisBottom = d.AxisBottom.toDouble();
  report.tickStep = lesson.axis().TickStep;
  report.intervalCount = lesson.axis().IntervalCount;
  report.axisRule = axis;
  return report;
}


// decodeUtf8 moves i past the character it reads, which is why the loop has no step of its own.
// "B1 値" gives 1 + 1 + 1 + 2 = 5.
int displayWidth(std::string_view utf8) {
  int width = 0;
  for (std::size_t i = 0; i < utf8.size();) width += codePointWidth(decodeUtf8(utf8, i));
  return width;
}

namespace {

// The 数学I members of a series: all null, and no outliers, for a series without values.
void writeSpread(JsonWriter& json, const std::optional<Spread>& s, const std::optional<Dispersion>& dispersion) {
  // The same keys are written in the same order with or without values, so a reader can look each
  // one up without first testing that it exists.
  if (!s || !dispersion) {
    for (const char* name : {"mean", "iqr", "qd", "fences"}) json.key(name).null();
    json.key("outliers").beginArray().endArray();
    json.key("variance").null().key("sd").null();
    return;
  }
  json.key("mean").number(s->mean).key("iqr").number(s->iqr).key("qd").number(s->qd);
  json.key("fences").beginObject().key("lower").number(s->fences.lower).key("upper").number(s->fences.upper).endObject();
  json.key("outliers").beginArray();
  for (double v : s->outliers) json.number(v);
  json.endArray();
  json.key("variance").number(dispersion->variance).key("sd").number(dispersion->sd);
}

}  // namespace

// Keys come out in the order of these calls, and each begin needs its matching end before finish.
// Text held as UTF-16 is converted on the way in; the file, the column letters and the table notes
// are UTF-8 already.
std::string formatJson(const SummaryReport& r) {
  JsonWriter json;
  json.beginObject(JsonLayout::Lines)
      .key("file").string(r.file)
      .key("sheet").string(toUtf8(r.sheet))
      .key("title").string(toUtf8(r.title))
      .key("unit").string(toUtf8(r.unit));
  json.key("series").beginArray(JsonLayout::Lines);
  for (const SeriesReport& s : r.series) {
    json.beginObject()
        .key("column").string(s.column)
        .key("name").string(toUtf8(s.name))
        .key("count").integer(s.count);
    json.key("values").beginArray();
    for (double v : s.values) json.number(v);
    json.endArray();
    for (FiveNumber n : kFiveNumbers) {
      const Value& v = at(s.five, n);
      json.key(fiveNumberKey(n));
      // An empty result is written as null, where the text form prints a dash, so that it cannot
      // be mistaken for a real 0.
      if (v.isEmpty()) json.null();
      else json.number(v.toDouble());
    }
    writeSpread(json, s.spread, s.dispersion);
    json.endObject();
  }
  json.endArray();
  json.key("axis").beginObject()
      .key("ticks").string(axisRuleName(r.axisRule))
      .key("top").number(r.axisTop)
      .key("bottom").number(r.axisBottom)
      .key("step").number(r.tickStep)
      .key("intervals").number(r.intervalCount)
      .endObject();
  json.key("notes").beginArray(JsonLayout::Lines);
  for (const ReadingNote& n : r.notes) {
    json.beginObject().key("cell").string(cellName(n.row, n.column));
    // Notes come in two shapes, told apart by their keys: one about a series has "series" and a
    // sentence in "note", while one about a single cell has the cell's "text" and the number it
    // was read as in "reading".
    if (isSeriesNote(n.kind))
      json.key("series").string(toUtf8(n.text)).key("note").string(toUtf8(readingNoteText(n)));
    else
      json.key("text").string(toUtf8(n.text)).key("reading").number(n.reading);
    json.endObject();
  }
  json.endArray();
  json.key("tableNotes").beginArray(JsonLayout::Lines);
  for (const std::string& t : r.tableNotes) json.string(t);
  json.endArray().endObject();
  return json.finish();
}

// Kept out of formatText so that a caller can send the notes to another stream. The JSON carries
// the same notes as data instead. Empty when there is nothing to say.
std::string formatNotes(const SummaryReport& r) {
  std::string out;
  if (!r.notes.empty()) out = toUtf8(readingNotesLine(r.notes)) + "\n";
  for (const std::string& note : r.tableNotes) out += note + "\n";
  return out;
}

std::string formatText(const SummaryReport& r) {
  // The path is UTF-8 already, but oneLine takes UTF-16, so it is converted and back. That puts it
  // through the same quoting as the cell texts, and a line break in a file name cannot split the
  // line.
  std::string out = labelled({{"ファイル", oneLine(fromUtf8(r.file))},
                              // A table (CSV, a paste) has no sheets.
                              {"シート", r.sheet.empty() ? std::string("（表）") : oneLine(r.sheet)},
                              {"タイトル", oneLine(r.title)},
                              {"単位", oneLine(r.unit)}});
  out += "\n";

  if (r.series.empty()) {
    out += "名前のある系列がありません（B1 から G1 がすべて空です）。\n";
  } else {
    // Column and name to the left, counts and values to the right, as in a ruled table.
    std::vector<std::vector<std::string>> rows;
    // The header is an ordinary row, so its labels count towards the column widths. It also fixes
    // the number of columns: widths is sized from it and indexed by the cells of every row, so a
    // new column must be added here as well as in the loop below.
    rows.push_back({"列", "名前", "個数", "最小値", "第１四分位数", "第２四分位数", "第３四分位数", "最大値"});
    for (const SeriesReport& s : r.series) {
      std::vector<std::string> row = {s.column, oneLine(s.name), std::to_string(s.count)};
      for (FiveNumber n : kFiveNumbers) row.push_back(resultText(at(s.five, n)));
      rows.push_back(std::move(row));
    }
    // All rows are gathered before any is printed, because one long name further down can widen
    // its column for every line above.
    std::vector<int> widths(rows[0].size(), 0);
    for (const auto& row : rows)
      for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], displayWidth(row[c]));
    for (const auto& row : rows) {
      std::string line;
      for (std::size_t c = 0; c < row.size(); ++c) {
        if (c) line += "  ";
        // Columns 0 and 1, the letter and the name, are padded on the right; the count and the
        // five numbers are padded on the left, so that they end in one column.
        line += c < 2 ? padRight(row[c], widths[c]) : padLeft(row[c], widths[c]);
      }
      while (!line.empty() && line.back() == ' ') line.pop_back();
      out += line + "\n";
    }
  }
  out += "\n";

  // This block lines up its colons apart from the one at the top: the longest label here is 12
  // columns wide against 8 there, so 区間数, 6 wide, gets six spaces.
  out += labelled({{"目盛りの上端", toUtf8(numberText(r.axisTop))},
                   {"目盛りの下端", toUtf8(numberText(r.axisBottom))},
                   {"目盛りの間隔", toUtf8(numberText(r.tickStep))},
                   {"区間数", toUtf8(numberText(r.intervalCount))}});
  return out;
}

}  // namespace hk
