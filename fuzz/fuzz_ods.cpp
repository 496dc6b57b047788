// Fuzz target: the bytes are the content.xml of an OpenDocument spreadsheet, held in memory
// beside its mimetype, so that mutations reach the .ods reader at once instead of breaking the
// zip container. Every table is listed, up to three are read, and each grid is loaded into a
// record as ① does. hk::Failure is the expected answer to a bad file; anything else is a finding.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/dataset.h"
#include "data/failure.h"
#include "import/archive.h"
#include "import/load_record.h"
#include "import/ods_workbook.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::pair<std::string, std::string>> parts = {
      {"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
      {"content.xml", std::string(reinterpret_cast<const char*>(data), size)},
  };
  const auto archive = hk::memoryArchive(std::move(parts), "fuzz.ods");
  try {
    hk::OdsWorkbook book(*archive);
    const std::vector<std::u16string> names = book.sheetNames();
    int read = 0;
    for (const std::u16string& name : names) {
      if (++read > 3) break;
      try {
        hk::DataSet d;
        hk::loadRecord(d, book.readCells(name));
      } catch (const hk::Failure&) {
      }
    }
  } catch (const hk::Failure&) {
  }
  return 0;
}
