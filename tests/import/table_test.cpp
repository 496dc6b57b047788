// Tables: which columns become series, what is skipped and counted, the numbers typed in
// Japanese input mode, the stop after the 500th value, and that no input makes reading endless.

#include "import/table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "data/utf8.h"
#include "support/failures.h"
#include "support/workbook_builder.h"

namespace hk {
namespace {

Table tableOf(const std::string& text, HeaderRow header = HeaderRow::Always) {
  auto source = memorySource(text);
  return readTable(*source, "t.csv", u"t", header);
}

// A source that repeats `line` after `head` for ever.
class EndlessSource final : public ByteSource {
public:
  EndlessSource(std::string head, std::string line) : head_(std::move(head)), line_(std::move(line)) {}
  std::size_t read(char* buffer, std::size_t capacity) override {
    std::size_t n = 0;
    while (n < capacity) {
      const std::string& s = at_ < head_.size() ? head_ : line_;
      const std::size_t from = at_ < head_.size() ? at_ : (at_ - head_.size()) % line_.size();
      const std::size_t take = std::min(capacity - n, s.size() - from);
      std::memcpy(buffer + n, s.data() + from, take);
      n += take;
      at_ += take;
    }
    bytesRead += n;
    return n;
  }
  std::uint64_t bytesRead = 0;

private:
  std::string head_, line_;
  std::uint64_t at_ = 0;
};

struct Expected {
  std::u16string name;
  ColumnRole role;
  std::vector<double> values;
  int skipped;
};

void expectColumns(const Table& t, const std::vector<Expected>& expected) {
  ASSERT_EQ(t.columns.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(toUtf8(expected[i].name));
    EXPECT_EQ(t.columns[i].number, static_cast<int>(i) + 1);
    EXPECT_EQ(t.columns[i].name, expected[i].name);
    EXPECT_EQ(t.columns[i].role, expected[i].role);
    EXPECT_EQ(t.columns[i].values, expected[i].values);
    EXPECT_EQ(t.columns[i].skipped, expected[i].skipped);
  }
}

TEST(Table, AClassListGivesItsSubjectsAsSeriesAndCountsWhatItSkips) {
  const Table t = tableOf(
      "出席番号,氏名,国語,数学,英語, 備考 \r\n"
      "1,青木,80,75,欠,\r\n"
      "2,井上,,90,60,\r\n"
      "\r\n"  // a blank row is no pupil
      "3,上田,95,－,70,転入\r\n"
      "4,江藤,70,８５,,\r\n");
  EXPECT_EQ(t.title, u"t");
  EXPECT_EQ(t.rowsRead, 4);
  EXPECT_FALSE(t.rowsLeftOut);
  // The blank in 英語's last row ends the column; only blanks with a value below them count.
  expectColumns(t, {
                       {u"出席番号", ColumnRole::PupilNumber, {}, 0},
                       {u"氏名", ColumnRole::Text, {}, 0},
                       {u"国語", ColumnRole::Series, {80, 95, 70}, 1},
                       {u"数学", ColumnRole::Series, {75, 90, 85}, 1},
                       {u"英語", ColumnRole::Series, {60, 70}, 1},
                       {u"備考", ColumnRole::Text, {}, 0},
                   });
}

TEST(Table, TellsPupilNumbersByTheirHeaderOrByCountingFromOne) {
  struct Case {
    const char* label;
    std::string text;
    ColumnRole first;
  };
  const Case cases[] = {
      {"1, 2, 3 in the first column", "生徒,点\n1,5\n2,6\n3,7\n", ColumnRole::PupilNumber},
      {"a gap in the count", "生徒,点\n1,5\n2,6\n4,7\n", ColumnRole::Series},
      {"not from 1", "生徒,点\n2,5\n3,6\n", ColumnRole::Series},
      {"a single row proves nothing", "生徒,点\n1,5\n", ColumnRole::Series},
      {"No.", "No.,点\n7,5\n3,6\n", ColumnRole::PupilNumber},
      {"full-width ＩＤ", "ＩＤ,点\n7,5\n", ColumnRole::PupilNumber},
      {"学籍番号", "学籍番号,点\n2024001,5\n", ColumnRole::PupilNumber},
      {"a name that merely holds the letters", "Notes,点\n7,5\n", ColumnRole::Series},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const Table t = tableOf(c.text);
    ASSERT_EQ(t.columns.size(), 2u);
    EXPECT_EQ(t.columns[0].role, c.first);
    EXPECT_EQ(t.columns[1].role, ColumnRole::Series);
  }
}

TEST(Table, ReadsNumbersAsTheyAreTypedAndNothingElse) {
  struct Case {
    const char* cell;
    std::optional<double> number;
  };
  const Case cases[] = {
      {"85", 85},         {" 12.5 ", 12.5},    {"８５", 85},        {"－３", -3},       {"−3", -3},
      {"１２．５", 12.5}, {"\xE3\x80\x80" "7", 7}, {"+4", 4},         {"1e2", 100},        {"12,345", 12345},
      {"1,234,567.5", 1234567.5}, {"1,23", std::nullopt}, {"1234,567", std::nullopt}, {",123", std::nullopt},
      {"欠", std::nullopt}, {"－", std::nullopt}, {"85点", std::nullopt}, {"&H1F", std::nullopt},
      {"1e999", std::nullopt}, {"", std::nullopt}, {"1.2.3", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    EXPECT_EQ(tableNumber(fromUtf8(c.cell)), c.number);
  }
}

TEST(Table, GivesNamesWhereTheHeaderHasNone) {
  // Rows wider than the header, a blank header, and a paste that starts with numbers.
  expectColumns(tableOf("a,\n1,2,3\n4,5,6\n"), {
                                                  {u"a", ColumnRole::Series, {1, 4}, 0},
                                                  {u"列2", ColumnRole::Series, {2, 5}, 0},
                                                  {u"列3", ColumnRole::Series, {3, 6}, 0},
                                              });
  expectColumns(tableOf("a\n5\n\n6,7\n", HeaderRow::UnlessNumbers), {
                                                                      {u"a", ColumnRole::Series, {5, 6}, 0},
                                                                      {u"列2", ColumnRole::Series, {7}, 1},
                                                                  });
  expectColumns(tableOf("80\t70\n90\t60\n", HeaderRow::UnlessNumbers), {
                                                                          {u"列1", ColumnRole::Series, {80, 90}, 0},
                                                                          {u"列2", ColumnRole::Series, {70, 60}, 0},
                                                                      });
  // A file's first row is its header even when it holds years.
  expectColumns(tableOf("2023,2024\n80,70\n90,60\n"), {
                                                          {u"2023", ColumnRole::Series, {80, 90}, 0},
                                                          {u"2024", ColumnRole::Series, {70, 60}, 0},
                                                      });
  EXPECT_TRUE(tableOf("").columns.empty());
  EXPECT_TRUE(tableOf("\n \n").columns.empty());
}

TEST(Table, TakesTheFirst500ValuesOfASeriesAndMarksTheRest) {
  std::string text = "a,b,c\n";
  for (int i = 1; i <= 600; ++i) {
    // a: 600 values; b: blank in every other row, so its 500th value is in row 999 of the 600
    // written here (never); c: a text after its 500th value.
    text += std::to_string(i) + "," + (i % 2 ? std::to_string(i) : "") + "," + (i <= 500 ? "1" : "x") + "\n";
  }
  const Table t = tableOf(text);
  ASSERT_EQ(t.columns.size(), 3u);
  const TableColumn &a = t.columns[0], &b = t.columns[1], &c = t.columns[2];
  EXPECT_EQ(a.role, ColumnRole::PupilNumber);  // 1, 2, 3, … in the first column
  EXPECT_EQ(b.values.size(), 300u);
  EXPECT_EQ(b.skipped, 299);  // the blank after the last value ends the column
  EXPECT_FALSE(b.restLeftOut);
  EXPECT_EQ(c.values.size(), 500u);
  EXPECT_EQ(c.skipped, 0);    // the text below the 500th value is part of the rest
  EXPECT_TRUE(c.restLeftOut);
  EXPECT_EQ(t.rowsRead, 600);
}

TEST(Table, StopsReadingEndlessInputSoon) {
  struct Case {
    const char* label;
    std::string head, line;
    int rowsRead;
    bool rowsLeftOut;
    std::uint64_t maxBytes;
  };
  std::string sixHundredRows = "a,b\n";
  for (int i = 0; i < 600; ++i) sixHundredRows += "1,2\n";
  const Case cases[] = {
      // Every series has its 501st value after 501 rows.
      {"numbers", "a,b\n", "1,2\n", 501, false, 1 << 20},
      // What comes after the rows needed is never looked at, NUL bytes (a sparse file) included.
      {"NUL bytes after the rows needed", sixHundredRows, std::string(4096, '\0'), 501, false, 1 << 20},
      {"numbers beside names", "名前,点\n", "x,1\n", 501, false, 1 << 20},
      // A series that only rarely has a value: the row bound stops it.
      {"a sparse series", "a,b\n1,1\n", ",\n,\n,\n,\n,\n,\n,\n,\n,\n1,\n", kMaxTableRows, true, 4 << 20},
      // Rows of nothing but blanks are no rows: the byte bound stops them.
      {"blank rows", "a\n1\n", std::string(1000, ' ') + "\n", 1, true, kMaxTableBytes + (64 << 10)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EndlessSource source(c.head, c.line);
    const Table t = readTable(source, "endless", u"t", HeaderRow::Always);
    EXPECT_EQ(t.rowsRead, c.rowsRead);
    EXPECT_EQ(t.rowsLeftOut, c.rowsLeftOut);
    EXPECT_LE(source.bytesRead, c.maxBytes);
  }
}

TEST(Table, ReadsAShiftJisFileTitledByItsName) {
  test::TempFolder dir;
  const auto file = dir / "２組の結果.csv";
  {
    std::ofstream out(file, std::ios::binary);
    out << "\x8D\x91\x8C\xEA\r\n" "80\r\n" "70\r\n";  // 国語
  }
  const Table t = readTableFile(file);
  EXPECT_EQ(t.title, u"２組の結果");
  expectColumns(t, {{u"国語", ColumnRole::Series, {80, 70}, 0}});
  test::expectFailure([&] { readTableFile(dir / "ない.csv"); }, FailureNumber::FileNotFound);
  test::expectFailure([&] { readTableFile(dir.path()); }, FailureNumber::FileNotFound);
}

}  // namespace
}  // namespace hk
