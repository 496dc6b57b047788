#include "stats/dispersion.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "data/notation.h"
#include "data/number_chars.h"
#include "data/value.h"

namespace hk {

namespace {

__extension__ typedef __int128 Wide;

// The decimal a double stands for: coefficient × 10^-scale, from its 15-digit text form.
struct ScaledDecimal {
  long long coefficient = 0;
  int scale = 0;
};

// None when the value has more than 15 whole digits, too many to scale.
std::optional<ScaledDecimal> decimalOf(double v) {
  char buf[48];
  const auto end = toChars(buf, buf + sizeof buf, toFifteenDigits(v), std::chars_format::scientific, 14).ptr;
  const std::string text(buf, end);
  const std::size_t e = text.find('e');
  const int exponent = std::atoi(text.c_str() + e + 1);
  std::string digits;
  bool negative = false;
  for (std::size_t i = 0; i < e; ++i) {
    if (text[i] == '-') negative = true;
    if (text[i] >= '0' && text[i] <= '9') digits += text[i];
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  // digits = d0 d1 ... ; value = d0.d1... × 10^exponent
  int scale = static_cast<int>(digits.size()) - 1 - exponent;
  if (scale < -15) return std::nullopt;
  long long c = std::stoll(digits);
  while (scale < 0) {
    c *= 10;
    ++scale;
  }
  return ScaledDecimal{negative ? -c : c, scale};
}

// 10^k for k from 0 to 38, the most 127 bits hold.
Wide pow10(int k) {
  static const auto table = [] {
    std::array<Wide, 39> t{};
    t[0] = 1;
    for (std::size_t i = 1; i < t.size(); ++i) t[i] = t[i - 1] * 10;
    return t;
  }();
  return table[static_cast<std::size_t>(k)];
}

Wide absolute(Wide v) { return v < 0 ? -v : v; }

// num / den (den > 0) rounded half up (away from zero at a tie) to 15 significant digits, as the
// nearest double.
double quotientDigits(Wide num, Wide den) {
  if (num == 0) return 0;
  const bool negative = num < 0;
  Wide n = absolute(num);
  // Find e with 10^14 <= n × 10^shift / den < 10^15, then round the next digit.
  int shift = 0;
  auto whole = [&](int s) {
    return s >= 0 ? n * pow10(s) / den : n / (den * pow10(-s));
  };
  while (whole(shift) >= pow10(15)) --shift;
  while (whole(shift) < pow10(14)) ++shift;
  Wide digits15;
  bool up = false;
  if (shift + 1 >= 0) {
    const Wide scaled = n * pow10(shift + 1);
    const Wide sixteen = scaled / den;
    digits15 = sixteen / 10;
    up = sixteen % 10 >= 5;
  } else {
    const Wide d = den * pow10(-(shift + 1));
    const Wide sixteen = n / d;
    digits15 = sixteen / 10;
    up = sixteen % 10 >= 5;
  }
  if (up) ++digits15;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s%llde%d", negative ? "-" : "", static_cast<long long>(digits15), -shift);
  return std::strtod(buf, nullptr);
}

// num / den rounded half up at the third decimal, in hundredths.
long long hundredthsOf(Wide num, Wide den) {
  const bool negative = num < 0;
  const Wide n = absolute(num) * 200 + den;
  const Wide h = n / (2 * den);
  return static_cast<long long>(negative ? -h : h);
}

// The square root of num / den (>= 0) rounded half up at the third decimal, in hundredths: the
// largest k with (k - 1/2)^2 <= 10^4 num / den, that is (2k - 1)^2 den <= 4 × 10^4 num.
std::optional<long long> rootHundredths(Wide num, Wide den, long double approx) {
  long long k = static_cast<long long>(std::floor(approx * 100 + 0.5L));
  auto fits = [&](long long c) -> std::optional<bool> {
    if (c <= 0) return true;
    const Wide odd = 2 * static_cast<Wide>(c) - 1;
    const Wide lhs = odd * odd;
    // Guard the products against leaving 127 bits.
    const long double size = static_cast<long double>(lhs) * static_cast<long double>(den);
    if (size > 1e37L || static_cast<long double>(num) * 4e4L > 1e37L) return std::nullopt;
    return lhs * den <= num * 40000;
  };
  for (int step = 0; step < 4; ++step) {
    const auto here = fits(k);
    const auto next = fits(k + 1);
    if (!here || !next) return std::nullopt;
    if (*here && !*next) return k;
    k += *here ? 1 : -1;
  }
  return std::nullopt;
}

long long roundedHundredths(long double v) {
  return static_cast<long long>(v < 0 ? -std::floor(-v * 100 + 0.5L) : std::floor(v * 100 + 0.5L));
}

Dispersion approximate(std::span<const double> values) {
  // Values of too many digits for whole-number arithmetic: long double, then 15 digits.
  Dispersion out;
  out.count = static_cast<int>(values.size());
  long double sum = 0;
  for (double v : values) sum += v;
  const long double mean = sum / out.count;
  long double squares = 0;
  for (double v : values) {
    const long double dev = v - mean;
    out.deviations.push_back(toFifteenDigits(static_cast<double>(dev)));
    out.squares.push_back(toFifteenDigits(static_cast<double>(dev * dev)));
    squares += dev * dev;
  }
  const long double variance = squares / out.count;
  out.deviationsExact = false;
  if (!std::isfinite(static_cast<double>(variance))) {
    out.overflow = true;
    out.variance = out.sd = out.sumOfSquares = std::numeric_limits<double>::infinity();
    out.mean = toFifteenDigits(static_cast<double>(mean));
    out.sum = toFifteenDigits(static_cast<double>(sum));
    return out;
  }
  out.sum = toFifteenDigits(static_cast<double>(sum));
  out.mean = toFifteenDigits(static_cast<double>(mean));
  out.variance = toFifteenDigits(static_cast<double>(variance));
  out.sd = toFifteenDigits(static_cast<double>(std::sqrt(variance)));
  out.sumOfSquares = toFifteenDigits(static_cast<double>(squares));
  out.varianceHundredths = roundedHundredths(variance);
  out.sdHundredths = roundedHundredths(std::sqrt(variance));
  return out;
}

}  // namespace

std::u16string hundredthsText(long long h) {
  char buf[40];
  const long long a = h < 0 ? -h : h;
  std::snprintf(buf, sizeof buf, "%s%lld.%02lld", h < 0 ? "-" : "", a / 100, a % 100);
  return std::u16string(buf, buf + std::char_traits<char>::length(buf));
}

Dispersion describeDispersion(std::span<const double> values, DispersionDetail detail) {
  const int n = static_cast<int>(values.size());
  std::vector<ScaledDecimal> decimals;
  int scale = 0;
  for (double v : values) {
    const std::optional<ScaledDecimal> d = decimalOf(v);
    if (!d) return approximate(values);
    decimals.push_back(*d);
    scale = std::max(scale, d->scale);
  }
  // Every value as a whole number of 10^-scale. Beyond 10^15, or with a denominator past 10^21,
  // the squares and the long division below could leave 127 bits.
  std::vector<Wide> whole;
  for (const ScaledDecimal& d : decimals) {
    if (scale - d.scale > 30) return approximate(values);
    const Wide x = static_cast<Wide>(d.coefficient) * pow10(scale - d.scale);
    if (absolute(x) >= pow10(15)) return approximate(values);
    whole.push_back(x);
  }
  if (scale > 10 || static_cast<Wide>(n) * n * pow10(2 * scale) >= pow10(21)) return approximate(values);
  Wide s1 = 0, s2 = 0;
  for (Wide x : whole) {
    s1 += x;
    s2 += x * x;
  }
  const Wide unit = pow10(scale);
  Dispersion out;
  out.count = n;
  out.sum = quotientDigits(s1, unit);
  out.mean = quotientDigits(s1, n * unit);
  // 分散 = (n Σx² − (Σx)²) / (n² 10^(2 scale)).
  const Wide varNum = n * s2 - s1 * s1;
  const Wide varDen = static_cast<Wide>(n) * n * unit * unit;
  out.variance = quotientDigits(varNum, varDen);
  out.varianceHundredths = hundredthsOf(varNum, varDen);
  const long double root = std::sqrt(static_cast<long double>(varNum) / static_cast<long double>(varDen));
  out.sd = toFifteenDigits(static_cast<double>(root));
  out.sdHundredths = rootHundredths(varNum, varDen, root).value_or(roundedHundredths(root));
  // 偏差 = (n x − Σx) / (n 10^scale); exact as written when the quotient ends within 15 digits.
  for (Wide x : whole) {
    if (detail == DispersionDetail::Results) break;
    const Wide devNum = n * x - s1;
    const Wide devDen = n * unit;
    out.deviations.push_back(quotientDigits(devNum, devDen));
    out.squares.push_back(quotientDigits(devNum * devNum, devDen * devDen));
    if ((devNum * pow10(15)) % devDen != 0) out.deviationsExact = false;
  }
  out.sumOfSquares = quotientDigits(varNum, static_cast<Wide>(n) * unit * unit);
  return out;
}

std::u16string tableNumber(double v, bool exact) {
  if (exact) return sentenceNumber(v);
  return sentenceNumber(static_cast<double>(roundedHundredths(v)) / 100);
}

namespace {

// "= 2.949375", or "≒ 1.72（小数第3位を四捨五入）" when the value has more than `places` decimals.
std::u16string resultText(double v, long long hundredths, int places) {
  const double shifted = v * std::pow(10.0, places);
  if (std::fabs(shifted) < 1e15 && toFifteenDigits(std::nearbyint(shifted) / std::pow(10.0, places)) == v)
    return u"= " + sentenceNumber(v);
  return u"≒ " + sentenceNumber(static_cast<double>(hundredths) / 100) + u"（小数第3位を四捨五入）";
}

}  // namespace

DispersionExplanation ExplainDispersion(int series, std::u16string name, std::vector<double> values) {
  DispersionExplanation e;
  e.series = series;
  e.name = std::move(name);
  e.values = std::move(values);
  e.dispersion = describeDispersion(e.values);
  const Dispersion& d = e.dispersion;
  const std::u16string n = numberText(d.count);
  auto& l = e.lines;
  l.push_back(e.name + u"：分散と標準偏差の求め方");
  l.push_back(u"値は " + n + u" 個です。分散は、各値の偏差（値 − 平均値）を2乗して、その平均を求めたものです。"
              u"標準偏差は、分散の正の平方根です。");
  const long long meanHundredths = roundedHundredths(static_cast<long double>(d.mean));
  l.push_back(u"平均値 = " + operandText(d.sum) + u" ÷ " + n + u" " + resultText(d.mean, meanHundredths, 6));
  if (d.count <= kMostExplainedValues && !d.deviations.empty()) {
    l.push_back(u"偏差の例: " + operandText(e.values.front()) + u" − " + operandText(d.mean) + u" " +
                (d.deviationsExact ? u"= " : u"≒ ") + tableNumber(d.deviations.front(), d.deviationsExact));
    if (!d.deviationsExact)
      l.push_back(u"平均値が割り切れないので、表の偏差と偏差の2乗は小数第3位を四捨五入して書いています。"
                  u"分散は四捨五入する前の値から求めます。");
  } else {
    l.push_back(u"値が " + numberText(kMostExplainedValues) + u" 個を超えるので、偏差の表は省きます。");
  }
  if (d.overflow) {
    l.push_back(u"値が大きすぎて、偏差の2乗がコンピューターで扱える数を超えるので、分散と標準偏差は求められません。");
    return e;
  }
  l.push_back(u"偏差の2乗の合計は " + sentenceNumber(d.sumOfSquares) + u" です。");
  l.push_back(u"分散 = " + operandText(d.sumOfSquares) + u" ÷ " + n + u" " + resultText(d.variance, d.varianceHundredths, 6));
  l.push_back(u"標準偏差 = √" + operandText(d.variance) + u" " + resultText(d.sd, d.sdHundredths, 2));
  return e;
}

}  // namespace hk
