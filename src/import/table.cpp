#include "import/table.h"

#include <algorithm>
#include <cmath>

#include "data/failure.h"
#include "data/numeric_reading.h"
#include "data/utf8.h"
#include "data/text.h"
#include "import/delimited_text.h"
#include "import/text_decoder.h"

namespace hk {

namespace {

bool isSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\u3000' || c == u'\u00A0' || c == u'\r' || c == u'\n'; }

std::u16string_view trimmed(std::u16string_view s) {
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return s;
}

// Full-width ASCII (what Japanese input mode types) to its ASCII form, for names such as "ＩＤ".
std::u16string foldedText(std::u16string_view s) {
  std::u16string out(s);
  for (char16_t& c : out)
    if (c >= u'\uFF01' && c <= u'\uFF5E') c = static_cast<char16_t>(c - 0xFEE0);
  return out;
}

// "12,345" and "1,234,567.5": commas that group the whole part by three, and nothing else.
bool groupsByThree(std::u16string_view s) {
  std::size_t i = (!s.empty() && (s[0] == u'+' || s[0] == u'-')) ? 1 : 0;
  const std::size_t end = std::min(s.find(u'.'), s.size());
  std::size_t digits = 0;
  bool sawComma = false;
  for (; i < end; ++i) {
    if (s[i] == u',') {
      if (digits == 0 || (sawComma ? digits != 3 : digits > 3)) return false;
      sawComma = true;
      digits = 0;
    } else if (s[i] >= u'0' && s[i] <= u'9') {
      ++digits;
    } else {
      return false;
    }
  }
  return sawComma && digits == 3;
}

}  // namespace

bool isPupilNumberHeader(std::u16string_view name) {
  std::u16string n = foldedText(trimmed(name));
  for (char16_t& c : n)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  if (n.size() >= 2 && n.compare(n.size() - 2, 2, u"番号") == 0) return true;
  return n == u"no" || n == u"no." || n == u"id" || n == u"番" || n == u"№";
}

namespace {

std::u16string columnLabel(int number) { return u"列" + fromUtf8(std::to_string(number)); }

bool isBlankRecord(const std::vector<std::u16string>& fields) {
  return std::all_of(fields.begin(), fields.end(), [](const std::u16string& f) { return trimmed(f).empty(); });
}

// A cell as the table sees it: nothing, a number (a time already in seconds), or anything else.
enum class CellClass { Blank, Number, Time, Other };

struct TableCell {
  CellClass kind = CellClass::Blank;
  double number = 0;
  std::u16string_view written;  // a time as written, for the note that says how it was read
};

TableCell textCell(std::u16string_view text) {
  text = trimmed(text);
  if (text.empty()) return {};
  if (const auto x = tableNumber(text)) return {CellClass::Number, *x, {}};
  if (const auto t = timeSeconds(text)) return {CellClass::Time, *t, text};
  return {CellClass::Other, 0, {}};
}

// Exact decimal of a whole number of milliseconds: 275500 -> 275.5.
double millisecondsAsSeconds(long long ms) {
  std::string text = std::to_string(ms / 1000);
  if (const long long rest = ms % 1000; rest != 0) {
    std::string fraction = std::to_string(1000 + rest).substr(1);
    while (fraction.back() == '0') fraction.pop_back();
    text += "." + fraction;
  }
  return *strictNumber(fromUtf8(text));
}

// A workbook's cell. A time cell is a date of day 0 (its fraction the time): its seconds,
// to the millisecond the sheet can show. `scratch` holds the text of a time for the note.
TableCell valueCell(const Value& v, std::u16string& scratch) {
  switch (v.kind()) {
    case ValueKind::Empty: return {};
    case ValueKind::Integer:
    case ValueKind::Double: return {CellClass::Number, v.toDouble(), {}};
    case ValueKind::Currency: return {CellClass::Number, *strictNumber(textForm(v)), {}};
    case ValueKind::Text: return textCell(v.textContent());
    case ValueKind::Date: {
      const double serial = v.doubleContent();
      if (serial >= 0 && serial < 1) {
        scratch = textForm(v);
        return {CellClass::Time, millisecondsAsSeconds(std::llround(serial * 86400000.0)), scratch};
      }
      return {CellClass::Other, 0, {}};
    }
    case ValueKind::Boolean:
    case ValueKind::Error: return {CellClass::Other, 0, {}};
  }
  return {};
}

// A header from a workbook's cell: its text form (an error value its code).
std::u16string headerText(const Value& v) {
  if (v.isError()) return v.textContent();
  return textForm(v);
}

// What reading a column gathers besides its values.
struct ColumnTally {
  int numbers = 0;         // every number seen, also past the 500th
  int others = 0;          // cells that are not numbers
  int blanksPending = 0;   // blanks since the last non-blank cell
  bool countsPupils = true;  // so far 1, 2, 3, … without a gap
};

class TableBuilder {
public:
  explicit TableBuilder(Table& table) : table_(table) {}

  void header(const std::vector<std::u16string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) addColumn(trimmed(fields[i]));
  }

  void numberedHeader(std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) addColumn({});
  }

  // One row of the table, `number` its row in the file (the header's is 1, or less before it).
  void row(const std::vector<TableCell>& fields, int number) {
    while (table_.columns.size() < fields.size()) {
      addColumn({});
      // The new column was blank in every row above.
      tallies_.back().blanksPending = table_.rowsRead;
      tallies_.back().countsPupils = table_.rowsRead == 0;
    }
    ++table_.rowsRead;
    for (std::size_t i = 0; i < table_.columns.size(); ++i)
      cell(table_.columns[i], tallies_[i], i < fields.size() ? fields[i] : TableCell{}, number);
  }

  // Every column that reads as a series has met its 501st number: the rest cannot change the load.
  bool complete() const {
    if (table_.rowsRead <= kMaxSeriesValues) return false;
    for (std::size_t i = 0; i < table_.columns.size(); ++i) {
      const ColumnTally& t = tallies_[i];
      if (t.numbers > t.others && !table_.columns[i].restLeftOut) return false;
    }
    return true;
  }

  void classify() {
    for (std::size_t i = 0; i < table_.columns.size(); ++i) {
      TableColumn& c = table_.columns[i];
      const ColumnTally& t = tallies_[i];
      c.numbers = t.numbers;
      c.others = t.others;
      if (t.numbers == 0 && t.others == 0) c.role = ColumnRole::Empty;
      else if (isPupilNumberHeader(c.name)) c.role = ColumnRole::PupilNumber;
      else if (t.others >= t.numbers) c.role = ColumnRole::Text;
      else if (c.number == 1 && t.countsPupils && t.numbers >= 2 && c.skipped == 0) c.role = ColumnRole::PupilNumber;
      else c.role = ColumnRole::Series;
      if (c.role != ColumnRole::Series) {
        c.values.clear();
        c.rows.clear();
        c.skipped = 0;
        c.restLeftOut = false;
      }
    }
  }

private:
  void addColumn(std::u16string_view name) {
    TableColumn c;
    c.number = static_cast<int>(table_.columns.size()) + 1;
    c.name = name.empty() ? columnLabel(c.number) : std::u16string(name);
    table_.columns.push_back(std::move(c));
    tallies_.emplace_back();
  }

  static void cell(TableColumn& c, ColumnTally& t, const TableCell& field, int row) {
    if (field.kind == CellClass::Blank) {
      ++t.blanksPending;
      t.countsPupils = false;
      return;
    }
    const std::optional<double> number =
        field.kind == CellClass::Other ? std::nullopt : std::optional<double>(field.number);
    if (field.kind == CellClass::Time) {
      t.countsPupils = false;
      if (c.timeExample.empty()) {
        c.timeExample = std::u16string(field.written);
        c.timeSeconds = field.number;
      }
    }
    if (number) {
      ++t.numbers;
      if (t.countsPupils && *number != static_cast<double>(t.numbers)) t.countsPupils = false;
    } else {
      ++t.others;
      t.countsPupils = false;
    }
    if (static_cast<int>(c.values.size()) >= kMaxSeriesValues) {
      c.restLeftOut = true;
      return;
    }
    c.skipped += t.blanksPending + (number ? 0 : 1);
    t.blanksPending = 0;
    if (number) {
      c.values.push_back(*number);
      c.rows.push_back(row);
    }
  }

  Table& table_;
  std::vector<ColumnTally> tallies_;
};

}  // namespace

std::optional<double> tableNumber(std::u16string_view cell) {
  std::u16string text = asciiNumberText(trimmed(cell));
  std::replace(text.begin(), text.end(), u'\u2212', u'-');  // the minus sign of typeset text
  if (text.empty() || text.size() > 64) return std::nullopt;
  for (char16_t c : text)
    if (!((c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.' || c == u'e' || c == u'E' || c == u','))
      return std::nullopt;
  if (text.find(u',') != std::u16string::npos) {
    if (!groupsByThree(text)) return std::nullopt;
    text.erase(std::remove(text.begin(), text.end(), u','), text.end());
  }
  try {
    return strictNumber(text);
  } catch (const Failure&) {
    return std::nullopt;  // beyond a double: not a number a pupil can have
  }
}

Table readTable(ByteSource& source, const std::string& name, std::u16string title, HeaderRow header) {
  Table table;
  table.title = std::move(title);
  table.columnLimit = static_cast<int>(kMaxFields);
  TextReader text(source, name, kMaxTableBytes);
  DelimitedReader reader(text);
  TableBuilder builder(table);
  std::vector<std::u16string> fields;
  std::vector<TableCell> cells;
  const auto classified = [&]() -> const std::vector<TableCell>& {
    cells.clear();
    for (const std::u16string& f : fields) cells.push_back(textCell(f));
    return cells;
  };

  // Records read, blank ones too: a value's row as a spreadsheet shows the text.
  int record = 0;
  while (reader.next(fields) && (++record, isBlankRecord(fields))) {
  }
  if (fields.empty() || isBlankRecord(fields)) return table;
  const bool numbersOnly = std::all_of(fields.begin(), fields.end(), [](const std::u16string& f) {
    return trimmed(f).empty() || tableNumber(f).has_value();
  });
  if (header == HeaderRow::UnlessNumbers && numbersOnly) {
    builder.numberedHeader(fields.size());
    builder.row(classified(), record);
  } else {
    builder.header(fields);
  }

  while (!builder.complete()) {
    if (!reader.next(fields)) break;
    ++record;
    if (isBlankRecord(fields)) continue;
    if (table.rowsRead >= kMaxTableRows) {
      table.rowsLeftOut = true;
      break;
    }
    builder.row(classified(), record);
  }
  table.rowsLeftOut = table.rowsLeftOut || text.reachedLimit();
  table.columnsLeftOut = reader.droppedFields();
  table.openQuoteLine = reader.openQuoteLine();
  table.textLines = reader.lines();
  table.encoding = text.encoding();
  builder.classify();
  return table;
}

Table tableFromGrid(const CellGrid& grid, std::u16string title) {
  Table table;
  table.title = std::move(title);
  table.columnLimit = grid.columns();
  TableBuilder builder(table);
  std::vector<TableCell> cells;
  std::vector<std::u16string> scratch;
  bool headerSeen = false;
  for (int r = 1; r <= grid.rows(); ++r) {
    const std::vector<Value>& row = grid.row(r);
    cells.clear();
    scratch.assign(row.size(), {});
    bool blank = true;
    for (std::size_t c = 0; c < row.size(); ++c) {
      cells.push_back(valueCell(row[c], scratch[c]));
      if (cells.back().kind != CellClass::Blank) blank = false;
    }
    if (blank) continue;
    if (!headerSeen) {
      std::vector<std::u16string> names;
      for (const Value& v : row) names.push_back(headerText(v));
      builder.header(names);
      headerSeen = true;
      continue;
    }
    builder.row(cells, r);
  }
  table.rowsLeftOut = grid.rowsBeyond;
  table.columnsLeftOut = grid.columnsBeyond;
  builder.classify();
  return table;
}

std::optional<double> timeSeconds(std::u16string_view cell) {
  std::u16string text = foldedText(trimmed(cell));
  // Up to three parts: hours, minutes, seconds, the last perhaps with a fraction.
  std::vector<std::u16string> parts{{}};
  for (char16_t c : text) {
    if (c == u':') parts.emplace_back();
    else parts.back().push_back(c);
  }
  if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
  std::u16string fraction;
  if (const std::size_t dot = parts.back().find(u'.'); dot != std::u16string::npos) {
    fraction = parts.back().substr(dot + 1);
    parts.back().resize(dot);
    if (fraction.empty()) return std::nullopt;
  }
  const auto digits = [](const std::u16string& p) {
    return !p.empty() && p.size() <= 6 && std::all_of(p.begin(), p.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
  };
  long long total = 0;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (!digits(parts[i])) return std::nullopt;
    const long long v = std::stoll(toUtf8(parts[i]));
    // What follows the first part is two digits below 60: minutes or seconds of a clock.
    if (i > 0 && (parts[i].size() != 2 || v >= 60)) return std::nullopt;
    total = total * 60 + v;
  }
  if (!fraction.empty() && !digits(fraction)) return std::nullopt;
  return strictNumber(fromUtf8(std::to_string(total)) + (fraction.empty() ? u"" : u"." + fraction));
}

Table readFileTable(ByteSource& source, const std::filesystem::path& file) {
  return readTable(source, pathText(file), fromUtf8(pathText(file.stem())), HeaderRow::Always);
}

Table readTableFile(const std::filesystem::path& file) {
  const std::unique_ptr<ByteSource> source = fileSource(file);
  return readFileTable(*source, file);
}

Table readPastedTable(std::u16string_view text) {
  const std::string bytes = toUtf8(text);
  const std::unique_ptr<ByteSource> source = memorySource(bytes);
  return readTable(*source, std::string(kPastedTableName), fromUtf8(kPastedTableName), HeaderRow::UnlessNumbers);
}

}  // namespace hk
