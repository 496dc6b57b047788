/*
 * Keeps the bounds and the naming rules of the worksheet record. The accessors of its arrays turn
 * an index outside into a SubscriptOutOfRange failure through one helper, so callers need no tests
 * of their own. The rest deals with how a series is called: a column number becomes letters, typed
 * letters are brought to the same capital form, and selectSeries compares the two after it has
 * tried the headers.
 */
#include "data/dataset.h"

#include <string>
#include <vector>

#include "data/failure.h"
#include "data/text.h"
#include "data/utf8.h"

namespace hk {

namespace {

[[noreturn]] void outOfRange(const char* what, int i) {
  throw Failure(FailureNumber::SubscriptOutOfRange, std::string(what) + "(" + std::to_string(i) + ")");
}

}  // namespace

std::string columnLetters(int column) {
  std::string letters;
  // Letters have no zero digit, hence the n - 1: 28 gives 'B' from 27 % 26 = 1, then n = 1 gives
  // 'A', so "AB". Zero and below give an empty text.
  for (int n = column; n > 0; n = (n - 1) / 26) letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
  return letters;
}

std::string seriesColumnLetter(const DataSet& d, int k) {
  if (k < 0 || k >= kSeriesCount) outOfRange("SeriesColumn", k);
  return columnLetters(d.SeriesColumn[static_cast<std::size_t>(k)]);
}

std::string columnLettersAsked(std::u16string_view typed) {
  std::string letters;
  // Three letters reach column 18278, beyond any sheet.
  if (typed.empty() || typed.size() > 3) return {};
  for (char16_t c : typed) {
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
    if (c < u'A' || c > u'Z') return {};
    letters += static_cast<char>(c);
  }
  return letters;
}

// `last` is the highest index, not the size: 5 makes six items.
ValueArray::ValueArray(int last) : items_(static_cast<std::size_t>(last) + 1) {}

Value& ValueArray::operator()(int i) {
  if (i < 0 || i > last()) outOfRange("index", i);
  return items_[static_cast<std::size_t>(i)];
}

const Value& ValueArray::operator()(int i) const {
  if (i < 0 || i > last()) outOfRange("index", i);
  return items_[static_cast<std::size_t>(i)];
}

ValueGrid::ValueGrid() : items_(static_cast<std::size_t>(kLastRow + 1) * kSeriesCount) {}

Value& ValueGrid::operator()(int n, int k) {
  // Shares the bounds tests of the const form; the cast is allowed because this object is not
  // const.
  return const_cast<Value&>(static_cast<const ValueGrid&>(*this)(n, k));
}

const Value& ValueGrid::operator()(int n, int k) const {
  if (n < 0 || n > kLastRow) outOfRange("row", n);
  if (k < 0 || k >= kSeriesCount) outOfRange("series", k);
  // Row by row, six to a row: (2, 3) lies at 2 * 6 + 3 = 15.
  return items_[static_cast<std::size_t>(n) * kSeriesCount + static_cast<std::size_t>(k)];
}

std::int16_t& StepArray::operator()(int i) {
  if (i < 0 || i > kLastStepSlot) outOfRange("StepTable", i);
  return items_[static_cast<std::size_t>(i)];
}

std::int16_t StepArray::operator()(int i) const {
  if (i < 0 || i > kLastStepSlot) outOfRange("StepTable", i);
  return items_[static_cast<std::size_t>(i)];
}

void startUpRecord(DataSet& d) {
  d.SheetName = std::u16string(worksheetName(0));
  const std::int16_t steps[kLastStepSlot] = {1, 2, 3, 4, 5, 10, 20, 50, 100, 1000, 5000, 10000};
  // Slot 0 is left as it was: the table counts from 1, the list from 0.
  for (int i = 1; i <= kLastStepSlot; ++i) d.StepTable(i) = steps[i - 1];
}

std::u16string_view worksheetName(int index) {
  static const char16_t* const names[kWorksheetCount] = {u"サンプル", u"データ１", u"データ２",
                                                         u"データ３", u"データ４", u"データ５"};
  if (index < 0 || index >= kWorksheetCount) outOfRange("Option1", index);
  return names[index];
}

// Headers win over letters: a series headed "C" in column B is chosen for "C" before column C is
// looked at. Among equal headers the lowest index wins.
int selectSeries(const DataSet& d, std::u16string_view wanted) {
  for (int k = 0; k < kSeriesCount; ++k)
    if (d.isNamed(k) && !d.SeriesName(k).isError() && textForm(d.SeriesName(k)) == wanted) return k;
  // Else the letters of a column of the file, in either case: a table's 国語 in C is C.
  const std::string letters = columnLettersAsked(wanted);
  // What the advice offers instead: every named series by its name and column.
  std::vector<std::string> named;
  for (int k = 0; k < kSeriesCount; ++k)
    if (d.isNamed(k))
      named.push_back("「" + quotedText(toUtf8(textForm(d.SeriesName(k)))) + "」（列 " + seriesColumnLetter(d, k) + "）");
  // A slot without a series has empty letters, so an empty `letters` must not be compared here, or
  // it would match that slot.
  for (int k = 0; !letters.empty() && k < kSeriesCount; ++k)
    if (seriesColumnLetter(d, k) == letters) {
      if (d.isNamed(k)) return k;
      throw noSuchSeries(letters, toUtf8(d.SheetName), named, true);
    }
  throw noSuchSeries(toUtf8(wanted), toUtf8(d.SheetName), named);
}

}  // namespace hk
