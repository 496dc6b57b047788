#pragma once
// Lesson: the work a learner goes through on one workbook, without any window. It owns the
// record (DataSet), the two surfaces (Picture2, the table; Picture3, the box plot) and the stage
// the work has reached, and offers the steps: choose a sheet, ① load it, ② table it, ③ plot it.
// Every front end drives it (the window, `render`, `summary`); a window only maps stage() onto
// its widgets.
//
// Stages, each including the ones before it:
//   Chosen  a sheet is chosen and nothing of it is shown (start-up, a choice, a failed ①);
//   Loaded  ① read the sheet: ② is possible, both surfaces hidden;
//   Tabled  ② drew the table: Picture2 shown, ③ possible;
//   Plotted ③ drew the plot: Picture3 shown.
// A step fails by throwing the core's failure (hk::Failure) after returning to a consistent
// stage: a failed ① to Chosen, a failed ② to Loaded, a failed ③ to Tabled. What a failing step
// already wrote into the record stays written (the record is never cleared). A step that its
// stage does not allow yet does nothing, as a disabled button would.
// The workbook is only ever read. Surfaces are in twips, y downwards (see views/surface.h); the
// references handed out live as long as the lesson.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/dataset.h"
#include "import/data_file.h"
#include "import/reading_note.h"
#include "stats/dispersion.h"
#include "stats/explanation.h"
#include "views/axis.h"
#include "views/plot_options.h"
#include "views/surface.h"

namespace hk {

enum class LessonStage { Chosen, Loaded, Tabled, Plotted };

// Whether ② and ③ lay their results out on the surfaces, or only compute them (the command line
// that prints numbers needs no figures): ValuesOnly summarises every named series at ② and
// scales the axis at ③, and leaves the surfaces as they are.
enum class LessonOutput { Surfaces, ValuesOnly };

// Whether ① also needs the title's caption (the window shows it; a title holding an error value
// then fails ① with 13), or leaves the title as it is.
enum class TitleCaption { Required, NotNeeded };

class Lesson {
public:
  // The start-up record on `workbook`: the first sheet (サンプル) chosen.
  explicit Lesson(std::filesystem::path workbook, LessonOutput output = LessonOutput::Surfaces);
  // The same on any source: a file's bytes under its name, as the browser hands them over.
  explicit Lesson(DataSource source, LessonOutput output = LessonOutput::Surfaces);

  // Chooses the sheet by its name or by its place among the six worksheets (an index outside
  // 0..5 keeps the sheet); either way the lesson goes back to Chosen.
  // An empty name chooses the workbook's first worksheet at ①.
  void choose(std::u16string_view sheet);
  void choose(int worksheetIndex);
  // Another file to read from (an .xlsx or .ods workbook, or a table such as a CSV file); the
  // chosen sheet name stays, a column choice, a layout and a paste are dropped; back to Chosen.
  void setWorkbook(std::filesystem::path workbook);
  // Opens another file, as setWorkbook does, with its first worksheet chosen, and returns the
  // workbook's worksheets in its order (none for a table). Only the list of worksheets is read
  // now; the cells wait for ①. A workbook without a worksheet fails with 9 and leaves the lesson
  // as it was.
  std::vector<std::u16string> openFile(const std::filesystem::path& file);
  // The names of the number columns of the table the lesson reads (its file, its paste, or the
  // chosen worksheet when that reads as a table), for a choice of six where there are more; none
  // when the source reads in the book's layout. Reads as ① would, with its failures.
  std::vector<std::u16string> tableSeriesNames() const;
  // The same for any source (a file, or a file's bytes under its name): back to Chosen.
  void setSource(DataSource source);
  // Pasted text, read as a table at the next ① instead of the file; back to Chosen.
  void setPasted(std::u16string text);
  // The series a table gives (at most six, by header); none takes the first six. Back to Chosen.
  void setColumns(std::vector<std::u16string> names);
  // How the sheet (or text) is read: in the book's layout, as a table, or as its content tells;
  // dropped with the column choice when another file or a paste comes. Back to Chosen.
  void setLayout(SheetLayout layout);
  const DataSource& source() const { return source_; }

  void load(TitleCaption caption = TitleCaption::Required);  // ①, from any stage
  void table();                                               // ②, from Loaded on
  void plot();                                                // ③, from Tabled on
  // Draws again what is shown, after something that changes only the drawing; the stage stays.
  void redraw();
  // How ③ draws (lying, values, 数学I); a plot already shown is drawn again at once.
  void setPlotOptions(const PlotOptions& options);
  const PlotOptions& plotOptions() const { return plotOptions_; }

  LessonStage stage() const { return stage_; }
  bool reached(LessonStage s) const { return stage_ >= s; }
  bool canTable() const { return reached(LessonStage::Loaded); }
  bool canPlot() const { return reached(LessonStage::Tabled); }
  // ④ goes with ③: it explains how the table's numbers and the axis were found.
  bool canExplain() const { return canPlot(); }

  // The explanation of every named series, in column order, from Tabled on (empty before), and
  // of the axis from Plotted on (none before, or when no named series has values). They read the
  // record as ② and ③ left it; a header without a text form fails with 13.
  std::vector<SeriesExplanation> explainSeries() const;
  std::optional<AxisExplanation> explainAxis() const;
  // How 分散 and 標準偏差 of each named series with values were found (after ②; none before),
  // the values in ascending order as ② left them.
  std::vector<DispersionExplanation> explainDispersion() const;

  const DataSet& dataSet() const { return dataSet_; }
  const Surface& picture2() const { return picture2_; }
  const Surface& picture3() const { return picture3_; }
  const std::filesystem::path& workbook() const { return source_.file; }
  const std::u16string& sheet() const { return dataSet_.SheetName; }
  // The title's caption from the last ① that required it; empty before Loaded.
  const std::u16string& title() const { return title_; }
  // The value cells the last ① read by the numeric reading although their text was not a number,
  // in sheet order; empty before Loaded.
  const ReadingNotes& readingNotes() const { return readingNotes_; }
  // What the last ① of a table skipped or left out, one sentence each; empty before Loaded.
  const std::vector<std::string>& tableNotes() const { return tableNotes_; }
  // The values of series k (0..5) in the sheet's order, as the last ① read them (② sorts the
  // record's own in place); empty before Loaded.
  const std::vector<Value>& sheetOrder(int k) const { return sheetOrder_[static_cast<std::size_t>(k)]; }

  // The layout the last ① read in (told by the content when the source left it open).
  SheetLayout layoutRead() const { return layoutRead_; }
  // The axis ③ chose; meaningful from Plotted on.
  const AxisScale& axis() const { return axis_; }

private:
  void enter(LessonStage s);
  void drawTable();
  void drawPlot();

  DataSource source_;
  LessonOutput output_;
  DataSet dataSet_;
  Surface picture2_ = Surface::picture2();
  Surface picture3_ = Surface::picture3();
  LessonStage stage_ = LessonStage::Chosen;
  std::u16string title_;
  std::array<std::vector<Value>, kSeriesCount> sheetOrder_;
  ReadingNotes readingNotes_;
  std::vector<std::string> tableNotes_;
  SheetLayout layoutRead_ = SheetLayout::Book;
  AxisScale axis_;
  PlotOptions plotOptions_;
};

}  // namespace hk
