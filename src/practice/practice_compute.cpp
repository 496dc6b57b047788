// Compute problems: a small data set in a context, with the six answers of the table.
#include <algorithm>
#include <cstddef>

#include "data/dataset.h"
#include "data/decimal.h"
#include "data/notation.h"
#include "practice/practice_generation.h"

namespace hk {

namespace {

enum class Decimals { Never, Sometimes, Always };

struct ComputeContext {
  const char16_t* counted;  // "人の", "人が" or "日間の"
  const char16_t* what;
  const char16_t* unit;
  int low, high;            // the values' range in tenths of the unit
  Decimals decimals;
  int widest = 0;           // in tenths: the most one set of them spans (days in a row); 0 for high − low
};

// Contexts with values at or above zero, then those that go below it. The days of one set are in
// a row, so their temperatures lie within a few degrees of each other.
constexpr ComputeContext kContexts[] = {
    {u"人の", u"小テストの得点", u"点", 0, 200, Decimals::Never},
    {u"人の", u"数学のテストの得点", u"点", 200, 1000, Decimals::Never},
    {u"日間の", u"最高気温", u"℃", 150, 350, Decimals::Sometimes, 100},
    {u"人の", u"ハンドボール投げの記録", u"m", 80, 350, Decimals::Sometimes},
    {u"人の", u"50m走の記録", u"秒", 65, 105, Decimals::Always},
    {u"人が", u"1か月に読んだ本の冊数", u"冊", 0, 250, Decimals::Never},
    {u"日間の", u"図書室の利用者数", u"人", 50, 450, Decimals::Never},
    {u"人の", u"通学時間", u"分", 50, 500, Decimals::Never},
    {u"人の", u"身長", u"cm", 1400, 1750, Decimals::Sometimes},
    {u"人の", u"反復横とびの回数", u"回", 300, 650, Decimals::Never},
};
constexpr int kFirstNegativeContext = sizeof kContexts / sizeof kContexts[0];
constexpr ComputeContext kNegativeContexts[] = {
    {u"日間の", u"最低気温", u"℃", -80, 120, Decimals::Sometimes, 100},
    {u"日間の", u"最高気温の前日との差", u"℃", -100, 100, Decimals::Sometimes},
    {u"人の", u"体重の1年間の変化", u"kg", -30, 50, Decimals::Always},
};
constexpr int kNegativeContextCount = sizeof kNegativeContexts / sizeof kNegativeContexts[0];

const ComputeContext& chooseContext(PracticeRandom& random, PracticeLevel level) {
  if (level == PracticeLevel::Hard && random.chance(1, 3))
    return kNegativeContexts[random.between(0, kNegativeContextCount - 1)];
  for (;;) {
    const ComputeContext& c = kContexts[random.between(0, kFirstNegativeContext - 1)];
    if (level != PracticeLevel::Easy || c.decimals != Decimals::Always) return c;
  }
}

int chooseCount(PracticeRandom& random, PracticeLevel level) {
  switch (level) {
    case PracticeLevel::Easy: return random.between(6, 11);
    case PracticeLevel::Normal: return random.between(6, 16);
    case PracticeLevel::Hard: break;
  }
  // Odd counts, whose middle value belongs to neither half, twice as often as even ones.
  if (random.chance(2, 3)) return 2 * random.between(3, 7) + 1;
  return 2 * random.between(3, 8);
}

bool useDecimals(PracticeRandom& random, PracticeLevel level, Decimals decimals) {
  switch (decimals) {
    case Decimals::Never: return false;
    case Decimals::Always: return true;
    case Decimals::Sometimes: break;
  }
  switch (level) {
    case PracticeLevel::Easy: return false;
    case PracticeLevel::Normal: return random.chance(1, 3);
    case PracticeLevel::Hard: return random.chance(1, 2);
  }
  return false;
}

bool useTies(PracticeRandom& random, PracticeLevel level) {
  switch (level) {
    case PracticeLevel::Easy: return false;
    case PracticeLevel::Normal: return random.chance(1, 2);
    case PracticeLevel::Hard: return random.chance(4, 5);
  }
  return false;
}

}  // namespace

ComputeProblem makeComputeProblem(PracticeRandom& random, PracticeLevel level) {
  const ComputeContext& c = chooseContext(random, level);
  const int n = chooseCount(random, level);
  const bool ties = useTies(random, level);
  // A range too narrow for n distinct whole numbers takes decimals; so does a set of days in a row
  // beyond the easiest level, whose window is widened for whole numbers instead.
  const bool decimals = useDecimals(random, level, c.decimals) || (c.high - c.low) / 10 + 1 < n + 5 ||
                        (c.widest > 0 && level != PracticeLevel::Easy && c.widest / 10 + 1 < n + 2);
  const int grain = decimals ? 1 : 10;  // in tenths
  // The values' own range: a window of the context's where one set spans less, wide enough for
  // n distinct whole numbers.
  int low = c.low, high = c.high;
  if (c.widest > 0) {
    const int width = std::min(c.high - c.low, decimals ? c.widest : std::max(c.widest, (n + 1) * 10));
    low = c.low + random.between(0, (c.high - c.low - width) / 10) * 10;
    high = low + width;
  }

  // Distinct values first (every range holds more than n of them), then a few copied onto
  // others where the problem has ties.
  std::vector<int> tenths;
  while (static_cast<int>(tenths.size()) < n) {
    const int t = random.between(low / grain, high / grain) * grain;
    if (std::find(tenths.begin(), tenths.end(), t) == tenths.end()) tenths.push_back(t);
  }
  if (ties) {
    const int copies = random.between(1, std::max(1, n / 4));
    for (int i = 0; i < copies; ++i) {
      const int from = random.between(0, n - 1);
      int to = random.between(0, n - 2);
      if (to >= from) ++to;
      tenths[static_cast<std::size_t>(to)] = tenths[static_cast<std::size_t>(from)];
    }
  }

  ComputeProblem p;
  p.context = countText(n) + c.counted + c.what;
  p.unit = c.unit;
  p.decimals = decimals ? 1 : 0;
  for (int t : tenths) p.values.push_back(t / 10.0);

  DataSet d;
  loadSummarised(d, 0, p.context, p.values);
  p.answers = {d.MinValue(0), d.FirstQuartile(0), d.Median(0), d.ThirdQuartile(0), d.MaxValue(0),
               Value::number(exactDifference(d.ThirdQuartile(0).toDouble(), d.FirstQuartile(0).toDouble()))};
  return p;
}

}  // namespace hk
