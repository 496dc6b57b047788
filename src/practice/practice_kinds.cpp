// The kinds beyond compute and read: 外れ値, 度数分布表 and 対応. Each draws its data from the
// problem's own generator and takes its answers from the statistics the window shows.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "data/dataset.h"
#include "data/notation.h"
#include "data/value.h"
#include "practice/practice_generation.h"
#include "stats/five_number.h"
#include "stats/histogram.h"
#include "stats/spread.h"

namespace hk {

namespace {

struct KindContext {
  const char16_t* what;
  const char16_t* unit;
  int low, high;  // the values' usual range, in tenths of the unit
  bool tenths;    // values written with one decimal
  int width;      // a class width for tables and histograms, in tenths
};

constexpr KindContext kOutlierContexts[] = {
    {u"1日の家庭学習の時間", u"分", 300, 900, false, 100},
    {u"ハンドボール投げの記録", u"m", 120, 300, false, 50},
    {u"1か月に読んだ本の冊数", u"冊", 10, 120, false, 20},
    {u"反復横とびの回数", u"回", 350, 600, false, 50},
    {u"50m走の記録", u"秒", 70, 95, true, 5},
    {u"通学時間", u"分", 50, 300, false, 50},
};
constexpr int kOutlierContextCount = sizeof kOutlierContexts / sizeof kOutlierContexts[0];

constexpr KindContext kTableContexts[] = {
    {u"数学のテストの得点", u"点", 300, 1000, false, 100},
    {u"ハンドボール投げの記録", u"m", 100, 350, false, 50},
    {u"通学時間", u"分", 50, 400, false, 50},
    {u"反復横とびの回数", u"回", 300, 650, false, 50},
    {u"50m走の記録", u"秒", 65, 105, true, 5},
};
constexpr int kTableContextCount = sizeof kTableContexts / sizeof kTableContexts[0];

double fromTenths(int t) { return toFifteenDigits(t / 10.0); }

// A whole number of the unit or of tenths, as the context writes it.
int drawValue(PracticeRandom& random, const KindContext& c, int low, int high) {
  const int t = random.between(low, high);
  return c.tenths ? t : t / 10 * 10;
}

std::vector<double> sortedOf(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v;
}

// The five numbers and the spread of values, as ② and 数学I find them.
struct Found {
  std::array<double, 5> five{};
  Spread spread;
};

Found findAll(const std::vector<double>& values) {
  DataSet d;
  loadSummarised(d, 0, u"x", values);
  Found f;
  f.five = {d.MinValue(0).toDouble(), d.FirstQuartile(0).toDouble(), d.Median(0).toDouble(),
            d.ThirdQuartile(0).toDouble(), d.MaxValue(0).toDouble()};
  f.spread = describeSpread(seriesValues(d, 0), f.five[1], f.five[3]);
  return f;
}

void shuffle(PracticeRandom& random, std::vector<double>& v) {
  for (std::size_t i = v.size(); i > 1; --i)
    std::swap(v[i - 1], v[static_cast<std::size_t>(random.between(0, static_cast<int>(i) - 1))]);
}

}  // namespace

OutlierProblem makeOutlierProblem(PracticeRandom& random, PracticeLevel level) {
  const KindContext* c = nullptr;
  for (;;) {
    c = &kOutlierContexts[random.between(0, kOutlierContextCount - 1)];
    // Decimals wait for むずかしい.
    if (!c->tenths || level == PracticeLevel::Hard) break;
  }
  const int n = level == PracticeLevel::Easy ? random.between(10, 12)
                : level == PracticeLevel::Normal ? random.between(11, 15)
                                                 : random.between(12, 19);
  const int outliers = level == PracticeLevel::Easy ? 1 : random.between(level == PracticeLevel::Hard ? 0 : 1, 2);
  OutlierProblem p;
  p.context = std::u16string(u"") + c->what;
  p.unit = c->unit;
  p.decimals = c->tenths ? 1 : 0;
  const int span = c->high - c->low;
  // The body of the data in the middle of the range, then values far beyond it.
  for (int attempt = 0;; ++attempt) {
    std::vector<int> tenths;
    for (int i = 0; i < n - outliers; ++i)
      tenths.push_back(drawValue(random, *c, c->low + span / 4, c->high - span / 4));
    for (int i = 0; i < outliers; ++i) {
      const bool high = random.chance(1, 2);
      const int far = span / 2 + random.between(0, span / 2);
      tenths.push_back(high ? c->high - span / 4 + far : std::max(0, c->low + span / 4 - far));
      if (!c->tenths) tenths.back() = tenths.back() / 10 * 10;
    }
    std::vector<double> values;
    for (int t : tenths) values.push_back(fromTenths(t));
    Found f = findAll(values);
    // At むずかしい now and then a value lies exactly on a fence, which counts as an 外れ値.
    if (level == PracticeLevel::Hard && random.chance(1, 3)) {
      std::vector<double> sorted = sortedOf(values);
      const double fence = f.spread.fences.upper;
      const double scaled = fence * (c->tenths ? 10 : 1);
      if (fence > sorted[sorted.size() - 2] && std::fabs(scaled - std::nearbyint(scaled)) < 1e-9) {
        auto top = std::max_element(values.begin(), values.end());
        *top = toFifteenDigits(fence);
        f = findAll(values);
      }
    }
    const bool wanted = static_cast<int>(f.spread.outliers.size()) >= std::min(outliers, 1) && f.spread.iqr > 0;
    if (wanted || attempt >= 40) {
      shuffle(random, values);
      p.values = values;
      p.q1 = f.five[1];
      p.q3 = f.five[3];
      p.iqr = f.spread.iqr;
      p.lower = f.spread.fences.lower;
      p.upper = f.spread.fences.upper;
      p.outliers = f.spread.outliers;
      return p;
    }
  }
}

FrequencyProblem makeFrequencyProblem(PracticeRandom& random, PracticeLevel level) {
  const KindContext* c = nullptr;
  for (;;) {
    c = &kTableContexts[random.between(0, kTableContextCount - 1)];
    if (!c->tenths || level != PracticeLevel::Easy) break;
  }
  const int n = level == PracticeLevel::Easy ? 20 : level == PracticeLevel::Normal ? random.between(20, 30)
                                                                                    : random.between(25, 40);
  FrequencyProblem p;
  p.context = c->what;
  p.unit = c->unit;
  p.decimals = c->tenths ? 1 : 0;
  // Values heaped in the middle: the mean of two draws.
  for (int i = 0; i < n; ++i) {
    const int a = drawValue(random, *c, c->low, c->high);
    const int b = drawValue(random, *c, c->low, c->high);
    const int t = c->tenths ? (a + b) / 2 : (a + b) / 20 * 10;
    p.values.push_back(fromTenths(t));
  }
  p.classWidth = fromTenths(c->width);
  p.table = makeFrequencyTable(sortedOf(p.values), findAll(p.values).five[2], p.classWidth);
  // Blanks: 度数 at every level, 累積度数 from ふつう, 相対度数 at むずかしい; never two in one cell.
  std::vector<const char*> members = {"count"};
  if (level != PracticeLevel::Easy) members.push_back("cumulative");
  if (level == PracticeLevel::Hard) members.push_back("relative");
  const int rows = static_cast<int>(p.table.rows.size());
  const int blanks = std::min(rows, level == PracticeLevel::Easy ? 2 : 3);
  std::vector<int> used;
  while (static_cast<int>(p.blanks.size()) < blanks) {
    const int row = random.between(0, rows - 1);
    if (std::find(used.begin(), used.end(), row) != used.end()) continue;
    used.push_back(row);
    p.blanks.push_back({row, members[static_cast<std::size_t>(random.between(0, static_cast<int>(members.size()) - 1))]});
  }
  std::sort(p.blanks.begin(), p.blanks.end(), [](const FrequencyBlank& a, const FrequencyBlank& b) { return a.row < b.row; });
  return p;
}

namespace {

// The class a number falls in, or both classes when it lies on an edge between them.
std::vector<int> classesOf(const Histogram& h, double v) {
  std::vector<int> out;
  for (std::size_t i = 0; i < h.classes.size(); ++i) {
    const HistogramClass& c = h.classes[i];
    if ((v > c.lower && v < c.upper) || v == c.lower || v == c.upper) out.push_back(static_cast<int>(i));
  }
  return out;
}

bool meet(const std::vector<int>& a, const std::vector<int>& b) {
  for (int x : a)
    if (std::find(b.begin(), b.end(), x) != b.end()) return true;
  return false;
}

}  // namespace

bool boxFitsHistogram(const std::array<double, 5>& five, const std::vector<double>& values, double width) {
  const Histogram h = makeHistogram(sortedOf(values), width);
  const Found own = findAll(values);
  for (std::size_t q = 0; q < 5; ++q)
    if (!meet(classesOf(h, own.five[q]), classesOf(h, five[q]))) return false;
  return true;
}

std::u16string matchReason(const MatchProblem& p, int dataset) {
  const MatchDataset& d = p.datasets[static_cast<std::size_t>(dataset)];
  const Histogram h = makeHistogram(sortedOf(d.values), p.classWidth);
  const Found own = findAll(d.values);
  const int right = p.answer[static_cast<std::size_t>(dataset)];
  const std::u16string box(1, static_cast<char16_t>(u'①' + right));
  // The first of the five numbers, median first, whose class rules every other box plot out.
  for (const FiveNumber q : {FiveNumber::Median, FiveNumber::FirstQuartile, FiveNumber::ThirdQuartile,
                             FiveNumber::Minimum, FiveNumber::Maximum}) {
    const std::size_t i = static_cast<std::size_t>(q);
    const std::vector<int> classes = classesOf(h, own.five[i]);
    if (classes.size() != 1) continue;  // on an edge: two classes, too fine a reading
    bool alone = true;
    for (std::size_t pos = 0; pos < p.boxOrder.size(); ++pos)
      if (static_cast<int>(pos) != right &&
          meet(classes, classesOf(h, findAll(p.datasets[static_cast<std::size_t>(p.boxOrder[pos])].values).five[i])))
        alone = false;
    if (!alone) continue;
    const HistogramClass& c = h.classes[static_cast<std::size_t>(classes[0])];
    const std::u16string range = sentenceNumber(c.lower) + u" 以上 " + sentenceNumber(c.upper) + (c.closedAbove ? u" 以下" : u" 未満");
    const std::u16string name(q == FiveNumber::Median ? std::u16string_view(u"中央値") : fiveNumberLabel(q));
    return d.name + u"のヒストグラムでは、" + name + u"は " + range + u"の階級にあります。" + name +
           u"がこの階級にある箱ひげ図は " + box + u" だけです。";
  }
  return d.name + u"のヒストグラムから 5 つの数の入る階級を読むと、5 つの数がすべてその階級にある箱ひげ図は " + box +
         u" だけです。";
}

MatchProblem makeMatchProblem(PracticeRandom& random, PracticeLevel level) {
  const KindContext* c = &kTableContexts[random.between(0, kTableContextCount - 1)];
  while (c->tenths && level == PracticeLevel::Easy) c = &kTableContexts[random.between(0, kTableContextCount - 1)];
  const int sets = level == PracticeLevel::Hard ? 4 : 3;
  MatchProblem p;
  p.context = std::u16string(u"いくつかの組の") + c->what;
  p.unit = c->unit;
  p.classWidth = fromTenths(c->width);
  static const char16_t* const names[] = {u"ア", u"イ", u"ウ", u"エ"};
  // Shapes: heaped low, heaped high, in the middle, spread evenly; at むずかしい the middle twice,
  // narrow and wide, so medians alike differ in spread.
  enum Shape { Low, High, Middle, Even, Wide };
  std::vector<Shape> shapes = level == PracticeLevel::Hard ? std::vector<Shape>{Low, Middle, Even, Wide}
                                                           : std::vector<Shape>{Low, High, Middle};
  if (level != PracticeLevel::Hard && random.chance(1, 2)) shapes[2] = Even;
  const int span = c->high - c->low;
  auto draw = [&](Shape s) {
    const int a = drawValue(random, *c, c->low, c->high);
    const int b = drawValue(random, *c, c->low, c->high);
    const int d = drawValue(random, *c, c->low, c->high);
    int t = 0;
    switch (s) {
      case Low: t = std::min({a, b, d}); break;
      case High: t = std::max({a, b, d}); break;
      case Middle: t = c->low + span / 2 + (a + b - 2 * (c->low + span / 2)) / 4; break;
      case Even: t = a; break;
      case Wide: t = (a + b) / 2; break;
    }
    return c->tenths ? t : t / 10 * 10;
  };
  for (int attempt = 0;; ++attempt) {
    p.datasets.clear();
    for (int i = 0; i < sets; ++i) {
      MatchDataset m;
      m.name = names[i];
      const int n = random.between(20, 30);
      for (int j = 0; j < n; ++j) m.values.push_back(fromTenths(draw(shapes[static_cast<std::size_t>(i)])));
      p.datasets.push_back(std::move(m));
    }
    // Every box plot must fit its own histogram only.
    bool unique = true;
    for (int box = 0; box < sets && unique; ++box) {
      const Found f = findAll(p.datasets[static_cast<std::size_t>(box)].values);
      for (int hist = 0; hist < sets && unique; ++hist)
        if (hist != box && boxFitsHistogram(f.five, p.datasets[static_cast<std::size_t>(hist)].values, p.classWidth))
          unique = false;
    }
    // Nearly every draw is unique at once; the bound only keeps a pathological number finite.
    if (unique || attempt >= 5000) break;
  }
  // The box plots in another order: no box plot under its own histogram.
  std::vector<int> order(static_cast<std::size_t>(sets));
  for (int i = 0; i < sets; ++i) order[static_cast<std::size_t>(i)] = i;
  for (;;) {
    for (std::size_t i = order.size(); i > 1; --i)
      std::swap(order[i - 1], order[static_cast<std::size_t>(random.between(0, static_cast<int>(i) - 1))]);
    bool moved = true;
    for (int i = 0; i < sets; ++i) moved = moved && order[static_cast<std::size_t>(i)] != i;
    if (moved) break;
  }
  p.boxOrder = order;
  p.answer.assign(static_cast<std::size_t>(sets), 0);
  for (int pos = 0; pos < sets; ++pos) p.answer[static_cast<std::size_t>(order[static_cast<std::size_t>(pos)])] = pos;
  return p;
}

}  // namespace hk
