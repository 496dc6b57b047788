#include "stats/quarters.h"

namespace hk {

QuarterCounts countQuarters(int n) {
  QuarterCounts c;
  if (n <= 0) return c;
  if (n == 1) {
    // One value is the median itself; the halves are empty.
    c.borders = {0, 1, 0};
    return c;
  }
  const int half = n / 2;
  const int quarter = half / 2;
  const int halfBorder = half % 2;  // an odd half leaves its middle value on the border
  c.parts = {quarter, quarter, quarter, quarter};
  c.borders = {halfBorder, n % 2, halfBorder};
  return c;
}

}  // namespace hk
