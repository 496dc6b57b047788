#pragma once
// The number kind (plain, date, currency) of the cell formats a sheet uses: the style index of a
// cell points into <cellXfs>, whose numFmtId is looked up among the workbook's own <numFmts> first
// and then among the built-in formats. Only the wanted style indexes are kept; an index the table
// does not hold reads as a plain number.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "import/number_formats.h"
#include "import/package.h"

namespace hk {

inline constexpr std::size_t kMaxCustomFormats = 10000;

std::unordered_map<std::uint32_t, NumberKind> readStyleKinds(Package& package, const std::string& part,
                                                             const std::vector<std::uint32_t>& wanted);

}  // namespace hk
