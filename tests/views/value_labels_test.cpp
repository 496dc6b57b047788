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

}  // namespace
}  // namespace hk
