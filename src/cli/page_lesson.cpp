/*
 * Answers a caller's requests with an exit code, output text and error text, as the commands
 * would. The object keeps the source, the sheet name and the view settings beside lesson_, and
 * open, choose and the setters update both. load, table and plot move lesson_ forward, and the
 * pictures are read from it. Requests such as summary, surface and classWidths instead start again
 * from the stored source and settings, so they leave lesson_ where it stands. Arguments that
 * cannot be read give code 2, and failures during the work give code 1.
 */
#include "cli/page_lesson.h"

#include <exception>
#include <functional>
#include <utility>

#include "cli/command_options.h"
#include "cli/explain_report.h"
#include "cli/failure_catcher.h"
#include "cli/practice_report.h"
#include "cli/summary_report.h"
#include "cli/usage.h"
#include "data/dataset.h"
#include "data/json.h"
#include "data/utf8.h"
#include "stats/five_number.h"
#include "stats/histogram.h"
#include "stats/spread.h"
#include "views/spoken_description.h"
#include "views/summary_table.h"
#include "views/surface_json.h"

namespace hk {

namespace {

// Runs `work` as a command runs it: a failure becomes exit code 1 and its report, as
// reportOnStandardError writes it.
PageAnswer answer(const std::function<void(PageAnswer&)>& work) {
  PageAnswer a;
  if (const auto failure = catchFailure([&] { work(a); })) {
    a.code = 1;
    // Half-written output must not go out with a failure. err is added to, not replaced, so notes
    // gathered before the failure stay ahead of its report.
    a.out.clear();
    a.err += failure->report() + "\n";
  }
  return a;
}

// The switch has no default, so a compiler can warn when a stage is added without a name. A value
// outside the enum reads as "chosen".
const char* stageName(LessonStage s) {
  switch (s) {
    case LessonStage::Chosen: return "chosen";
    case LessonStage::Loaded: return "loaded";
    case LessonStage::Tabled: return "tabled";
    case LessonStage::Plotted: return "plotted";
  }
  return "chosen";
}

}  // namespace

PageLesson::PageLesson() : lesson_(DataSource{}) {}

PageAnswer PageLesson::open(std::string bytes, std::string name) {
  // The source is replaced whole, so columns and layout set for the previous file fall back to
  // none and Auto, and the sheet name is cleared with them. The view settings stay.
  source_ = DataSource{std::filesystem::path(name), std::nullopt, {}, SheetLayout::Auto, std::move(bytes)};
  sheet_.clear();
  lesson_.setSource(source_);
  lesson_.choose(sheet_);
  // The sheet names are read here without load(). If that fails the answer has code 1, but source_
  // and lesson_ already hold the new file.
  return answer([&](PageAnswer& a) {
    const DataKind kind = dataKindOf(source_);
    JsonWriter json;
    json.beginObject(JsonLayout::Lines).key("file").string(name);
    json.key("kind").string(kind == DataKind::Xlsx ? "xlsx" : kind == DataKind::Ods ? "ods" : "table");
    json.key("sheets").beginArray();
    for (const std::u16string& sheet : worksheetNames(source_)) json.string(toUtf8(sheet));
    json.endArray().endObject();
    a.out = json.finish();
  });
}

void PageLesson::choose(const std::string& sheet) {
  sheet_ = fromUtf8(sheet);
  lesson_.choose(sheet_);
}

PageAnswer PageLesson::setColumns(const std::string& columns) {
  std::vector<std::u16string> names;
  try {
    // None is the first six, as without --columns.
    if (!splitColumns(fromUtf8(columns)).empty()) names = readColumns(columns);
  } catch (const UsageError& e) {
    return {2, {}, e.reason + "\n"};
  }
  // Reached only when the text could be read, so a bad value leaves the earlier columns in force
  // in both places. source_ gets a copy first because names is moved into the lesson.
  source_.columns = names;
  lesson_.setColumns(std::move(names));
  return {};
}

PageAnswer PageLesson::setLayout(const std::string& layout) {
  try {
    // An empty string means Auto. readLayout throws before the assignment happens, so a bad word
    // keeps the earlier layout.
    source_.layout = layout.empty() ? SheetLayout::Auto : readLayout(layout);
  } catch (const UsageError& e) {
    return {2, {}, e.reason + "\n"};
  }
  lesson_.setLayout(source_.layout);
  return {};
}

void PageLesson::setView(bool horizontal, bool values, bool outliers, AxisRule axis) {
  view_.orientation = horizontal ? PlotOrientation::Horizontal : PlotOrientation::Upright;
  view_.values = values ? ValueLabels::Shown : ValueLabels::Hidden;
  view_.mathOne = outliers ? MathOne::On : MathOne::Off;
  view_.axis = axis;
  // view_ is kept as well as handed over, because freshLesson gives it to each new lesson, and
  // summary and explain take their axis rule from it.
  lesson_.setPlotOptions(view_);
}

// Takes the step as a pointer to a member function, so table and plot share one way of handling
// failure. The stage is written after answer returns, since answer clears out on failure; the
// caller thus learns where the lesson stands even with code 1.
PageAnswer PageLesson::step(void (Lesson::*what)()) {
  PageAnswer a = answer([&](PageAnswer&) { (lesson_.*what)(); });
  a.out = stageName(lesson_.stage());
  return a;
}

// Notes from loading go to err with code 0, so text in err alone does not mean failure. notes_
// changes only when loading succeeds.
PageAnswer PageLesson::load() {
  PageAnswer a = answer([&](PageAnswer& r) {
    notes_ = loadForSurfaces(lesson_);
    r.err = notes_;
  });
  a.out = stageName(lesson_.stage());
  return a;
}

PageAnswer PageLesson::table() { return step(&Lesson::table); }
PageAnswer PageLesson::plot() { return step(&Lesson::plot); }

// Gives a lesson with the same source, view and sheet as lesson_ but with no step run yet. The
// const methods can then load and draw without moving lesson_; each runs the steps it needs.
Lesson PageLesson::freshLesson() const {
  Lesson lesson(source_);
  lesson.setPlotOptions(view_);
  lesson.choose(sheet_);
  return lesson;
}

PageAnswer PageLesson::summary() const {
  PageAnswer a = answer([&](PageAnswer& r) { r.out = formatJson(makeSummaryReport(source_, sheet_, view_.axis)); });
  // Added outside answer, so the note on the sheet name comes first and is there even when the
  // report fails.
  a.err = unusedSheetNote(source_, sheet_) + a.err;
  return a;
}

PageAnswer PageLesson::explain(const std::string& series) const {
  PageAnswer a = answer([&](PageAnswer& r) {
    const std::optional<std::u16string> wanted =
        series.empty() ? std::nullopt : std::optional<std::u16string>(fromUtf8(series));
    const ExplainReport report = makeExplainReport(source_, sheet_, wanted, view_.axis);
    // The notes go to err so that out stays a single JSON object.
    for (const std::string& note : report.tableNotes) r.err += note + "\n";
    r.out = formatExplainJson(report);
  });
  a.err = unusedSheetNote(source_, sheet_) + a.err;
  return a;
}

PageAnswer PageLesson::surface(SurfaceKind kind, const std::string& series, std::optional<double> classWidth,
                               const std::string& marked, FrequencyPolygon polygon) const {
  SurfaceRequest request{kind, series.empty() ? std::nullopt : std::optional<std::u16string>(fromUtf8(series)),
                         classWidth, std::nullopt, {}, polygon};
  if (!marked.empty()) {
    // An unknown word matches no key and leaves marked empty, which the check below turns into
    // code 2: "q3" is accepted, "q2" is not.
    for (FiveNumber n : kFiveNumbers)
      if (marked == fiveNumberKey(n)) request.marked = n;
    if (!request.marked) return {2, {}, "印を付ける値は min q1 median q3 max のどれかにしてください: " + marked + "\n"};
  }
  return surface(request);
}

PageAnswer PageLesson::surface(const SurfaceRequest& request) const {
  if (const std::optional<std::string> wrong = surfaceRequestFault(request)) return {2, {}, *wrong + "\n"};
  // notes is declared outside the work so that whatever was written to it before a failure still
  // reaches err, between the sheet note and the failure's report.
  std::string notes;
  PageAnswer a = answer([&](PageAnswer& r) {
    Lesson lesson = freshLesson();
    r.out = surfaceJsonFor(lesson, request, notes);
  });
  a.err = unusedSheetNote(source_, sheet_) + notes + a.err;
  return a;
}

// Looks at lesson_ itself, because the point refers to the picture it currently holds. A point
// outside the cells, a series without a name or a lesson not yet far enough on gives JSON null
// with code 0, not a failure.
PageAnswer PageLesson::tableCell(double x, double y) const {
  const std::optional<SummaryTableCell> cell =
      lesson_.canExplain() ? summaryTableCellAt(lesson_.picture2(), static_cast<float>(x), static_cast<float>(y))
                           : std::nullopt;
  JsonWriter json;
  if (cell && lesson_.dataSet().isNamed(cell->series)) {
    json.beginObject().key("column").string(seriesColumnLetter(lesson_.dataSet(), cell->series));
    json.key("result").string(fiveNumberKey(cell->result)).endObject();
  } else {
    json.null();
  }
  return {0, json.finish(), {}};
}

PageAnswer PageLesson::tableSeries() const {
  return answer([&](PageAnswer& a) {
    JsonWriter json;
    json.beginArray();
    for (const std::u16string& name : freshLesson().tableSeriesNames()) json.string(toUtf8(name));
    json.endArray();
    a.out = json.finish();
  });
}

// Offers the same default width that makeFrequencyReport falls back on. Where that report fails
// for lack of values or of a default, this answers null as the width, and a series without values
// gets an empty list of choices.
PageAnswer PageLesson::classWidths(const std::string& series) const {
  return answer([&](PageAnswer& a) {
    Lesson lesson = freshLesson();
    loadForSurfaces(lesson);
    drawForSurfaces(lesson, AxisNeed::Table);
    const DataSet& d = lesson.dataSet();
    const std::vector<double> values = seriesValues(d, selectSeries(d, fromUtf8(series)));
    JsonWriter json;
    json.beginObject().key("classWidth");
    if (const std::optional<double> w = values.empty() ? std::nullopt : defaultClassWidth(values)) json.number(*w);
    else json.null();
    json.key("choices").beginArray();
    if (!values.empty())
      for (double w : classWidthChoices(values)) json.number(w);
    json.endArray().endObject();
    a.out = json.finish();
  });
}

// Uses lesson_ as it stands instead of a fresh one, so the handout depends on the steps already
// run. The date comes from the caller, not from the clock.
PageAnswer PageLesson::handout(const HandoutOptions& options, int year, int month, int day) const {
  return answer([&](PageAnswer& a) { a.out = handoutJson(makeHandout(lesson_, options, handoutDate(year, month, day))); });
}

PageAnswer PageLesson::descriptions() const {
  // A record holding something without a text form has no description; the surface shows it.
  const auto spoken = [](bool shown, const auto& describe) {
    // The description is asked for only when its picture is visible. An empty string can therefore
    // mean a hidden picture as well as a record that could not be described.
    if (!shown) return std::string();
    try {
      return toUtf8(describe());
    } catch (const std::exception&) {
      return std::string();
    }
  };
  const DataSet& d = lesson_.dataSet();
  JsonWriter json;
  json.beginObject()
      .key("table").string(spoken(lesson_.picture2().Visible, [&] { return describeSummaryTable(d); }))
      .key("plot").string(spoken(lesson_.picture3().Visible,
                                 [&] { return describeBoxPlot(d, lesson_.plotOptions().orientation); }))
      .endObject();
  return {0, json.finish(), {}};
}

std::string PageLesson::picture2() const { return surfaceJson(lesson_.picture2()); }
std::string PageLesson::picture3() const { return surfaceJson(lesson_.picture3()); }

PageAnswer PageLesson::practice(const std::string& count, const std::string& level, const std::string& seed) {
  // Builds the command line the practice command would receive, so count, level and seed go
  // through its parser and get the same wording for mistakes. argv points into the strings of
  // args, which must therefore stay alive and unchanged until parsing is done.
  std::string args[] = {"hakohige", "practice", "--count", count, "--level", level, "--seed", seed, "--format", "json"};
  char* argv[std::size(args)];
  for (std::size_t i = 0; i < std::size(args); ++i) argv[i] = args[i].data();
  PracticeOptions options;
  try {
    options = parsePracticeOptions(static_cast<int>(std::size(args)), argv);
  } catch (const UsageError& e) {
    return {2, {}, e.reason + "\n"};  // the reason alone, without the usage
  }
  return answer([&](PageAnswer& a) { a.out = practiceJson(options, sheetProblems(options)); });
}

}  // namespace hk
