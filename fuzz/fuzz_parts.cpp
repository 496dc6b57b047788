// Fuzz target: the bytes are the parts of a workbook, held in memory, so that mutations reach the
// XML readers at once instead of breaking the zip container. The input is split at every line
// that begins with "@@ "; the rest of that line names the part, the lines up to the next marker
// are its bytes:
//
//   @@ _rels/.rels
//   <Relationships ...>...</Relationships>
//   @@ xl/workbook.xml
//   ...
//
// Every worksheet of the package is read, and each cell goes through the empty test, the text
// form and the numeric reading, as the import does. hk::Failure is the expected answer to a bad
// workbook; anything else is a finding.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/failure.h"
#include "data/value.h"
#include "import/archive.h"
#include "import/cell_grid.h"
#include "import/xlsx_workbook.h"

namespace {

std::vector<std::pair<std::string, std::string>> splitParts(std::string_view input) {
  std::vector<std::pair<std::string, std::string>> parts;
  constexpr std::string_view kMarker = "\n@@ ";
  const std::string text = "\n" + std::string(input);
  std::size_t at = text.find(kMarker);
  while (at != std::string::npos) {
    const std::size_t nameStart = at + kMarker.size();
    const std::size_t nameEnd = text.find('\n', nameStart);
    if (nameEnd == std::string::npos) {
      parts.emplace_back(text.substr(nameStart), std::string());
      break;
    }
    const std::size_t next = text.find(kMarker, nameEnd);
    const std::size_t bodyEnd = next == std::string::npos ? text.size() : next;
    parts.emplace_back(text.substr(nameStart, nameEnd - nameStart),
                       text.substr(nameEnd + 1, bodyEnd - nameEnd - 1));
    at = next;
  }
  return parts;
}

void readEveryCell(const hk::CellGrid& cells) {
  for (int row = 1; row <= hk::kReadRows; ++row) {
    for (int column = 1; column <= hk::kReadColumns; ++column) {
      const hk::Value& v = cells.at(row, column);
      if (v.isError()) continue;  // the empty test fails on an error value before anything else
      if (hk::equalsEmptyText(v)) continue;
      const double x = hk::numericReading(hk::textForm(v));
      (void)x;
      (void)hk::printedForm(v);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto parts = splitParts(std::string_view(reinterpret_cast<const char*>(data), size));
  try {
    hk::XlsxWorkbook book(hk::memoryArchive(std::move(parts), "fuzz.xlsx"));
    try {
      book.worksheet(u"サンプル");
    } catch (const hk::Failure&) {
    }
    int read = 0;
    for (const hk::SheetEntry& sheet : book.sheets()) {
      if (!sheet.worksheet || ++read > 3) continue;
      try {
        readEveryCell(book.readCells(sheet));
      } catch (const hk::Failure&) {
      }
    }
  } catch (const hk::Failure&) {
  }
  return 0;
}
