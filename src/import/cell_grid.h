#pragma once
// CellGrid: the cells a load reads from one worksheet, each a Value as the cell delivers it
// (empty where the sheet has no cell). The default grid holds rows 1..501 and columns A..G
// (1..7), what the bundled book's layout reads; a table is read into a wider and longer grid
// (tableGridBounds). Rows are kept only once a cell of theirs is written, so a long grid costs
// what its cells hold. A reader records whether the sheet holds values below or right of the
// grid (rowsBeyond, columnsBeyond), which a table says it has not read.
// cellName(5, 3) is "C5".

#include <stdexcept>
#include <string>
#include <vector>

#include "data/value.h"

namespace hk {

inline constexpr int kReadRows = 501;
inline constexpr int kReadColumns = 7;

struct GridBounds {
  int rows = kReadRows;
  int columns = kReadColumns;
};

// A table on a worksheet: a header and up to 5,000 pupils, across up to 64 columns (a grade's
// marks in every subject), so that even a full grid stays a few megabytes.
inline constexpr GridBounds kTableGridBounds{5001, 64};

class CellGrid {
public:
  CellGrid() : CellGrid(GridBounds{}) {}
  explicit CellGrid(GridBounds bounds)
      : bounds_(bounds), rows_(static_cast<std::size_t>(bounds.rows)) {}

  int rows() const { return bounds_.rows; }
  int columns() const { return bounds_.columns; }
  bool contains(int row, int column) const {
    return row >= 1 && row <= bounds_.rows && column >= 1 && column <= bounds_.columns;
  }

  // row 1..rows(), column 1..columns(); outside that range is a programming error.
  Value& at(int row, int column) {
    std::vector<Value>& cells = rows_.at(static_cast<std::size_t>(row - 1));
    const auto c = static_cast<std::size_t>(checkedColumn(column) - 1);
    if (cells.size() <= c) cells.resize(c + 1);
    return cells[c];
  }
  const Value& at(int row, int column) const {
    const std::vector<Value>& cells = rows_.at(static_cast<std::size_t>(row - 1));
    const auto c = static_cast<std::size_t>(checkedColumn(column) - 1);
    return c < cells.size() ? cells[c] : emptyValue();
  }
  // The cells of a row that were written, from column A; the rest are empty.
  const std::vector<Value>& row(int row) const { return rows_.at(static_cast<std::size_t>(row - 1)); }

  bool rowsBeyond = false;     // a value stood below the last row
  bool columnsBeyond = false;  // a value stood right of the last column

private:
  int checkedColumn(int column) const {
    if (column < 1 || column > bounds_.columns) throw std::out_of_range("CellGrid column");
    return column;
  }
  static const Value& emptyValue() {
    static const Value empty;
    return empty;
  }
  GridBounds bounds_;
  std::vector<std::vector<Value>> rows_;
};

std::string cellName(int row, int column);

}  // namespace hk
