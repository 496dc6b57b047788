// The axis and the fitting of numbers to it: round ticks against the standard axis over many
// ranges, and the upright plot's value labels where they are widest and most crowded (set
// smaller, stacked, kept above the names), with tick labels of seven digits.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "data/dataset.h"
#include "stats/axis_scale.h"
#include "views/axis.h"
#include "views/box_plot.h"
#include "views/plot_options.h"
#include "views/surface.h"
#include "views/upright_extras.h"

namespace {

struct Range {
  double low, high;
};

// Ranges of every size from hundredths to millions, some crossing 0, from a fixed walk; the
// values are decimals of two places, as a sheet holds them.
std::vector<Range> ranges() {
  std::vector<Range> all;
  std::uint32_t x = 2024;
  auto next = [&x] {
    x = x * 1103515245u + 12345u;
    return (x >> 8) % 1000000;
  };
  for (int i = 0; i < 1000; ++i) {
    double scale = 0.01;
    for (int p = static_cast<int>(next() % 9); p > 0; --p) scale *= 10;
    const double a = static_cast<double>(next() % 20000) - 5000;
    const double b = a + 1 + static_cast<double>(next() % 10000);
    all.push_back({a * scale, b * scale});
  }
  return all;
}

// Both rules over the same thousand ranges; the time is for all of them.
template <hk::AxisRule rule>
void BM_ValueAxisOfAThousandRanges(benchmark::State& state) {
  const std::vector<Range> all = ranges();
  for (auto _ : state)
    for (const Range& r : all) {
      const hk::ValueAxis a = hk::valueAxis(rule, r.low, r.high);
      benchmark::DoNotOptimize(a.bottom);
    }
}
BENCHMARK(BM_ValueAxisOfAThousandRanges<hk::AxisRule::Standard>)->Name("BM_StandardAxisOfAThousandRanges")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ValueAxisOfAThousandRanges<hk::AxisRule::Round>)->Name("BM_RoundAxisOfAThousandRanges")->Unit(benchmark::kMicrosecond);

// Six series of seven-digit values with two decimals, each crowded at the top or the bottom of
// an axis to 9,000,000: every label set at the floor, stacked five high and moved clear of the
// names; the tick labels set smaller to stay inside the surface.
void crowdedRecord(hk::DataSet& d) {
  hk::startUpRecord(d);
  hk::ValueArray* fields[] = {&d.MinValue, &d.FirstQuartile, &d.Median, &d.ThirdQuartile, &d.MaxValue};
  for (int k = 0; k < hk::kSeriesCount; ++k) {
    d.SeriesName(k) = hk::Value::text(u"六年三組の女子");
    const double base = k % 2 == 0 ? 1000000.25 : 8990000.75;
    for (int i = 0; i < 5; ++i) (*fields[i])(k) = hk::Value::number(base + 2000 * i);
  }
  d.AxisTop = hk::Value::number(9000000);
  d.AxisBottom = hk::Value::number(0);
}

void BM_UprightPlotWithCrowdedWideValues(benchmark::State& state) {
  hk::DataSet d;
  crowdedRecord(d);
  const hk::AxisScale axis{9, 1000000};
  const hk::PlotOptions options{hk::PlotOrientation::Upright, hk::ValueLabels::Shown, hk::MathOne::Off};
  hk::Surface p = hk::Surface::picture3();
  for (auto _ : state) {
    hk::DrawBoxPlot(d, axis, p);
    hk::DrawUprightExtras(d, axis, options, p);
    benchmark::DoNotOptimize(p.items().size());
  }
}
BENCHMARK(BM_UprightPlotWithCrowdedWideValues)->Unit(benchmark::kMicrosecond);

}  // namespace
