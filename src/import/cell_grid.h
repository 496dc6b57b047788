#pragma once
// CellGrid: the cells a load reads, rows 1..501 and columns A..G (1..7) of one worksheet, each a
// Value as the cell delivers it (empty where the sheet has no cell). cellName(5, 3) is "C5".

#include <array>
#include <string>

#include "data/value.h"

namespace hk {

inline constexpr int kReadRows = 501;
inline constexpr int kReadColumns = 7;

class CellGrid {
public:
  // row 1..kReadRows, column 1..kReadColumns; outside that range is a programming error.
  Value& at(int row, int column) { return cells_.at(index(row, column)); }
  const Value& at(int row, int column) const { return cells_.at(index(row, column)); }

private:
  static std::size_t index(int row, int column) {
    return static_cast<std::size_t>((row - 1) * kReadColumns + (column - 1));
  }
  std::array<Value, kReadRows * kReadColumns> cells_{};
};

std::string cellName(int row, int column);

}  // namespace hk
