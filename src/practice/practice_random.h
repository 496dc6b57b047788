#pragma once
// PracticeRandom: the pseudo-random numbers behind the practice problems, the same on every
// machine and with every standard library. The generator is SplitMix64 (a 64-bit state advanced
// by 0x9E3779B97F4A7C15 per draw, the output mixed by two xor-shift-multiply rounds), and every
// reduction to a range is done here by rejection, never by a library distribution, so a problem
// number always gives the same problem. A plain value type; no side effects outside itself.

#include <cstdint>

namespace hk {

class PracticeRandom {
public:
  explicit PracticeRandom(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next();
  // A whole number from lo to hi, both included (lo <= hi); every one equally likely.
  int between(int lo, int hi);
  // True with probability numerator / denominator (0 <= numerator <= denominator, denominator > 0).
  bool chance(int numerator, int denominator);

private:
  std::uint64_t state_;
};

}  // namespace hk
