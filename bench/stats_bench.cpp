// 分散 and 標準偏差 of one full series (500 values), as the 数学I table and ④ ask for them.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "stats/dispersion.h"

namespace {

// 500 values from a fixed linear congruential walk: `digits` significant digits, `decimals` of
// them below the point (5 and 2: marks such as 734.56; 15 and 8: as many digits as a value shows).
std::vector<double> series(int digits, int decimals) {
  std::vector<double> values;
  std::uint64_t x = 12345;
  std::uint64_t top = 1;
  for (int i = 0; i < digits; ++i) top *= 10;
  double unit = 1;
  for (int i = 0; i < decimals; ++i) unit *= 10;
  for (int i = 0; i < 500; ++i) {
    x = x * 6364136223846793005ULL + 1442695040888963407ULL;
    values.push_back(static_cast<double>((x >> 11) % top) / unit);
  }
  return values;
}

void BM_DescribeDispersion(benchmark::State& state) {
  const std::vector<double> values = series(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const auto detail = state.range(2) != 0 ? hk::DispersionDetail::Steps : hk::DispersionDetail::Results;
  for (auto _ : state) {
    const hk::Dispersion d = hk::describeDispersion(values, detail);
    benchmark::DoNotOptimize(d.variance);
  }
}
// digits, decimals, with the 偏差 and their squares (1) or the results only (0).
BENCHMARK(BM_DescribeDispersion)->Args({5, 2, 0})->Args({5, 2, 1})->Args({15, 8, 0})->Args({15, 8, 1})->Unit(benchmark::kMicrosecond);

}  // namespace
