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

#include <functional>
#include <optional>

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

struct ValueAxis {
  double low = 0, high = 0;     // the range asked for: the smallest and the largest value
  double top = 0;               // high rounded; the value at the top tick
  std::optional<TopRule> rule;  // how the top was rounded
  int stepIndex = 0;            // which step was chosen, from 1
  double step = 0;              // the tick step
  double intervalCount = 0;     // whole, 1..10
  double bottom = 0;            // top - step * intervalCount, the value at the bottom tick

  // The value at tick i, from 0 at the top to intervalCount at the bottom.
  double tick(int i) const { return top - step * i; }
};

// How many intervals of `step` (> 0) a width takes: width / step with a fraction below 0.1
// dropped, Int(width / step + 0.9), exact on the decimals (6.1 / 1 takes 7, 6.09 / 1 takes 6).
double intervalsFor(double width, double step);

// The axis for values from `low` to `high` with the standard steps.
ValueAxis scaleValueAxis(double low, double high);
// The same with step number i given by `stepAt(i)` (i from 1, increasing steps).
ValueAxis scaleValueAxis(double low, double high, const std::function<double(int)>& stepAt);

}  // namespace hk
