#pragma once
// ExplainReport: what `hakohige explain` prints, gathered without a window. makeExplainReport runs
// ① (the import into a fresh record), ② (the summary of every named series) and ③ (the axis) and
// keeps the explanation of the named series asked for, or of all of them, with the axis's. The
// two formatters turn it into UTF-8: the explanation's sentences for people, one JSON object for
// programs. Plain C++: no Qt. Failures of the work (hk::Failure) pass through to the caller.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/dataset.h"
#include "import/data_file.h"
#include "stats/explanation.h"

namespace hk {

struct ExplainReport {
  std::string file;  // the workbook's path as given, UTF-8
  std::u16string sheet;
  std::vector<SeriesExplanation> series;  // in column order
  std::optional<AxisExplanation> axis;     // none when no named series has values
  std::vector<std::string> tableNotes;     // what a table's load skipped or left out
};

ExplainReport makeExplainReport(const std::filesystem::path& file, std::u16string_view sheet,
                                const std::optional<std::u16string>& series,
                                const std::vector<std::u16string>& columns = {},
                                SheetLayout layout = SheetLayout::Auto,
                                AxisRule axis = AxisRule::Standard);
// The same on any source (a file's bytes under its name; its columns and layout the source's).
ExplainReport makeExplainReport(const DataSource& source, std::u16string_view sheet,
                                const std::optional<std::u16string>& series, AxisRule axis);

std::string formatExplainJson(const ExplainReport& report);
std::string formatExplainText(const ExplainReport& report);

}  // namespace hk
