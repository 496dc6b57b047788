// Practice problems: fixed problems for fixed numbers, answers as the table gives them, every
// level's range of cases, and reading statements whose truth really follows from the plot.
#include "practice/practice_problem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/dataset.h"
#include "data/utf8.h"
#include "practice/practice_plot.h"
#include "practice/practice_random.h"
#include "practice/reading_checker.h"
#include "stats/summary.h"
#include "support/fraction.h"

namespace hk {
namespace {

using reading_checker::judge;
using reading_checker::Plot;
using reading_checker::plotOf;

std::string u8(std::u16string_view s) { return toUtf8(s); }

TEST(PracticeRandom, IsSplitMix64) {
  // The first outputs of SplitMix64 from state 0 and from state 1234567.
  PracticeRandom zero(0);
  // Two outputs in a row are needed: the first shows the mixing of the state, the second that the
  // state moves on correctly between calls.
  EXPECT_EQ(zero.next(), 0xE220A8397B1DCDAFULL);
  EXPECT_EQ(zero.next(), 0x6E789E6AA1B965F4ULL);
  PracticeRandom other(1234567);
  EXPECT_EQ(other.next(), 6457827717110365317ULL);
  EXPECT_EQ(other.next(), 3203168211198807973ULL);
}

TEST(PracticeRandom, BetweenCoversItsRangeOnly) {
  // The fixed seed makes the 2000 draws the same on each run, so the count of seven below cannot
  // fail by chance from one run to the next.
  PracticeRandom random(42);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = random.between(-3, 3);
    ASSERT_GE(v, -3);
    ASSERT_LE(v, 3);
    seen.insert(v);
  }
  // With the bounds asserted on each draw, seven different values can only be −3 to 3 without a
  // gap, so both ends belong to the range.
  EXPECT_EQ(seen.size(), 7u);
  // A range of one value is allowed and gives that value.
  EXPECT_EQ(random.between(5, 5), 5);
}

// Problems whose values the generator gives for these numbers and whose answers were worked out
// by hand: each case of n, ties, decimals and negative values.
TEST(PracticeProblem, FixedNumbersGiveTheseProblems) {
  // The sizes 16, 11, 10, 9, 7, 12, 9 and 10 meet each remainder by 4 twice, which decides whether
  // quartiles and median are members or halfway values. For the 16 values in the first case, Q1 =
  // (19 + 21) ÷ 2 = 20, the median is (26 + 27) ÷ 2 = 26.5 and Q3 = (35 + 36) ÷ 2 = 35.5, so the
  // 四分位範囲 is 15.5.
  struct Case {
    PracticeLevel level;
    int number;
    const char* context;
    const char* unit;
    std::vector<double> values;
    std::array<double, kAnswerFieldCount> answers;  // min, Q1, median, Q3, max, IQR
  } cases[] = {
      {PracticeLevel::Normal, 1, "16日間の図書室の利用者数", "人",
       {35, 19, 14, 23, 26, 39, 6, 36, 21, 34, 38, 25, 43, 5, 31, 27}, {5, 20, 26.5, 35.5, 43, 15.5}},
      {PracticeLevel::Normal, 3, "11人の小テストの得点", "点", {0, 2, 13, 12, 9, 17, 19, 4, 11, 5, 7},
       {0, 4, 9, 13, 19, 9}},
      {PracticeLevel::Normal, 6, "10人の通学時間", "分", {47, 28, 10, 23, 8, 21, 29, 21, 9, 33},
       {8, 10, 22, 29, 47, 19}},
      {PracticeLevel::Easy, 100, "9人の反復横とびの回数", "回", {62, 31, 48, 64, 59, 53, 57, 47, 54},
       {31, 47.5, 54, 60.5, 64, 13}},
      {PracticeLevel::Hard, 100, "7人の体重の1年間の変化", "kg", {2.5, -1.8, -0.4, -0.7, -1.4, -2.1, -2.1},
       {-2.1, -2.1, -1.4, -0.4, 2.5, 1.7}},
      {PracticeLevel::Hard, 106, "12人の体重の1年間の変化", "kg",
       {-3, -3, 2.3, 4.8, 4.3, 1.4, 4.8, 5, -2.2, 4.2, 3.5, 4.8}, {-3, -0.4, 3.85, 4.8, 5, 5.2}},
      {PracticeLevel::Hard, 113, "9人の小テストの得点", "点", {12, 19, 9, 16, 18, 0, 13, 6, 14},
       {0, 7.5, 13, 17, 19, 9.5}},
      {PracticeLevel::Hard, 122, "10日間の最高気温の前日との差", "℃", {8, -2, -1, 1, 10, 5, -6, -6, 7, 0},
       {-6, -2, 0.5, 7, 10, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    const Problem p = makeProblem(c.number, c.level);
    // Which kind a number gives depends on the level's mix. A change to that mix can turn one of
    // these into a reading problem, and the comparisons below would then say nothing about it.
    ASSERT_EQ(p.kind, ProblemKind::Compute);
    EXPECT_EQ(u8(p.compute.context), c.context);
    EXPECT_EQ(u8(p.compute.unit), c.unit);
    // Vectors compare element by element, so the order in which the values are shown is pinned
    // along with the values.
    EXPECT_EQ(p.compute.values, c.values);
    // The index runs through AnswerField, so the six numbers in each case have to stand in that
    // order. They are compared as printed text, the form in which a reader meets them.
    for (int f = 0; f < kAnswerFieldCount; ++f)
      EXPECT_EQ(textForm(p.compute.answers[static_cast<std::size_t>(f)]), numberText(c.answers[static_cast<std::size_t>(f)]))
          << answerFieldKey(static_cast<AnswerField>(f));
  }
}

TEST(PracticeProblem, FixedNumberGivesThisReadingProblem) {
  // Problem 2 at ふつう: the highest temperatures of three months of 31 days (k = 7); ranges
  // 21 − 16 = 5, 32 − 22 = 10 and 32 − 25 = 7 from the values; 8月's five numbers (ranks 1, 8,
  // 16, 24, 31) are 25, 27, 28, 29 and 32, so a day of 30 ℃ cannot be read off; 8月's least, 25,
  // is above 5月's greatest, 21, so its mean is too. The round axis runs from 16 to 32 by 2, and the
  // days asked about lie on its ticks.
  const Problem p = makeProblem(2, PracticeLevel::Normal);
  ASSERT_EQ(p.kind, ProblemKind::Read);
  ASSERT_EQ(p.reading.series.size(), 3u);
  EXPECT_EQ(u8(p.reading.series[0].name), "5月");
  EXPECT_EQ(u8(p.reading.series[1].name), "7月");
  EXPECT_EQ(u8(p.reading.series[2].name), "8月");
  ASSERT_EQ(p.reading.statements.size(), 4u);
  // The statements are compared by position, so the order in which the problem lists them is fixed
  // too. The second one is Unknown because 30 lies between Q3 = 29 and the greatest value 32,
  // where the plot shows no single day.
  struct Expected { const char* text; Truth truth; const char* reason; } expected[] = {
      {"平均値は、8月の方が5月より大きい。", Truth::True,
       "8月の最小値 25 ℃は 5月の最大値 21 ℃より大きく、8月のどの値も 5月のどの値より大きいので、平均値も 8月の方が大きいです。正しいです。"},
      {"8月には、30 ℃の日がある。", Truth::Unknown,
       "30 ℃は 8月の最小値と最大値の間ですが、箱ひげ図からは一つ一つの値まではわからないので、30 ℃の日があるかどうかはわかりません。"},
      {"範囲が最も大きいのは、7月である。", Truth::True, "範囲が最も大きいのは 7月（32 − 22 = 10 ℃）なので、正しいです。"},
      {"5月には、24 ℃の日がある。", Truth::False, "5月の最大値は 21 ℃なので、24 ℃の日はありません。正しくありません。"},
  };
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(u8(p.reading.statements[i].text), expected[i].text);
    EXPECT_EQ(p.reading.statements[i].truth, expected[i].truth);
    EXPECT_EQ(u8(p.reading.statements[i].reason), expected[i].reason);
  }
}

TEST(PracticeProblem, SameNumberSameProblem) {
  for (PracticeLevel level : kPracticeLevels) {
    // Values and statements are both compared whatever the kind is, so the same lines serve a
    // level where this number computes and one where it reads.
    const Problem a = makeProblem(4711, level), b = makeProblem(4711, level);
    EXPECT_EQ(a.kind, b.kind);
    EXPECT_EQ(a.compute.values, b.compute.values);
    // The loop indexes both lists with one counter, so unequal lengths have to end the test first.
    ASSERT_EQ(a.reading.statements.size(), b.reading.statements.size());
    for (std::size_t i = 0; i < a.reading.statements.size(); ++i)
      EXPECT_EQ(a.reading.statements[i].text, b.reading.statements[i].text);
  }
}

// What a context's values can plausibly be, in its unit, and the most one set of them spans (days
// in a row lie within a few degrees).
struct Plausible { const char* what; double low, high, widest; };
// The first entry found inside a context wins, so a longer name has to stand before a shorter one
// it contains. 最高気温の前日との差 also contains 最高気温; in the other order a change of −6 would be held
// against the range 10 to 38 and fail.
const Plausible kPlausible[] = {
    {"小テストの得点", 0, 20, 20},        {"数学のテストの得点", 0, 100, 100},
    {"最高気温の前日との差", -10, 10, 20}, {"最高気温", 10, 38, 12},
    {"最低気温", -10, 15, 12},            {"ハンドボール投げの記録", 5, 40, 35},
    {"50m走の記録", 6, 11, 5},            {"1か月に読んだ本の冊数", 0, 30, 30},
    {"図書室の利用者数", 0, 60, 60},      {"通学時間", 1, 60, 60},
    {"身長", 135, 180, 45},               {"反復横とびの回数", 25, 70, 45},
    {"体重の1年間の変化", -5, 8, 13},
};

bool hasFullWidthDigit(std::u16string_view t) {
  // The ten full-width digits are consecutive code units, so one range check finds them, and the
  // ASCII digits lie outside it.
  return std::any_of(t.begin(), t.end(), [](char16_t c) { return c >= u'０' && c <= u'９'; });
}

// The share of the members a reason has to say it decided.
std::vector<std::u16string> sharesOf(StatementKind kind) {
  // Each pair holds the words for a true statement first and those for a false one second; the
  // caller picks by that position.
  switch (kind) {
    case StatementKind::HalfAtLeast: return {u"は半分以上", u"は半分より少ない"};
    case StatementKind::QuarterAtLeast:
    case StatementKind::QuarterAtMost: return {u"は全体の 25 % 以上", u"は全体の 25 % より少ない"};
    // An empty list means that the kind has no such wording, and the caller then skips the check.
    default: return {};
  }
}

TEST(PracticeProblem, ManyNumbersAtEveryLevel) {
  constexpr int kNumbers = 10000;
  for (PracticeLevel level : kPracticeLevels) {
    SCOPED_TRACE(u8(levelName(level)));
    std::set<int> cases;
    // These count how often a feature turns up over the whole run. No single problem has to show
    // it, so they are judged only after the loop over the numbers.
    int ties = 0, decimals = 0, negatives = 0, reads = 0;
    std::set<std::size_t> seriesCounts;
    std::map<Truth, int> meanTruths;
    for (int number = 1; number <= kNumbers; ++number) {
      const Problem p = makeProblem(number, level);
      if (p.kind == ProblemKind::Compute) {
        const std::vector<double>& v = p.compute.values;
        // A failed ASSERT leaves the whole test, so the first bad problem is reported alone and
        // the remaining numbers and levels are not run.
        ASSERT_GE(v.size(), 6u);
        ASSERT_LE(v.size(), 16u);
        cases.insert(static_cast<int>(v.size() % 4));
        std::vector<double> sorted = v;
        std::sort(sorted.begin(), sorted.end());
        // Equal values are neighbours once sorted, so one pass over adjacent pairs finds a tie.
        if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) ++ties;
        if (std::any_of(v.begin(), v.end(), [](double x) { return x != std::floor(x); })) ++decimals;
        if (sorted.front() < 0) ++negatives;
        // This asks for the double nearest to a one-decimal number, with no trace of earlier
        // arithmetic. 4.8 gives 48 and then 4.8 again, while 0.1 + 0.2 gives 3 and then 0.3, which
        // differs from the sum in its last bits.
        for (double x : v) ASSERT_EQ(std::round(x * 10) / 10, x) << "one decimal at most";
        if (std::any_of(v.begin(), v.end(), [](double x) { return x != std::floor(x); })) {
          // This holds in one direction only: a fraction among the values demands one decimal, but
          // whole values alone demand nothing here.
          ASSERT_EQ(p.compute.decimals, 1) << number;
        }
        ASSERT_FALSE(hasFullWidthDigit(p.compute.context)) << number;
        const Plausible* plausible = nullptr;
        for (const Plausible& c : kPlausible)
          if (!plausible && u8(p.compute.context).find(c.what) != std::string::npos) plausible = &c;
        // A context added to the generator needs an entry in kPlausible, or the test stops here.
        ASSERT_NE(plausible, nullptr) << u8(p.compute.context);
        ASSERT_GE(sorted.front(), plausible->low) << u8(p.compute.context);
        ASSERT_LE(sorted.back(), plausible->high) << u8(p.compute.context);
        // The span is a rule of its own: daily highs of 10 and 38 ℃ each lie in their range, but
        // 28 degrees within one set is more than the 12 allowed.
        ASSERT_LE(sorted.back() - sorted.front(), plausible->widest) << number << " " << u8(p.compute.context);

        // The answers are the table's: SummariseSeries on the same values.
        DataSet d;
        // Members are numbered from 1 in the data set, hence i + 1. The values go into column 2,
        // the same column that the count, the summary and the comparisons below use.
        for (std::size_t i = 0; i < v.size(); ++i) d.DataValue(static_cast<int>(i) + 1, 2) = Value::number(v[i]);
        // The count is stored separately from the values. The size was checked to be at most 16,
        // so the narrowing cast loses nothing.
        d.DataCount(2) = Value::integer(static_cast<std::int16_t>(v.size()));
        SummariseSeries(d, 2);
        ASSERT_EQ(p.compute.answer(AnswerField::Minimum), d.MinValue(2)) << number;
        ASSERT_EQ(p.compute.answer(AnswerField::FirstQuartile), d.FirstQuartile(2)) << number;
        ASSERT_EQ(p.compute.answer(AnswerField::Median), d.Median(2)) << number;
        ASSERT_EQ(p.compute.answer(AnswerField::ThirdQuartile), d.ThirdQuartile(2)) << number;
        ASSERT_EQ(p.compute.answer(AnswerField::Maximum), d.MaxValue(2)) << number;
        // The range is taken as an exact fraction from the quartiles as printed, so what a pupil
        // gets by subtracting the two shown numbers, such as 35.5 − 20 = 15.5, has to match the
        // printed answer.
        const test::Fraction iqr = test::fractionOf(toUtf8(textForm(d.ThirdQuartile(2)))) -
                                   test::fractionOf(toUtf8(textForm(d.FirstQuartile(2))));
        ASSERT_EQ(toUtf8(textForm(p.compute.answer(AnswerField::InterquartileRange))), test::roundedText(iqr)) << number;
        // A compute problem ends here; what follows reads p.reading, so it applies to reading
        // problems alone.
        continue;
      }
      ++reads;
      const ReadingProblem& r = p.reading;
      // Round ticks: a step of 1, 2 or 5 times a power of ten, the ends its multiples, 4 to 10
      // intervals, every value inside.
      const double power = std::pow(10.0, std::floor(std::log10(r.axisStep) + 1e-9));
      // A step of 20 has the power 10 and the mantissa 2; a step of 0.5 has 0.1 and 5. The 1e-9
      // added above keeps a logarithm that lands just below a whole number from giving a power ten
      // times too small and a mantissa of 10.
      const double mantissa = r.axisStep / power;
      ASSERT_TRUE(std::fabs(mantissa - 1) < 1e-9 || std::fabs(mantissa - 2) < 1e-9 || std::fabs(mantissa - 5) < 1e-9)
          << number << " step " << r.axisStep;
      for (double end : {r.axisTop, r.axisBottom})
        ASSERT_NEAR(end / r.axisStep, std::round(end / r.axisStep), 1e-9) << number << " end " << end;
      ASSERT_GE(r.axisIntervals, 4) << number;
      ASSERT_LE(r.axisIntervals, 10) << number;
      // Ties the three axis fields together: from 16 to 32 by 2 there have to be 8 intervals.
      ASSERT_NEAR((r.axisTop - r.axisBottom) / r.axisStep, r.axisIntervals, 1e-9) << number;
      for (const ReadingSeries& s : r.series) {
        // The first and last of the five numbers are the least and the greatest value, so checking
        // these two against the ends covers the whole series.
        ASSERT_GE(s.five[0].toDouble(), r.axisBottom) << number;
        ASSERT_LE(s.five[4].toDouble(), r.axisTop) << number;
      }
      // The plot a pupil reads carries those ticks.
      if (number % 97 == 0) {
        const PracticePlot plot = readingPlot(r);
        for (int i = 0; i <= r.axisIntervals; ++i) {
          // The ticks are worked out from the top down, one more than there are intervals. A
          // fractional step can leave binary noise in the product, so the number is cut to fifteen
          // digits before it becomes the label to look for.
          const std::u16string label = printedForm(Value::number(toFifteenDigits(r.axisTop - i * r.axisStep)));
          ASSERT_TRUE(std::any_of(plot.surface.texts().begin(), plot.surface.texts().end(),
                                  [&](const PrintedText& t) { return t.text == label; }))
              << number << " tick " << u8(label);
        }
      }
      seriesCounts.insert(r.series.size());
      for (const ReadingSeries& s : r.series) {
        // With 4k + 3 values the median and both quartiles are members of the data. For 31 values,
        // k = 7, they are the 8th, 16th and 24th, so no halfway value appears in a plot.
        ASSERT_EQ(s.values.size() % 4, 3u) << number;
        const Plot plot = plotOf(s);
        ASSERT_EQ(s.five[0].toDouble(), plot.min) << number;
        ASSERT_EQ(s.five[1].toDouble(), plot.q1) << number;
        ASSERT_EQ(s.five[2].toDouble(), plot.median) << number;
        ASSERT_EQ(s.five[3].toDouble(), plot.q3) << number;
        ASSERT_EQ(s.five[4].toDouble(), plot.max) << number;
      }
      std::set<Truth> truths;
      for (const Statement& s : r.statements) {
        // The stored truth is held against a separate verdict on the same statement, so a wrong
        // rule in the generator does not confirm itself.
        ASSERT_EQ(judge(r, s), s.truth) << number << " " << u8(s.text);
        ASSERT_FALSE(s.reason.empty());
        truths.insert(s.truth);
        for (const std::u16string& t : {s.text, s.reason}) {
          // A negative number or a difference has to be written with the minus sign −, as in 32 −
          // 22 = 10; the ASCII hyphen may not slip into a text.
          ASSERT_EQ(t.find(u'-'), std::u16string::npos) << u8(t);
          ASSERT_FALSE(hasFullWidthDigit(t)) << u8(t);
        }
        if (s.kind == StatementKind::MeanGreater) ++meanTruths[s.truth];
        if (s.kind == StatementKind::ValueExists) {
          // Never so close to one of the five numbers that the eye cannot tell the side.
          for (const Value& five : r.series[static_cast<std::size_t>(s.a)].five)
            ASSERT_GE(std::fabs(five.toDouble() - s.x), r.axisStep / 2) << number << " " << u8(s.text);
        }
        const std::vector<std::u16string> shares = sharesOf(s.kind);
        if (!shares.empty()) {
          // Relies on the order in sharesOf. Any truth other than True takes the second wording,
          // so an Unknown statement of these kinds would have to carry it too.
          const std::u16string& decided = shares[s.truth == Truth::True ? 0 : 1];
          ASSERT_NE(s.reason.find(decided), std::u16string::npos) << u8(s.reason);
        }
      }
      // Marking all statements true, or all false, can therefore not solve a problem.
      ASSERT_TRUE(truths.count(Truth::True) && truths.count(Truth::False)) << number;
      if (level != PracticeLevel::Easy) {
        // At やさしい an Unknown statement is not demanded, though nothing here forbids one.
        ASSERT_TRUE(truths.count(Truth::Unknown)) << number;
      }
    }
    // Each compute problem added its size modulo 4, so four entries mean that all remainders came
    // up at this level.
    EXPECT_EQ(cases.size(), 4u) << "4k, 4k+1, 4k+2 and 4k+3";
    // The plot decides some comparisons of means, so わからない is not the pattern.
    EXPECT_GT(meanTruths[Truth::True], 0);
    // Indexing the map gives 0 for a truth that did not occur, so a missing one fails the
    // comparison here.
    EXPECT_GT(meanTruths[Truth::False], 0);
    EXPECT_GT(meanTruths[Truth::Unknown], 0);
    EXPECT_GT(reads, kNumbers / 4);
    if (level == PracticeLevel::Easy) {
      // None of the counters can go below zero, so a sum of 0 means that each of them is 0.
      EXPECT_EQ(ties + decimals + negatives, 0);
      EXPECT_EQ(seriesCounts, (std::set<std::size_t>{2}));
    } else {
      EXPECT_GT(ties, 0);
      EXPECT_GT(decimals, 0);
    }
    if (level == PracticeLevel::Normal) {
      // Together with the checks for the other two levels, this reserves negative values for
      // むずかしい.
      EXPECT_EQ(negatives, 0);
    }
    if (level == PracticeLevel::Hard) {
      EXPECT_GT(negatives, 0);
      // Comparing the whole set demands that both 3 and 4 series occur, and that no other number
      // does.
      EXPECT_EQ(seriesCounts, (std::set<std::size_t>{3, 4}));
    }
  }
}

TEST(PracticeProblem, LevelNames) {
  // Each level's displayed name has to lead back to the same level, so a renamed level must change
  // in both functions.
  for (PracticeLevel level : kPracticeLevels) EXPECT_EQ(levelFromName(levelName(level)), level);
  EXPECT_EQ(levelFromName(u"hard"), PracticeLevel::Hard);
  // A word of similar meaning is not accepted: an unknown name gives no value, and no level is put
  // in its place.
  EXPECT_EQ(levelFromName(u"普通"), std::nullopt);
}

}  // namespace
}  // namespace hk
