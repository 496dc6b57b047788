// The 外れ値, 度数分布表 and 対応 problems: over thousands of problem numbers per level, checkers
// written here (exact whole numbers of tenths, counting by hand) agree with every answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "data/utf8.h"
#include "practice/practice_problem.h"

namespace hk {
namespace {

constexpr int kProblems = 1500;

ProblemKinds only(ProblemKind k) {
  ProblemKinds kinds;
  kinds.add(k);
  return kinds;
}

// Values in tenths as whole numbers: every value of these problems has at most one decimal.
long long tenths(double v) { return std::llround(v * 10); }

// The median of sorted[from, to) in twentieths (so a halfway value stays whole).
long long medianTwentieths(const std::vector<long long>& t, std::size_t from, std::size_t to) {
  const std::size_t n = to - from;
  const std::size_t mid = from + n / 2;
  return n % 2 ? 2 * t[mid] : t[mid - 1] + t[mid];
}

TEST(OutlierProblems, AnswersFollowTheFenceRule) {
  for (PracticeLevel level : kPracticeLevels) {
    int withOutliers = 0;
    for (int number = 1; number <= kProblems; ++number) {
      const Problem p = makeProblem(number, level, only(ProblemKind::Outlier));
      ASSERT_EQ(p.kind, ProblemKind::Outlier);
      const OutlierProblem& o = p.outlier;
      std::vector<long long> t;
      for (double v : o.values) t.push_back(tenths(v));
      std::sort(t.begin(), t.end());
      const std::size_t n = t.size();
      // Quartiles as medians of the halves, the middle value left out for an odd count.
      const long long q1 = medianTwentieths(t, 0, n / 2);
      const long long q3 = medianTwentieths(t, (n + 1) / 2, n);
      const long long iqr = q3 - q1;
      // Fences in fortieths: Q1 − 1.5 IQR = (2 q1 − 3 iqr) / 2 twentieths.
      const long long lower = 2 * q1 - 3 * iqr, upper = 2 * q3 + 3 * iqr;
      // 外れ値: at or beyond a fence (以下, 以上) and outside the box; values in fortieths.
      std::vector<double> outliers;
      for (long long v : t)
        if ((4 * v <= lower && 2 * v < q1) || (4 * v >= upper && 2 * v > q3)) outliers.push_back(static_cast<double>(v) / 10);
      SCOPED_TRACE(testing::Message() << "problem " << number);
      EXPECT_EQ(std::llround(o.q1 * 20), q1);
      EXPECT_EQ(std::llround(o.q3 * 20), q3);
      EXPECT_EQ(std::llround(o.iqr * 20), iqr);
      EXPECT_EQ(std::llround(o.lower * 40), lower);
      EXPECT_EQ(std::llround(o.upper * 40), upper);
      ASSERT_EQ(o.outliers.size(), outliers.size());
      for (std::size_t i = 0; i < outliers.size(); ++i) EXPECT_EQ(tenths(o.outliers[i]), tenths(outliers[i]));
      withOutliers += outliers.empty() ? 0 : 1;
      if (level != PracticeLevel::Hard) {
        EXPECT_FALSE(outliers.empty());
      }
    }
    EXPECT_GT(withOutliers, kProblems / 2);
  }
}

// 度数分布表: each row counted again by hand, "a 以上 b 未満", the last "以下"; blanks in the
// table's cells, none twice.
TEST(FrequencyProblems, TablesCountedByHand) {
  for (PracticeLevel level : kPracticeLevels) {
    for (int number = 1; number <= kProblems; ++number) {
      const Problem p = makeProblem(number, level, only(ProblemKind::Frequency));
      ASSERT_EQ(p.kind, ProblemKind::Frequency);
      const FrequencyProblem& f = p.frequency;
      SCOPED_TRACE(testing::Message() << "problem " << number);
      const std::size_t rows = f.table.rows.size();
      ASSERT_GE(rows, 2u);
      int cumulative = 0;
      for (std::size_t r = 0; r < rows; ++r) {
        const FrequencyRow& row = f.table.rows[r];
        const bool last = r + 1 == rows;
        int count = 0;
        for (double v : f.values)
          if (tenths(v) >= tenths(row.lower) && (tenths(v) < tenths(row.upper) || (last && tenths(v) == tenths(row.upper))))
            ++count;
        cumulative += count;
        EXPECT_EQ(row.count, count);
        EXPECT_EQ(row.cumulative, cumulative);
        EXPECT_EQ(tenths(row.upper) - tenths(row.lower), tenths(f.classWidth));
        EXPECT_EQ(row.relative.count, count);
        EXPECT_EQ(row.relative.total, static_cast<int>(f.values.size()));
      }
      EXPECT_EQ(cumulative, static_cast<int>(f.values.size()));
      ASSERT_FALSE(f.blanks.empty());
      for (std::size_t i = 0; i < f.blanks.size(); ++i) {
        EXPECT_LT(f.blanks[i].row, static_cast<int>(rows));
        if (i > 0) {
          EXPECT_LT(f.blanks[i - 1].row, f.blanks[i].row);
        }
      }
    }
  }
}

// The five numbers as the median-of-halves rule gives them, in twentieths.
std::array<long long, 5> fiveTwentieths(const std::vector<double>& values) {
  std::vector<long long> t;
  for (double v : values) t.push_back(tenths(v));
  std::sort(t.begin(), t.end());
  const std::size_t n = t.size();
  return {2 * t.front(), medianTwentieths(t, 0, n / 2), medianTwentieths(t, 0, n), medianTwentieths(t, (n + 1) / 2, n),
          2 * t.back()};
}

// The classes (from 0) of a histogram of `count` classes that a number in twentieths lies in:
// both neighbours when it is on an edge between two; none outside the histogram.
std::vector<long long> classesOf(long long twentieths, long long first, long long width, long long count) {
  const long long offset = twentieths - first;
  std::vector<long long> all;
  if (offset % width == 0) all = {offset / width - 1, offset / width};
  else all = {offset >= 0 ? offset / width : -1};
  std::vector<long long> inside;
  for (long long c : all)
    if (c >= 0 && c < count) inside.push_back(c);
  return inside;
}

// A box plot fits a histogram when each of its five numbers can lie in the class where the
// histogram's data put their own.
bool fits(const std::vector<double>& box, const std::vector<double>& histogram, double width) {
  const long long w = 2 * tenths(width);
  long long least = tenths(*std::min_element(histogram.begin(), histogram.end()));
  const long long first = 2 * (least >= 0 ? least / tenths(width) : (least - tenths(width) + 1) / tenths(width)) * tenths(width);
  const std::array<long long, 5> a = fiveTwentieths(box), b = fiveTwentieths(histogram);
  // Classes up to the one holding the largest value; the last is closed.
  const long long count = std::max(1LL, (b[4] - first + w - 1) / w);
  for (int q = 0; q < 5; ++q) {
    bool meet = false;
    for (long long x : classesOf(a[static_cast<std::size_t>(q)], first, w, count))
      for (long long y : classesOf(b[static_cast<std::size_t>(q)], first, w, count)) meet = meet || x == y;
    if (!meet) return false;
  }
  return true;
}

// 対応: the answer is the only matching; each box plot fits its own histogram and no other.
TEST(MatchProblems, OnlyOneMatching) {
  for (PracticeLevel level : kPracticeLevels) {
    for (int number = 1; number <= kProblems / 3; ++number) {
      const Problem p = makeProblem(number, level, only(ProblemKind::Match));
      ASSERT_EQ(p.kind, ProblemKind::Match);
      const MatchProblem& m = p.match;
      SCOPED_TRACE(testing::Message() << "problem " << number);
      const std::size_t n = m.datasets.size();
      EXPECT_EQ(n, level == PracticeLevel::Hard ? 4u : 3u);
      ASSERT_EQ(m.boxOrder.size(), n);
      ASSERT_EQ(m.answer.size(), n);
      for (std::size_t i = 0; i < n; ++i) {
        EXPECT_EQ(m.boxOrder[static_cast<std::size_t>(m.answer[i])], static_cast<int>(i));
        EXPECT_NE(m.boxOrder[i], static_cast<int>(i)) << "a box plot under its own histogram";
        for (std::size_t j = 0; j < n; ++j)
          EXPECT_EQ(fits(m.datasets[j].values, m.datasets[i].values, m.classWidth), i == j) << "box " << j << ", histogram " << i;
      }
    }
  }
}

TEST(MatchProblems, TheReasonNamesTheNumberThatDecides) {
  // Problem 1 at やさしい, classes of 5 from 30: the medians are ア 34, イ 57 and ウ 48, and the box
  // plots stand in the order イ, ウ, ア. Only ①'s median lies in イ's median class 55 以上 60 未満.
  const Problem p = makeProblem(1, PracticeLevel::Easy, only(ProblemKind::Match));
  ASSERT_EQ(p.match.boxOrder, (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(toUtf8(matchReason(p.match, 1)),
            "イのヒストグラムでは、中央値は 55 以上 60 未満の階級にあります。中央値がこの階級にある箱ひげ図は ① だけです。");
  EXPECT_EQ(toUtf8(matchReason(p.match, 0)),
            "アのヒストグラムでは、中央値は 30 以上 35 未満の階級にあります。中央値がこの階級にある箱ひげ図は ③ だけです。");
}

TEST(ProblemKinds, NumberLevelAndKindsFixTheProblem) {
  ProblemKinds all;
  for (int k = 0; k < kProblemKindCount; ++k) all.add(static_cast<ProblemKind>(k));
  int seen[kProblemKindCount] = {};
  for (int number = 1; number <= 200; ++number) {
    const Problem a = makeProblem(number, PracticeLevel::Normal, all);
    const Problem b = makeProblem(number, PracticeLevel::Normal, all);
    ASSERT_EQ(a.kind, b.kind);
    ++seen[static_cast<int>(a.kind)];
    EXPECT_EQ(problemQuestion(a), problemQuestion(b));
    // The level's own mix is what the kinds compute and read give.
    EXPECT_EQ(makeProblem(number, PracticeLevel::Normal).kind,
              makeProblem(number, PracticeLevel::Normal, ProblemKinds::levelDefault()).kind);
  }
  for (int k = 0; k < kProblemKindCount; ++k) EXPECT_GT(seen[k], 20) << kindKey(static_cast<ProblemKind>(k));
  EXPECT_EQ(kindFromKey("outlier"), ProblemKind::Outlier);
  EXPECT_EQ(kindFromKey("graph"), std::nullopt);
}

}  // namespace
}  // namespace hk
