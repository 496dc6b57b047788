// The page's lesson in process, natively: the bundled workbook's bytes opened in a PageLesson,
// then ① and ② on each of its sheets, and the summary's JSON of one sheet. The browser build runs
// the same calls in bench/web/core_bench.mjs (under node and in Chromium), so the two figures
// compare the same work.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cli/page_lesson.h"
#include "data/utf8.h"
#include "import/data_file.h"

namespace {

const std::filesystem::path kBundled = std::filesystem::path(HK_SOURCE_DIR) / "assets" / "データＣ.xlsx";

std::string bundledBytes() {
  std::ifstream in(kBundled, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void BM_OpenBytes(benchmark::State& state) {
  const std::string bytes = bundledBytes();
  for (auto _ : state) {
    hk::PageLesson page;
    benchmark::DoNotOptimize(page.open(bytes, "データＣ.xlsx").out.data());
  }
}
BENCHMARK(BM_OpenBytes)->Name("open the bundled workbook's bytes")->Unit(benchmark::kMillisecond);

void BM_LoadAndTableEverySheet(benchmark::State& state) {
  hk::PageLesson page;
  page.open(bundledBytes(), "データＣ.xlsx");
  const std::vector<std::u16string> sheets = hk::worksheetNames(hk::DataSource{kBundled});
  for (auto _ : state) {
    for (const std::u16string& sheet : sheets) {
      page.choose(hk::toUtf8(sheet));
      page.load();
      benchmark::DoNotOptimize(page.table().code);
    }
  }
}
BENCHMARK(BM_LoadAndTableEverySheet)->Name("load and table, all six sheets")->Unit(benchmark::kMillisecond);

void BM_Summary(benchmark::State& state) {
  hk::PageLesson page;
  page.open(bundledBytes(), "データＣ.xlsx");
  page.choose("データ１");
  for (auto _ : state) benchmark::DoNotOptimize(page.summary().out.data());
}
BENCHMARK(BM_Summary)->Name("summary JSON of one sheet")->Unit(benchmark::kMillisecond);

}  // namespace
