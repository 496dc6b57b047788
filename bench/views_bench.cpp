// The drawing work of ②, ③ and ④ on a full record: six named series of 500 values each.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "data/dataset.h"
#include "views/axis.h"
#include "stats/explanation.h"
#include "stats/histogram.h"
#include "stats/spread.h"
#include "views/box_plot.h"
#include "views/histogram_view.h"
#include "views/horizontal_box_plot.h"
#include "views/math_one_table.h"
#include "views/upright_extras.h"
#include "views/explanation_layout.h"
#include "views/handout_layout.h"
#include "views/summary_table.h"
#include "views/surface.h"

namespace {

// Values in a scrambled order (a fixed linear congruential walk), so the exchange sort has work.
void fillRecord(hk::DataSet& d) {
  hk::startUpRecord(d);
  d.Unit = hk::Value::text(u"点");
  std::uint32_t x = 12345;
  for (int k = 0; k < hk::kSeriesCount; ++k) {
    d.SeriesName(k) = hk::Value::text(u"系列" + std::u16string(1, static_cast<char16_t>(u'１' + k)));
    for (int n = 1; n <= hk::kLastRow; ++n) {
      x = x * 1103515245u + 12345u;
      d.DataValue(n, k) = hk::Value::number(static_cast<double>((x >> 8) % 100000) / 100.0);
    }
    d.DataCount(k) = hk::Value::integer(static_cast<std::int16_t>(hk::kLastRow));
  }
}

// First press of ②: every series still unsorted.
void BM_DrawSummaryTableUnsorted(benchmark::State& state) {
  hk::Surface p = hk::Surface::picture2();
  for (auto _ : state) {
    state.PauseTiming();
    hk::DataSet d;
    fillRecord(d);
    state.ResumeTiming();
    hk::DrawSummaryTable(d, p);
    benchmark::DoNotOptimize(p.items().size());
  }
}
BENCHMARK(BM_DrawSummaryTableUnsorted)->Unit(benchmark::kMillisecond);

// A further press of ②: the series are already in order, the sort still compares every pair.
void BM_DrawSummaryTableSorted(benchmark::State& state) {
  hk::DataSet d;
  fillRecord(d);
  hk::Surface p = hk::Surface::picture2();
  hk::DrawSummaryTable(d, p);
  for (auto _ : state) {
    hk::DrawSummaryTable(d, p);
    benchmark::DoNotOptimize(p.items().size());
  }
}
BENCHMARK(BM_DrawSummaryTableSorted)->Unit(benchmark::kMillisecond);

// ③: the axis from the summaries, then the plot.
void BM_ScaleAxisAndDrawBoxPlot(benchmark::State& state) {
  hk::DataSet d;
  fillRecord(d);
  hk::Surface table = hk::Surface::picture2();
  hk::DrawSummaryTable(d, table);
  hk::Surface p = hk::Surface::picture3();
  for (auto _ : state) {
    const hk::AxisScale axis = hk::ScaleAxis(d);
    hk::DrawBoxPlot(d, axis, p);
    benchmark::DoNotOptimize(p.items().size());
  }
}
BENCHMARK(BM_ScaleAxisAndDrawBoxPlot)->Unit(benchmark::kMicrosecond);

// ④: every series explained and drawn, as the window does on opening (and after each step).
void BM_ExplainAndDrawEverySeries(benchmark::State& state) {
  hk::DataSet d;
  fillRecord(d);
  hk::Surface table = hk::Surface::picture2();
  hk::DrawSummaryTable(d, table);
  for (auto _ : state) {
    for (int k = 0; k < hk::kSeriesCount; ++k) {
      const hk::Surface s = hk::layoutSeriesExplanation(hk::ExplainSeries(d, k), hk::Quantity::Median);
      benchmark::DoNotOptimize(s.items().size());
    }
  }
}
BENCHMARK(BM_ExplainAndDrawEverySeries)->Unit(benchmark::kMillisecond);

// The textbook views on the same record, after ②: each costs about what ③ costs.
void BM_DrawHorizontalBoxPlot(benchmark::State& state) {
  hk::DataSet d;
  fillRecord(d);
  hk::Surface table = hk::Surface::picture2();
  hk::DrawSummaryTable(d, table);
  hk::Surface p = hk::Surface::picture3();
  const hk::PlotOptions options{hk::PlotOrientation::Horizontal, hk::ValueLabels::Shown, hk::MathOne::Off};
  for (auto _ : state) {
    const hk::AxisScale axis = hk::ScaleAxis(d);
    hk::DrawHorizontalBoxPlot(d, axis, options, p);
    benchmark::DoNotOptimize(p.items().size());
  }
}
BENCHMARK(BM_DrawHorizontalBoxPlot)->Unit(benchmark::kMicrosecond);

// 数学I on the upright plot: the spread of every series (mean, fences, outliers) and the values.
void BM_DrawUprightWithValuesAndMathOne(benchmark::State& state) {
  hk::DataSet d;
  fillRecord(d);
  hk::Surface table = hk::Surface::picture2();
  hk::DrawSummaryTable(d, table);
  hk::Surface p = hk::Surface::picture3();
  const hk::PlotOptions options{hk::PlotOrientation::Upright, hk::ValueLabels::Shown, hk::MathOne::On};
  for (auto _ : state) {
    const hk::AxisScale axis = hk::ScaleAxis(d);
    hk::DrawBoxPlot(d, axis, p);
    hk::DrawUprightExtras(d, axis, options, p);
    benchmark::DoNotOptimize(p.items().size());
  }
}
BENCHMARK(BM_DrawUprightWithValuesAndMathOne)->Unit(benchmark::kMicrosecond);

// ② with the 数学I rows: the table, its copy onto the taller surface and the three rows.
void BM_DrawMathOneTable(benchmark::State& state) {
  hk::DataSet d;
  fillRecord(d);
  hk::Surface table = hk::mathOneTableSurface();
  hk::DrawMathOneTable(d, table);
  for (auto _ : state) {
    hk::DrawMathOneTable(d, table);
    benchmark::DoNotOptimize(table.items().size());
  }
}
BENCHMARK(BM_DrawMathOneTable)->Unit(benchmark::kMillisecond);

// The histogram of one series of 500 at its default class width.
void BM_DrawHistogram(benchmark::State& state) {
  hk::DataSet d;
  fillRecord(d);
  hk::Surface table = hk::Surface::picture2();
  hk::DrawSummaryTable(d, table);
  const double width = hk::defaultClassWidth(hk::seriesValues(d, 0)).value_or(1);
  hk::Surface h = hk::histogramSurface();
  for (auto _ : state) {
    hk::DrawHistogram(d, 0, width, h);
    benchmark::DoNotOptimize(h.items().size());
  }
}
BENCHMARK(BM_DrawHistogram)->Unit(benchmark::kMicrosecond);

}  // namespace

// The handout's pages of the full record, after ② and ③: the first page alone, and with the
// explanation of every series laid out and cut into pages.
void BM_LayoutHandout(benchmark::State& state) {
  hk::DataSet d;
  fillRecord(d);
  hk::Surface table = hk::Surface::picture2();
  hk::DrawSummaryTable(d, table);
  const hk::AxisScale axis = hk::ScaleAxis(d);
  hk::Surface plot = hk::Surface::picture3();
  hk::DrawBoxPlot(d, axis, plot);
  hk::HandoutContent content;
  content.table = table;
  content.plot = plot;
  if (state.range(0) == 1)
    for (int k = 0; k < hk::kSeriesCount; ++k)
      content.explanations.push_back(hk::layoutSeriesExplanation(hk::ExplainSeries(d, k), std::nullopt));
  for (auto _ : state) {
    const hk::Handout h = hk::layoutHandout(content);
    benchmark::DoNotOptimize(h.pages.data());
  }
}
BENCHMARK(BM_LayoutHandout)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
