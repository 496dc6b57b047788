#include "stats/dispersion.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "data/decimal.h"
#include "data/notation.h"

namespace hk {

namespace {

// A close guess of an exact number; a long double's range holds every square of a double.
long double guessOf(const Exact& e) {
  const Decimal d = e.rounded(Rounding{18, std::nullopt, RoundingMode::HalfUp});
  return static_cast<long double>(d.coefficient()) * std::pow(10.0L, d.exponent());
}

// √(num / den) rounded half up at 10^place, in steps of 10^place: the largest k with
// (k − 1/2)² 10^(2 place) <= num / den, that is (2k − 1)² den <= 4 × 10^(−2 place) num. The
// guess only says where to start; exact comparisons decide.
std::int64_t rootSteps(const Exact& num, std::int64_t den, int place, long double root) {
  const Exact bound = num.times(Decimal::of(4, -2 * place));
  const auto fits = [&](std::int64_t k) {
    if (k <= 0) return true;
    const Exact odd(Decimal::of(2 * k - 1));
    return odd.times(odd).times(den) <= bound;
  };
  auto k = static_cast<std::int64_t>(std::llround(root / std::pow(10.0L, place)));
  while (!fits(k)) --k;
  while (fits(k + 1)) ++k;
  return k;
}

// √(num / den) (num >= 0) rounded as a quotient is: half up to 15 significant digits, and at the
// rounding's place when that cuts more; `ended` when the root is that decimal exactly.
Exact::Quotient rootRounded(const Exact& num, std::int64_t den, Rounding rounding) {
  if (num.sign() == 0) return {};
  const long double root = std::sqrt(guessOf(num) / static_cast<long double>(den));
  int place = static_cast<int>(std::floor(std::log10(root))) - (kShownDigits - 1);
  if (rounding.place) place = std::max(place, *rounding.place);
  constexpr std::int64_t kMost = 1000000000000000;  // 10^15: one digit too many
  std::int64_t k = rootSteps(num, den, place, root);
  // Near a power of ten the guess's leading digit can be one off.
  if (k >= kMost)
    k = rootSteps(num, den, ++place, root);
  else if (k < kMost / 10 && (!rounding.place || place > *rounding.place))
    k = rootSteps(num, den, --place, root);
  const Exact r(Decimal::of(k, place));
  return {Decimal::of(k, place), r.times(r).times(den) == num};
}

// A result rounded at the third decimal, in hundredths; past a long long's range, its end.
long long hundredthsOf(const Decimal& d) {
  long long h = d.coefficient();
  for (int e = d.exponent() + 2; e > 0 && h != 0; --e) {
    if (h > LLONG_MAX / 10 || h < LLONG_MIN / 10) return h < 0 ? LLONG_MIN : LLONG_MAX;
    h *= 10;
  }
  return h;
}

// A 15-digit number rounded half up at the third decimal, on the decimal it stands for.
double atHundredths(double v) { return Exact(Decimal::fromDouble(v)).rounded(Rounding::atPlace(-2)).toDouble(); }

}  // namespace

Dispersion describeDispersion(std::span<const double> values, DispersionDetail detail) {
  const auto n = static_cast<std::int64_t>(values.size());
  if (n == 0) return {};
  const Decimal count = Decimal::of(n), countSquared = Decimal::of(n * n);
  std::vector<Decimal> decimals;
  decimals.reserve(values.size());
  DecimalSum sum;
  Exact sumOfSquares;
  for (double v : values) {
    const Decimal x = Decimal::fromDouble(v);
    decimals.push_back(x);
    sum.add(x);
    const Exact e(x);
    sumOfSquares += e.times(e);
  }
  const Exact s1 = sum.total();
  Dispersion out;
  out.count = static_cast<int>(n);
  out.sum = s1.rounded().toDouble();
  const Exact::Quotient mean = s1.dividedBy(count);
  out.mean = mean.value.toDouble();
  out.meanExact = mean.ended;
  out.tableMean = s1.dividedBy(count, Rounding::atPlace(-2)).value.toDouble();
  // n Σ(x − mean)² = n Σx² − (Σx)²; 分散 is that over n², the sum of the squares over n.
  const Exact spread = sumOfSquares.times(n) - s1.times(s1);
  out.sumOfSquares = spread.dividedBy(count).value.toDouble();
  out.overflow = std::isinf(out.sumOfSquares);
  if (out.overflow) {
    out.variance = out.sd = out.tableVariance = out.tableSd = std::numeric_limits<double>::infinity();
  } else {
    const Exact::Quotient variance = spread.dividedBy(countSquared);
    out.variance = variance.value.toDouble();
    out.varianceExact = variance.ended;
    const Decimal tableVariance = spread.dividedBy(countSquared, Rounding::atPlace(-2)).value;
    out.tableVariance = tableVariance.toDouble();
    out.varianceHundredths = hundredthsOf(tableVariance);
    const Exact::Quotient sd = rootRounded(spread, n * n, Rounding::shown());
    out.sd = sd.value.toDouble();
    out.sdExact = sd.ended;
    const Decimal tableSd = rootRounded(spread, n * n, Rounding::atPlace(-2)).value;
    out.tableSd = tableSd.toDouble();
    out.sdHundredths = hundredthsOf(tableSd);
  }
  if (detail == DispersionDetail::Steps) {
    // 偏差 = (n x − Σx) / n and its square (n x − Σx)² / n², each exact or rounded to 15 digits.
    for (const Decimal& x : decimals) {
      const Exact d = Exact(x).times(n) - s1;
      const Exact::Quotient deviation = d.dividedBy(count), square = d.times(d).dividedBy(countSquared);
      out.deviations.push_back(deviation.value.toDouble());
      out.squares.push_back(square.value.toDouble());
      out.deviationsExact = out.deviationsExact && deviation.ended && square.ended;
    }
  }
  return out;
}

std::u16string tableNumber(double v, bool exact) { return sentenceNumber(exact ? v : atHundredths(v)); }

namespace {

// "= 2.949375", or "≒ 1.72（小数第3位を四捨五入）" when the value is not exact or has more than
// `places` decimals; `table` is the value rounded half up at the third decimal.
std::u16string resultText(double v, bool exact, double table, int places) {
  if (exact && Decimal::fromDouble(v).exponent() >= -places) return u"= " + sentenceNumber(v);
  return u"≒ " + sentenceNumber(table) + u"（小数第3位を四捨五入）";
}

}  // namespace

DispersionExplanation ExplainDispersion(int series, std::u16string name, std::vector<double> values) {
  DispersionExplanation e;
  e.series = series;
  e.name = std::move(name);
  e.values = std::move(values);
  // Longer series are explained without the table of 偏差.
  const bool table = !e.values.empty() && static_cast<int>(e.values.size()) <= kMostExplainedValues;
  e.dispersion = describeDispersion(e.values, table ? DispersionDetail::Steps : DispersionDetail::Results);
  const Dispersion& d = e.dispersion;
  const std::u16string n = numberText(d.count);
  auto& l = e.lines;
  l.push_back(e.name + u"：分散と標準偏差の求め方");
  l.push_back(u"値は " + n + u" 個です。分散は、各値の偏差（値 − 平均値）を2乗して、その平均を求めたものです。"
              u"標準偏差は、分散の正の平方根です。");
  l.push_back(u"平均値 = " + operandText(d.sum) + u" ÷ " + n + u" " + resultText(d.mean, d.meanExact, d.tableMean, 6));
  if (table) {
    l.push_back(u"偏差の例: " + operandText(e.values.front()) + u" − " + operandText(d.mean) + u" " +
                (d.deviationsExact ? u"= " : u"≒ ") + tableNumber(d.deviations.front(), d.deviationsExact));
    if (!d.deviationsExact)
      l.push_back(std::u16string(d.meanExact ? u"偏差の2乗の桁が多いので" : u"平均値が割り切れないので") +
                  u"、表の偏差と偏差の2乗は小数第3位を四捨五入して書いています。分散は四捨五入する前の値から求めます。");
  } else {
    l.push_back(u"値が " + numberText(kMostExplainedValues) + u" 個を超えるので、偏差の表は省きます。");
  }
  if (d.overflow) {
    l.push_back(u"値が大きすぎて、偏差の2乗がコンピューターで扱える数を超えるので、分散と標準偏差は求められません。");
    return e;
  }
  l.push_back(u"偏差の2乗の合計は " + sentenceNumber(d.sumOfSquares) + u" です。");
  l.push_back(u"分散 = " + operandText(d.sumOfSquares) + u" ÷ " + n + u" " + resultText(d.variance, d.varianceExact, d.tableVariance, 6));
  l.push_back(u"標準偏差 = √" + operandText(d.variance) + u" " + resultText(d.sd, d.sdExact, d.tableSd, 2));
  return e;
}

}  // namespace hk
