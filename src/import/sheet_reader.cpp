#include "import/sheet_reader.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

#include "import/shared_strings.h"
#include "import/styles.h"

namespace hk {

namespace {

constexpr int kMaxSheetRow = 1048576;
constexpr int kMaxSheetColumn = 16384;

enum class CellType { Number, Shared, Inline, FormulaText, Boolean, Error, Date };

struct PendingCell {
  bool present = false;
  CellType type = CellType::Number;
  std::uint32_t style = 0;
  bool hasValue = false;   // a <v> element
  bool hasInline = false;  // an <is> element
  std::string value;       // UTF-8 content of <v>
  std::u16string inlineText;
};

std::string_view trim(std::string_view s) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

template <typename T>
std::optional<T> parseWhole(std::string_view s) {
  s = trim(s);
  T v{};
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

// "B12" -> column 2, row 12; letters in either case.
bool parseCellRef(std::string_view ref, int& row, int& column) {
  std::size_t i = 0;
  int c = 0;
  while (i < ref.size() && i < 4) {
    char ch = ref[i];
    if (ch >= 'a' && ch <= 'z') ch = char(ch - 'a' + 'A');
    if (ch < 'A' || ch > 'Z') break;
    c = c * 26 + (ch - 'A' + 1);
    ++i;
  }
  if (i == 0 || c > kMaxSheetColumn) return false;
  const auto r = parseWhole<int>(ref.substr(i));
  if (!r || *r < 1 || *r > kMaxSheetRow || ref.substr(i).front() == '+') return false;
  row = *r;
  column = c;
  return true;
}

class SheetHandler final : public XmlHandler {
public:
  explicit SheetHandler(Package& package) : package_(package) {}

  void start(const XmlName& name, const XmlAttributes& atts) override {
    if (!inSheetData_) {
      if (name.is(Ns::Main, "sheetData")) inSheetData_ = true;
      return;
    }
    if (!inRow_) {
      if (!name.is(Ns::Main, "row")) return;
      const auto r = atts.get(Ns::None, "r");
      if (r) {
        const auto n = parseWhole<int>(*r);
        if (!n || *n < 1 || *n > kMaxSheetRow) package_.damaged("行番号「" + std::string(*r) + "」を読めません");
        row_ = *n;
      } else {
        ++row_;
      }
      if (row_ > kReadRows) {
        stopRequested = true;  // rows come in ascending order: nothing below is needed
        return;
      }
      inRow_ = true;
      column_ = 0;
      return;
    }
    if (!inCell_) {
      if (name.is(Ns::Main, "c")) startCell(atts);
      return;
    }
    if (!active_) return;
    if (inInline_) {
      inlineText_.start(name);
    } else if (name.is(Ns::Main, "v")) {
      inValue_ = true;
      cell_.hasValue = true;
    } else if (name.is(Ns::Main, "is")) {
      inInline_ = true;
      cell_.hasInline = true;
    }
  }

  void end(const XmlName& name) override {
    if (inCell_) {
      if (name.is(Ns::Main, "c") && !inInline_) {
        finishCell();
      } else if (inInline_ && name.is(Ns::Main, "is")) {
        inInline_ = false;
        cell_.inlineText = inlineText_.take();
      } else if (inInline_) {
        inlineText_.end(name);
      } else if (name.is(Ns::Main, "v")) {
        inValue_ = false;
      }
      return;
    }
    if (inRow_ && name.is(Ns::Main, "row")) inRow_ = false;
    else if (inSheetData_ && !inRow_ && name.is(Ns::Main, "sheetData")) stopRequested = true;
  }

  void text(std::string_view s) override {
    if (!active_) return;
    if (inValue_) {
      if (cell_.value.size() + s.size() > kMaxCellTextBytes) package_.tooLarge("セル " + cellName(cellRow_, column_) + " の値が長すぎます");
      cell_.value += s;
    } else if (inInline_ && !inlineText_.text(s)) {
      package_.tooLarge("セル " + cellName(cellRow_, column_) + " の文字列が長すぎます");
    }
  }

  std::vector<PendingCell> cells = std::vector<PendingCell>(kReadRows * kReadColumns);

private:
  void startCell(const XmlAttributes& atts) {
    inCell_ = true;
    const auto r = atts.get(Ns::None, "r");
    if (r) {
      int row = 0;
      int column = 0;
      if (!parseCellRef(*r, row, column)) package_.damaged("セル参照「" + std::string(*r) + "」を読めません");
      cellRow_ = row;
      column_ = column;
    } else {
      cellRow_ = row_;
      ++column_;
      if (column_ > kMaxSheetColumn) package_.damaged("列が多すぎます（" + std::to_string(row_) + " 行目）");
    }
    active_ = cellRow_ <= kReadRows && column_ <= kReadColumns;
    if (!active_) return;
    cell_ = PendingCell{};
    cell_.present = true;
    const auto t = atts.get(Ns::None, "t");
    const std::string_view type = t ? *t : "n";
    if (type == "n") cell_.type = CellType::Number;
    else if (type == "s") cell_.type = CellType::Shared;
    else if (type == "inlineStr") cell_.type = CellType::Inline;
    else if (type == "str") cell_.type = CellType::FormulaText;
    else if (type == "b") cell_.type = CellType::Boolean;
    else if (type == "e") cell_.type = CellType::Error;
    else if (type == "d") cell_.type = CellType::Date;
    else package_.damaged("セル " + cellName(cellRow_, column_) + " の型「" + std::string(type) + "」を読めません");
    if (const auto s = atts.get(Ns::None, "s")) {
      const auto n = parseWhole<std::uint32_t>(*s);
      if (!n) package_.damaged("セル " + cellName(cellRow_, column_) + " の書式番号を読めません");
      cell_.style = *n;
    }
  }

  void finishCell() {
    if (active_) cells[static_cast<std::size_t>((cellRow_ - 1) * kReadColumns + (column_ - 1))] = std::move(cell_);
    inCell_ = false;
    inValue_ = false;
    active_ = false;
  }

  Package& package_;
  bool inSheetData_ = false;
  bool inRow_ = false;
  bool inCell_ = false;
  bool inValue_ = false;
  bool inInline_ = false;
  bool active_ = false;
  int row_ = 0;
  int cellRow_ = 0;
  int column_ = 0;
  PendingCell cell_;
  RichTextCollector inlineText_;
};

std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

bool digitsAt(std::string_view s, std::size_t pos, std::size_t count, int& out) {
  if (pos + count > s.size()) return false;
  int v = 0;
  for (std::size_t i = pos; i < pos + count; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    v = v * 10 + (s[i] - '0');
  }
  out = v;
  return true;
}

}  // namespace

std::optional<double> isoDateSerial(std::string_view s) {
  s = trim(s);
  double serial = 0;
  std::size_t i = 0;
  int y = 0, mo = 0, d = 0;
  const bool hasDate = s.size() >= 10 && s[4] == '-' && s[7] == '-';
  if (hasDate) {
    if (!digitsAt(s, 0, 4, y) || !digitsAt(s, 5, 2, mo) || !digitsAt(s, 8, 2, d)) return std::nullopt;
    static constexpr std::array<int, 12> kDays = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (mo < 1 || mo > 12 || d < 1 || d > kDays[static_cast<std::size_t>(mo - 1)]) return std::nullopt;
    if (mo == 2 && d == 29 && !((y % 4 == 0 && y % 100 != 0) || y % 400 == 0)) return std::nullopt;
    serial = static_cast<double>(daysFromCivil(y, unsigned(mo), unsigned(d)) - daysFromCivil(1899, 12, 30));
    i = 10;
    if (i == s.size()) return serial;
    if (s[i] != 'T' && s[i] != ' ') return std::nullopt;
    ++i;
  } else if (!s.empty() && s[0] == 'T') {
    i = 1;
  }
  int h = 0, mi = 0, sec = 0;
  if (!digitsAt(s, i, 2, h) || i + 2 >= s.size() || s[i + 2] != ':' || !digitsAt(s, i + 3, 2, mi)) return std::nullopt;
  i += 5;
  double fraction = 0;
  if (i < s.size() && s[i] == ':') {
    if (!digitsAt(s, i + 1, 2, sec)) return std::nullopt;
    i += 3;
    if (i < s.size() && s[i] == '.') {
      double scale = 0.1;
      ++i;
      while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        fraction += (s[i] - '0') * scale;
        scale /= 10;
        ++i;
      }
    }
  }
  if (h > 24 || mi > 59 || sec > 60) return std::nullopt;
  // A zone designator is dropped: the sheet shows the wall-clock time it was written with.
  if (i < s.size()) {
    const std::string_view zone = s.substr(i);
    int zh = 0, zm = 0;
    const bool offset = (zone[0] == '+' || zone[0] == '-') && zone.size() == 6 && digitsAt(zone, 1, 2, zh) &&
                        zone[3] == ':' && digitsAt(zone, 4, 2, zm);
    if (zone != "Z" && !offset) return std::nullopt;
  }
  return serial + (h * 3600.0 + mi * 60.0 + sec + fraction) / 86400.0;
}

double serialFromExcel(double serial, bool date1904) {
  if (date1904) return serial + 1462;
  // The 1900 system counts a 29 February 1900 that never was: serials 1..59 are one day behind.
  if (serial >= 1 && serial < 60) return serial + 1;
  return serial;
}

CellGrid readSheetCells(Package& package, const SheetSources& sources) {
  SheetHandler sheet(package);
  package.parse(sources.sheetPart, sheet);

  std::vector<std::uint32_t> wantedStrings;
  std::vector<std::uint32_t> wantedStyles;
  std::vector<std::uint32_t> stringIndex(sheet.cells.size(), 0);
  for (std::size_t i = 0; i < sheet.cells.size(); ++i) {
    const PendingCell& c = sheet.cells[i];
    if (!c.present || !c.hasValue) continue;
    const int row = static_cast<int>(i) / kReadColumns + 1;
    const int column = static_cast<int>(i) % kReadColumns + 1;
    if (c.type == CellType::Shared) {
      const auto n = parseWhole<std::uint32_t>(c.value);
      if (!n) package.damaged("セル " + cellName(row, column) + " の共有文字列の番号を読めません");
      stringIndex[i] = *n;
      wantedStrings.push_back(*n);
    } else if (c.type == CellType::Number) {
      wantedStyles.push_back(c.style);
    }
  }

  std::unordered_map<std::uint32_t, std::u16string> strings;
  if (!wantedStrings.empty()) {
    if (sources.sharedStringsPart.empty()) package.damaged("共有文字列の部品がありません");
    strings = readSharedStrings(package, sources.sharedStringsPart, wantedStrings);
  }
  std::unordered_map<std::uint32_t, NumberKind> kinds;
  if (!wantedStyles.empty() && !sources.stylesPart.empty())
    kinds = readStyleKinds(package, sources.stylesPart, wantedStyles);

  CellGrid grid;
  for (std::size_t i = 0; i < sheet.cells.size(); ++i) {
    PendingCell& c = sheet.cells[i];
    if (!c.present) continue;
    const int row = static_cast<int>(i) / kReadColumns + 1;
    const int column = static_cast<int>(i) % kReadColumns + 1;
    auto unreadable = [&](std::string_view what) {
      package.damaged("セル " + cellName(row, column) + " の" + std::string(what) + "「" + c.value + "」を読めません");
    };
    Value& out = grid.at(row, column);
    const std::string_view v = trim(c.value);
    switch (c.type) {
      case CellType::Inline:
        if (c.hasInline) out = Value::text(std::move(c.inlineText));
        else if (c.hasValue) out = Value::text(decodeEscapes(fromUtf8(c.value)));
        break;
      case CellType::FormulaText:
        if (c.hasValue) out = Value::text(decodeEscapes(fromUtf8(c.value)));
        break;
      case CellType::Shared: {
        if (!c.hasValue) break;
        const auto found = strings.find(stringIndex[i]);
        if (found == strings.end())
          package.damaged("セル " + cellName(row, column) + " の共有文字列の番号 " + std::to_string(stringIndex[i]) + " が範囲外です");
        out = Value::text(found->second);
        break;
      }
      case CellType::Boolean:
        if (v.empty()) break;
        if (v == "1" || v == "true") out = Value::boolean(true);
        else if (v == "0" || v == "false") out = Value::boolean(false);
        else unreadable("真偽値");
        break;
      case CellType::Error:
        if (!v.empty()) out = Value::error(fromUtf8(v));
        break;
      case CellType::Date:
        if (v.empty()) break;
        if (const auto serial = isoDateSerial(v)) out = Value::date(*serial);
        else unreadable("日付");
        break;
      case CellType::Number: {
        if (v.empty()) break;
        std::string_view digits = v;
        if (digits.front() == '+') digits.remove_prefix(1);
        double x = 0;
        const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), x);
        if (digits.empty() || r.ec != std::errc() || r.ptr != digits.data() + digits.size() || !std::isfinite(x))
          unreadable("数値");
        const auto kind = kinds.find(c.style);
        const NumberKind k = kind == kinds.end() ? NumberKind::Plain : kind->second;
        if (k == NumberKind::Date) {
          out = Value::date(serialFromExcel(x, sources.date1904));
        } else if (k == NumberKind::Currency && std::fabs(x * 10000) < 9.2e18) {
          out = Value::currency(std::llround(x * 10000));
        } else {
          out = Value::number(x);
        }
        break;
      }
    }
  }
  return grid;
}

std::string cellName(int row, int column) {
  std::string letters;
  for (int c = column; c > 0; c = (c - 1) / 26) letters.insert(letters.begin(), char('A' + (c - 1) % 26));
  return letters + std::to_string(row);
}

}  // namespace hk
