// Records of delimited text: the separator told by the header line, quoting, line ends, the
// line numbers records start on, and the bounds on a record's length and width.

#include "import/delimited_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/utf8.h"
#include "support/failures.h"

namespace hk {
namespace {

using Records = std::vector<std::vector<std::u16string>>;

// What one pass over a text yields. records and lines run in parallel, so lines[i] is the line
// that records[i] starts on.
struct Read {
  Records records;
  std::vector<int> lines;
  char16_t separator = 0;
  bool dropped = false;
};

Read readAll(const std::string& text) {
  auto source = memorySource(text);
  TextReader reader(*source, "t.csv", 1u << 30);
  DelimitedReader records(reader);
  Read out;
  std::vector<std::u16string> fields;
  // recordLine() is asked right after each next(), while it still speaks of the record just
  // delivered.
  while (records.next(fields)) {
    out.records.push_back(fields);
    out.lines.push_back(records.recordLine());
  }
  // Taken after the last record, so dropped covers the whole text and not just its first line.
  out.separator = records.separator();
  out.dropped = records.droppedFields();
  return out;
}

TEST(DelimitedReader, SplitsRecordsAndFields) {
  struct Case {
    const char* label;
    std::string text;
    char16_t separator;
    Records records;
    std::vector<int> lines;
  };
  const Case cases[] = {
      {"CRLF", "a,b\r\nc,d\r\n", u',', {{u"a", u"b"}, {u"c", u"d"}}, {1, 2}},
      {"no line end at the end, empty fields", "a,,\nc", u',', {{u"a", u"", u""}, {u"c"}}, {1, 2}},
      {"tab", "国語\t数学\n1\t2\n", u'\t', {{u"国語", u"数学"}, {u"1", u"2"}}, {1, 2}},
      {"semicolon, commas as decimal marks", "a;b\n1,5;2\n", u';', {{u"a", u"b"}, {u"1,5", u"2"}}, {1, 2}},
      {"a tie goes to the tab", "a,b\tc\n", u'\t', {{u"a,b", u"c"}}, {1}},
      {"no separator at all", "a\n1\n", u',', {{u"a"}, {u"1"}}, {1, 2}},
      {"separators in quotes do not count", "\"a,b,c\";d\n", u';', {{u"a,b,c", u"d"}}, {1}},
      {"blank lines before the header", "\n \n a;b\n", u';', {{u""}, {u" "}, {u" a", u"b"}}, {1, 2, 3}},
      {"doubled quotes", "\"say \"\"hi\"\"\",x\n", u',', {{u"say \"hi\"", u"x"}}, {1}},
      {"line breaks in quotes", "\"a\r\nb\",c\nd,e\n", u',', {{u"a\r\nb", u"c"}, {u"d", u"e"}}, {1, 3}},
      {"a quote inside a field is a character", "5\"3,x\n", u',', {{u"5\"3", u"x"}}, {1}},
      {"text after a closing quote", "\"ab\"c,d\n", u',', {{u"abc", u"d"}}, {1}},
      {"a quote never closed runs to the end", "a,\"b\nc", u',', {{u"a", u"b\nc"}}, {1}},
      {"old Mac line ends", "a\rb\r\rc", u',', {{u"a"}, {u"b"}, {u""}, {u"c"}}, {1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const Read r = readAll(c.text);
    EXPECT_EQ(r.separator, c.separator);
    EXPECT_EQ(r.records, c.records);
    EXPECT_EQ(r.lines, c.lines);
  }
}

TEST(DelimitedReader, RefusesAnEndlessRecordAndDropsFieldsPastTheWidestKept) {
  const std::string prefix = "エラー 1004: ブックを読み込めません。 t.csv は表として読み込めません: ";
  const std::string tooLong = std::to_string(kMaxRecordChars) + " 文字まで）";
  const std::string longLine(kMaxRecordChars + 1, 'x');
  EXPECT_EQ(test::failureOf([&] { readAll(longLine); }), prefix + "1 行目から始まる行が長すぎます（1 行は " + tooLong);
  EXPECT_EQ(test::failureOf([&] { readAll("a\n\"" + longLine); }),
            prefix + "2 行目から始まる行が長すぎます（1 行は " + tooLong + "。引用符 \" が閉じていないのかもしれません");
  // One character short of the bound is still a record.
  EXPECT_EQ(readAll(std::string(kMaxRecordChars, 'x')).records.size(), 1u);

  std::string wide;
  // 300 numbers with a comma after each make 301 fields, the last one empty. Each field holds its
  // own position, so a last kept field of 256 shows that the leading fields stay and the rest go.
  for (int i = 1; i <= 300; ++i) wide += std::to_string(i) + ",";
  const Read r = readAll(wide + "\n");
  ASSERT_EQ(r.records.size(), 1u);
  EXPECT_EQ(r.records[0].size(), kMaxFields);
  EXPECT_EQ(r.records[0].back(), u"256");
  EXPECT_TRUE(r.dropped);
  EXPECT_FALSE(readAll("a,b\n").dropped);
}

}  // namespace
}  // namespace hk
