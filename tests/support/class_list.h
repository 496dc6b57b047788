#pragma once
// A teacher's class list, as tests write it: 35 pupils under the header 出席番号, 氏名, 国語,
// 数学, 英語 (sheet row 1), one pupil a row (sheet rows 2..36). Rows 12 and 28 hold a blank, rows
// 5 and 21 「欠」 and row 31 「欠席」: 国語 misses rows 5 and 12 (33 values), 数学 rows 21 and 28
// (33), 英語 row 31 (34).
// 国語 sorted: 40 41 42 43 44 45 45.5 46 | 47 50 55 58 60 62 65 68 | 71 | 72 74 75 77 78 80 82 83
// | 84 86 88 90 92 95 97 99; of 33 values the median is the 17th (71), the halves are the 16
// below and above it, so 第1四分位数 = (46 + 47) / 2 = 46.5 and 第3四分位数 = (83 + 84) / 2 = 83.5.
//   classListRows()      the cells as text, row by row ("" for a blank)
//   classListCsv()       the same as CSV, lines ending in CRLF
//   classListXlsx(name)  the parts of an .xlsx with one worksheet `name`: numbers as number
//                        cells, texts as shared strings, blanks left out
//   classListOds(name)   the parts of an .ods with one table `name`, as LibreOffice writes it

#include <string>
#include <vector>

#include "data/numeric_reading.h"
#include "data/utf8.h"
#include "import/cell_grid.h"
#include "support/ods_builder.h"
#include "support/workbook_builder.h"

namespace hk::test {

inline std::vector<std::vector<std::string>> classListRows() {
  // 国語 in pupil order: the 33 values above shuffled; "" and 欠 where the pupil has none.
  const std::vector<std::string> japanese = {
      "71", "58", "88", "欠", "44", "92", "47", "83", "60", "41", "", "99", "75", "45.5", "62", "86", "40",
      "77", "50", "97", "80", "46", "65", "90", "42", "72", "84", "55", "43", "78", "95", "68", "74", "82", "45"};
  std::vector<std::vector<std::string>> rows = {{"出席番号", "氏名", "国語", "数学", "英語"}};
  for (int i = 0; i < 35; ++i) {
    const int sheetRow = i + 2;
    std::string math = std::to_string(30 + (i * 37) % 70);
    std::string english = std::to_string(35 + (i * 53) % 65);
    if (sheetRow == 21) math = "欠";
    if (sheetRow == 28) math = "";
    if (sheetRow == 31) english = "欠席";
    rows.push_back({std::to_string(i + 1), "生徒" + std::to_string(i + 1), japanese[static_cast<std::size_t>(i)], math, english});
  }
  return rows;
}

inline std::string classListCsv() {
  std::string out;
  for (const auto& row : classListRows()) {
    for (std::size_t c = 0; c < row.size(); ++c) out += (c ? "," : "") + row[c];
    out += "\r\n";
  }
  return out;
}

inline bool isNumberText(const std::string& s) { return !s.empty() && strictNumber(fromUtf8(s)).has_value(); }

inline Parts classListXlsx(const std::string& name) {
  std::vector<Cell> cells;
  const auto rows = classListRows();
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      const std::string& v = rows[r][c];
      if (v.empty()) continue;
      const std::string ref = cellName(static_cast<int>(r) + 1, static_cast<int>(c) + 1);
      cells.push_back(isNumberText(v) ? number(ref, v) : shared(ref, v));
    }
  return minimalWorkbook({{name, cells}});
}

inline Parts classListOds(const std::string& name) {
  CellGrid grid;
  const auto rows = classListRows();
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      const std::string& v = rows[r][c];
      if (v.empty()) continue;
      grid.at(static_cast<int>(r) + 1, static_cast<int>(c) + 1) =
          isNumberText(v) ? Value::number(*strictNumber(fromUtf8(v))) : Value::text(fromUtf8(v));
    }
  return odsParts({{name, odsRowsFromGrid(grid)}});
}

}  // namespace hk::test
