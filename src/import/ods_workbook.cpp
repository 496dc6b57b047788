/*
 * Reads OpenDocument spreadsheets by running event handlers over content.xml, either to list the
 * tables' names or to fill a CellGrid from one table. ContentHandler is a state machine: start
 * events open a table, row or cell, text events gather paragraphs, and end events turn a cell into
 * a Value, spread it over its repeats and write the finished row to the grid. A pass for cells
 * stops once its table ends or a value turns up below the grid, so its list of names may be
 * incomplete and sheetNames runs a pass of its own.
 */
#include "import/ods_workbook.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include "data/failure.h"
#include "data/number_chars.h"
#include "data/text.h"
#include "data/utf8.h"
#include "import/shared_strings.h"
#include "import/sheet_reader.h"
#include "import/xml_numbers.h"

namespace hk {

namespace {

constexpr std::string_view kContent = "content.xml";
constexpr std::string_view kManifest = "meta-inf/manifest.xml";
constexpr std::string_view kSpreadsheetType = "application/vnd.oasis.opendocument.spreadsheet";
constexpr std::int64_t kMaxRepeat = std::int64_t(1) << 40;  // far past any sheet, far from overflow

// A repeat count as written; an unreadable or non-positive one counts once, as spreadsheet
// programs read it.
std::int64_t repeatOf(std::string_view v) {
  const auto n = parseWhole<std::int64_t>(v);
  if (!n || *n < 1) return 1;
  return std::min(*n, kMaxRepeat);
}

std::int64_t repeatOf(const XmlAttributes& atts, std::string_view local) {
  const auto v = atts.get(Ns::OdfTable, local);
  return v ? repeatOf(*v) : 1;
}

// The whole trimmed text must be one finite number: "12abc", "" and "inf" give nullopt. A leading
// plus is taken off first, since from_chars accepts none.
std::optional<double> decimal(std::string_view v) {
  v = trimXmlSpace(v);
  if (!v.empty() && v.front() == '+') v.remove_prefix(1);
  double x = 0;
  const auto r = fromChars(v.data(), v.data() + v.size(), x);
  if (v.empty() || r.ec != std::errc() || r.ptr != v.data() + v.size() || !std::isfinite(x)) return std::nullopt;
  return x;
}

enum class OdsType { None, Float, Currency, Date, Time, Boolean, String, Error };

// A percentage is stored as its fraction, so 25 % arrives as 0.25 like any float. An unknown type
// becomes None, and such a cell is read by its paragraphs.
OdsType typeOf(std::string_view t) {
  if (t == "float" || t == "percentage") return OdsType::Float;
  if (t == "currency") return OdsType::Currency;
  if (t == "date") return OdsType::Date;
  if (t == "time") return OdsType::Time;
  if (t == "boolean") return OdsType::Boolean;
  if (t == "string") return OdsType::String;
  return OdsType::None;
}

// What a cell's attributes say, gathered in one pass over them (a cell is the hot path).
struct CellAttributes {
  OdsType type = OdsType::None;
  bool error = false;
  std::int64_t repeat = 1;
  std::optional<std::string_view> value, date, time, boolean, string;
};

CellAttributes cellAttributes(const XmlAttributes& atts) {
  CellAttributes c;
  atts.forEach([&](const XmlName& name, std::string_view v) {
    if (name.ns == Ns::OdfOffice) {
      if (name.local == "value-type") c.type = typeOf(v);
      else if (name.local == "value") c.value = v;
      else if (name.local == "date-value") c.date = v;
      else if (name.local == "time-value") c.time = v;
      else if (name.local == "boolean-value") c.boolean = v;
      else if (name.local == "string-value") c.string = v;
    } else if (name.ns == Ns::OdfTable && name.local == "number-columns-repeated") {
      c.repeat = repeatOf(v);
    } else if (name.ns == Ns::CalcExt && name.local == "value-type") {
      c.error = v == "error";
    }
  });
  // Set after the pass so that the order of the attributes does not matter: the error mark
  // overrides whatever office type the cell also has.
  if (c.error) c.type = OdsType::Error;
  return c;
}

// Reads content.xml: the names of the spreadsheet's tables, and the cells of the one asked for.
class ContentHandler final : public XmlHandler {
public:
  // `wanted` null: only the names are gathered.
  ContentHandler(Package& package, PackageForm form, const std::u16string* wanted, CellGrid* grid)
      : package_(package), form_(form), wanted_(wanted), grid_(grid) {}

  // Each nesting level returns early: tables first, then rows, cells and a cell's content. The
  // level test keeps out the rows and cells of a table nested in a cell.
  void start(const XmlName& name, const XmlAttributes& atts) override {
    if (!rootSeen_) {
      rootSeen_ = true;
      if (form_ == PackageForm::Flat) checkFlatRoot(name, atts);
    }
    if (name.is(Ns::OdfTable, "table")) {
      if (++tableLevel_ == 1 && !inCell_) startTable(atts);
      return;
    }
    if (!reading_ || tableLevel_ != 1) return;
    if (!inRow_) {
      if (name.is(Ns::OdfTable, "table-row")) {
        inRow_ = true;
        rowRepeat_ = repeatOf(atts, "number-rows-repeated");
        column_ = 0;
        rowHasValue_ = false;
        // Emptied for each row, or the previous row's values would show through where this one has
        // no cell.
        rowCells_.assign(static_cast<std::size_t>(grid_->columns()), Value());
      }
      return;
    }
    if (!inCell_) {
      const bool covered = name.is(Ns::OdfTable, "covered-table-cell");
      if (covered || name.is(Ns::OdfTable, "table-cell")) startCell(atts, covered);
      return;
    }
    if (!active_) return;
    // A comment on a cell has paragraphs of its own; while this count is above zero they stay out
    // of the cell's text.
    if (name.is(Ns::OdfOffice, "annotation")) ++annotation_;
    if (annotation_ > 0) return;
    if (name.is(Ns::OdfText, "p")) {
      if (paragraphs_++ > 0) add("\n");
      ++inParagraph_;
    } else if (inParagraph_ > 0 && name.is(Ns::OdfText, "s")) {
      const auto c = atts.get(Ns::OdfText, "c");
      // One element stands for a run of spaces; a missing or unreadable count means one space.
      const auto n = c ? parseWhole<std::uint64_t>(*c) : std::optional<std::uint64_t>(1);
      const std::uint64_t count = n ? *n : 1;
      // Compares with the room left instead of adding, because a count near 2^64 would wrap the
      // sum and pass. The test precedes the append, so no such string is built.
      if (count > kMaxCellTextBytes - std::min(text_.size(), kMaxCellTextBytes)) tooLong();
      text_.append(static_cast<std::size_t>(count), ' ');
    } else if (inParagraph_ > 0 && name.is(Ns::OdfText, "tab")) {
      add("\t");
    } else if (inParagraph_ > 0 && name.is(Ns::OdfText, "line-break")) {
      add("\n");
    }
  }

  void end(const XmlName& name) override {
    if (name.is(Ns::OdfTable, "table")) {
      // The level before the decrement is tested: 1 means the sheet itself ends, 2 a table inside
      // one of its cells.
      if (tableLevel_-- == 1 && reading_ && !inCell_) {
        // Only the other tables follow; a short tail is still inflated, to check the entry.
        reading_ = false;
        stopRequested = true;
        checkTail = true;
      }
      return;
    }
    if (!reading_ || tableLevel_ != 1) return;
    if (inCell_) {
      if (active_ && name.is(Ns::OdfOffice, "annotation")) --annotation_;
      else if (active_ && annotation_ == 0 && name.is(Ns::OdfText, "p")) --inParagraph_;
      // A covered cell closes under its own element name, so the end tag is matched against the
      // one that opened the cell.
      if (name.is(Ns::OdfTable, cellElement_) && annotation_ == 0) finishCell();
      return;
    }
    if (inRow_ && name.is(Ns::OdfTable, "table-row")) finishRow();
  }

  void text(std::string_view s) override {
    // Text between paragraphs, such as the indentation of a flat file, is dropped.
    if (inCell_ && active_ && annotation_ == 0 && inParagraph_ > 0) add(s);
  }

  std::vector<std::u16string> names;
  bool found = false;
  std::u16string foundName;

private:
  // A flat file is one office:document; its office:mimetype says what kind of document.
  void checkFlatRoot(const XmlName& name, const XmlAttributes& atts) const {
    if (!name.is(Ns::OdfOffice, "document"))
      refuseBook(package_.bookName(), FailureReason::NotWorkbook, "OpenDocument の表計算のファイル（.fods）ではありません");
    const auto type = atts.get(Ns::OdfOffice, "mimetype");
    // A prefix test, so a longer type such as the spreadsheet-template one passes too. A root
    // without the attribute is accepted.
    if (type && trimXmlSpace(*type).rfind(kSpreadsheetType, 0) != 0)
      refuseBook(package_.bookName(), FailureReason::NotWorkbook, "表計算のファイルではありません（OpenDocument の文書などです）");
  }

  void startTable(const XmlAttributes& atts) {
    const auto n = atts.get(Ns::OdfTable, "name");
    std::u16string name = n ? fromUtf8(*n) : std::u16string();
    // An empty name asks for the first table.
    if (wanted_ && !found && (wanted_->empty() || equalsAsciiCaseless(name, *wanted_))) {
      found = reading_ = true;
      row_ = 0;
      foundName = name;
    }
    if (names.size() >= kMaxSheets) package_.tooLarge("表が多すぎます");
    namesBytes_ += name.size() * 2;
    if (namesBytes_ > kMaxSheetListBytes) package_.tooLarge("表が多すぎます");
    names.push_back(std::move(name));
  }

  void startCell(const XmlAttributes& atts, bool covered) {
    inCell_ = true;
    cellElement_ = covered ? "covered-table-cell" : "table-cell";
    const CellAttributes a = cellAttributes(atts);
    // firstColumn_ counts from 1, column_ is the number of columns taken: after 2 columns, a cell
    // repeated 3 times starts at 3 and leaves column_ at 5. The cap keeps each sum within 2^41.
    firstColumn_ = column_ + 1;
    columnRepeat_ = a.repeat;
    column_ = std::min(column_ + columnRepeat_, kMaxRepeat);
    // A covered cell (hidden under a merge) keeps its value, as the .xlsx of the sheet keeps it.
    active_ = firstColumn_ <= grid_->columns();
    annotation_ = 0;
    // Right of the grid only the declared type counts; the value is not parsed, so a malformed one
    // there causes no failure.
    if (!active_) {
      outsideValue_ = a.type != OdsType::None;
      return;
    }
    text_.clear();
    paragraphs_ = 0;
    inParagraph_ = 0;
    type_ = a.type;
    attribute_.clear();
    std::optional<std::string_view> value;
    switch (type_) {
      case OdsType::Float:
      case OdsType::Currency: value = a.value; break;
      case OdsType::Date: value = a.date; break;
      case OdsType::Time: value = a.time; break;
      case OdsType::Boolean: value = a.boolean; break;
      case OdsType::String: value = a.string; break;
      case OdsType::None:
      case OdsType::Error: break;
    }
    // Presence is kept apart from content: an empty string-value is an empty text, while a missing
    // one sends cellValue to the paragraphs.
    hasAttribute_ = value.has_value();
    if (value) attribute_ = *value;
  }

  void add(std::string_view s) {
    if (text_.size() + s.size() > kMaxCellTextBytes) tooLong();
    text_ += s;
  }

  [[noreturn]] void tooLong() const {
    package_.tooLarge("セル " + cellName(clampedRow(), static_cast<int>(firstColumn_)) + " の文字列が長すぎます");
  }

  // Repeats can take row_ to 2^40, more than an int holds, so the row is cut before the cast;
  // messages name any row further down as kReadRows + 1.
  int clampedRow() const { return static_cast<int>(std::min<std::int64_t>(row_ + 1, kReadRows + 1)); }

  [[noreturn]] void unreadable(std::string_view what) const {
    package_.damaged("セル " + cellName(clampedRow(), static_cast<int>(firstColumn_)) + " の" + std::string(what) + "「" +
                     quotedText(attribute_) + "」を読めません");
  }

  Value cellValue() const {
    // Without a value attribute the paragraphs decide: an error takes its shown text as its code,
    // a string or an untyped cell with a paragraph becomes text, and an untyped cell without one
    // is empty. A number, date, time or boolean then has nothing to read and fails.
    if (!hasAttribute_) {
      if (type_ == OdsType::Error) return Value::error(fromUtf8(text_));
      if (type_ == OdsType::String || (type_ == OdsType::None && paragraphs_ > 0)) return Value::text(fromUtf8(text_));
      if (type_ == OdsType::None) return Value();
      unreadable("値");
    }
    switch (type_) {
      case OdsType::Float: {
        const auto x = decimal(attribute_);
        if (!x) unreadable("数値");
        return Value::number(*x);
      }
      case OdsType::Currency: {
        // The amount at its full precision, as a float cell's: 1234.56789 stays 1234.56789.
        const auto x = decimal(attribute_);
        if (!x) unreadable("数値");
        return Value::number(*x);
      }
      case OdsType::Date: {
        const auto serial = isoDateSerial(attribute_);
        if (!serial) unreadable("日付");
        return Value::date(*serial);
      }
      // A time is a duration turned into days and delivered as a date value: PT12H gives 0.5.
      case OdsType::Time: {
        const auto days = isoDurationDays(attribute_);
        if (!days) unreadable("時刻");
        return Value::date(*days);
      }
      case OdsType::Boolean: {
        const std::string_view v = trimXmlSpace(attribute_);
        if (v == "true" || v == "1") return Value::boolean(true);
        if (v == "false" || v == "0") return Value::boolean(false);
        unreadable("真偽値");
      }
      case OdsType::String: return Value::text(fromUtf8(attribute_));
      case OdsType::None:
      case OdsType::Error: break;
    }
    return Value();
  }

  void finishCell() {
    inCell_ = false;
    if (!active_) {
      if (outsideValue_) rowHasValue_ = grid_->columnsBeyond = true;
      return;
    }
    active_ = false;
    const Value v = cellValue();
    if (!v.isEmpty()) rowHasValue_ = true;
    // Cut at the grid's edge, which also bounds the loop for a huge repeat: a cell at column 3
    // repeated 4 times in a grid of 5 columns fills columns 3 to 5.
    const std::int64_t last = std::min<std::int64_t>(firstColumn_ + columnRepeat_ - 1, grid_->columns());
    for (std::int64_t c = firstColumn_; c <= last; ++c) rowCells_[static_cast<std::size_t>(c - 1)] = v;
  }

  void finishRow() {
    inRow_ = false;
    if (row_ >= grid_->rows()) {
      // Below the grid only whether a value stands there counts; the first one ends the reading.
      if (rowHasValue_) {
        grid_->rowsBeyond = true;
        reading_ = false;
        stopRequested = true;
      }
      row_ = std::min(row_ + rowRepeat_, kMaxRepeat);
      return;
    }
    // With 3 rows finished and a repeat of 5, rows 4 to 8 get the same cells, as far as the grid
    // reaches.
    const std::int64_t last = std::min<std::int64_t>(row_ + rowRepeat_, grid_->rows());
    for (std::int64_t r = row_ + 1; r <= last; ++r)
      for (std::size_t c = 0; c < rowCells_.size(); ++c)
        if (!rowCells_[c].isEmpty()) grid_->at(static_cast<int>(r), static_cast<int>(c + 1)) = rowCells_[c];
    // A repeated row that runs past the grid holds its values below it too.
    if (rowHasValue_ && row_ + rowRepeat_ > grid_->rows()) {
      grid_->rowsBeyond = true;
      reading_ = false;
      stopRequested = true;
    }
    row_ = std::min(row_ + rowRepeat_, kMaxRepeat);
  }

  Package& package_;
  PackageForm form_;
  bool rootSeen_ = false;
  // Borrowed from readCells for the length of the parse; null in a pass for names, where reading_
  // therefore stays false.
  const std::u16string* wanted_;
  CellGrid* grid_;
  int tableLevel_ = 0;
  std::size_t namesBytes_ = 0;  // UTF-16 bytes of the names kept
  bool reading_ = false;
  bool inRow_ = false;
  bool inCell_ = false;
  bool active_ = false;
  std::string_view cellElement_;
  std::int64_t row_ = 0;         // rows finished in the table
  std::int64_t rowRepeat_ = 1;
  std::int64_t column_ = 0;      // columns taken in the row so far
  std::int64_t firstColumn_ = 0;
  std::int64_t columnRepeat_ = 1;
  // The open row's values, held back until its end, when they are written once for each repeat.
  std::vector<Value> rowCells_;
  bool rowHasValue_ = false;   // a cell of the row holds a value, inside the grid or not
  bool outsideValue_ = false;  // the cell right of the grid has a value type
  OdsType type_ = OdsType::None;
  std::string attribute_;
  bool hasAttribute_ = false;
  std::string text_;             // UTF-8 of the paragraphs
  int paragraphs_ = 0;
  int inParagraph_ = 0;
  int annotation_ = 0;
};

// Whether the manifest says that content.xml is encrypted (a password-protected file).
class ManifestHandler final : public XmlHandler {
public:
  void start(const XmlName& name, const XmlAttributes& atts) override {
    if (name.is(Ns::OdfManifest, "file-entry")) {
      const auto path = atts.get(Ns::OdfManifest, "full-path");
      // Only the entry of content.xml matters: encryption data under another entry is ignored.
      inContent_ = path && *path == kContent;
    } else if (inContent_ && name.is(Ns::OdfManifest, "encryption-data")) {
      encrypted = true;
      stopRequested = true;
    }
  }
  void end(const XmlName& name) override {
    if (name.is(Ns::OdfManifest, "file-entry")) inContent_ = false;
  }
  bool encrypted = false;

private:
  bool inContent_ = false;
};

// Only the entry's name is normalised, so `name` must be given in normalised form. The first match
// wins.
std::optional<std::size_t> entryIndex(Archive& archive, std::string_view name) {
  for (std::size_t i = 0; i < archive.entryCount(); ++i)
    if (normalisePartName(archive.entry(i).name) == name) return i;
  return std::nullopt;
}

}  // namespace

// A mimetype entry decides when there is one: a foreign type gives false, another kind of
// OpenDocument file fails, a spreadsheet gives true. Without it, content.xml is enough unless the
// package also has the content types part of an Office Open XML file.
bool isOpenDocument(Archive& archive) {
  const auto mimetype = entryIndex(archive, "mimetype");
  if (!mimetype) return entryIndex(archive, kContent) && !entryIndex(archive, "[content_types].xml");
  char buffer[128];
  std::size_t n = 0;
  {
    auto stream = archive.open(*mimetype);
    // A read may deliver fewer bytes than asked for, hence the loop until the buffer is full or
    // the entry ends.
    for (std::size_t got; n < sizeof buffer && (got = stream->read(buffer + n, sizeof buffer - n)) != 0;) n += got;
  }
  const std::string_view type = trimXmlSpace(std::string_view(buffer, n));
  if (type.rfind("application/vnd.oasis.opendocument.", 0) != 0) return false;
  if (type.rfind(kSpreadsheetType, 0) != 0)
    refuseBook(archive.bookName(), FailureReason::NotWorkbook, "表計算のファイルではありません（OpenDocument の文書などです）");
  return true;
}

std::optional<double> isoDurationDays(std::string_view s) {
  s = trimXmlSpace(s);
  bool negative = false;
  if (!s.empty() && s.front() == '-') {
    negative = true;
    s.remove_prefix(1);
  }
  if (s.empty() || s.front() != 'P') return std::nullopt;
  s.remove_prefix(1);
  double seconds = 0;
  bool inTime = false, any = false;
  while (!s.empty()) {
    if (s.front() == 'T') {
      if (inTime) return std::nullopt;
      inTime = true;
      s.remove_prefix(1);
      continue;
    }
    std::size_t i = 0;
    while (i < s.size() && ((s[i] >= '0' && s[i] <= '9') || s[i] == '.')) ++i;
    if (i == 0 || i == s.size()) return std::nullopt;
    double x = 0;
    const auto r = fromChars(s.data(), s.data() + i, x);
    if (r.ec != std::errc() || r.ptr != s.data() + i) return std::nullopt;
    const char unit = s[i];
    if (!inTime && unit == 'D') seconds += x * 86400;
    else if (inTime && unit == 'H') seconds += x * 3600;
    else if (inTime && unit == 'M') seconds += x * 60;
    else if (inTime && unit == 'S') seconds += x;
    else return std::nullopt;
    any = true;
    s.remove_prefix(i + 1);
  }
  // A bare P or PT has no part and is refused, not read as zero.
  if (!any || !std::isfinite(seconds)) return std::nullopt;
  return (negative ? -seconds : seconds) / 86400;
}

OdsWorkbook::OdsWorkbook(Archive& archive, PackageForm form) : package_(archive, form), form_(form) {
  if (!package_.has(kContent)) package_.damaged("部品 content.xml がありません");
  // A flat file is not asked for a manifest, and a zip without one goes on as unencrypted.
  // Checking here reports a protected file as such before its content.xml is parsed.
  if (form == PackageForm::Zip && package_.has(kManifest)) {
    ManifestHandler manifest;
    package_.parse(kManifest, manifest);
    if (manifest.encrypted) refuseBook(bookName(), FailureReason::Protected, "パスワードで保護されています");
  }
}

const std::vector<std::u16string>& OdsWorkbook::sheetNames() {
  // Parsed once and kept. The flag is set last, so after a parse that throws the next call tries
  // again.
  if (!namesRead_) {
    ContentHandler content(package_, form_, nullptr, nullptr);
    package_.parse(kContent, content);
    names_ = std::move(content.names);
    namesRead_ = true;
  }
  return names_;
}

CellGrid OdsWorkbook::readCells(std::u16string_view sheet, std::u16string* read, GridBounds bounds) {
  // The handler holds pointers to this copy and to the grid, so both must outlive the parse.
  const std::u16string wanted(sheet);
  CellGrid grid(bounds);
  ContentHandler content(package_, form_, &wanted, &grid);
  package_.parse(kContent, content);
  if (!content.found) {
    // As for a workbook of the other kind, the advice lists the sheets there are.
    std::vector<std::string> names;
    for (const std::u16string& name : sheetNames()) names.push_back(quotedText(toUtf8(name)));
    if (sheet.empty()) throw noSuchSheet("ワークシートが一つもありません", names);
    throw noSuchSheet("シート「" + quotedText(toUtf8(sheet)) + "」がありません", names);
  }
  // The name as the file writes it, which can differ in case from the one asked for.
  if (read) *read = content.foundName;
  return grid;
}

}  // namespace hk
