#include "data/dataset.h"

#include <string>

#include "data/failure.h"
#include "data/utf8.h"

namespace hk {

namespace {

[[noreturn]] void outOfRange(const char* what, int i) {
  throw Failure(FailureNumber::SubscriptOutOfRange, std::string(what) + "(" + std::to_string(i) + ")");
}

}  // namespace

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
  return const_cast<Value&>(static_cast<const ValueGrid&>(*this)(n, k));
}

const Value& ValueGrid::operator()(int n, int k) const {
  if (n < 0 || n > kLastRow) outOfRange("row", n);
  if (k < 0 || k >= kSeriesCount) outOfRange("series", k);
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
  for (int i = 1; i <= kLastStepSlot; ++i) d.StepTable(i) = steps[i - 1];
}

std::u16string_view worksheetName(int index) {
  static const char16_t* const names[kWorksheetCount] = {u"サンプル", u"データ１", u"データ２",
                                                         u"データ３", u"データ４", u"データ５"};
  if (index < 0 || index >= kWorksheetCount) outOfRange("Option1", index);
  return names[index];
}

std::string columnLetter(int k) { return std::string(1, static_cast<char>('B' + k)); }

int selectSeries(const DataSet& d, std::u16string_view wanted) {
  for (int k = 0; k < kSeriesCount; ++k)
    if (d.isNamed(k) && !d.SeriesName(k).isError() && textForm(d.SeriesName(k)) == wanted) return k;
  if (wanted.size() == 1) {
    const char16_t c = wanted[0] >= u'a' && wanted[0] <= u'z' ? static_cast<char16_t>(wanted[0] - u'a' + u'A') : wanted[0];
    if (c >= u'B' && c < u'B' + kSeriesCount) {
      const int k = c - u'B';
      if (d.isNamed(k)) return k;
      throw Failure(FailureNumber::SubscriptOutOfRange, "列 " + columnLetter(k) + " に系列の名前がありません。");
    }
  }
  throw Failure(FailureNumber::SubscriptOutOfRange,
                "系列「" + toUtf8(wanted) + "」が" + (d.SheetName.empty() ? std::string("表") : "シート「" + toUtf8(d.SheetName) + "」") + "にありません。");
}

}  // namespace hk
