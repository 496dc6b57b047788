#include "import/load_record.h"

#include "data/failure.h"

namespace hk {

namespace {

// The empty test on a cell; an error value fails naming the cell and its code ("C5 #DIV/0!").
bool isEmptyCell(const Value& v, int row, int column) {
  if (v.isError())
    throw Failure(FailureReason::TypeMismatch, cellName(row, column) + " " + toUtf8(v.textContent()));
  return equalsEmptyText(v);
}

}  // namespace

void loadRecord(DataSet& d, const CellGrid& cells) {
  d.Title = cells.at(1, 1);
  d.Unit = cells.at(2, 1);
  for (int k = 0; k < kSeriesCount; ++k) d.SeriesName(k) = cells.at(1, k + 2);

  for (int k = 0; k < kSeriesCount; ++k) {
    const int column = k + 2;
    if (isEmptyCell(d.SeriesName(k), 1, column)) continue;
    int count = kLastRow;
    for (int n = 1; n <= kLastRow; ++n) {
      const Value& cell = cells.at(n + 1, column);
      d.RawCell(n, k) = cell;
      if (isEmptyCell(cell, n + 1, column)) {
        count = n - 1;
        break;
      }
      // A number is its 15-digit text form read back; the shortcut gives the same double.
      d.DataValue(n, k) = Value::number(cell.kind() == ValueKind::Double ? toFifteenDigits(cell.doubleContent())
                                                                         : numericReading(textForm(cell)));
    }
    d.DataCount(k) = Value::integer(static_cast<std::int16_t>(count));
  }
}

}  // namespace hk
