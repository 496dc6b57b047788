#include "import/sheet_reader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/failure.h"
#include "data/number_chars.h"
#include "data/text.h"

#include "import/shared_strings.h"
#include "import/xml_numbers.h"
#include "import/styles.h"

namespace hk {

namespace {

constexpr int kMaxSheetRow = 1048576;
constexpr int kMaxSheetColumn = 16384;

enum class CellType { Number, Shared, Inline, FormulaText, Boolean, Error, Date };

// A cell of the grid as one number, row-major; a shared-string cell's index waits under it for
// the table, which is read after the sheet.
std::uint64_t slotOf(int row, int column) { return (std::uint64_t(row) << 32) | std::uint32_t(column); }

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

// A number as a spreadsheet program reads it: an optional sign, digits, a fraction, an exponent.
// A value too small for a double is 0; one too large is unreadable.
std::optional<double> readNumber(std::string_view v) {
  std::string_view digits = v;
  if (!digits.empty() && digits.front() == '+') {
    digits.remove_prefix(1);
    if (!digits.empty() && digits.front() == '-') return std::nullopt;  // "+-5"
  }
  if (digits.empty()) return std::nullopt;
  double x = 0;
  const auto r = fromChars(digits.data(), digits.data() + digits.size(), x);
  if (r.ptr != digits.data() + digits.size()) return std::nullopt;
  if (r.ec == std::errc::result_out_of_range) {
    // Too large or too small: too small when its exponent is negative, or, without one, when
    // its whole part is nothing but zeros.
    const auto e = digits.find_first_of("eE");
    if (e != std::string_view::npos) {
      if (e + 1 >= digits.size() || digits[e + 1] != '-') return std::nullopt;
      return 0.0;
    }
    std::string_view whole = digits.substr(0, digits.find('.'));
    if (!whole.empty() && whole.front() == '-') whole.remove_prefix(1);
    if (whole.find_first_not_of('0') != std::string_view::npos) return std::nullopt;
    return 0.0;
  }
  if (r.ec != std::errc() || !std::isfinite(x)) return std::nullopt;
  return x;
}

class SheetHandler final : public XmlHandler {
public:
  SheetHandler(Package& package, const SheetSources& sources, CellGrid& grid, const std::vector<NumberKind>& kinds)
      : package_(package), sources_(sources), grid_(grid), kinds_(kinds) {}

  // Depths: worksheet 1, sheetData 2, row 3, c 4, v and is 5. Only those places count: a
  // sheetData inside an extension list or a value inside another element of a cell is not data.
  void start(const XmlName& name, const XmlAttributes& atts) override {
    const int depth = ++depth_;
    if (inRow_ && depth >= 4) {  // nearly every element: a cell or what is inside one
      if (depth == 4) {
        if (name.is(Ns::Main, "c")) startCell(atts);
        return;
      }
      if (!active_) {
        if (outside_ && depth == 5 && (name.is(Ns::Main, "v") || name.is(Ns::Main, "is"))) outsideValue_ = true;
        return;
      }
      if (inValue_) cellDamaged(" の値の中に要素があります");
      if (inInline_) {
        inlineText_.start(name);
      } else if (depth == 5 && name.is(Ns::Main, "v")) {
        if (hasValue_) cellDamaged(" に値が二つあります");
        inValue_ = true;
        hasValue_ = true;
      } else if (depth == 5 && name.is(Ns::Main, "is")) {
        inInline_ = true;
        hasInline_ = true;
      }
      return;
    }
    if (depth == 1) {
      if (!name.is(Ns::Main, "worksheet")) notAWorksheet();
    } else if (depth == 2) {
      if (name.is(Ns::Main, "sheetData")) inSheetData_ = true;
    } else if (depth == 3 && inSheetData_ && name.is(Ns::Main, "row")) {
      startRow(atts);
    }
  }

  void end(const XmlName& name) override {
    const int depth = depth_--;
    if (!inSheetData_) return;
    if (depth == 2) {
      // Only the sheet's settings follow the data: they are inflated too, to check the entry.
      stopRequested = true;
      checkTail = true;
    } else if (depth == 3) {
      inRow_ = false;
    } else if (depth == 4 && inCell_) {
      finishCell();
    } else if (active_ && depth == 5) {
      if (inInline_) {
        inInline_ = false;
        inlineValue_ = inlineText_.take();
      }
      inValue_ = false;
    } else if (inInline_) {
      inlineText_.end(name);
    }
  }

  void text(std::string_view s) override {
    if (!active_) return;
    if (inValue_) {
      if (value_.size() + s.size() > kMaxCellTextBytes)
        package_.tooLarge("セル " + cellName(cellRow_, column_) + " の値が長すぎます");
      value_ += s;
    } else if (inInline_ && !inlineText_.text(s)) {
      package_.tooLarge("セル " + cellName(cellRow_, column_) + " の文字列が長すぎます");
    }
  }

  // The cells of the grid that take a shared string, by slot, and the string's index.
  std::unordered_map<std::uint64_t, std::uint32_t> sharedAt;
  std::size_t textBytes = 0;  // UTF-16 bytes of the texts put into the grid

private:
  // Failures are built out of line, away from the paths every cell takes.
  [[noreturn]] [[gnu::noinline]] void cellDamaged(std::string_view what) const {
    package_.damaged("セル " + cellName(cellRow_, column_) + std::string(what));
  }

  [[noreturn]] void notAWorksheet() const {
    refuseBook(package_.bookName(), FailureReason::NotAWorksheet,
               "シート「" + quotedText(toUtf8(sources_.sheetName)) + "」の部品 " + quotedText(sources_.sheetPart) +
                   " はワークシートではありません");
  }

  void startRow(const XmlAttributes& atts) {
    const auto r = atts.get(Ns::None, "r");
    if (r) {
      const auto n = parseWhole<int>(*r);
      if (!n || *n < 1 || *n > kMaxSheetRow) package_.damaged("行番号「" + quotedText(*r) + "」を読めません");
      if (*n <= row_) ascending_ = false;
      row_ = *n;
    } else {
      ++row_;
    }
    // Rows in ascending order (as nearly every program writes them) leave nothing below the grid
    // to read but whether a value stands there (finishCell stops at the first); out of order,
    // rows of the grid may still come.
    if (row_ <= grid_.rows()) sawGridRow_ = true;
    inRow_ = true;
    column_ = 0;
  }

  void startCell(const XmlAttributes& atts) {
    inCell_ = true;
    std::optional<std::string_view> r, t, s;
    atts.forEachShort([&](char name, std::string_view value) {
      if (name == 'r') r = value;
      else if (name == 't') t = value;
      else if (name == 's') s = value;
    });
    if (r) {
      int row = 0;
      int column = 0;
      if (!parseCellRef(*r, row, column)) package_.damaged("セル参照「" + quotedText(*r) + "」を読めません");
      cellRow_ = row;
      column_ = column;
    } else {
      cellRow_ = row_;
      ++column_;
      if (column_ > kMaxSheetColumn) package_.damaged("列が多すぎます（" + std::to_string(row_) + " 行目）");
    }
    active_ = cellRow_ <= grid_.rows() && column_ <= grid_.columns();
    // Outside the grid only whether the cell holds a value matters; its text is not gathered.
    outside_ = !active_ && (cellRow_ > grid_.rows() ? !grid_.rowsBeyond : !grid_.columnsBeyond);
    if (!active_) return;
    value_.clear();
    inlineValue_.clear();
    hasValue_ = false;
    hasInline_ = false;
    style_ = 0;
    const std::string_view type = t ? *t : "n";
    if (type == "n") type_ = CellType::Number;
    else if (type == "s") type_ = CellType::Shared;
    else if (type == "inlineStr") type_ = CellType::Inline;
    else if (type == "str") type_ = CellType::FormulaText;
    else if (type == "b") type_ = CellType::Boolean;
    else if (type == "e") type_ = CellType::Error;
    else if (type == "d") type_ = CellType::Date;
    else cellDamaged(" の型「" + quotedText(type) + "」を読めません");
    // An empty style is the default style, 0.
    if (s && !trimXmlSpace(*s).empty()) {
      const auto n = parseWhole<std::uint32_t>(*s);
      if (!n) cellDamaged(" の書式番号を読めません");
      style_ = *n;
    }
  }

  [[noreturn]] [[gnu::noinline]] void unreadable(std::string_view what) const {
    cellDamaged(" の" + std::string(what) + "「" + quotedText(value_) + "」を読めません");
  }

  // Texts and error codes count against one budget for the whole grid: a long text copied
  // into every cell would otherwise multiply.
  void account(std::size_t characters) {
    textBytes += characters * 2;
    if (textBytes > kMaxGridTextBytes) package_.tooLarge("シートの文字列の合計が大きすぎます");
  }

  void putText(Value& out, std::u16string text) {
    account(text.size());
    out = Value::text(std::move(text));
  }

  void finishCell() {
    inCell_ = false;
    inValue_ = false;
    if (!active_) {
      if (outsideValue_) {
        (cellRow_ > grid_.rows() ? grid_.rowsBeyond : grid_.columnsBeyond) = true;
        if (grid_.rowsBeyond && ascending_ && sawGridRow_ && row_ > grid_.rows()) stopRequested = true;
      }
      outside_ = outsideValue_ = false;
      return;
    }
    active_ = false;
    Value& out = grid_.at(cellRow_, column_);
    // A cell given twice: the later one holds, whatever the kinds of the two.
    if (!out.isEmpty()) out = Value();
    if (!sharedAt.empty()) sharedAt.erase(slotOf(cellRow_, column_));
    const std::string_view v = trimXmlSpace(value_);
    switch (type_) {
      case CellType::Inline:
        if (hasInline_) putText(out, std::move(inlineValue_));
        else if (hasValue_) putText(out, decodeEscapes(fromUtf8(value_)));
        break;
      case CellType::FormulaText:
        if (hasValue_) putText(out, decodeEscapes(fromUtf8(value_)));
        break;
      case CellType::Shared: {
        if (v.empty()) break;  // <v/>: an empty cell
        const auto n = parseWhole<std::uint32_t>(v);
        if (!n) cellDamaged(" の共有文字列の番号を読めません");
        if (*n >= kMaxSharedStrings) package_.tooLarge("共有文字列が多すぎます");
        sharedAt[slotOf(cellRow_, column_)] = *n;
        break;
      }
      case CellType::Boolean:
        if (v.empty()) break;
        if (v == "1" || v == "true") out = Value::boolean(true);
        else if (v == "0" || v == "false") out = Value::boolean(false);
        else unreadable("真偽値");
        break;
      case CellType::Error:
        if (!v.empty()) {
          std::u16string code = fromUtf8(v);
          account(code.size());
          out = Value::error(std::move(code));
        }
        break;
      case CellType::Date:
        if (v.empty()) break;
        if (const auto serial = isoDateSerial(v)) out = Value::date(*serial);
        else unreadable("日付");
        break;
      case CellType::Number: {
        if (v.empty()) break;
        const std::optional<double> x = readNumber(v);
        if (!x) unreadable("数値");
        const NumberKind k = style_ < kinds_.size() ? kinds_[style_] : NumberKind::Plain;
        if (k == NumberKind::Date) {
          out = Value::date(serialFromExcel(*x, sources_.date1904));
        } else if (k == NumberKind::Currency && std::fabs(*x * 10000) < 9.2e18) {
          out = Value::currency(std::llround(*x * 10000));
        } else {
          out = Value::number(*x);
        }
        break;
      }
    }
  }

  Package& package_;
  const SheetSources& sources_;
  CellGrid& grid_;
  const std::vector<NumberKind>& kinds_;
  int depth_ = 0;
  bool inSheetData_ = false;
  bool inRow_ = false;
  bool inCell_ = false;
  bool inValue_ = false;
  bool inInline_ = false;
  bool active_ = false;
  bool outside_ = false;       // a cell outside the grid whose value would be news
  bool outsideValue_ = false;  // ... and it holds one
  bool ascending_ = true;   // every row so far came after the one before
  bool sawGridRow_ = false; // a row of 1..kReadRows came
  int row_ = 0;
  int cellRow_ = 0;
  int column_ = 0;
  CellType type_ = CellType::Number;
  std::uint32_t style_ = 0;
  bool hasValue_ = false;   // a <v> element
  bool hasInline_ = false;  // an <is> element
  std::string value_;       // UTF-8 content of <v>
  std::u16string inlineValue_;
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
  s = trimXmlSpace(s);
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

CellGrid readSheetCells(Package& package, const SheetSources& sources, GridBounds bounds) {
  // The cell formats first (a small part, read up to its list of cell formats), so that each
  // number becomes its value as soon as it is read; the shared strings after the sheet, when the
  // largest index used is known.
  const std::vector<NumberKind> kinds = readCellFormatKinds(package, sources.stylesPart);
  CellGrid grid(bounds);
  SheetHandler sheet(package, sources, grid, kinds);
  package.parse(sources.sheetPart, sheet);

  std::vector<std::uint32_t> wanted;
  wanted.reserve(sheet.sharedAt.size());
  for (const auto& [slot, index] : sheet.sharedAt) wanted.push_back(index);
  if (wanted.empty()) return grid;
  if (sources.sharedStringsPart.empty()) package.damaged("共有文字列の部品がありません");
  const auto strings = readSharedStrings(package, sources.sharedStringsPart, std::move(wanted));
  std::size_t textBytes = sheet.textBytes;
  // In sheet order, so that a fault names the first cell at fault.
  std::vector<std::pair<std::uint64_t, std::uint32_t>> cells(sheet.sharedAt.begin(), sheet.sharedAt.end());
  std::sort(cells.begin(), cells.end());
  for (const auto& [slot, index] : cells) {
    const int row = int(slot >> 32);
    const int column = int(slot & 0xFFFFFFFF);
    const auto found = strings.find(index);
    if (found == strings.end())
      package.damaged("セル " + cellName(row, column) + " の共有文字列の番号 " + std::to_string(index) + " が範囲外です");
    textBytes += found->second.size() * 2;
    if (textBytes > kMaxGridTextBytes) package.tooLarge("シートの文字列の合計が大きすぎます");
    grid.at(row, column) = Value::text(found->second);
  }
  return grid;
}

std::string cellName(int row, int column) {
  std::string letters;
  for (int c = column; c > 0; c = (c - 1) / 26) letters.insert(letters.begin(), char('A' + (c - 1) % 26));
  return letters + std::to_string(row);
}

}  // namespace hk
