#pragma once
// PageLesson: the lesson as the browser's page drives it, over the bytes of a file rather than
// a path (the page has no file system; the bundled workbook comes to it as bytes too). Each
// answer is what the command line gives for the same request: the exit code (0 done, 1 a
// failure, 2 bad usage), what it prints on standard output, and what it says on standard error
// (the failure's report with its advice, the notes of ①); so the command line is the oracle of
// the page, and a test compares the two byte for byte.
// The steps ① ② ③ move the lesson's stage as the window's buttons do, for the page to enable
// its own; the summary, the explanation and the surfaces are worked out afresh from the choices,
// as the commands work them out, whatever the stage.

#include <optional>
#include <string>
#include <vector>

#include "cli/render_surfaces.h"
#include "import/data_file.h"
#include "lesson/handout.h"
#include "lesson/lesson.h"
#include "views/plot_options.h"

namespace hk {

struct PageAnswer {
  int code = 0;
  std::string out;
  std::string err;
};

class PageLesson {
public:
  PageLesson();

  // A file's bytes under its name (the reports' `file`): out is {"file", "kind" ("xlsx", "ods"
  // or "table"), "sheets" (a workbook's worksheets in order, none for a table)}. The first
  // worksheet is chosen, no columns.
  PageAnswer open(std::string bytes, std::string name);
  // The sheet for the next ① (empty: the first), a table's series by header ("国語,数学"; empty:
  // the first six), the layout ("book", "table"; empty: told by the content, as without
  // --layout), the plot's view and axis rule. Each takes the lesson back to chosen, as the window
  // does; a bad value answers 2 with the command line's reason.
  void choose(const std::string& sheet);
  PageAnswer setColumns(const std::string& columns);
  PageAnswer setLayout(const std::string& layout);
  void setView(bool horizontal, bool values, bool outliers, AxisRule axis);

  // ①, ②, ③: out is the stage reached ("chosen", "loaded", "tabled", "plotted").
  PageAnswer load();
  PageAnswer table();
  PageAnswer plot();

  // What `summary --format json`, `explain --format json [--series S]` and `surface KIND ...`
  // print for the same file, sheet, columns, layout, view and axis rule (--round-axis).
  PageAnswer summary() const;
  PageAnswer explain(const std::string& series) const;
  // `marked`: the key of a result ("min", "q1", "median", "q3", "max") whose derivation the
  // series' explanation marks, as a click on the table asks; empty for none. `polygon`: the
  // histogram's 度数折れ線, as the histogram window's check box.
  PageAnswer surface(SurfaceKind kind, const std::string& series, std::optional<double> classWidth,
                     const std::string& marked = {}, FrequencyPolygon polygon = FrequencyPolygon::Hidden) const;
  // The value cell of the stage's table at (x, y) twips, as the window's click finds it: out is
  // {"column" (the series' column letters), "result" (its key)}, or null where no named series'
  // number is.
  PageAnswer tableCell(double x, double y) const;
  // The names of the number columns of what ① reads as a table (a text, or the chosen worksheet
  // in the table layout), for choosing the series: out is a JSON array, empty for the book's
  // layout; a file that cannot be read fails as ① would.
  PageAnswer tableSeries() const;
  // The class widths the histogram offers for a series (its column letter or name) after ②, as
  // the desktop's histogram window offers them: out is {"classWidth" (the one it starts from),
  // "choices"}.
  PageAnswer classWidths(const std::string& series) const;
  // The handout of the lesson as it stands (the stage's table and plot, the view options on),
  // on A4 landscape pages, dated; out is handoutJson's. Fails as ④ fails for a header without
  // a text form.
  PageAnswer handout(const HandoutOptions& options, int year, int month, int day) const;
  // What a screen reader is told of the stage's table and plot, as the window tells it: out is
  // {"table", "plot"}, each empty while the surface is not shown (or has no text form).
  PageAnswer descriptions() const;
  // The stage's own surfaces as the window shows them: Picture2, Picture3.
  std::string picture2() const;
  std::string picture3() const;

  // What `practice --count N --level L --seed S --format json` prints; bad options give 2 and
  // their reason (without the usage the command adds).
  static PageAnswer practice(const std::string& count, const std::string& level, const std::string& seed);

private:
  PageAnswer step(void (Lesson::*what)());
  PageAnswer surface(const SurfaceRequest& request) const;
  Lesson freshLesson() const;

  DataSource source_;
  std::u16string sheet_;
  PlotOptions view_;
  Lesson lesson_;
  std::string notes_;  // what the last ① noted
};

}  // namespace hk
