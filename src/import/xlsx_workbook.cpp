/*
 * Opens a workbook by following package relationships from the root to the workbook part, then to
 * the parts of its sheets. The constructor does this once and keeps the sheet list, the date
 * system and the shared string and style part names. Looking up a sheet uses that list, and
 * reading its cells hands the stored names to readSheetCells. The two free functions at the end
 * open a workbook for a single call.
 */
#include "import/xlsx_workbook.h"

#include <unordered_map>

#include "data/failure.h"
#include "data/text.h"
#include "import/sheet_reader.h"

namespace hk {

namespace {

// Tracks nesting by depth, so an element counts only in its place: workbook at 1, sheets at 2,
// sheet at 3. The public fields are the result, read once the parse is over.
class WorkbookHandler final : public XmlHandler {
public:
  explicit WorkbookHandler(const Package& package) : package_(package) {}
  void start(const XmlName& name, const XmlAttributes& atts) override {
    ++depth_;
    if (depth_ == 1) {
      isWorkbook = name.is(Ns::Main, "workbook");
      if (!isWorkbook) stopRequested = true;
      return;
    }
    if (depth_ == 2 && name.is(Ns::Main, "workbookPr")) {
      const auto v = atts.get(Ns::None, "date1904");
      date1904 = v && (*v == "1" || *v == "true");
    } else if (depth_ == 2 && name.is(Ns::Main, "sheets")) {
      inSheets_ = true;
    } else if (depth_ == 3 && inSheets_ && name.is(Ns::Main, "sheet")) {
      const auto sheetName = atts.get(Ns::None, "name");
      const auto id = atts.get(Ns::Relationships, "id");
      // Tested before the push, so the list never exceeds kMaxSheets; the byte total below bounds
      // long names and ids as well.
      if (sheets.size() >= kMaxSheets) package_.tooLarge("シートが多すぎます");
      sheets.push_back({sheetName ? std::string(*sheetName) : std::string(), id ? std::string(*id) : std::string()});
      kept_ += sheets.back().first.size() + sheets.back().second.size();
      if (kept_ > kMaxSheetListBytes) package_.tooLarge("シートが多すぎます");
    }
  }
  void end(const XmlName& name) override {
    // The workbook's properties come before its list of sheets; nothing after it is needed.
    if (depth_ == 2 && name.is(Ns::Main, "sheets")) stopRequested = true;
    // Lowered only after the test above, which needs the depth of the element being closed.
    --depth_;
  }

  bool isWorkbook = false;
  bool date1904 = false;
  std::vector<std::pair<std::string, std::string>> sheets;  // name, relationship id

private:
  const Package& package_;
  std::size_t kept_ = 0;
  int depth_ = 0;
  bool inSheets_ = false;
};

}  // namespace

// The delegated constructor reads through the reference while the parameter still owns the
// archive. Moving the pointer afterwards leaves the archive at the same address.
XlsxWorkbook::XlsxWorkbook(std::unique_ptr<Archive> archive) : XlsxWorkbook(*archive) { owned_ = std::move(archive); }

XlsxWorkbook::XlsxWorkbook(Archive& archive) : package_(archive) {
  for (const Relationship& r : package_.relationships("")) {
    if (r.type == "officeDocument") {
      workbookPart_ = r.target;
      break;
    }
  }
  if (workbookPart_.empty() || !package_.has(workbookPart_)) {
    // Without root relationships the file is no package at all; with them, a missing workbook part
    // counts as damage.
    if (!package_.has("_rels/.rels")) refuseBook(bookName(), FailureReason::NotWorkbook, "Excel のブック（.xlsx）ではありません");
    package_.damaged("ブック本体の部品が見つかりません");
  }
  WorkbookHandler wb(package_);
  package_.parse(workbookPart_, wb);
  if (!wb.isWorkbook) refuseBook(bookName(), FailureReason::NotWorkbook, "Excel のブック（.xlsx）ではありません");
  date1904_ = wb.date1904;

  std::unordered_map<std::string, Relationship> byId;
  for (Relationship& r : package_.relationships(workbookPart_)) {
    if (r.type == "sharedStrings" && sharedStringsPart_.empty()) sharedStringsPart_ = r.target;
    else if (r.type == "styles" && stylesPart_.empty()) stylesPart_ = r.target;
    // The targets are copied above because this moves r away. For a repeated id the first
    // relationship stays.
    byId.emplace(r.id, std::move(r));
  }
  for (const auto& [name, id] : wb.sheets) {
    SheetEntry e;
    e.name = fromUtf8(name);
    const auto found = byId.find(id);
    // A sheet whose id leads nowhere is still listed, with an empty part and worksheet false.
    if (found != byId.end()) {
      e.part = found->second.target;
      e.worksheet = found->second.type == "worksheet";
    }
    sheets_.push_back(std::move(e));
  }
}

const SheetEntry& XlsxWorkbook::worksheet(std::u16string_view name) const {
  for (const SheetEntry& e : sheets_) {
    if (!equalsAsciiCaseless(e.name, name)) continue;
    const std::string shown = quotedText(toUtf8(e.name));
    // Must precede the worksheet test: an unresolved sheet also has worksheet false and would be
    // reported as the wrong kind of sheet.
    if (e.part.empty()) package_.damaged("シート「" + shown + "」の部品がありません");
    if (!e.worksheet)
      throw noSuchSheet("シート「" + quotedText(toUtf8(name)) + "」はワークシートではありません", worksheetNames());
    if (!package_.has(e.part)) package_.damaged("シート「" + shown + "」の部品がありません");
    return e;
  }
  throw noSuchSheet("シート「" + quotedText(toUtf8(name)) + "」がありません", worksheetNames());
}

std::vector<std::string> XlsxWorkbook::worksheetNames() const {
  std::vector<std::string> names;
  for (const SheetEntry& e : sheets_)
    if (e.worksheet) names.push_back(quotedText(toUtf8(e.name)));
  return names;
}

CellGrid XlsxWorkbook::readCells(const SheetEntry& sheet, GridBounds bounds) {
  SheetSources sources;
  sources.sheetName = sheet.name;
  sources.sheetPart = sheet.part;
  sources.sharedStringsPart = sharedStringsPart_;
  sources.stylesPart = stylesPart_;
  sources.date1904 = date1904_;
  return readSheetCells(package_, sources, bounds);
}

}  // namespace hk

namespace hk {

CellGrid readWorksheet(Archive& archive, std::u16string_view sheet, GridBounds bounds) {
  XlsxWorkbook book(archive);
  return book.readCells(book.worksheet(sheet), bounds);
}

void checkWorksheet(Archive& archive, std::u16string_view sheet) {
  XlsxWorkbook book(archive);
  // Called for its failures alone; the entry found is dropped.
  book.worksheet(sheet);
}

}  // namespace hk
