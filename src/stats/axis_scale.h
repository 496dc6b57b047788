#pragma once
// The value axis of a plot from the range of its values, as a pure computation: the top is
// rounded to a tidy whole value, then the smallest tick step that needs at most ten intervals
// is chosen, and the bottom follows from the top, the step and the interval count. It knows
// nothing of a record, so a box plot, a horizontal plot or a histogram can all ask for it.
//
// The top is rounded by five rules, tried in this order, each on what the ones before it left;
// at most one of them changes the value:
//   R1  1000 <= top, not a multiple of 1000: up to the next multiple of 1000
//   R2  50 <= top < 1000: up to the next multiple of 10 above (50 becomes 60)
//   R3  -50 < top < 50: up to the next whole number above (7 becomes 8, 0 becomes 1)
//   R4  -1000 < top <= -50: up to the multiple of 10 at or above (-55 becomes -50)
//   R5  top <= -1000: up to the multiple of 1000 at or above (-1500 becomes -1000)
// The steps are 1, 2, 3, 4, 5, 10, 20, 50, 100, 1000, 5000, 10000 and after them the 1-2-5
// series 20000, 50000, 100000, 200000, ..., so every finite range fits. A fraction of an
// interval below 0.1 is dropped; a range that needs none still gets one interval. The width, the
// count of intervals and the bottom are exact on the decimals the values stand for.
// A range too wide for doubles fails with 6 (overflow).

#include <cstdint>
#include <functional>
#include <optional>

#include "stats/round_step.h"

namespace hk {

// The rounding rule that the largest value falls under.
enum class TopRule { R1, R2, R3, R4, R5 };
const char* topRuleName(TopRule r);  // "R1" ... "R5"

struct RoundedTop {
  double top = 0;
  std::optional<TopRule> rule;  // none for a multiple of 1000 at or above 1000, left as it is
};

RoundedTop roundTop(double largest);

// Tick step number i (from 1): the table, then the 1-2-5 series past its last step 10000.
double tickStep(int i);
inline constexpr int kTickTableSteps = 12;

// How an axis is chosen: the rounding rules and step table above, or round ticks (below).
enum class AxisRule { Standard, Round };

struct ValueAxis {
  AxisRule kind = AxisRule::Standard;
  double low = 0, high = 0;     // the range asked for: the smallest and the largest value
  double top = 0;               // high rounded; the value at the top tick
  std::optional<TopRule> rule;  // how the top was rounded
  int stepIndex = 0;            // which step was chosen, from 1
  double step = 0;              // the tick step
  double intervalCount = 0;     // whole, 1..10
  double bottom = 0;            // top - step * intervalCount, the value at the bottom tick
  // Round ticks only: the step, the top as a count of steps, and whether values all equal were
  // widened to reach 0 first.
  std::optional<RoundStep> roundStep;
  std::int64_t topSteps = 0;
  bool widenedToZero = false;
  std::optional<std::int64_t> finerIntervals;  // what the next finer step would need (more than 10)

  // The value at tick i, from 0 at the top to intervalCount at the bottom; with round ticks the
  // double nearest the exact decimal (1.2 - 3 x 0.1 is 0.9).
  double tick(int i) const;
};

// How many intervals of `step` (> 0) a width takes: width / step with a fraction below 0.1
// dropped, Int(width / step + 0.9), exact on the decimals (6.1 / 1 takes 7, 6.09 / 1 takes 6).
double intervalsFor(double width, double step);

// The axis for values from `low` to `high` with the standard steps.
ValueAxis scaleValueAxis(double low, double high);
// The same with step number i given by `stepAt(i)` (i from 1, increasing steps).
ValueAxis scaleValueAxis(double low, double high, const std::function<double(int)>& stepAt);

// Round ticks (きりのよい目盛り) for values from `low` to `high`: the step is 1, 2 or 5 times a
// power of ten and every tick a multiple of it; the top is the smallest tick at or above the
// largest value and the bottom the largest at or below the smallest, so 0 is a tick whenever the
// values reach or cross it; the step is the smallest that needs at most 10 intervals, which then
// needs at least 4. Values all equal (or closer than their 15 digits tell apart) are first
// widened to reach 0, a single 0 to 0 .. 1. An axis whose ends lie beyond a double fails with 6.
ValueAxis roundValueAxis(double low, double high);

// The axis by the rule asked for.
ValueAxis valueAxis(AxisRule rule, double low, double high);

}  // namespace hk
