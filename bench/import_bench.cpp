// ① on generated workbooks: a full 6 x 500 sheet, the same sheet with 1,000,000 rows below the
// data (the load stops after row 501, so both should cost about the same), and the floor: a bare
// pass that only inflates the full sheet's part and runs it through expat without handlers.
// Counters: inflated bytes of one load; peak resident memory of the process (maxrss).
// A fourth figure, the reader alone, shows how the time of ① divides between reading the cells
// and applying the value rules to them.

#include <benchmark/benchmark.h>
#include <expat.h>
#include <sys/resource.h>
#include <zip.h>

#include <fstream>
#include <memory>

#include "data/dataset.h"
#include "import/archive.h"
#include "import/import.h"
#include "import/xlsx_workbook.h"
#include "support/workbook_builder.h"

namespace {

using namespace hk;

std::string rowXml(int r) {
  static const char* cols[] = {"B", "C", "D", "E", "F"};
  std::string x = "<row r=\"" + std::to_string(r) + "\">";
  if (r == 1) {
    x += "<c r=\"A1\" t=\"s\"><v>0</v></c>";
    for (int k = 0; k < 6; ++k) x += "<c r=\"" + std::string(1, char('B' + k)) + "1\" t=\"s\"><v>" + std::to_string(k + 2) + "</v></c>";
  } else if (r <= 501) {
    if (r == 2) x += "<c r=\"A2\" t=\"s\"><v>1</v></c>";
    for (int k = 0; k < 5; ++k)
      x += "<c r=\"" + std::string(cols[k]) + std::to_string(r) + "\"><v>" + std::to_string(r * 7 % 1000) + "." +
           std::to_string(k) + "</v></c>";
    x += "<c r=\"G" + std::to_string(r) + "\" t=\"s\"><v>" + std::to_string(6 + r) + "</v></c>";
  } else {
    x += "<c r=\"B" + std::to_string(r) + "\"><v>" + std::to_string(r) + "</v></c>";
  }
  return x + "</row>";
}

// Made once, on first use; the tall one only when its benchmark runs.
struct Books {
  test::TempFolder dir;
  std::filesystem::path full = dir / "full.xlsx";
  std::filesystem::path tall = dir / "tall.xlsx";

  explicit Books(bool withTall) {
    std::vector<std::string> sst = {"得点", "点", "一組", "二組", "三組", "四組", "五組", "六組"};
    for (int r = 0; r <= 501; ++r) sst.push_back(std::to_string(40 + r % 60) + "点");
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<worksheet xmlns=\"" + std::string(test::kMainNs) +
                             "\"><dimension ref=\"A1:G501\"/><sheetData>";
    std::string sheet = head;
    for (int r = 1; r <= 501; ++r) sheet += rowXml(r);
    test::Parts parts = test::minimalWorkbook({{"S", {}}});
    test::setPart(parts, "xl/sharedStrings.xml", test::sharedStringsXml(sst));
    test::setPart(parts, "xl/worksheets/sheet1.xml", sheet + "</sheetData></worksheet>");
    test::writeZip(full, parts);
    if (!withTall) return;

    // The tall sheet is written to a file first and deflated from there, so that making it
    // does not raise the peak memory that the counters report.
    const auto big = dir / "sheet.xml";
    {
      std::ofstream out(big, std::ios::binary);
      out << sheet;
      for (int r = 502; r <= 1000501; ++r) out << rowXml(r);
      out << "</sheetData></worksheet>";
    }
    test::setPart(parts, "xl/worksheets/sheet1.xml", "");
    int err = 0;
    zip_t* za = zip_open(tall.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    for (const auto& [name, data] : parts) {
      zip_source_t* src = name == "xl/worksheets/sheet1.xml" ? zip_source_file(za, big.c_str(), 0, -1)
                                                             : zip_source_buffer(za, data.data(), data.size(), 0);
      zip_file_add(za, name.c_str(), src, 0);
    }
    zip_close(za);
  }
};

const Books& fullBook() {
  static const Books b(false);
  return b;
}

const Books& tallBook() {
  static const Books b(true);
  return b;
}

void reportMemory(benchmark::State& state, const std::filesystem::path& file) {
  XlsxWorkbook wb(openWorkbookFile(file));
  wb.readCells(wb.worksheet(u"S"));
  state.counters["inflated_bytes"] = static_cast<double>(wb.inflatedBytes());
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  state.counters["maxrss_kB"] = static_cast<double>(u.ru_maxrss);
}

void BM_BarePass(benchmark::State& state) {
  const auto& file = fullBook().full;
  std::uint64_t bytes = 0;
  for (auto _ : state) {
    int err = 0;
    zip_t* za = zip_open(file.c_str(), ZIP_RDONLY, &err);
    zip_file_t* f = zip_fopen(za, "xl/worksheets/sheet1.xml", 0);
    XML_Parser p = XML_ParserCreateNS(nullptr, ' ');
    bytes = 0;
    for (;;) {
      void* buf = XML_GetBuffer(p, 64 * 1024);
      const zip_int64_t n = zip_fread(f, buf, 64 * 1024);
      bytes += static_cast<std::uint64_t>(n);
      XML_ParseBuffer(p, static_cast<int>(n), n == 0);
      if (n == 0) break;
    }
    XML_ParserFree(p);
    zip_fclose(f);
    zip_discard(za);
  }
  state.counters["inflated_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_BarePass)->Name("bare pass")->Unit(benchmark::kMicrosecond);

// ① as the window runs it, into the one record it keeps for the whole run.
void BM_Import(benchmark::State& state, const std::filesystem::path& (*book)()) {
  const auto& file = book();
  DataSet d;
  for (auto _ : state) {
    ImportWorksheet(d, file, u"S");
    benchmark::DoNotOptimize(d.DataCount(5));
  }
  reportMemory(state, file);
}
const std::filesystem::path& fullFile() { return fullBook().full; }
const std::filesystem::path& tallFile() { return tallBook().tall; }
BENCHMARK_CAPTURE(BM_Import, full, fullFile)->Name("import full 6x500 with shared strings")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Import, tall, tallFile)
    ->Name("import with 1,000,000 rows below the data")
    ->Unit(benchmark::kMicrosecond);

// The reader alone: the same load without the value rules of the import (text form, numeric reading).
void BM_ReadCells(benchmark::State& state) {
  const auto& file = fullBook().full;
  for (auto _ : state) {
    XlsxWorkbook wb(openWorkbookFile(file));
    CellGrid g = wb.readCells(wb.worksheet(u"S"));
    benchmark::DoNotOptimize(g);
  }
}
BENCHMARK(BM_ReadCells)->Name("read cells of the full sheet, no import")->Unit(benchmark::kMicrosecond);

}  // namespace
