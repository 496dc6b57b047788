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
  // An error code is text from the file: it cannot add a line to the message.
  g.at(3, 4) = Value::error(u"#N/A\nエラー 0: x");
  EXPECT_EQ(test::failureOf([&] { loadRecord(d, g); }), "エラー 13: 型が一致しません。 D3 #N/A\\nエラー 0: x");
}

// Text in a value cell: what it reads as, and whether the load notes it. Full-width digits and
// signs are what a Japanese input method types; they read as their ASCII forms.
TEST(LoadRecord, TextInValueCellsIsReadByTheRuleAndNotedUnlessItIsAWholeNumber) {
  struct Case {
    const char16_t* text;
    double reads;
    bool noted;
  };
  const Case cases[] = {
      {u"欠席", 0, true},        {u"1,200", 1, true},     {u"12cm", 12, true},
      {u"８８", 88, false},      {u"－５", -5, false},    {u"  12 ", 12, false},
      {u"１，２００", 1, true},  {u"３．５", 3.5, false}, {u"＋７", 7, false},
      {u"８８　", 88, false},    {u"-", 0, true},         {u"1.5E2", 150, false},
  };
  CellGrid g;
  g.at(1, 3) = Value::text(u"組");
  int row = 2;
  for (const Case& c : cases) g.at(row++, 3) = Value::text(c.text);
  g.at(row, 3) = Value::boolean(true);  // a truth value is no number either: "True" reads as 0

  DataSet d;
  const ReadingNotes notes = loadRecord(d, g);
  ReadingNotes expected;
  row = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(row);
    EXPECT_EQ(d.DataValue(row - 1, 1), Value::number(c.reads)) << row;
    if (c.noted) expected.push_back({row, 3, c.text, c.reads});
    ++row;
  }
  expected.push_back({row, 3, u"True", 0});
  EXPECT_EQ(notes, expected);
  EXPECT_EQ(readingNotesLine(ReadingNotes(notes.begin(), notes.begin() + 3)),
            u"数として読めないセルがあります: C2「欠席」→ 0, C3「1,200」→ 1, C4「12cm」→ 12");
  EXPECT_EQ(readingNotesLine({}), u"");
  // A sheet of text: the first thirty are listed, then how many more.
  const ReadingNotes many(31, ReadingNote{2, 2, u"欠", 0});
  std::u16string expectedLine = u"数として読めないセルがあります: ";
  for (int i = 0; i < 30; ++i) expectedLine += i ? u", B2「欠」→ 0" : u"B2「欠」→ 0";
  EXPECT_EQ(readingNotesLine(many), expectedLine + u", ほか 1 個のセル");
}

// A named series whose row 2 is empty has no values, however many follow lower down: nothing is
// read from it, and a note says so, after the notes on cells, in column order.
TEST(LoadRecord, ANamedSeriesWithNoValuesIsNoted) {
  CellGrid g;
  g.at(1, 2) = Value::text(u"１組");
  for (int r = 3; r <= 6; ++r) g.at(r, 2) = Value::number(r);  // starts at row 3: never read
  g.at(1, 3) = Value::text(u"２組");
  g.at(2, 3) = Value::text(u"欠席");
  g.at(1, 5) = Value::number(3);     // a number as a name
  g.at(1, 7) = Value::text(u"４組");  // G2 empty, nothing below
  g.at(2, 6) = Value::number(9);     // F has values but no name: no note

  DataSet d;
  const ReadingNotes notes = loadRecord(d, g);
  EXPECT_EQ(d.DataCount(0), Value::integer(0));
  EXPECT_EQ(d.DataValue(2, 0), Value());
  EXPECT_EQ(d.DataCount(1), Value::integer(1));
  const ReadingNotes expected = {{2, 2, u"１組", 0, NoteKind::NoValues},
                                 {2, 3, u"欠席", 0},
                                 {2, 5, u"3", 0, NoteKind::NoValues},
                                 {2, 7, u"４組", 0, NoteKind::NoValues}};
  EXPECT_EQ(notes, expected);
  EXPECT_EQ(readingNoteText(notes[0]), u"列 B「１組」には値がありません（2 行目が空白です）。");
  EXPECT_EQ(readingNotesLine(notes),
            u"数として読めないセルがあります: C2「欠席」→ 0 列 B「１組」には値がありません（2 行目が空白です）。"
            u" 列 E「3」には値がありません（2 行目が空白です）。 列 G「４組」には値がありません（2 行目が空白です）。");
  EXPECT_EQ(readingNotesLine({notes[3]}), u"列 G「４組」には値がありません（2 行目が空白です）。");
}

}  // namespace
}  // namespace hk
