#pragma once
// DataSet: the record of the worksheet being worked on. Fields keep their names, kinds and fixed
// bounds for the whole run; every access is bounds-checked and an index outside fails with 9
// (subscript out of range). Indexes given as values are first converted by rule 6 (toIndex).
// Nothing ever clears the record; a load overwrites only what it reads.
// RawCell(n, k) and DataValue(n, k): sheet row n + 1, column k + 2 (n 0..500, k 0..5).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/value.h"

namespace hk {

inline constexpr int kSeriesCount = 6;    // series 0..5, columns B..G
inline constexpr int kLastRow = 500;      // rows 0..500 of RawCell and DataValue
inline constexpr int kLastStepSlot = 12;  // StepTable(0..12)

// A fixed array of values indexed 0..last.
class ValueArray {
public:
  explicit ValueArray(int last);
  Value& operator()(int i);
  const Value& operator()(int i) const;
  Value& operator()(const Value& i) { return (*this)(toIndex(i)); }
  const Value& operator()(const Value& i) const { return (*this)(toIndex(i)); }
  int last() const { return static_cast<int>(items_.size()) - 1; }

private:
  std::vector<Value> items_;
};

// A fixed grid of values indexed (0..500, 0..5).
class ValueGrid {
public:
  ValueGrid();
  Value& operator()(int n, int k);
  const Value& operator()(int n, int k) const;

private:
  std::vector<Value> items_;
};

// StepTable: 16-bit integers indexed 0..12.
class StepArray {
public:
  std::int16_t& operator()(int i);
  std::int16_t operator()(int i) const;

private:
  std::array<std::int16_t, kLastStepSlot + 1> items_{};
};

struct DataSet {
  ValueGrid RawCell;
  Value Title;
  Value Unit;
  ValueArray SeriesName{kSeriesCount - 1};
  std::u16string SheetName;
  ValueGrid DataValue;
  Value SortSwap;
  Value AxisBottom;
  Value AxisTop;
  ValueArray MinValue{kSeriesCount - 1};
  ValueArray FirstQuartile{kSeriesCount - 1};
  ValueArray Median{kSeriesCount - 1};
  ValueArray ThirdQuartile{kSeriesCount - 1};
  ValueArray MaxValue{kSeriesCount - 1};
  ValueArray DataCount{kSeriesCount - 1};
  ValueArray HalfCount{kSeriesCount - 1};
  Value StepIndex;
  StepArray StepTable;
  // The file's column of series k (1 = A): B..G for a sheet, a table's own (国語 in C is 3), so
  // that the window, the reports and --series name a series by the letter the user sees in the
  // file. Every load sets all six.
  std::array<int, kSeriesCount> SeriesColumn{2, 3, 4, 5, 6, 7};
  // The file's row of value n of series k (at index n − 1), in the order the load read them, so
  // that a failure can name a value's cell: n + 1 on a sheet in the book's layout, a table's own
  // rows (blanks and skipped cells between). Set for every series a load reads; empty for a
  // record not read from a file.
  std::array<std::vector<int>, kSeriesCount> SeriesRows;

  // Series k takes part only when its name is not the empty text (rule 1).
  bool isNamed(int k) const { return !equalsEmptyText(SeriesName(k)); }
};

// A column's letters: 1 "A", 26 "Z", 27 "AA".
std::string columnLetters(int column);

// The letters of series k's column in its file: "B" for the first series of a sheet; empty for a
// slot of a table that holds no series.
std::string seriesColumnLetter(const DataSet& d, int k);

// What a user typed for a column ("c", "C", "ab"), as the letters seriesColumnLetter gives; empty
// when it is no run of ASCII letters.
std::string columnLettersAsked(std::u16string_view typed);

// What the window does to the record at start-up: SheetName "サンプル" and
// StepTable(1..12) = 1, 2, 3, 4, 5, 10, 20, 50, 100, 1000, 5000, 10000.
void startUpRecord(DataSet& d);

// The six worksheet names, index 0 "サンプル" to 5 "データ５" (full-width digits).
inline constexpr int kWorksheetCount = 6;
std::u16string_view worksheetName(int index);

// The named series that `wanted` asks for, the one rule of every --series: a series' own name
// (its header's text form) first, else the letters of its column in the file (either case; B..G
// for a sheet, a table's own column). Fails with 9 naming what was asked for when the sheet has no
// such name or the column has no name.
int selectSeries(const DataSet& d, std::u16string_view wanted);

}  // namespace hk
