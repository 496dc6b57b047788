// Fuzz target: the bytes are a text file read as a table (CSV, tab-separated, a paste), through
// the whole of ① for table data: the encoding, the records, the roles of the columns, the choice
// of series and the record. hk::Failure is the expected answer to bytes that are no table;
// anything else is a finding, and so is a load that leaves a record the later steps cannot rely
// on (a count outside 0..500, a value that is not a finite number, a series without its name).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "data/dataset.h"
#include "data/failure.h"
#include "import/byte_source.h"
#include "import/table.h"
#include "import/table_import.h"

namespace {

void check(bool holds, const char* what) {
  if (!holds) {
    std::fprintf(stderr, "broken after a table load: %s\n", what);
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (const hk::HeaderRow header : {hk::HeaderRow::Always, hk::HeaderRow::UnlessNumbers}) {
    hk::DataSet d;
    std::vector<int> chosen;
    try {
      auto source = hk::memorySource(bytes);
      const hk::Table table = hk::readTable(*source, "fuzz.csv", u"fuzz", header);
      for (const hk::TableColumn& c : table.columns) {
        check(c.values.size() <= static_cast<std::size_t>(hk::kMaxSeriesValues), "at most 500 values");
        check(c.role == hk::ColumnRole::Series || c.values.empty(), "only a series keeps values");
        check(!c.name.empty(), "every column has a name");
      }
      chosen = hk::chooseColumns(table, {});
      check(chosen.size() <= static_cast<std::size_t>(hk::kSeriesCount), "at most six series");
      hk::loadTable(d, table, chosen, "fuzz.csv");
      (void)hk::tableNotes(table, chosen);
    } catch (const hk::Failure&) {
      continue;
    }
    for (int k = 0; k < hk::kSeriesCount; ++k) {
      check(d.isNamed(k) == (static_cast<std::size_t>(k) < chosen.size()), "the chosen series are named");
      if (!d.isNamed(k)) continue;
      const int c = d.DataCount(k).integerContent();
      check(c >= 1 && c <= hk::kLastRow, "DataCount lies in 1..500");
      for (int n = 1; n <= c; ++n)
        check(std::isfinite(d.DataValue(n, k).doubleContent()), "DataValue is a finite number");
    }
  }
  return 0;
}
