// Reading problems: box plots of two to four series on one axis and statements about them.
//
// Every series has n = 4k+3 values and the problem says n, so the five numbers are values at the
// ranks 1, k+1, 2k+2, 3k+3 and 4k+3 and each statement's truth is decided from them alone:
// - half or more are x or above exactly when 中央値 >= x (ranks 2k+2..4k+3 are 2k+2 > n/2 values;
//   below it only 2k+1 < n/2 can be);
// - a quarter or more are x or above exactly when 第3四分位数 >= x (ranks 3k+3..4k+3 are k+1 > n/4
//   values), and x or below exactly when 第1四分位数 <= x;
// - the 平均値 is only bounded: every rank between two of the five can lie anywhere from the
//   lower to the upper one, so a comparison of means is decided where those bounds do not overlap
//   (always so when one series' values all lie above the other's) and わからない where they do;
// - a value strictly between two different of the five may or may not occur (k >= 2 leaves a
//   free rank between any two of them), while no value lies outside 最小値..最大値. A value
//   named is half a tick or more from each of the five, so that no one has to read a quartile
//   to the last digit to see on which side of it the value lies.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>

#include "data/decimal.h"
#include "data/notation.h"
#include "practice/practice_generation.h"
#include "views/axis.h"

namespace hk {

namespace {

// Which side of a number a share of the members lies on.
enum class Bound { AtLeast, AtMost };

struct MonthRange {
  const char16_t* name;
  int low, high;  // whole units
};

struct ReadingContext {
  const char16_t* what;
  const char16_t* unit;
  const char16_t* member;  // "生徒" or "日"
  int low, high;           // whole units, for the classes
  std::vector<MonthRange> months;  // for a month per series, in calendar order
};

const ReadingContext kClasses[] = {
    {u"数学のテストの得点", u"点", u"生徒", 0, 100, {}},
    {u"ハンドボール投げの記録", u"m", u"生徒", 5, 40, {}},
    {u"通学時間", u"分", u"生徒", 2, 60, {}},
};
const ReadingContext kHighs{u"ある町の1日の最高気温", u"℃", u"日", 0, 0,
                            {{u"5月", 14, 30}, {u"7月", 22, 36}, {u"8月", 25, 37}, {u"10月", 12, 27}}};
const ReadingContext kLows{u"ある町の1日の最低気温", u"℃", u"日", 0, 0,
                           {{u"10月", 4, 18}, {u"12月", -5, 8}, {u"1月", -8, 5}, {u"3月", -3, 10}}};
const char16_t* const kClassNames[] = {u"A組", u"B組", u"C組", u"D組"};
const int kClassSizes[] = {27, 31, 35, 39};

// A value near the centre more often than far from it: the mean of two uniform draws.
int drawNear(PracticeRandom& random, int centre, int spread) {
  return centre + (random.between(-spread, spread) + random.between(-spread, spread)) / 2;
}

std::vector<double> drawSeries(PracticeRandom& random, int n, int low, int high, bool decimals) {
  const int grain = decimals ? 1 : 10;
  const int lo = low * 10 / grain, hi = high * 10 / grain;
  const int span = hi - lo;
  const int centre = random.between(lo + span / 4, hi - span / 4);
  const int spread = random.between(span / 5, span / 2);
  std::vector<double> values;
  for (int i = 0; i < n; ++i) {
    const int t = std::clamp(drawNear(random, centre, spread), lo, hi);
    values.push_back(t * grain / 10.0);
  }
  return values;
}

struct Five : FiveValues {
  int n = 0;
};

Five fiveOf(const ReadingSeries& s) {
  Five f;
  static_cast<FiveValues&>(f) = fiveValuesOf(s.five);
  f.n = static_cast<int>(s.values.size());
  return f;
}

// The smallest and largest mean of any data with these five numbers.
struct Bounds {
  double low, high;
};
Bounds meanBounds(const Five& f) {
  const int k = (f.n - 3) / 4;
  const double fixed = f.min + f.q1 + f.median + f.q3 + f.max;
  const double low = fixed + (k - 1) * f.min + k * f.q1 + k * f.median + (k - 1) * f.q3;
  const double high = fixed + (k - 1) * f.q1 + k * f.median + k * f.q3 + (k - 1) * f.max;
  return {low / f.n, high / f.n};
}

const std::u16string kRight = u"正しいです。";
const std::u16string kWrong = u"正しくありません。";

class StatementMaker {
public:
  StatementMaker(const ReadingProblem& p, double axisBottom, double axisTop)
      : p_(p), bottom_(axisBottom), top_(axisTop), margin_(p.axisStep / 2) {
    for (const ReadingSeries& s : p.series) five_.push_back(fiveOf(s));
  }

  // Every statement of this kind that the plot decides clearly (or clearly cannot decide).
  std::vector<Statement> candidates(StatementKind kind) const {
    std::vector<Statement> out;
    const int count = static_cast<int>(five_.size());
    for (int a = 0; a < count; ++a) {
      switch (kind) {
        case StatementKind::MedianGreater:
        case StatementKind::RangeGreater:
        case StatementKind::IqrGreater:
        case StatementKind::MeanGreater:
          for (int b = 0; b < count; ++b)
            if (b != a) pair(kind, a, b, out);
          break;
        case StatementKind::RangeLargest:
        case StatementKind::MaximumIn:
          if (count >= 3 || kind == StatementKind::MaximumIn) largest(kind, a, out);
          break;
        case StatementKind::HalfAtLeast:
        case StatementKind::QuarterAtLeast:
        case StatementKind::QuarterAtMost:
        case StatementKind::ValueExists:
          for (double x : gridValues()) threshold(kind, a, x, out);
          break;
        case StatementKind::RecordBetter: break;  // a comparison's conclusion, made by its own maker
      }
    }
    return out;
  }

private:
  std::u16string name(int i) const { return p_.series[static_cast<std::size_t>(i)].name; }
  // A number the plot shows (one of the five, a spread) with the data's decimals; a threshold
  // on the axis as it is.
  std::u16string u(double v) const { return problemValueText(v, p_.decimals) + u" " + p_.unit; }
  std::u16string at(double x) const { return withUnit(x, p_.unit); }
  // "あります" for days, "います" for pupils.
  std::u16string there() const { return p_.member == u"日" ? u"あります" : u"います"; }
  std::u16string verb() const { return p_.member == u"日" ? u"ある" : u"いる"; }
  static const std::u16string& verdict(bool truth) { return truth ? kRight : kWrong; }
  // "95 − 30 = 65 点": how a spread is found, in the reason.
  std::u16string spread(double hi, double lo) const {
    return calculation(Value::number(hi), u'−', Value::number(lo)) + u" = " + u(exactDifference(hi, lo));
  }

  // The tick values strictly inside the axis.
  std::vector<double> gridValues() const {
    std::vector<double> xs;
    for (int i = 1; bottom_ + i * p_.axisStep < top_; ++i) xs.push_back(bottom_ + i * p_.axisStep);
    return xs;
  }

  void pair(StatementKind kind, int a, int b, std::vector<Statement>& out) const {
    const Five& fa = five_[static_cast<std::size_t>(a)];
    const Five& fb = five_[static_cast<std::size_t>(b)];
    Statement s{kind, a, b, 0, {}, Truth::Unknown, {}};
    // Series a's measure against b's, named in the reason as each was found.
    auto compared = [&](double va, double vb, std::u16string text, const char16_t* what, const std::u16string& shownA,
                        const std::u16string& shownB) {
      const double d = va - vb;
      if (std::fabs(d) < margin_) return;
      s.truth = d > 0 ? Truth::True : Truth::False;
      s.text = std::move(text);
      s.reason = what + (u"は " + name(a)) + u"が " + shownA + u"、" + name(b) + u"が " + shownB + u"で、" + name(a) +
                 (d > 0 ? u"の方が大きいので、" : u"の方が小さいので、") + verdict(d > 0);
      out.push_back(std::move(s));
    };
    switch (kind) {
      case StatementKind::MedianGreater:
        return compared(fa.median, fb.median, name(a) + u"の中央値は、" + name(b) + u"の中央値より大きい。", u"中央値",
                        u(fa.median), u(fb.median));
      case StatementKind::RangeGreater:
        return compared(fa.max - fa.min, fb.max - fb.min, u"範囲は、" + name(a) + u"の方が" + name(b) + u"より大きい。",
                        u"範囲", spread(fa.max, fa.min), spread(fb.max, fb.min));
      case StatementKind::IqrGreater:
        return compared(fa.q3 - fa.q1, fb.q3 - fb.q1, u"四分位範囲は、" + name(a) + u"の方が" + name(b) + u"より大きい。",
                        u"四分位範囲", spread(fa.q3, fa.q1), spread(fb.q3, fb.q1));
      case StatementKind::MeanGreater: {
        s.text = u"平均値は、" + name(a) + u"の方が" + name(b) + u"より大きい。";
        if (!mean(a, b, s)) return;
        break;
      }
      default: return;
    }
    out.push_back(std::move(s));
  }

  void largest(StatementKind kind, int a, std::vector<Statement>& out) const {
    auto measure = [&](const Five& f) { return kind == StatementKind::RangeLargest ? f.max - f.min : f.max; };
    std::size_t best = 0;
    for (std::size_t i = 1; i < five_.size(); ++i)
      if (measure(five_[i]) > measure(five_[best])) best = i;
    // Clear only when the largest stands out from every other by the margin.
    for (std::size_t i = 0; i < five_.size(); ++i)
      if (i != best && measure(five_[best]) - measure(five_[i]) < margin_) return;
    const bool truth = static_cast<int>(best) == a;
    Statement s{kind, a, 0, 0, {}, truth ? Truth::True : Truth::False, {}};
    const Five& fb = five_[best];
    const std::u16string winner = name(static_cast<int>(best));
    if (kind == StatementKind::RangeLargest) {
      s.text = u"範囲が最も大きいのは、" + name(a) + u"である。";
      s.reason = u"範囲が最も大きいのは " + winner + u"（" + spread(fb.max, fb.min) + u"）なので、" + verdict(truth);
    } else {
      s.text = u"最大値が最も大きいのは、" + name(a) + u"である。";
      s.reason = u"最大値が最も大きいのは " + winner + u"（" + u(fb.max) + u"）なので、" + verdict(truth);
    }
    out.push_back(std::move(s));
  }

  // A number the plot tells apart from x, yet close enough to x that the statement is worth
  // reading: half a tick step to two steps away.
  bool near(double difference) const {
    return std::fabs(difference) >= margin_ && std::fabs(difference) <= 4 * margin_;
  }

  // The comparison of the means where the plot decides it: one series' values all above the
  // other's, or the smallest mean the five numbers allow above the other's largest. Undecided
  // where either order fits both plots clearly; nothing where it is too close to say.
  bool mean(int a, int b, Statement& s) const {
    const Five& fa = five_[static_cast<std::size_t>(a)];
    const Five& fb = five_[static_cast<std::size_t>(b)];
    const Bounds ba = meanBounds(fa), bb = meanBounds(fb);
    for (const bool aAbove : {true, false}) {
      const int hi = aAbove ? a : b, lo = aAbove ? b : a;
      const Five& fh = aAbove ? fa : fb;
      const Five& fl = aAbove ? fb : fa;
      const Bounds& bh = aAbove ? ba : bb;
      const Bounds& bl = aAbove ? bb : ba;
      if (fh.min - fl.max >= margin_) {
        s.truth = aAbove ? Truth::True : Truth::False;
        s.reason = name(hi) + u"の最小値 " + u(fh.min) + u"は " + name(lo) + u"の最大値 " + u(fl.max) + u"より大きく、" +
                   name(hi) + u"のどの値も " + name(lo) + u"のどの値より大きいので、平均値も " + name(hi) +
                   u"の方が大きいです。" + verdict(aAbove);
        return true;
      }
      if (bh.low - bl.high >= margin_) {
        s.truth = aAbove ? Truth::True : Truth::False;
        // Shown a tenth of a unit past the bound, downwards and upwards, so the words stay true.
        const double low = std::floor(bh.low * 10) / 10, high = std::ceil(bl.high * 10) / 10;
        s.reason = u"値をできるだけ小さく考えても " + name(hi) + u"の平均値は " + at(low) + u"より大きく、" +
                   u"できるだけ大きく考えても " + name(lo) + u"の平均値は " + at(high) + u"より小さいので、平均値は " +
                   name(hi) + u"の方が大きいです。" + verdict(aAbove);
        return true;
      }
    }
    if (ba.high - bb.low < margin_ || bb.high - ba.low < margin_) return false;
    s.truth = Truth::Unknown;
    s.reason = u"箱ひげ図からは一つ一つの値がわからず、どちらの平均値が大きいとも考えられるので、わかりません。";
    return true;
  }

  // True when x is half a tick or more from each of the five numbers of f.
  bool clearOfFive(const Five& f, double x) const {
    for (double v : {f.min, f.q1, f.median, f.q3, f.max})
      if (std::fabs(v - x) < margin_) return false;
    return true;
  }

  void threshold(StatementKind kind, int a, double x, std::vector<Statement>& out) const {
    const Five& f = five_[static_cast<std::size_t>(a)];
    Statement s{kind, a, 0, x, {}, Truth::Unknown, {}};
    const std::u16string who = u"の" + p_.member + u"が";
    // A share of the members at or beyond x: the quartile that bounds the share decides, and the
    // reason says which share that makes.
    const auto share = [&](double quartile, std::u16string_view quartileName, Bound bound,
                           std::u16string_view part, std::u16string_view fewer) {
      if (!near(quartile - x)) return false;
      const bool atLeast = bound == Bound::AtLeast;
      const bool truth = atLeast ? quartile >= x : quartile <= x;
      s.truth = truth ? Truth::True : Truth::False;
      const std::u16string side = at(x) + (atLeast ? u"以上" : u"以下");
      s.text = name(a) + u"では、" + side + who + std::u16string(part) + verb() + u"。";
      const std::u16string_view why = truth ? (atLeast ? u"以上なので、" : u"以下なので、")
                                            : (atLeast ? u"より小さいので、" : u"より大きいので、");
      s.reason = name(a) + u"の" + std::u16string(quartileName) + u"は " + u(quartile) + u"で " + at(x) +
                 std::u16string(why) + side + u"の" + p_.member + u"は" +
                 (truth ? std::u16string(part) + there() : std::u16string(fewer)) + u"。" + verdict(truth);
      return true;
    };
    switch (kind) {
      case StatementKind::HalfAtLeast:
        if (!share(f.median, u"中央値", Bound::AtLeast, u"半分以上", u"半分より少ないです")) return;
        break;
      case StatementKind::QuarterAtLeast:
        if (!share(f.q3, u"第3四分位数", Bound::AtLeast, u"全体の 25 % 以上", u"全体の 25 % より少ないです")) return;
        break;
      case StatementKind::QuarterAtMost:
        if (!share(f.q1, u"第1四分位数", Bound::AtMost, u"全体の 25 % 以上", u"全体の 25 % より少ないです")) return;
        break;
      case StatementKind::ValueExists: {
        if (!clearOfFive(f, x)) return;
        s.text = name(a) + u"には、" + at(x) + who + verb() + u"。";
        const std::u16string none = u"なので、" + at(x) + u"の" + p_.member + u"は" + (p_.member == u"日" ? u"ありません。" : u"いません。");
        if (x > f.max && near(x - f.max)) {
          s.truth = Truth::False;
          s.reason = name(a) + u"の最大値は " + u(f.max) + none + kWrong;
        } else if (x < f.min && near(f.min - x)) {
          s.truth = Truth::False;
          s.reason = name(a) + u"の最小値は " + u(f.min) + none + kWrong;
        } else if (x > f.min && x < f.max) {
          s.reason = at(x) + u"は " + name(a) + u"の最小値と最大値の間ですが、箱ひげ図からは一つ一つの値まではわからないので、" +
                     at(x) + u"の" + p_.member + u"が" + verb() + u"かどうかはわかりません。";
        } else {
          return;
        }
        break;
      }
      default: return;
    }
    out.push_back(std::move(s));
  }

  const ReadingProblem& p_;
  double bottom_, top_, margin_;
  std::vector<Five> five_;
};

struct LevelPlan {
  int seriesLow, seriesHigh;
  std::vector<StatementKind> kinds;
  std::vector<std::optional<Truth>> targets;  // none: any truth
};

LevelPlan planOf(PracticeLevel level) {
  using K = StatementKind;
  switch (level) {
    case PracticeLevel::Easy:
      return {2, 2, {K::MedianGreater, K::RangeGreater, K::MaximumIn, K::HalfAtLeast, K::MeanGreater},
              {Truth::True, Truth::False, std::nullopt}};
    case PracticeLevel::Normal:
      return {3, 3,
              {K::MedianGreater, K::RangeGreater, K::IqrGreater, K::RangeLargest, K::MaximumIn, K::HalfAtLeast,
               K::MeanGreater, K::ValueExists},
              {Truth::True, Truth::False, Truth::Unknown, std::nullopt}};
    case PracticeLevel::Hard:
      break;
  }
  return {3, 4,
          {K::MedianGreater, K::RangeGreater, K::IqrGreater, K::RangeLargest, K::MaximumIn, K::HalfAtLeast,
           K::QuarterAtLeast, K::QuarterAtMost, K::MeanGreater, K::ValueExists},
          {Truth::True, Truth::False, Truth::Unknown, std::nullopt, std::nullopt}};
}

template <typename T>
void shuffle(PracticeRandom& random, std::vector<T>& items) {
  for (int i = static_cast<int>(items.size()) - 1; i > 0; --i)
    std::swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(random.between(0, i))]);
}

void drawAllSeries(PracticeRandom& random, PracticeLevel level, const LevelPlan& plan, ReadingProblem& p) {
  const int count = random.between(plan.seriesLow, plan.seriesHigh);
  const int choice = random.between(0, level == PracticeLevel::Hard ? 4 : 3);
  const ReadingContext& c = choice < 3 ? kClasses[choice] : choice == 3 ? kHighs : kLows;
  p.context = c.what;
  p.unit = c.unit;
  p.member = c.member;
  p.series.clear();
  p.decimals = 0;
  if (c.months.empty()) {
    for (int i = 0; i < count; ++i) {
      const int n = kClassSizes[random.between(0, 3)];
      p.series.push_back({kClassNames[i], drawSeries(random, n, c.low, c.high, false), {}});
    }
    return;
  }
  // A run of months in calendar order; temperatures may carry a decimal at the hardest level.
  const bool decimals = level == PracticeLevel::Hard && random.chance(1, 2);
  p.decimals = decimals ? 1 : 0;
  const int first = random.between(0, static_cast<int>(c.months.size()) - count);
  for (int i = first; i < first + count; ++i) {
    const MonthRange& m = c.months[static_cast<std::size_t>(i)];
    p.series.push_back({m.name, drawSeries(random, 31, m.low, m.high, decimals), {}});
  }
}

}  // namespace

std::vector<double> drawReadingSeries(PracticeRandom& random, int n, int low, int high, bool decimals) {
  return drawSeries(random, n, low, high, decimals);
}

void summariseReading(ReadingProblem& p) {
  DataSet d;
  startUpRecord(d);
  for (std::size_t i = 0; i < p.series.size(); ++i) {
    ReadingSeries& s = p.series[i];
    const int k = static_cast<int>(i);
    loadSummarised(d, k, s.name, s.values);
    s.five = fiveNumbersOf(d, k);
  }
  const AxisScale axis = ScaleAxis(d, AxisRule::Round);
  p.axisStep = axis.TickStep;
  p.axisTop = d.AxisTop.toDouble();
  p.axisBottom = d.AxisBottom.toDouble();
  p.axisIntervals = static_cast<int>(axis.IntervalCount);
}

std::vector<Statement> chooseStatements(PracticeRandom& random, const ReadingProblem& p,
                                        const std::vector<StatementKind>& kinds,
                                        const std::vector<std::optional<Truth>>& targets,
                                        const std::function<bool(const Statement&)>& allowed) {
  const StatementMaker maker(p, p.axisBottom, p.axisTop);
  // One statement per wanted truth, each of a kind not used yet where one has it.
  std::vector<StatementKind> unused = kinds;
  shuffle(random, unused);
  std::vector<Statement> chosen;
  for (const std::optional<Truth>& target : targets) {
    std::optional<Statement> pick;
    for (int pass = 0; pass < 2 && !pick; ++pass) {
      for (StatementKind kind : pass == 0 ? unused : kinds) {
        std::vector<Statement> options;
        for (Statement& s : maker.candidates(kind)) {
          const bool repeated = std::any_of(chosen.begin(), chosen.end(), [&](const Statement& c) {
            return c.text == s.text;
          });
          if (!repeated && (!target || s.truth == *target) && (!allowed || allowed(s))) options.push_back(std::move(s));
        }
        if (options.empty()) continue;
        pick = options[static_cast<std::size_t>(random.between(0, static_cast<int>(options.size()) - 1))];
        std::erase(unused, kind);
        break;
      }
    }
    if (!pick) break;
    chosen.push_back(std::move(*pick));
  }
  if (chosen.size() == targets.size()) shuffle(random, chosen);
  return chosen;
}

ReadingProblem makeReadingProblem(PracticeRandom& random, PracticeLevel level) {
  const LevelPlan plan = planOf(level);
  ReadingProblem p;
  for (;;) {
    drawAllSeries(random, level, plan, p);
    summariseReading(p);
    std::vector<Statement> chosen = chooseStatements(random, p, plan.kinds, plan.targets, nullptr);
    // Rarely the series leave too little to say; other series are drawn then.
    if (chosen.size() < plan.targets.size()) continue;
    p.statements = std::move(chosen);
    return p;
  }
}

}  // namespace hk
