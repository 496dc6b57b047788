// The record: its start-up state, its fixed bounds and the worksheet names.
#include "data/dataset.h"

#include <gtest/gtest.h>

#include <functional>

#include "data/failure.h"
#include "support/failures.h"

namespace hk {
namespace {

// Passing means that f raised failure number 9, the one worded as an index outside the valid
// range.
void expectOutOfRange(const std::function<void()>& f) { EXPECT_EQ(test::failureNumberOf(f), 9); }

TEST(DataSet, StartUpState) {
  DataSet d;
  // These two checks must stay ahead of startUpRecord, which puts the first sheet's name and the
  // thirteen steps into the still blank record.
  EXPECT_TRUE(d.SheetName.empty());
  EXPECT_EQ(d.StepTable(12), 0);
  startUpRecord(d);
  EXPECT_EQ(d.SheetName, u"サンプル");
  const int steps[13] = {0, 1, 2, 3, 4, 5, 10, 20, 50, 100, 1000, 5000, 10000};
  for (int i = 0; i <= 12; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(d.StepTable(i), steps[i]);
  }
  for (int k = 0; k < kSeriesCount; ++k) {
    EXPECT_TRUE(d.SeriesName(k).isEmpty());
    EXPECT_TRUE(d.DataCount(k).isEmpty());
    EXPECT_TRUE(d.MinValue(k).isEmpty());
    EXPECT_TRUE(d.RawCell(kLastRow, k).isEmpty());
  }
  EXPECT_TRUE(d.Title.isEmpty());
  EXPECT_TRUE(d.AxisTop.isEmpty());
}

TEST(DataSet, EveryAccessIsCheckedAgainstItsBounds) {
  DataSet d;
  startUpRecord(d);
  expectOutOfRange([&] { (void)d.StepTable(13); });
  expectOutOfRange([&] { (void)d.StepTable(-1); });
  expectOutOfRange([&] { (void)d.RawCell(501, 0); });
  // Row 1 is valid here, so it is the series index 6, one past the last, that must be refused; the
  // next line turns this round with a bad row and a good series.
  expectOutOfRange([&] { (void)d.DataValue(1, 6); });
  expectOutOfRange([&] { (void)d.DataValue(-1, 0); });
  expectOutOfRange([&] { (void)d.SeriesName(6); });
  expectOutOfRange([&] { (void)worksheetName(6); });
  // Indexes given as values go through the rounding of rule 6 first.
  d.SeriesName(2) = Value::text(u"B組");
  // The half goes to the even 2; rounding up would read the empty name of series 3. Likewise 5.5
  // becomes 6 and is refused, though cutting it to 5 would pass.
  EXPECT_EQ(d.SeriesName(Value::number(2.5)), Value::text(u"B組"));
  expectOutOfRange([&] { (void)d.SeriesName(Value::number(5.5)); });
}

TEST(DataSet, WorksheetNames) {
  const char16_t* names[kWorksheetCount] = {u"サンプル", u"データ１", u"データ２", u"データ３", u"データ４", u"データ５"};
  for (int i = 0; i < kWorksheetCount; ++i) EXPECT_EQ(worksheetName(i), names[i]);
}

}  // namespace
}  // namespace hk
