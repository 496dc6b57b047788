// Labels beside a figure: overlapping ones are merged, never drawn on one another.
#include "views/value_labels.h"

#include <gtest/gtest.h>

#include <vector>

namespace hk {
namespace {

// Every label 100 twips long, at least 20 apart: centres closer than 120 overlap.
double hundred(const std::u16string&) { return 100; }

TEST(MergeLabels, JoinsOnlyWhatWouldOverlap) {
  struct Case {
    const char* label;
    std::vector<AxisLabel> in;
    std::vector<AxisLabel> out;
  } cases[] = {
      {"apart", {{0, u"10"}, {500, u"20"}, {120, u"15"}}, {{0, u"10"}, {120, u"15"}, {500, u"20"}}},
      // "79 / 95" is 350 long: its centre 345 is exactly 245 = (100 + 350) / 2 + 20 from 69, so they stay apart.
      {"Q3 close to the maximum", {{300, u"79"}, {100, u"69"}, {390, u"95"}}, {{100, u"69"}, {345, u"79 / 95"}}},
      {"Q3 equal to the maximum", {{0, u"50"}, {400, u"95"}, {400, u"95"}}, {{0, u"50"}, {400, u"95"}}},
      {"a flat box", {{250, u"60"}, {250, u"60"}, {250, u"60"}, {250, u"60"}, {250, u"60"}}, {{250, u"60"}}},
      // 0 and 110 merge; the joined label is longer and then reaches 230.
      {"merging reaches the next", {{0, u"1"}, {110, u"2"}, {230, u"3"}}, {{115, u"1 / 2 / 3"}}},
  };
  auto extent = [](const std::u16string& t) { return t.size() <= 2 ? 100.0 : 100.0 * static_cast<double>(t.size()) / 2; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::vector<AxisLabel> got = mergeLabels(c.in, extent, 20);
    ASSERT_EQ(got.size(), c.out.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_DOUBLE_EQ(got[i].position, c.out[i].position);
      EXPECT_EQ(got[i].text, c.out[i].text);
    }
  }
}

TEST(MergeLabels, ResultNeverOverlaps) {
  std::vector<AxisLabel> many;
  for (int i = 0; i < 40; ++i) many.push_back({static_cast<double>((i * 37) % 400), u"x"});
  const std::vector<AxisLabel> got = mergeLabels(many, hundred, 20);
  for (std::size_t i = 0; i + 1 < got.size(); ++i) EXPECT_GE(got[i + 1].position - got[i].position, 120);
}

// Inside 0..1000: a label reaching past the end moves in; a joined one ("8 / 9", 250 long,
// middle 930) moves in as far as 875.
TEST(MergeLabels, KeptInsideTheBand) {
  auto extent = [](const std::u16string& t) { return t.size() <= 2 ? 100.0 : 100.0 * static_cast<double>(t.size()) / 2; };
  const std::vector<AxisLabel> one = mergeLabels({{980, u"9"}}, extent, 20, 0, 1000);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_DOUBLE_EQ(one[0].position, 950);
  const std::vector<AxisLabel> joined = mergeLabels({{900, u"8"}, {960, u"9"}}, extent, 20, 0, 1000);
  ASSERT_EQ(joined.size(), 1u);
  EXPECT_EQ(joined[0].text, u"8 / 9");
  EXPECT_DOUBLE_EQ(joined[0].position, 875);
}

// Lines 100 long, 10 apart, inside 0..1000: blocks closer than (their lengths) / 2 + 10 join.
TEST(StackLabels, OneLineEachInBlocksKeptInsideTheBand) {
  struct Case {
    const char* label;
    std::vector<AxisLabel> in;
    double low, high;
    std::vector<LabelBlock> out;
  } cases[] = {
      {"apart", {{500, u"b"}, {100, u"a"}}, 0, 1000, {{100, {u"a"}}, {500, {u"b"}}}},
      {"close", {{350, u"2"}, {300, u"1"}}, 0, 1000, {{325, {u"1", u"2"}}}},
      {"past the band's end", {{980, u"9"}}, 0, 1000, {{950, {u"9"}}}},
      // 8 and 9 join at 950, 200 long: moved down to end at 1000. A repeated 9 is one line.
      {"moved in whole", {{900, u"8"}, {1000, u"9"}, {1000, u"9"}}, 0, 1000, {{900, {u"8", u"9"}}}},
      // 8 at 40 is moved to 50, and then lies 100 from 7 at 150, less than 110: they join, the
      // block (middle 95, 200 long) moved to 100. At 160 the two would stay apart (110).
      {"moved into its neighbour", {{40, u"8"}, {150, u"7"}}, 0, 1000, {{100, {u"8", u"7"}}}},
      {"moved beside its neighbour", {{40, u"8"}, {160, u"7"}}, 0, 1000, {{50, {u"8"}}, {160, {u"7"}}}},
      {"longer than the band", {{10, u"1"}, {20, u"2"}, {30, u"3"}}, 0, 150, {{75, {u"1", u"2", u"3"}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::vector<LabelBlock> got = stackLabels(c.in, 100, 10, c.low, c.high);
    ASSERT_EQ(got.size(), c.out.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_DOUBLE_EQ(got[i].position, c.out[i].position);
      EXPECT_EQ(got[i].lines, c.out[i].lines);
    }
  }
}

// Five ideographs of 10 pt (200 twips each) fill 1000: the comma after the fifth may not start
// the next line, so the fifth goes down with it; an opening bracket goes down with what it opens.
TEST(WrapText, ACommaNeverStartsALineNorABracketEndsOne) {
  EXPECT_EQ(wrapText(u"あいうえお、かき", 10, 1000), (std::vector<std::u16string>{u"あいうえ", u"お、かき"}));
  EXPECT_EQ(wrapText(u"あいうえ（お）。か", 10, 1000), (std::vector<std::u16string>{u"あいうえ", u"（お）。か"}));
}

}  // namespace
}  // namespace hk
