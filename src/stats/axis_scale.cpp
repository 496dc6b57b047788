#include "stats/axis_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "data/decimal.h"
#include "data/failure.h"
#include "data/value.h"

namespace hk {

namespace {

constexpr double kTable[kTickTableSteps] = {1, 2, 3, 4, 5, 10, 20, 50, 100, 1000, 5000, 10000};

std::optional<TopRule> ruleFor(double largest) {
  if (largest >= 1000) {
    if (largest == Int(largest / 1000) * 1000) return std::nullopt;
    return TopRule::R1;
  }
  if (largest >= 50) return TopRule::R2;
  if (largest > -50) return TopRule::R3;
  if (largest > -1000) return TopRule::R4;
  return TopRule::R5;
}

}  // namespace

const char* topRuleName(TopRule r) {
  switch (r) {
    case TopRule::R1: return "R1";
    case TopRule::R2: return "R2";
    case TopRule::R3: return "R3";
    case TopRule::R4: return "R4";
    case TopRule::R5: return "R5";
  }
  return "";
}

RoundedTop roundTop(double largest) {
  double top = largest;
  if (1000 <= top && top != Int(top / 1000) * 1000) top = Int(top / 1000 + 1) * 1000;
  if (50 <= top && top < 1000) top = Int(top / 10 + 1) * 10;
  if (-50 < top && top < 50) top = Int(top + 1);
  // Negative tops go up to the multiple at or above, never below the largest value.
  if (-1000 < top && top <= -50) top = -Int(-top / 10) * 10;
  if (top <= -1000) top = -Int(-top / 1000) * 1000;
  return {top, ruleFor(largest)};
}

double tickStep(int i) {
  if (i >= 1 && i <= kTickTableSteps) return kTable[i - 1];
  // Past the table the steps go on as 20000, 50000, 100000, 200000, ...
  static const double multiples[3] = {2, 5, 10};
  const int j = i - (kTickTableSteps + 1);
  const double step = multiples[j % 3] * std::pow(10.0, 4 + j / 3);
  if (!std::isfinite(step)) throw Failure(FailureNumber::Overflow);
  return step;
}

double intervalsFor(double width, double step) {
  // Int((10 width + 9 step) / (10 step)), a floor, as the width is never negative.
  const Decimal s = Decimal::fromDouble(step);
  const Exact shifted = Exact(Decimal::fromDouble(width)).times(10) + Exact(s).times(9);
  const Decimal tenSteps = Decimal::of(s.coefficient(), s.exponent() + 1);
  return shifted.dividedBy(tenSteps, Rounding::atPlace(0, RoundingMode::Down)).value.toDouble();
}

double ValueAxis::tick(int i) const {
  if (roundStep) return stepsValue(topSteps - i, *roundStep);
  return top - step * i;
}

ValueAxis scaleValueAxis(double low, double high) { return scaleValueAxis(low, high, tickStep); }

ValueAxis scaleValueAxis(double low, double high, const std::function<double(int)>& stepAt) {
  ValueAxis a;
  a.low = low;
  a.high = high;
  const RoundedTop rounded = roundTop(high);
  a.top = rounded.top;
  a.rule = rounded.rule;

  const double range = exactDifference(a.top, low);

  // The smallest step that needs at most ten intervals; a fraction below 0.1 is dropped.
  for (a.stepIndex = 1;; ++a.stepIndex) {
    a.step = stepAt(a.stepIndex);
    a.intervalCount = intervalsFor(range, a.step);
    if (a.intervalCount <= 10) break;
  }
  // All values at a top that rounding leaves alone still get one interval.
  if (a.intervalCount < 1) a.intervalCount = 1;
  const Exact bottom = Exact(Decimal::fromDouble(a.top)) -
                       Exact(Decimal::fromDouble(a.step)).times(static_cast<std::int64_t>(a.intervalCount));
  a.bottom = representable(bottom.rounded());
  return a;
}

namespace {

constexpr std::int64_t kMostRoundIntervals = 10;

// Intervals of step s from the multiple at or below lo to the one at or above hi; none when the
// step is too fine to count.
std::optional<std::int64_t> roundIntervals(double lo, double hi, RoundStep s) {
  const std::optional<std::int64_t> above = stepsAbove(hi, s), below = stepsBelow(lo, s);
  if (!above || !below) return std::nullopt;
  return *above - *below;
}

bool fits(double lo, double hi, RoundStep s) {
  const std::optional<std::int64_t> n = roundIntervals(lo, hi, s);
  return n && *n <= kMostRoundIntervals;
}

}  // namespace

ValueAxis roundValueAxis(double low, double high) {
  ValueAxis a;
  a.kind = AxisRule::Round;
  a.low = low;
  a.high = high;
  if (!std::isfinite(low) || !std::isfinite(high)) throw Failure(FailureNumber::Overflow);
  double lo = low, hi = high;
  // Values that their 15 digits do not tell apart span no width to divide: reach 0 instead.
  const double size = std::max(std::fabs(lo), std::fabs(hi));
  if (!(hi - lo > size * 1e-13)) {
    lo = std::min(lo, 0.0);
    hi = std::max(hi, 0.0);
    if (lo == hi) hi = 1;
    a.widenedToZero = true;
  }
  // A tenth of the width (worked out so that it stays finite), then up while more than 10
  // intervals are needed and down while the finer step still needs at most 10. Each finer step
  // at most 2.5 times the intervals plus 2, so the step chosen needs at least 4.
  const double tenth = hi / 10 - lo / 10;
  RoundStep s = RoundStep::atOrAbove(tenth > 0 ? tenth : std::numeric_limits<double>::min());
  while (!fits(lo, hi, s)) s = s.larger();
  while (fits(lo, hi, s.smaller())) s = s.smaller();

  a.roundStep = s;
  a.finerIntervals = roundIntervals(lo, hi, s.smaller());
  a.topSteps = *stepsAbove(hi, s);
  a.step = s.value();
  a.intervalCount = static_cast<double>(*roundIntervals(lo, hi, s));
  a.top = a.tick(0);
  a.bottom = a.tick(static_cast<int>(a.intervalCount));
  // Ends beyond a double, or a step below the smallest double, cannot be drawn.
  if (!std::isfinite(a.top) || !std::isfinite(a.bottom) || !(a.step > 0) || !std::isfinite(a.step))
    throw Failure(FailureNumber::Overflow);
  return a;
}

ValueAxis valueAxis(AxisRule rule, double low, double high) {
  return rule == AxisRule::Round ? roundValueAxis(low, high) : scaleValueAxis(low, high);
}

}  // namespace hk
