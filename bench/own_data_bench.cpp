// ① on the user's own data: an .ods of 6 x 500 values (text as well as numbers, the layout of a
// data sheet, and the endless empty tail spreadsheet programs write), a class list as CSV of 40
// pupils x 10 columns, and CSVs of 500 and of 1,000,000 lines (reading stops after the 500th
// value of each series, so the two should cost about the same); and the window's ① on a class list
// of 35 as .xlsx, which first reads the columns the sheet offers as a table (to ask which six when
// there are more), then loads it, and the same on the .ods. Counter: peak resident memory.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <fstream>

#include "data/dataset.h"
#include "data/utf8.h"
#include "import/data_file.h"
#include "support/class_list.h"
#include "support/ods_builder.h"
#include "support/workbook_builder.h"

namespace {

using namespace hk;

struct Files {
  test::TempFolder dir;
  std::filesystem::path ods = dir / "full.ods";
  std::filesystem::path classList = dir / "class.csv";
  std::filesystem::path lines500 = dir / "lines500.csv";
  std::filesystem::path lines1m = dir / "lines1m.csv";
  std::filesystem::path classXlsx = dir / "2組.xlsx";

  Files() {
    CellGrid grid;
    grid.at(1, 1) = Value::text(u"得点");
    grid.at(2, 1) = Value::text(u"点");
    for (int k = 0; k < 6; ++k) grid.at(1, k + 2) = Value::text(u"組" + fromUtf8(std::to_string(k + 1)));
    for (int r = 2; r <= 501; ++r) {
      for (int k = 0; k < 5; ++k) grid.at(r, k + 2) = Value::number((r * 7 % 1000) + k / 10.0);
      grid.at(r, 7) = Value::text(fromUtf8(std::to_string(40 + r % 60) + "点"));
    }
    test::writeZip(ods, test::odsParts({{"S", test::odsRowsFromGrid(grid)}}));
    test::writeZip(classXlsx, test::classListXlsx("2組"));

    const std::string header = "出席番号,氏名,国語,数学,英語,理科,社会,音楽,美術,体育\r\n";
    const auto row = [](int i) {
      std::string r = std::to_string(i) + ",生徒" + std::to_string(i);
      for (int k = 0; k < 8; ++k) r += "," + std::to_string((i * 37 + k * 11) % 101);
      return r + "\r\n";
    };
    std::ofstream(classList, std::ios::binary) << [&] {
      std::string s = header;
      for (int i = 1; i <= 40; ++i) s += row(i);
      return s;
    }();
    std::ofstream(lines500, std::ios::binary) << [&] {
      std::string s = header;
      for (int i = 1; i <= 500; ++i) s += row(i);
      return s;
    }();
    std::ofstream out(lines1m, std::ios::binary);
    out << header;
    for (int i = 1; i <= 1000000; ++i) out << row(i);
  }
};

const Files& files() {
  static const Files f;
  return f;
}

void BM_Load(benchmark::State& state, std::filesystem::path Files::*which) {
  const std::filesystem::path& file = files().*which;
  DataSet d;
  const DataSource source{file, std::nullopt, {}};
  for (auto _ : state) {
    ImportNotes notes = importData(d, source, u"");
    benchmark::DoNotOptimize(notes);
  }
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  state.counters["maxrss_kB"] = static_cast<double>(u.ru_maxrss);
}
// What the window's ① does on own data: the columns a table offers, then the load.
void BM_WindowLoad(benchmark::State& state, std::filesystem::path Files::*which) {
  const std::filesystem::path& file = files().*which;
  DataSet d;
  const DataSource source{file, std::nullopt, {}};
  for (auto _ : state) {
    std::vector<std::u16string> names = tableSeriesNames(source, u"");
    ImportNotes notes = importData(d, source, u"");
    benchmark::DoNotOptimize(names);
    benchmark::DoNotOptimize(notes);
  }
}
BENCHMARK_CAPTURE(BM_Load, classXlsx, &Files::classXlsx)->Name("import .xlsx class list of 35")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WindowLoad, classXlsx, &Files::classXlsx)
    ->Name("window ① on the .xlsx class list (its columns, then the load)")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WindowLoad, ods, &Files::ods)->Name("window ① on the .ods 6x500")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Load, ods, &Files::ods)->Name("import .ods 6x500")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Load, class, &Files::classList)->Name("import CSV 40 pupils x 10 columns")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Load, lines500, &Files::lines500)->Name("import CSV of 500 lines")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Load, lines1m, &Files::lines1m)->Name("import CSV of 1,000,000 lines")->Unit(benchmark::kMicrosecond);

}  // namespace
