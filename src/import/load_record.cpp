#include "import/load_record.h"

#include "data/failure.h"
#include "data/numeric_reading.h"

namespace hk {

namespace {

// The empty test on a cell; an error value fails naming the cell and its code ("C5 #DIV/0!").
bool isEmptyCell(const Value& v, int row, int column) {
  if (v.isError())
    throw errorValueIn(cellName(row, column), toUtf8(v.textContent()));
  return equalsEmptyText(v);
}

// The cells below `row` in the column that hold anything, within the grid.
int valuesBelow(const CellGrid& cells, int row, int column) {
  int count = 0;
  for (int r = row + 1; r <= cells.rows(); ++r) {
    const Value& v = cells.at(r, column);
    if (!v.isEmpty() && !(v.isText() && v.textContent().empty())) ++count;
  }
  return count;
}

}  // namespace

ReadingNotes loadRecord(DataSet& d, const CellGrid& cells) {
  ReadingNotes notes, gaps;
  d.Title = cells.at(1, 1);
  d.Unit = cells.at(2, 1);
  for (int k = 0; k < kSeriesCount; ++k) {
    d.SeriesName(k) = cells.at(1, k + 2);
    d.SeriesColumn[static_cast<std::size_t>(k)] = k + 2;
  }

  for (int k = 0; k < kSeriesCount; ++k) {
    const int column = k + 2;
    if (isEmptyCell(d.SeriesName(k), 1, column)) continue;
    int count = kLastRow;
    std::vector<int>& rows = d.SeriesRows[static_cast<std::size_t>(k)];
    rows.clear();
    for (int n = 1; n <= kLastRow; ++n) {
      const Value& cell = cells.at(n + 1, column);
      d.RawCell(n, k) = cell;
      if (isEmptyCell(cell, n + 1, column)) {
        count = n - 1;
        // A blank in the middle ends the series; what stands below is not read, but said.
        if (const int below = valuesBelow(cells, n + 1, column); count > 0 && below > 0)
          gaps.push_back({n + 1, column, textForm(d.SeriesName(k)), 0, NoteKind::GapEnds, below});
        break;
      }
      rows.push_back(n + 1);
      // A number is its 15-digit text form read back; the shortcut gives the same double.
      if (cell.kind() == ValueKind::Double) {
        d.DataValue(n, k) = Value::number(toFifteenDigits(cell.doubleContent()));
        continue;
      }
      const std::u16string text = textForm(cell);
      const std::u16string ascii = asciiNumberText(text);
      double reading = 0;
      try {
        reading = numericReading(ascii);
      } catch (const Failure& f) {
        if (f.failureNumber() == FailureNumber::Overflow) throw textBeyondDouble(cellName(n + 1, column), toUtf8(text));
        throw;
      }
      d.DataValue(n, k) = Value::number(reading);
      if (!strictNumber(ascii)) notes.push_back({n + 1, column, text, reading});
    }
    d.DataCount(k) = Value::integer(static_cast<std::int16_t>(count));
    if (count == 0) notes.push_back({2, column, textForm(d.SeriesName(k)), 0, NoteKind::NoValues});
  }
  notes.insert(notes.end(), gaps.begin(), gaps.end());
  return notes;
}

}  // namespace hk
