// ①②③ on every sheet of the bundled workbook, once through the lesson and once by calling the
// import, the table and the plot directly: what the lesson layer itself costs.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "data/dataset.h"
#include "import/import.h"
#include "lesson/lesson.h"
#include "views/axis.h"
#include "views/box_plot.h"
#include "views/summary_table.h"
#include "views/surface.h"

namespace {

const std::filesystem::path kBundled = std::filesystem::path(HK_SOURCE_DIR) / "assets" / "データＣ.xlsx";

void BM_StepsThroughTheLesson(benchmark::State& state) {
  hk::Lesson lesson(kBundled);
  for (auto _ : state) {
    for (int i = 0; i < hk::kWorksheetCount; ++i) {
      lesson.choose(i);
      lesson.load();
      lesson.table();
      lesson.plot();
    }
    benchmark::DoNotOptimize(lesson.picture3().items().size());
  }
}
BENCHMARK(BM_StepsThroughTheLesson)->Unit(benchmark::kMillisecond);

void BM_StepsCalledDirectly(benchmark::State& state) {
  hk::DataSet d;
  hk::startUpRecord(d);
  hk::Surface picture2 = hk::Surface::picture2();
  hk::Surface picture3 = hk::Surface::picture3();
  for (auto _ : state) {
    for (int i = 0; i < hk::kWorksheetCount; ++i) {
      d.SheetName = std::u16string(hk::worksheetName(i));
      hk::ImportWorksheet(d, kBundled, d.SheetName);
      hk::DrawSummaryTable(d, picture2);
      const hk::AxisScale axis = hk::ScaleAxis(d);
      hk::DrawBoxPlot(d, axis, picture3);
    }
    benchmark::DoNotOptimize(picture3.items().size());
  }
}
BENCHMARK(BM_StepsCalledDirectly)->Unit(benchmark::kMillisecond);

}  // namespace
