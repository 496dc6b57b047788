#include "views/summary_table.h"

#include <cmath>
#include <string>

#include "stats/summary.h"
#include "views/name_fit.h"

namespace hk {

namespace {

void printAt(Surface& s, double x, double y, const Value& v) {
  s.CurrentX = static_cast<float>(x);
  s.CurrentY = static_cast<float>(y);
  s.Print(v);
}

}  // namespace

std::optional<SummaryTableCell> summaryTableCellAt(const Surface& p, float x, float y) {
  // The cells lie between the rules DrawSummaryTable places: columns at (i + 1) U, rows at i R.
  // The table with the 数学I rows has three more rules below, its rows as high.
  const double U = static_cast<double>(p.ScaleWidth()) / 7.6;
  const double R = static_cast<double>(p.ScaleHeight()) / (p.count("Line2") + 1);
  const int column = static_cast<int>(std::floor(x / U)) - 1;
  const int row = static_cast<int>(std::floor(y / R));
  if (column < 0 || column >= kSeriesCount || row < 1 || row > 5) return std::nullopt;
  static const Quantity byRow[6] = {Quantity::Maximum, Quantity::Maximum, Quantity::ThirdQuartile,
                                    Quantity::Median, Quantity::FirstQuartile, Quantity::Minimum};
  return SummaryTableCell{column, byRow[row]};
}

Value unitCaption(const Value& unit) {
  const std::u16string text = textForm(unit);
  return Value::text(text.empty() ? text : u"(" + text + u")");
}

void DrawSummaryTable(DataSet& d, Surface& p) {
  p.Visible = true;
  p.Cls();

  // W and H are read afresh for every position; they do not change during the draw.
  auto U = [&p] { return static_cast<double>(p.ScaleWidth()) / 7.6; };
  auto R = [&p] { return static_cast<double>(p.ScaleHeight()) / 6; };

  for (int i = 0; i <= 6; ++i) {
    LineFigure& rule = p.line("Line1", i);
    rule.X1 = static_cast<float>((i + 1) * U());
    rule.X2 = rule.X1;
  }
  // The row rules end where the last column rule was just placed.
  for (int i = 0; i <= 4; ++i) {
    LineFigure& rule = p.line("Line2", i);
    rule.X2 = p.line("Line1", 6).X1;
    rule.Y1 = static_cast<float>((i + 1) * R());
    rule.Y2 = rule.Y1;
  }

  printAt(p, U() - 1500, 1.2 * R(), Value::text(u"最大値"));
  printAt(p, U() - 2050, 2.2 * R(), Value::text(u"第３四分位数"));
  printAt(p, U() - 2050, 3.2 * R(), Value::text(u"第２四分位数"));
  printAt(p, U() - 2050, 4.2 * R(), Value::text(u"第１四分位数"));
  printAt(p, U() - 1500, 5.2 * R(), Value::text(u"最小値"));

  if (const Value unit = unitCaption(d.Unit); !textForm(unit).empty()) printAt(p, 7.1 * U(), 5.2 * R(), unit);

  // Columns keep a fixed 2050-twip pitch; a series without a name leaves its column blank.
  for (int k = 0; k <= 5; ++k) {
    if (!d.isNamed(k)) continue;
    SummariseSeries(d, k);
    const Value& name = d.SeriesName(k);
    printName(p, name, U() + 1000 - 150 * Len(name) + 2050 * k, 0.2 * R(), {(k + 1) * U(), (k + 2) * U(), 0, R()});
    // A series without values has empty results, which print as nothing.
    const double x = U() + 600 + 2050 * k;
    printColumnNumbers(p,
                       {{d.MinValue(k), x, 5.2 * R()}, {d.FirstQuartile(k), x, 4.2 * R()}, {d.Median(k), x, 3.2 * R()},
                        {d.ThirdQuartile(k), x, 2.2 * R()}, {d.MaxValue(k), x, 1.2 * R()}},
                       (k + 1) * U(), (k + 2) * U());
  }
}

}  // namespace hk
