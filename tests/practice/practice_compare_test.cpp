// 比べて説明する: a problem worked by hand, and over thousands of problem numbers per level a
// checker written here (the five numbers at their ranks, the round axis, the textbook's readings)
// agrees with every conclusion, statement, feature and model answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/utf8.h"
#include "practice/practice_problem.h"
#include "practice/reading_checker.h"

namespace hk {
namespace {

using reading_checker::Plot;
using reading_checker::plotOf;

ProblemKinds compareOnly() {
  ProblemKinds kinds;
  kinds.add(ProblemKind::Compare);
  return kinds;
}

std::string u8(std::u16string_view s) { return toUtf8(s); }

TEST(CompareProblems, ProblemSevenAtYasashiiWorkedByHand) {
  // A組 (31 values, ranks 1, 8, 16, 24, 31): 44, 51, 53, 58, 65; B組: 31, 35, 38, 41, 44. The
  // round axis runs from 30 to 65 by 5, so half a tick is 2.5, and every one of A組's five numbers
  // is more than that above B組's: A組 is better, by its 最小値 and 最大値 too. B組's 中央値 38 is
  // 35 or above, so half or more of B組 did 35 回 or more; B組's 範囲 44 − 31 = 13 is less than
  // A組's 65 − 44 = 21.
  const Problem p = makeProblem(7, PracticeLevel::Easy, compareOnly());
  ASSERT_EQ(p.kind, ProblemKind::Compare);
  const CompareProblem& c = p.compare;
  EXPECT_EQ(u8(c.data.context), "反復横とびの回数");
  EXPECT_EQ(c.sense, RecordSense::HigherIsBetter);
  EXPECT_EQ(c.data.axisBottom, 30);
  EXPECT_EQ(c.data.axisTop, 65);
  EXPECT_EQ(c.data.axisStep, 5);
  EXPECT_EQ(c.better, 0);
  EXPECT_EQ(u8(problemQuestion(p)),
            "次の箱ひげ図と表は、A組（31人）、B組（31人）の反復横とびの回数（回）を表したものです。\n"
            "(1) どちらの組の記録がよいといえますか。箱ひげ図の特徴を基に説明しましょう。\n"
            "(2) それぞれの文が「正しい」「正しくない」「読み取れない」のどれかを答えましょう。");
  struct Expected { const char* text; Truth truth; } expected[] = {
      {"A組の方が、記録がよいといえる。", Truth::True},
      {"B組の方が、記録がよいといえる。", Truth::False},
      {"B組では、35 回以上の生徒が半分以上いる。", Truth::True},
      {"範囲は、B組の方がA組より大きい。", Truth::False},
  };
  ASSERT_EQ(c.claims.size(), 4u);
  EXPECT_EQ(c.conclusions(), 2);
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(u8(c.claims[i].text), expected[i].text);
    EXPECT_EQ(c.claims[i].truth, expected[i].truth);
  }
  EXPECT_EQ(u8(c.claims[1].reason),
            "中央値も、箱（第1四分位数から第3四分位数まで）の位置も、A組の方が記録のよい側にあるので、正しくありません。");
  // 中央値 shows the conclusion and the half; the box and both ends the conclusion; spreads nothing.
  const std::vector<std::vector<int>> supports = {{0, 2}, {0}, {}, {}, {0}};
  ASSERT_EQ(c.features.size(), 5u);
  for (std::size_t f = 0; f < 5; ++f) EXPECT_EQ(c.features[f].supports, supports[f]) << f;
  EXPECT_EQ(u8(c.features[1].text), "箱の位置（第1四分位数から第3四分位数まで）");
  EXPECT_EQ(u8(c.model),
            "A組の方が記録がよいといえます。中央値は A組が 53 回、B組が 38 回で、A組の方が大きいからです。"
            "また、箱の位置も A組の方が上にあり、第1四分位数（A組が 51 回、B組が 35 回）も第3四分位数（A組が 58 回、"
            "B組が 41 回）も A組の方が大きいです。最小値と最大値も A組の方が大きいです。");
}

// --- The checker. ---

bool isRoundStep(double step) {
  const double power = std::pow(10.0, std::floor(std::log10(step)));
  const double m = step / power;
  return std::fabs(m - 1) < 1e-9 || std::fabs(m - 2) < 1e-9 || std::fabs(m - 5) < 1e-9;
}

bool wholeMultiple(double v, double step) {
  const double r = v / step;
  return std::fabs(r - std::round(r)) < 1e-9;
}

// a's number on the good side of b's by half a tick or more.
bool clearly(double a, double b, double margin, RecordSense sense) {
  return (sense == RecordSense::HigherIsBetter ? a - b : b - a) >= margin;
}

TEST(CompareProblems, ManyNumbersAgreeWithTheChecker) {
  constexpr int kProblems = 1000;
  const double Plot::*const box[] = {&Plot::q1, &Plot::median, &Plot::q3};
  const double Plot::*const ends[] = {&Plot::min, &Plot::max};
  for (PracticeLevel level : kPracticeLevels) {
    SCOPED_TRACE(u8(levelName(level)));
    int lowerIsBetter = 0, bestElsewhere = 0;
    for (int number = 1; number <= kProblems; ++number) {
      const Problem p = makeProblem(number, level, compareOnly());
      ASSERT_EQ(p.kind, ProblemKind::Compare);
      const CompareProblem& c = p.compare;
      const ReadingProblem& r = c.data;
      SCOPED_TRACE(testing::Message() << "problem " << number);
      const std::size_t groups = level == PracticeLevel::Hard ? 3 : 2;
      ASSERT_EQ(r.series.size(), groups);
      ASSERT_EQ(c.conclusions(), static_cast<int>(groups));

      // The round axis: 1, 2 or 5 times a power of ten, ends on ticks, 4 to 10 intervals, all values inside.
      ASSERT_TRUE(isRoundStep(r.axisStep)) << r.axisStep;
      EXPECT_TRUE(wholeMultiple(r.axisTop, r.axisStep) && wholeMultiple(r.axisBottom, r.axisStep));
      EXPECT_EQ(std::lround((r.axisTop - r.axisBottom) / r.axisStep), r.axisIntervals);
      EXPECT_TRUE(r.axisIntervals >= 4 && r.axisIntervals <= 10) << r.axisIntervals;
      std::vector<Plot> plots;
      for (const ReadingSeries& s : r.series) {
        ASSERT_EQ(s.values.size() % 4, 3u);
        plots.push_back(plotOf(s));
        const Plot& q = plots.back();
        EXPECT_GE(q.min, r.axisBottom);
        EXPECT_LE(q.max, r.axisTop);
        const double five[] = {q.min, q.q1, q.median, q.q3, q.max};
        for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(s.five[i].toDouble(), five[i]) << i;
      }
      const double margin = r.axisStep / 2;
      const RecordSense sense = u8(r.context) == "50m走の記録" ? RecordSense::LowerIsBetter : RecordSense::HigherIsBetter;
      EXPECT_EQ(c.sense, sense);
      EXPECT_EQ(u8(problemQuestion(p)).find("この記録は、小さいほどよい記録です。") != std::string::npos,
                sense == RecordSense::LowerIsBetter);
      if (sense == RecordSense::LowerIsBetter) {
        ++lowerIsBetter;
        EXPECT_EQ(level, PracticeLevel::Hard);
      }

      // The better group: its median and box clearly better than every other group's.
      auto beats = [&](std::size_t a, const auto& members) {
        for (std::size_t b = 0; b < groups; ++b)
          for (const auto member : members)
            if (b != a && !clearly(plots[a].*member, plots[b].*member, margin, sense)) return false;
        return true;
      };
      std::vector<std::size_t> better;
      for (std::size_t a = 0; a < groups; ++a)
        if (beats(a, box)) better.push_back(a);
      ASSERT_EQ(better.size(), 1u);
      const std::size_t w = better[0];
      EXPECT_EQ(c.better, static_cast<int>(w));
      const bool endsToo = beats(w, ends);
      if (level == PracticeLevel::Easy) {
        EXPECT_TRUE(endsToo);
      }
      for (std::size_t g = 0; g < groups; ++g) {
        EXPECT_EQ(c.claims[g].kind, StatementKind::RecordBetter);
        EXPECT_EQ(c.claims[g].a, static_cast<int>(g));
        EXPECT_EQ(c.claims[g].truth, g == w ? Truth::True : Truth::False);
      }

      // The statements: each as the plot reads; a mean only where the plot cannot tell.
      std::vector<Truth> truths;
      for (std::size_t i = groups; i < c.claims.size(); ++i) {
        const Statement& s = c.claims[i];
        EXPECT_EQ(reading_checker::judge(r, s), s.truth) << u8(s.text);
        if (s.kind == StatementKind::MeanGreater) {
          EXPECT_EQ(s.truth, Truth::Unknown) << u8(s.text);
        }
        truths.push_back(s.truth);
      }
      auto has = [&](Truth t) { return std::count(truths.begin(), truths.end(), t) > 0; };
      EXPECT_TRUE(has(Truth::True) && has(Truth::False));
      EXPECT_EQ(has(Truth::Unknown), level != PracticeLevel::Easy);
      EXPECT_EQ(truths.size(), level == PracticeLevel::Easy ? 2u : level == PracticeLevel::Normal ? 3u : 4u);

      // The features: each shows exactly the true claims it decides.
      ASSERT_EQ(c.features.size(), static_cast<std::size_t>(kCompareFeatureCount));
      for (int f = 0; f < kCompareFeatureCount; ++f) {
        const CompareFeatureKind feature = static_cast<CompareFeatureKind>(f);
        EXPECT_EQ(c.features[static_cast<std::size_t>(f)].kind, feature);
        std::vector<int> expected;
        for (std::size_t i = 0; i < c.claims.size(); ++i) {
          const Statement& s = c.claims[i];
          if (s.truth != Truth::True) continue;
          using K = StatementKind;
          const bool conclusion = s.kind == K::RecordBetter;
          bool shows = false;
          switch (feature) {
            case CompareFeatureKind::Median: shows = conclusion || s.kind == K::MedianGreater || s.kind == K::HalfAtLeast; break;
            case CompareFeatureKind::Box: shows = conclusion || s.kind == K::QuarterAtLeast || s.kind == K::QuarterAtMost; break;
            case CompareFeatureKind::Iqr: shows = s.kind == K::IqrGreater; break;
            case CompareFeatureKind::Range: shows = s.kind == K::RangeGreater || s.kind == K::RangeLargest; break;
            case CompareFeatureKind::Extremes: shows = (conclusion && endsToo) || s.kind == K::MaximumIn; break;
          }
          if (shows) expected.push_back(static_cast<int>(i));
        }
        EXPECT_EQ(c.features[static_cast<std::size_t>(f)].supports, expected) << f;
      }

      // The model answer names the better group first and, where the best single record lies
      // clearly in another group, says so.
      const std::string name = u8(r.series[w].name);
      EXPECT_EQ(u8(c.model).rfind(name + (groups == 2 ? "の方が記録がよいといえます。" : "が最も記録がよいといえます。"), 0), 0u)
          << u8(c.model);
      const double Plot::*best = sense == RecordSense::HigherIsBetter ? &Plot::max : &Plot::min;
      std::size_t elsewhere = groups;
      for (std::size_t a = 0; a < groups; ++a) {
        bool beyond = a != w;
        for (std::size_t b = 0; b < groups; ++b)
          if (b != a && !clearly(plots[a].*best, plots[b].*best, margin, sense)) beyond = false;
        if (beyond) elsewhere = a;
      }
      const bool caveat = u8(c.model).find("ただし") != std::string::npos;
      EXPECT_EQ(caveat, elsewhere < groups) << u8(c.model);
      if (caveat) {
        ++bestElsewhere;
        EXPECT_NE(u8(c.model).find("いちばんよい記録は " + u8(r.series[elsewhere].name) + "にあります。"), std::string::npos);
      }
      EXPECT_EQ(u8(c.model).find("最小値と最大値も") != std::string::npos, endsToo);
    }
    if (level == PracticeLevel::Hard) {
      EXPECT_GT(lowerIsBetter, kProblems / 10);
      EXPECT_GT(bestElsewhere, kProblems / 3);
    }
  }
}

TEST(CompareProblems, ChoicesAndSameNumberSameProblem) {
  EXPECT_EQ(u8(claimChoice(Truth::True)), "正しい");
  EXPECT_EQ(u8(claimChoice(Truth::False)), "正しくない");
  EXPECT_EQ(u8(claimChoice(Truth::Unknown)), "読み取れない");
  EXPECT_EQ(kindFromKey("compare"), ProblemKind::Compare);
  const Problem a = makeProblem(31337, PracticeLevel::Hard, compareOnly());
  const Problem b = makeProblem(31337, PracticeLevel::Hard, compareOnly());
  EXPECT_EQ(a.compare.model, b.compare.model);
  ASSERT_EQ(a.compare.claims.size(), b.compare.claims.size());
  for (std::size_t i = 0; i < a.compare.claims.size(); ++i) EXPECT_EQ(a.compare.claims[i].text, b.compare.claims[i].text);
}

}  // namespace
}  // namespace hk
