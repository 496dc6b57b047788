/*
 * Extends the five-number table downwards: it is drawn on a scratch surface, its texts and rules
 * are replayed on the taller one, and the lower rows are added beneath. The target must come from
 * mathOneTableSurface(), since the drawing fills in rules created there. The scratch draw also
 * summarises the record, so it has to run before the spread and dispersion of a series are read.
 */
#include "views/math_one_table.h"

#include <vector>

#include "stats/dispersion.h"
#include "stats/spread.h"
#include "views/name_fit.h"
#include "views/summary_table.h"

namespace hk {

namespace {

constexpr float kTallHeight = 6160.0f;  // eleven rows of the table's 560
constexpr int kTallRowRules = 10;

void printAt(Surface& s, double x, double y, const Value& v) {
  s.CurrentX = static_cast<float>(x);
  s.CurrentY = static_cast<float>(y);
  s.Print(v);
}

}  // namespace

Surface mathOneTableSurface() {
  Surface s = Surface::blank("Picture2", 15585.0f, kTallHeight, 18.0, SurfaceBackground::Field, "四分位数の表");
  LineFigure column;
  // Only the lower end is set here; DrawMathOneTable supplies the X1 and X2 of the column rules.
  column.Y2 = kTallHeight;
  s.addArray("Line1", 7, column, ItemRole::Rule);
  s.addArray("Line2", kTallRowRules, LineFigure{}, ItemRole::Rule);
  std::vector<FigureRef> order;
  for (int i = 0; i <= 6; ++i) order.push_back({"Line1", i});
  for (int i = 0; i <= 9; ++i) order.push_back({"Line2", i});
  s.setStackingOrder(order);
  return s;
}

bool isMathOneTable(const Surface& table) { return table.count("Line2") == kTallRowRules; }

void DrawMathOneTable(DataSet& d, Surface& t) {
  // The five-number table first, exactly as ② draws it, then copied onto the taller surface.
  Surface standard = Surface::picture2();
  DrawSummaryTable(d, standard);
  t.Visible = true;
  t.Cls();
  // Each text as it was printed: a name set smaller to fit keeps its size and its whole text.
  for (const PrintedText& text : standard.texts()) {
    if (text.points > 0 || !text.whole.empty()) {
      t.printSized(text.x, text.y, text.text, text.points > 0 ? text.points : t.FontSize(), text.whole);
    } else {
      printAt(t, text.x, text.y, Value::text(text.text));
    }
  }
  for (int i = 0; i <= 6; ++i) {
    t.line("Line1", i).X1 = standard.line("Line1", i).X1;
    t.line("Line1", i).X2 = standard.line("Line1", i).X2;
  }
  // The row height comes from the six-row table, not from t, so old and new rows match: with R =
  // 560, rule 5 falls at 6 x 560 = 3360 and rule 9 at 10 x 560 = 5600.
  const double R = standard.ScaleHeight() / 6.0;
  for (int i = 0; i <= 9; ++i) {
    LineFigure& rule = t.line("Line2", i);
    if (i <= 4) {
      rule = standard.line("Line2", i);
    } else {
      rule.X1 = 0;
      // Read from the last column rule, so the loop over Line1 must have run first.
      rule.X2 = t.line("Line1", 6).X1;
      rule.Y1 = static_cast<float>((i + 1) * R);
      rule.Y2 = rule.Y1;
    }
  }

  const double U = t.ScaleWidth() / 7.6;
  printAt(t, U - 1500, 6.2 * R, Value::text(u"平均値"));
  printAt(t, U - 1870, 7.2 * R, Value::text(u"四分位範囲"));
  printAt(t, U - 1870, 8.2 * R, Value::text(u"四分位偏差"));
  printAt(t, U - 1325, 9.2 * R, Value::text(u"分散"));
  printAt(t, U - 1685, 10.2 * R, Value::text(u"標準偏差"));
  for (int k = 0; k < kSeriesCount; ++k) {
    if (!hasSummary(d, k)) continue;
    const Spread s = describeSpread(d, k);
    const double x = U + 600 + 2050 * k;
    // Collected before printing because printColumnNumbers may have to set the whole column at one
    // shared size.
    std::vector<CellNumber> column = {{Value::number(s.tableMean), x, 6.2 * R},
                                      {Value::number(s.iqr), x, 7.2 * R},
                                      {Value::number(s.qd), x, 8.2 * R}};
    // 分散 and 標準偏差 rounded half up at the third decimal, as the mean is.
    const Dispersion spread = describeDispersion(seriesValues(d, k), DispersionDetail::Results);
    // On overflow both rows stay blank for this series, and the three numbers above them are still
    // printed.
    if (!spread.overflow) {
      column.push_back({Value::number(spread.tableVariance), x, 9.2 * R});
      column.push_back({Value::number(spread.tableSd), x, 10.2 * R});
    }
    printColumnNumbers(t, column, (k + 1) * U, (k + 2) * U);
  }
}

}  // namespace hk
