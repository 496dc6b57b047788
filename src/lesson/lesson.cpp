#include "lesson/lesson.h"

#include <utility>

#include "data/failure.h"
#include "data/text.h"
#include "data/utf8.h"
#include "data/value.h"
#include "import/data_file.h"
#include "stats/spread.h"
#include "stats/summary.h"
#include "views/box_plot.h"
#include "views/horizontal_box_plot.h"
#include "views/math_one_table.h"
#include "views/summary_table.h"
#include "views/upright_extras.h"

namespace hk {

namespace {

// Runs a step; when it throws, the lesson first returns to `fallback`, then the failure goes on.
template <class Work, class Fallback>
void stepOrFallBack(Work&& work, Fallback&& fallback) {
  try {
    work();
  } catch (...) {
    fallback();
    throw;
  }
}

// The text of the title (A1) or the unit (A2), which the window and the table show; an error
// value there has none, and the failure names the cell.
std::u16string captionOf(const Value& v, std::string_view cell) {
  if (v.isError()) throw errorValueIn(cell, toUtf8(v.textContent()));
  return textForm(v);
}

}  // namespace

Lesson::Lesson(std::filesystem::path workbook, LessonOutput output)
    : Lesson(DataSource{std::move(workbook)}, output) {}

Lesson::Lesson(DataSource source, LessonOutput output) : source_(std::move(source)), output_(output) {
  startUpRecord(dataSet_);
  enter(LessonStage::Chosen);
}

void Lesson::choose(std::u16string_view sheet) {
  dataSet_.SheetName = std::u16string(sheet);
  enter(LessonStage::Chosen);
}

void Lesson::choose(int worksheetIndex) {
  if (worksheetIndex >= 0 && worksheetIndex < kWorksheetCount)
    dataSet_.SheetName = std::u16string(worksheetName(worksheetIndex));
  enter(LessonStage::Chosen);
}

void Lesson::setWorkbook(std::filesystem::path workbook) {
  setSource(DataSource{std::move(workbook)});
}

void Lesson::setSource(DataSource source) {
  source_ = std::move(source);
  enter(LessonStage::Chosen);
}

std::vector<std::u16string> Lesson::openFile(const std::filesystem::path& file) {
  std::vector<std::u16string> sheets;
  if (dataKindOf(file) != DataKind::Table) {
    sheets = worksheetNames(file);
    if (sheets.empty()) throw noSuchSheet(pathText(file) + " にはワークシートがありません", {});
  }
  setWorkbook(file);
  choose(sheets.empty() ? std::u16string() : sheets.front());
  return sheets;
}

std::vector<std::u16string> Lesson::tableSeriesNames() const { return hk::tableSeriesNames(source_, dataSet_.SheetName); }

void Lesson::setPasted(std::u16string text) {
  source_.pasted = std::move(text);
  source_.columns.clear();
  source_.layout = SheetLayout::Auto;
  enter(LessonStage::Chosen);
}

void Lesson::setColumns(std::vector<std::u16string> names) {
  source_.columns = std::move(names);
  enter(LessonStage::Chosen);
}

void Lesson::setLayout(SheetLayout layout) {
  source_.layout = layout;
  enter(LessonStage::Chosen);
}

void Lesson::load(TitleCaption caption) {
  stepOrFallBack(
      [&] {
        ImportNotes notes = importData(dataSet_, source_, dataSet_.SheetName);
        // No sheet chosen: the first worksheet was read, and is the one chosen from now on.
        if (dataSet_.SheetName.empty()) dataSet_.SheetName = notes.sheet;
        readingNotes_ = std::move(notes.cells);
        layoutRead_ = notes.layout;
        tableNotes_ = std::move(notes.table);
        for (int k = 0; k < kSeriesCount; ++k) {
          std::vector<Value>& values = sheetOrder_[static_cast<std::size_t>(k)];
          values.clear();
          for (int r = 1; r <= toIndex(dataSet_.DataCount(k)); ++r) values.push_back(dataSet_.DataValue(r, k));
        }
        title_ = caption == TitleCaption::Required ? captionOf(dataSet_.Title, "A1") : std::u16string();
        // What the surfaces showed, and the axis ③ would reuse, belong to the earlier load.
        enter(LessonStage::Loaded);
      },
      [&] { enter(LessonStage::Chosen); });
}

void Lesson::table() {
  if (!canTable()) return;
  // A table drawn again over a plot keeps the plot: both come from the same load.
  const LessonStage after = reached(LessonStage::Plotted) ? LessonStage::Plotted : LessonStage::Tabled;
  stepOrFallBack(
      [&] {
        drawTable();
        enter(after);
      },
      [&] { enter(LessonStage::Loaded); });
}

void Lesson::plot() {
  if (!canPlot()) return;
  stepOrFallBack(
      [&] {
        drawPlot();
        enter(LessonStage::Plotted);
      },
      [&] { enter(LessonStage::Tabled); });
}

void Lesson::redraw() {
  if (reached(LessonStage::Tabled)) table();
  if (reached(LessonStage::Plotted)) plot();
}

void Lesson::setPlotOptions(const PlotOptions& options) {
  if (options == plotOptions_) return;
  const bool tableChanges = options.mathOne != plotOptions_.mathOne;
  plotOptions_ = options;
  // 数学I adds rows to the table as well; the other options change only the plot.
  if (tableChanges) {
    redraw();
  } else if (reached(LessonStage::Plotted)) {
    plot();
  }
}

std::vector<SeriesExplanation> Lesson::explainSeries() const {
  std::vector<SeriesExplanation> all;
  if (!reached(LessonStage::Tabled)) return all;
  for (int k = 0; k < kSeriesCount; ++k)
    if (dataSet_.isNamed(k)) all.push_back(ExplainSeries(dataSet_, k));
  return all;
}

std::vector<DispersionExplanation> Lesson::explainDispersion() const {
  std::vector<DispersionExplanation> all;
  if (!reached(LessonStage::Tabled)) return all;
  for (int k = 0; k < kSeriesCount; ++k)
    if (hasSummary(dataSet_, k)) all.push_back(ExplainDispersion(k, textForm(dataSet_.SeriesName(k)), seriesValues(dataSet_, k)));
  return all;
}

std::optional<AxisExplanation> Lesson::explainAxis() const {
  if (!reached(LessonStage::Plotted)) return std::nullopt;
  return ExplainAxis(dataSet_, axis_.IntervalCount, axis_.TickStep, axis_.rule);
}

void Lesson::drawTable() {
  if (output_ == LessonOutput::Surfaces) {
    captionOf(dataSet_.Unit, "A2");  // the table prints the unit
    // The table's surface is the taller one while 数学I is on; both are named Picture2.
    const bool tall = plotOptions_.mathOne == MathOne::On;
    if (tall != isMathOneTable(picture2_))
      picture2_ = tall ? mathOneTableSurface() : Surface::picture2();
    if (tall) {
      DrawMathOneTable(dataSet_, picture2_);
    } else {
      DrawSummaryTable(dataSet_, picture2_);  // summarises every named series first
    }
    return;
  }
  for (int k = 0; k < kSeriesCount; ++k)
    if (dataSet_.isNamed(k)) SummariseSeries(dataSet_, k);
}

void Lesson::drawPlot() {
  axis_ = ScaleAxis(dataSet_, plotOptions_.axis);
  if (output_ != LessonOutput::Surfaces) return;
  if (plotOptions_.orientation == PlotOrientation::Horizontal) {
    DrawHorizontalBoxPlot(dataSet_, axis_, plotOptions_, picture3_);
    return;
  }
  // The lying plot hides the upright's named figures, some of which the upright never shows
  // again itself (the column rules): it starts over on the surface as the window first had it.
  if (picture3_.hidesNamed(ItemRole::Rule)) picture3_ = Surface::picture3();
  DrawBoxPlot(dataSet_, axis_, picture3_);
  DrawUprightExtras(dataSet_, axis_, plotOptions_, picture3_);
}

void Lesson::enter(LessonStage s) {
  stage_ = s;
  if (s == LessonStage::Chosen) {
    title_.clear();
    readingNotes_.clear();
    tableNotes_.clear();
  }
  picture2_.Visible = reached(LessonStage::Tabled);
  picture3_.Visible = reached(LessonStage::Plotted);
}

}  // namespace hk
