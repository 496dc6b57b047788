#pragma once
// The number kind (plain, date, currency) of each cell format of the workbook: the style index of
// a cell points into <cellXfs>, whose numFmtId is looked up among the workbook's own <numFmts>
// first and then among the built-in formats. An index the table does not hold reads as plain.
// One byte per cell format is kept; the parse ends with <cellXfs>.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "import/number_formats.h"
#include "import/package.h"

namespace hk {

inline constexpr std::size_t kMaxCustomFormats = 10000;
inline constexpr std::size_t kMaxCellFormats = 100000;

std::vector<NumberKind> readCellFormatKinds(Package& package, const std::string& part);

}  // namespace hk
