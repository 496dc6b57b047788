// The record filled from a grid that no file delivered, as a paste or another reader will give
// it: the same order and the same failures as a load from a workbook.

#include <gtest/gtest.h>

#include "data/failure.h"
#include "import/load_record.h"
#include "support/failures.h"

namespace hk {
namespace {

TEST(LoadRecord, FromAGridInMemory) {
  CellGrid g;
  g.at(1, 1) = Value::text(u"身長");
  g.at(2, 1) = Value::text(u"cm");
  g.at(1, 2) = Value::text(u"男子");
  g.at(2, 2) = Value::number(160.5);
  g.at(3, 2) = Value::text(u"158");
  g.at(5, 2) = Value::number(1);  // after the gap at B4: never read
  g.at(1, 4) = Value::text(u"女子");
  for (int r = 2; r <= kReadRows; ++r) g.at(r, 4) = Value::number(r);

  DataSet d;
  loadRecord(d, g);
  EXPECT_EQ(d.Title, Value::text(u"身長"));
  EXPECT_EQ(d.Unit, Value::text(u"cm"));
  EXPECT_EQ(d.DataCount(0), Value::integer(2));
  EXPECT_EQ(d.DataValue(2, 0), Value::number(158));
  EXPECT_EQ(d.RawCell(3, 0), Value());
  EXPECT_EQ(d.DataCount(1), Value());  // no header in C1
  EXPECT_EQ(d.DataCount(2), Value::integer(500));
  EXPECT_EQ(d.DataValue(500, 2), Value::number(501));

  g.at(3, 4) = Value::error(u"#VALUE!");
  EXPECT_EQ(test::failureOf([&] { loadRecord(d, g); }), "エラー 13: 型が一致しません。 D3 #VALUE!");
}

}  // namespace
}  // namespace hk
