#pragma once
// FrequencyReport: what `hakohige frequency` prints, gathered without a window: one series'
// 度数分布表 (階級, 階級値, 度数, 相対度数, 累積度数, 累積相対度数) for a class width, the
// histogram's by default. makeFrequencyReport runs ① and ② through a lesson without figures; the
// formatters write the table for people (relative frequencies to two decimals) or one JSON
// object for programs (shares exact to 15 significant digits). Plain C++: no Qt. Failures pass
// through to the caller.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/json.h"
#include "import/data_file.h"
#include "stats/frequency_table.h"

namespace hk {

struct FrequencyReport {
  std::string file;  // the path as given, UTF-8
  std::u16string sheet;
  std::u16string unit;
  int series = 0;  // series k
  std::string column;  // the letters of its column in the file
  std::u16string name;
  FrequencyTable table;
  std::vector<std::string> tableNotes;
};

struct FrequencyRequest {
  std::filesystem::path file;
  std::u16string sheet;
  std::vector<std::u16string> columns;
  std::u16string series;             // a series' name, or its column letter
  std::optional<double> classWidth;  // none: the histogram's default width
  SheetLayout layout = SheetLayout::Auto;
};

// Fails with 9 for a series that is not there, and with the class-width failure for a width
// that would make more than 50 classes.
FrequencyReport makeFrequencyReport(const FrequencyRequest& request);

std::string formatFrequencyJson(const FrequencyReport& report);
// One class of the table as JSON: lower, upper, mid, count, relative, cumulative, cumulativeRelative.
void writeFrequencyRow(JsonWriter& json, const FrequencyRow& row);
std::string formatFrequencyText(const FrequencyReport& report);

}  // namespace hk
