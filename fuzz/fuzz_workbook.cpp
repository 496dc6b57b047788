// Fuzz target: the bytes are a workbook file. They are opened as a zip in memory, with the checks
// a file on disk gets, and loaded through the whole import, as ① loads the user's file: the zip
// container, the package, the sheet, shared strings and styles, the empty test and the numeric
// reading. Failures (hk::Failure) are the expected answer to a bad file; anything else (a crash,
// another exception, a sanitizer report, a leak) is a finding, and so is a load that succeeds
// with a record that breaks what the later steps rely on (a count outside 0..500, an empty value
// inside a series, a series that does not end at an empty cell before row 501, a value that is
// not a finite number).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "data/dataset.h"
#include "data/failure.h"
#include "import/archive.h"
#include "import/load_record.h"
#include "import/xlsx_workbook.h"

namespace {

void check(bool holds, const char* what) {
  if (!holds) {
    std::fprintf(stderr, "record broken after a load: %s\n", what);
    std::abort();
  }
}

void checkRecord(const hk::DataSet& d) {
  for (int k = 0; k < hk::kSeriesCount; ++k) {
    if (!d.isNamed(k)) continue;
    const hk::Value& count = d.DataCount(k);
    check(count.kind() == hk::ValueKind::Integer, "DataCount is a whole number");
    const int c = count.integerContent();
    check(c >= 0 && c <= hk::kLastRow, "DataCount lies in 0..500");
    for (int n = 1; n <= c; ++n) {
      check(!hk::equalsEmptyText(d.RawCell(n, k)), "no empty cell inside a series");
      const hk::Value& v = d.DataValue(n, k);
      check(v.kind() == hk::ValueKind::Double && std::isfinite(v.doubleContent()),
            "DataValue is a finite number");
    }
    if (c < hk::kLastRow) check(hk::equalsEmptyText(d.RawCell(c + 1, k)), "a series ends at an empty cell");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  for (const char16_t* sheet : {u"サンプル", u"データ１"}) {
    hk::DataSet d;
    try {
      const auto archive = hk::openWorkbookBytes(bytes, "workbook.xlsx");
      hk::loadRecord(d, hk::readWorksheet(*archive, sheet));
    } catch (const hk::Failure&) {
      continue;
    }
    checkRecord(d);
  }
  return 0;
}
