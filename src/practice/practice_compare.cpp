// 比べて説明する: which group's records are better, told from box plots.
//
// The groups are a reading problem's series (4k+3 values each, so the five numbers are values at
// fixed ranks), drawn again until one group is clearly better: its 中央値, 第1四分位数 and
// 第3四分位数 each half a tick or more on the good side of every other group's, so that the
// median and the box both point to it. The statements to judge are the reading problems' own,
// with their truths and reasons; a comparison of means is asked only where the plot cannot
// decide it, since no one feature of a box plot settles a mean.
#include <algorithm>
#include <string>
#include <vector>

#include "data/notation.h"
#include "practice/practice_generation.h"

namespace hk {

namespace {

struct CompareContext {
  const char16_t* what;
  const char16_t* unit;
  int low, high;  // whole units
  bool decimals;
  RecordSense sense;
};

// 50m走, where the smaller time is the better record, waits for むずかしい (the last entry).
const CompareContext kContexts[] = {
    {u"数学のテストの得点", u"点", 0, 100, false, RecordSense::HigherIsBetter},
    {u"ハンドボール投げの記録", u"m", 5, 40, false, RecordSense::HigherIsBetter},
    {u"反復横とびの回数", u"回", 30, 65, false, RecordSense::HigherIsBetter},
    {u"50m走の記録", u"秒", 6, 11, true, RecordSense::LowerIsBetter},
};
constexpr int kContextCount = sizeof kContexts / sizeof kContexts[0];
const char16_t* const kGroupNames[] = {u"A組", u"B組", u"C組"};
const int kGroupSizes[] = {27, 31, 35, 39};

enum Five { Min, Q1, Median, Q3, Max };

struct Plan {
  int groups;
  bool extremesToo;  // the better group's 最小値 and 最大値 are better as well
  std::vector<StatementKind> kinds;
  std::vector<std::optional<Truth>> targets;
};

Plan planOf(PracticeLevel level) {
  using K = StatementKind;
  switch (level) {
    case PracticeLevel::Easy:
      return {2, true, {K::MedianGreater, K::RangeGreater, K::MaximumIn, K::HalfAtLeast}, {Truth::True, Truth::False}};
    case PracticeLevel::Normal:
      return {2, false,
              {K::MedianGreater, K::RangeGreater, K::IqrGreater, K::MaximumIn, K::HalfAtLeast, K::MeanGreater,
               K::ValueExists},
              {Truth::True, Truth::False, Truth::Unknown}};
    case PracticeLevel::Hard:
      break;
  }
  return {3, false,
          {K::MedianGreater, K::RangeGreater, K::IqrGreater, K::RangeLargest, K::MaximumIn, K::HalfAtLeast,
           K::QuarterAtLeast, K::QuarterAtMost, K::MeanGreater, K::ValueExists},
          {Truth::True, Truth::False, Truth::Unknown, std::nullopt}};
}

class Comparison {
public:
  explicit Comparison(const CompareProblem& p) : p_(p), margin_(p.data.axisStep / 2) {}

  double five(int group, Five which) const {
    return p_.data.series[static_cast<std::size_t>(group)].five[static_cast<std::size_t>(which)].toDouble();
  }
  // a's number lies on the good side of b's by half a tick or more.
  bool clearlyBetter(int a, int b, Five which) const {
    const double d = five(a, which) - five(b, which);
    return (p_.sense == RecordSense::HigherIsBetter ? d : -d) >= margin_;
  }
  bool betterThanAll(int a, std::initializer_list<Five> which) const {
    for (int b = 0; b < groups(); ++b)
      for (Five f : which)
        if (b != a && !clearlyBetter(a, b, f)) return false;
    return true;
  }
  // The group whose median and box are clearly better than every other's; -1 when none is.
  int better() const {
    for (int a = 0; a < groups(); ++a)
      if (betterThanAll(a, {Median, Q1, Q3})) return a;
    return -1;
  }
  // The end of the data where the best records are: 最大値, or 最小値 when smaller is better.
  Five bestEnd() const { return p_.sense == RecordSense::HigherIsBetter ? Max : Min; }
  // The group holding the best single record, clearly beyond every other's; -1 when none is.
  int bestRecord() const {
    for (int a = 0; a < groups(); ++a)
      if (betterThanAll(a, {bestEnd()})) return a;
    return -1;
  }
  int groups() const { return static_cast<int>(p_.data.series.size()); }
  std::u16string name(int g) const { return p_.data.series[static_cast<std::size_t>(g)].name; }
  std::u16string shown(double v) const { return problemValueText(v, p_.data.decimals) + u" " + p_.data.unit; }
  // "A組が 62 点、B組が 55 点": one of the five numbers of every group.
  std::u16string each(Five which) const {
    std::u16string out;
    for (int g = 0; g < groups(); ++g) out += (g ? u"、" : u"") + name(g) + u"が " + shown(five(g, which));
    return out;
  }
  // "A組の方が" with two groups, "A組が最も" with more.
  std::u16string most(int g) const { return name(g) + (groups() == 2 ? u"の方が" : u"が最も"); }
  std::u16string_view good() const { return p_.sense == RecordSense::HigherIsBetter ? u"大きい" : u"小さい"; }
  std::u16string_view goodAnd() const { return p_.sense == RecordSense::HigherIsBetter ? u"大きく" : u"小さく"; }

private:
  const CompareProblem& p_;
  double margin_;
};

Statement conclusion(const Comparison& c, int g, int better) {
  Statement s{StatementKind::RecordBetter, g, 0, 0, {}, g == better ? Truth::True : Truth::False, {}};
  s.text = c.groups() == 2 ? c.name(g) + u"の方が、記録がよいといえる。"
                           : c.name(g) + u"が、" + countText(c.groups()) + u"つの組の中で最も記録がよいといえる。";
  s.reason = u"中央値も、箱（第1四分位数から第3四分位数まで）の位置も、" + c.most(better) +
             u"記録のよい側にあるので、" + (g == better ? u"正しいです。" : u"正しくありません。");
  return s;
}

// The features that show a true claim; none shows a false one or one the plot cannot decide.
std::vector<int> supportsOf(const CompareProblem& p, const Comparison& c, CompareFeatureKind feature) {
  using K = StatementKind;
  const bool extremes = c.betterThanAll(p.better, {Min, Max});
  std::vector<int> out;
  for (std::size_t i = 0; i < p.claims.size(); ++i) {
    const Statement& s = p.claims[i];
    if (s.truth != Truth::True) continue;
    bool shows = false;
    switch (feature) {
      case CompareFeatureKind::Median:
        shows = s.kind == K::RecordBetter || s.kind == K::MedianGreater || s.kind == K::HalfAtLeast;
        break;
      case CompareFeatureKind::Box:
        shows = s.kind == K::RecordBetter || s.kind == K::QuarterAtLeast || s.kind == K::QuarterAtMost;
        break;
      case CompareFeatureKind::Iqr: shows = s.kind == K::IqrGreater; break;
      case CompareFeatureKind::Range: shows = s.kind == K::RangeGreater || s.kind == K::RangeLargest; break;
      case CompareFeatureKind::Extremes: shows = (s.kind == K::RecordBetter && extremes) || s.kind == K::MaximumIn; break;
    }
    if (shows) out.push_back(static_cast<int>(i));
  }
  return out;
}

std::u16string modelAnswer(const CompareProblem& p, const Comparison& c) {
  const int w = p.better;
  const std::u16string most = c.most(w), good(c.good());
  std::u16string m = (c.groups() == 2 ? c.name(w) + u"の方が" : c.name(w) + u"が最も") + u"記録がよいといえます。";
  m += u"中央値は " + c.each(Median) + u"で、" + most + good + u"からです。";
  m += u"また、箱の位置も " + most + (p.sense == RecordSense::HigherIsBetter ? u"上" : u"下") + u"にあり、第1四分位数（" +
       c.each(Q1) + u"）も第3四分位数（" + c.each(Q3) + u"）も " + most + good + u"です。";
  const Five end = c.bestEnd();
  const std::u16string endName = end == Max ? u"最大値" : u"最小値";
  if (c.betterThanAll(w, {Min, Max})) {
    m += u"最小値と最大値も " + most + good + u"です。";
  } else if (const int best = c.bestRecord(); best >= 0 && best != w) {
    m += u"ただし、" + endName + u"は " + c.most(best) + std::u16string(c.goodAnd()) + u"、いちばんよい記録は " + c.name(best) +
         u"にあります。";
  }
  return m;
}

}  // namespace

CompareProblem makeCompareProblem(PracticeRandom& random, PracticeLevel level) {
  const Plan plan = planOf(level);
  const int contexts = level == PracticeLevel::Hard ? kContextCount : kContextCount - 1;
  const CompareContext& context = kContexts[random.between(0, contexts - 1)];
  // At むずかしい, one time in two the best single record lies in a group that is not the better one.
  const bool elsewhere = level == PracticeLevel::Hard && random.chance(1, 2);
  CompareProblem p;
  p.sense = context.sense;
  ReadingProblem& d = p.data;
  d.context = context.what;
  d.unit = context.unit;
  d.member = u"生徒";
  d.decimals = context.decimals ? 1 : 0;
  for (;;) {
    d.series.clear();
    for (int g = 0; g < plan.groups; ++g) {
      const int n = kGroupSizes[random.between(0, 3)];
      d.series.push_back({kGroupNames[g], drawReadingSeries(random, n, context.low, context.high, context.decimals), {}});
    }
    summariseReading(d);
    const Comparison c(p);
    p.better = c.better();
    if (p.better < 0) continue;
    if (plan.extremesToo && !c.betterThanAll(p.better, {Min, Max})) continue;
    if (elsewhere && (c.bestRecord() < 0 || c.bestRecord() == p.better)) continue;
    std::vector<Statement> statements =
        chooseStatements(random, d, plan.kinds, plan.targets,
                         [](const Statement& s) { return s.kind != StatementKind::MeanGreater || s.truth == Truth::Unknown; });
    if (statements.size() < plan.targets.size()) continue;
    p.claims.clear();
    for (int g = 0; g < plan.groups; ++g) p.claims.push_back(conclusion(c, g, p.better));
    for (Statement& s : statements) p.claims.push_back(std::move(s));
    break;
  }
  const Comparison c(p);
  static const char16_t* const featureTexts[kCompareFeatureCount] = {
      u"中央値", u"箱の位置（第1四分位数から第3四分位数まで）", u"四分位範囲（箱の長さ）", u"範囲（ひげの端から端まで）",
      u"最大値・最小値"};
  for (int f = 0; f < kCompareFeatureCount; ++f) {
    const CompareFeatureKind kind = static_cast<CompareFeatureKind>(f);
    p.features.push_back({kind, featureTexts[f], supportsOf(p, c, kind)});
  }
  p.model = modelAnswer(p, c);
  return p;
}

}  // namespace hk
