// The figures of a 対応 problem: the bars of each histogram and the box plots on the one axis
// they share, against hand-counted classes and hand-found medians.
#include "practice/practice_plot.h"

#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "practice/practice_problem.h"

namespace hk {
namespace {

// Problem 1 of やさしい among 対応 problems, class width 5. Its classes run from 30 (ア's
// least, 30) to 65 (イ's greatest, 63), 7 classes across 600..8070 twips (40 to 538 pixels).
// ア: 30–35: 30 30 30 30 31 31 31 32 32 34 34 (11), 35–40: 36 38 39 39 (4), 40–45: 42 43 43 (3),
//     45–50: 47, 50–55: 53, 55–60: 58; 21 values, 中央値 the 11th, 34.
// イ: 35–40: 37 39, 40–45: 44, 45–50: 47, 50–55: 50 53 53 53 54 54, 55–60: 55 56 56 57 57 57 58,
//     60–65: 60 62 62 62 63 63 63 63 63 63; 27 values, 中央値 the 14th, 57.
// ウ: 40–45: 40 42 44, 45–50: 45 46 46 47 47 47 48 48 48 49 49 49 (12), 50–55: 50 51 51 51 53 54;
//     21 values, 中央値 the 11th, 48.
// The tallest bar (12) is 80 pixels, 1200 twips: a value is 100 twips of height; the bars stand
// on 90 pixels (1350 twips), 10 below the top.
float xOf(double v) { return static_cast<float>(600 + (v - 30) / 35 * 7470); }

TEST(MatchPlots, BarsAndBoxesOnOneAxis) {
  const Problem p = makeProblem(1, PracticeLevel::Easy, [] {
    ProblemKinds k;
    k.add(ProblemKind::Match);
    return k;
  }());
  ASSERT_EQ(p.kind, ProblemKind::Match);
  const MatchPlots plots = matchPlots(p.match);
  ASSERT_EQ(plots.histograms.size(), 3u);

  struct Bars {
    const char* label;
    std::vector<double> lowers;
    std::vector<float> heights;
  };
  const Bars bars[] = {
      {"ア", {30, 35, 40, 45, 50, 55}, {1100, 400, 300, 100, 100, 100}},
      {"イ", {35, 40, 45, 50, 55, 60}, {200, 100, 100, 600, 700, 1000}},
      {"ウ", {40, 45, 50}, {300, 1200, 600}},
  };
  for (std::size_t i = 0; i < 3; ++i) {
    std::vector<RectFigure> drawn;
    std::vector<std::u16string> ticks;
    for (const Item& item : plots.histograms[i].items()) {
      if (item.label == "bar") drawn.push_back(std::get<RectFigure>(item.shape));
      if (item.role == ItemRole::TickLabel) ticks.push_back(std::get<TextFigure>(item.shape).text);
    }
    ASSERT_EQ(drawn.size(), bars[i].heights.size()) << bars[i].label;
    for (std::size_t b = 0; b < drawn.size(); ++b) {
      EXPECT_NEAR(drawn[b].Left, xOf(bars[i].lowers[b]), 0.5) << bars[i].label << " bar " << b;
      EXPECT_NEAR(drawn[b].Width, xOf(35) - xOf(30), 0.5) << bars[i].label << " bar " << b;
      EXPECT_NEAR(drawn[b].Height, bars[i].heights[b], 0.5) << bars[i].label << " bar " << b;
      EXPECT_NEAR(drawn[b].Top + drawn[b].Height, 1350, 0.5) << bars[i].label << " bar " << b;
    }
    EXPECT_EQ(ticks, (std::vector<std::u16string>{u"30", u"35", u"40", u"45", u"50", u"55", u"60", u"65"})) << bars[i].label;
  }
  // The box plots in the order shown: イ's (中央値 57), ウ's (48), ア's (34).
  const double medians[] = {57, 48, 34};
  int found = 0;
  for (const Item& item : plots.boxes.items()) {
    if (item.role != ItemRole::Median) continue;
    ASSERT_GE(item.series, 0);
    ASSERT_LT(item.series, 3);
    EXPECT_NEAR(std::get<LineFigure>(item.shape).X1, xOf(medians[item.series]), 0.5) << "box " << item.series;
    ++found;
  }
  EXPECT_EQ(found, 3);
}

}  // namespace
}  // namespace hk
