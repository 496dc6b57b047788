/*
 * Builds spreadsheet packages as an ordered list of part names and bytes in memory, then hands
 * that list to libzip. Cells made by the small factory functions go into sheets. Each sheet is
 * turned into XML while its shared strings are appended to one list common to the workbook, and
 * the shared-strings part is written from that list once the last sheet is done. The steps meet
 * only in the parts list, so a caller can replace or add parts between building and writing. Cell
 * references, numbers and part contents are not validated, which lets a test produce a broken
 * workbook on purpose.
 */
#pragma once
// Workbooks made in test code, byte for byte. Header-only so that tests and benchmarks share it.
//
//   writeZip(path, parts)        writes the given parts (name -> bytes, in order, names as given,
//                                duplicates allowed) to a zip file through libzip, deflated unless
//                                asked to store them.
//   minimalWorkbook(sheets)      the parts of a small valid workbook: content types, package and
//                                workbook relationships, xl/workbook.xml, one worksheet part
//                                xl/worksheets/sheetN.xml per sheet, xl/sharedStrings.xml for the
//                                shared-string cells and xl/styles.xml with three cell formats:
//                                0 General, 1 a date (built-in 14), 2 a currency code "¥#,##0".
//   sheetXml(cells)              the worksheet part alone, for tests that build their own package.
//   setPart(parts, name, bytes)  replaces or adds one part.
//   TempFolder                   a fresh folder under the system's temporary folder, removed with
//                                everything in it when the object goes.
//
// Cells are given by reference and kind: number("B2", "12.5"), shared("A1", "点"),
// inlineText(...), formulaText(...), boolean(...), error("C5", "#DIV/0!"), isoDate(...), and a
// style index for numbers (number("B2", "45000", 1) is a date).

#include <zip.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace hk::test {

using Parts = std::vector<std::pair<std::string, std::string>>;

class TempFolder {
public:
  TempFolder() {
    // The process id keeps test programs running at the same time apart, and the counter keeps
    // objects within one process apart. It is atomic so that threads can create folders
    // concurrently without drawing the same number.
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("hakohige-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids are reused, so a run that ended without its destructors may have left a folder
    // of this name. Clearing it first makes the folder start empty.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ec;
    // The overload with an error code reports failure instead of throwing; an exception leaving a
    // destructor would end the test program.
    std::filesystem::remove_all(path_, ec);
  }
  // The object owns the folder on disk. A copy would delete it while the other object still uses
  // it, and with copying deleted there is no implicit move either.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  // The bytes are passed on as char8_t, so the path reads the name as UTF-8 whatever the
  // platform's narrow encoding is. Japanese file names depend on this.
  std::filesystem::path operator/(const std::string& name) const { return path_ / std::filesystem::path(std::u8string(name.begin(), name.end())); }

private:
  std::filesystem::path path_;
};

enum class Compression { Deflate, Store };

inline void writeZip(const std::filesystem::path& file, const Parts& parts,
                     Compression compression = Compression::Deflate) {
  int err = 0;
  // ZIP_TRUNCATE drops what an existing file of this name held, so the archive has only the given
  // parts.
  zip_t* za = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  if (!za) throw std::runtime_error("zip_open failed");
  for (const auto& [name, bytes] : parts) {
    // The last argument 0 leaves the buffer with the caller: libzip neither copies nor frees it,
    // and reads it only in zip_close. The parts must therefore stay alive and unchanged until
    // then, which the loop over references to the caller's list ensures; looping over copies would
    // leave dangling pointers.
    zip_source_t* src = zip_source_buffer(za, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = src ? zip_file_add(za, name.c_str(), src, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
      // zip_file_add takes over the source only when it succeeds, so after a failure it still has
      // to be freed here. Discarding the archive then drops the pending changes without writing.
      if (src) zip_source_free(src);
      zip_discard(za);
      throw std::runtime_error("zip_file_add failed: " + name);
    }
    zip_set_file_compression(za, static_cast<zip_uint64_t>(index),
                             compression == Compression::Store ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 9);
  }
  // Compression and writing happen here, so a full disk or an unwritable folder shows up at this
  // point. A failed close leaves the archive open, hence the discard before the throw.
  if (zip_close(za) != 0) {
    zip_discard(za);
    throw std::runtime_error("zip_close failed");
  }
}

// The kind decides the cell's t attribute and the elements around its value in sheetXml.
enum class CellKind { Number, Shared, Inline, FormulaText, Boolean, Error, IsoDate };

struct Cell {
  std::string ref;
  CellKind kind = CellKind::Number;
  std::string value;  // UTF-8; for numbers the text of <v>
  // Index into the cellXfs list of stylesXml, counted from 0; only number() lets the caller set
  // it.
  int style = 0;
};

inline Cell number(std::string ref, std::string v, int style = 0) { return {std::move(ref), CellKind::Number, std::move(v), style}; }
inline Cell shared(std::string ref, std::string v) { return {std::move(ref), CellKind::Shared, std::move(v), 0}; }
inline Cell inlineText(std::string ref, std::string v) { return {std::move(ref), CellKind::Inline, std::move(v), 0}; }
inline Cell formulaText(std::string ref, std::string v) { return {std::move(ref), CellKind::FormulaText, std::move(v), 0}; }
inline Cell boolean(std::string ref, bool v) { return {std::move(ref), CellKind::Boolean, v ? "1" : "0", 0}; }
inline Cell error(std::string ref, std::string code) { return {std::move(ref), CellKind::Error, std::move(code), 0}; }
inline Cell isoDate(std::string ref, std::string v) { return {std::move(ref), CellKind::IsoDate, std::move(v), 0}; }

struct Sheet {
  std::string name;
  std::vector<Cell> cells;
};

// Works byte by byte, which is sound for UTF-8 because the bytes of a multibyte character are
// never ASCII. Quotes are escaped too, since sheet names land in a double-quoted attribute: A&"B"
// becomes A&amp;&quot;B&quot;.
inline std::string xmlEscape(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

inline constexpr const char* kMainNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
inline constexpr const char* kRelNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
inline constexpr const char* kPackageRelNs = "http://schemas.openxmlformats.org/package/2006/relationships";

// The row number of a reference such as "B12".
inline int refRow(const std::string& ref) {
  std::size_t i = 0;
  while (i < ref.size() && !(ref[i] >= '0' && ref[i] <= '9')) ++i;
  // The letters are skipped, so "AB12" gives 12. A reference without digits leaves an empty
  // string, on which std::stoi throws std::invalid_argument.
  return std::stoi(ref.substr(i));
}

// The worksheet part. Shared-string cells take their index from `sst`, which grows as needed.
inline std::string sheetXml(const std::vector<Cell>& cells, std::vector<std::string>* sst = nullptr) {
  // The map puts rows in ascending order, while cells within a row keep the order given: B2, A1,
  // A2 come out as row 1 with A1, then row 2 with B2, A2. Columns are not sorted. The pointers
  // refer into the caller's vector, which outlives them.
  std::map<int, std::vector<const Cell*>> rows;
  for (const Cell& c : cells) rows[refRow(c.ref)].push_back(&c);
  std::string x = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<worksheet xmlns=\"") +
                  kMainNs + "\" xmlns:r=\"" + kRelNs + "\"><sheetData>";
  for (const auto& [r, list] : rows) {
    x += "<row r=\"" + std::to_string(r) + "\">";
    for (const Cell* c : list) {
      x += "<c r=\"" + c->ref + "\"";
      // Style 0 is left out because a cell without s uses format 0 anyway.
      if (c->style) x += " s=\"" + std::to_string(c->style) + "\"";
      switch (c->kind) {
        // The text goes in unescaped and unparsed, so "12.50" keeps its last zero and the caller
        // controls the exact spelling.
        case CellKind::Number: x += "><v>" + c->value + "</v></c>"; break;
        case CellKind::Shared: {
          std::size_t index = 0;
          if (sst) {
            // The index is the list's size before the append. Equal texts are not merged: if
            // earlier sheets added three strings, the next shared cell gets 3 even when its text
            // is already there. Without a list, every shared cell points to index 0.
            index = sst->size();
            sst->push_back(c->value);
          }
          x += " t=\"s\"><v>" + std::to_string(index) + "</v></c>";
          break;
        }
        case CellKind::Inline: x += " t=\"inlineStr\"><is><t xml:space=\"preserve\">" + xmlEscape(c->value) + "</t></is></c>"; break;
        // The formula is a fixed placeholder; the caller's text is the stored result, and the two
        // need not agree.
        case CellKind::FormulaText: x += " t=\"str\"><f>A1</f><v>" + xmlEscape(c->value) + "</v></c>"; break;
        case CellKind::Boolean: x += " t=\"b\"><v>" + c->value + "</v></c>"; break;
        case CellKind::Error: x += " t=\"e\"><f>1/0</f><v>" + xmlEscape(c->value) + "</v></c>"; break;
        case CellKind::IsoDate: x += " t=\"d\"><v>" + c->value + "</v></c>"; break;
      }
    }
    x += "</row>";
  }
  x += "</sheetData></worksheet>";
  return x;
}

// Entries must keep their order, since cells refer to them by position. Both counts are the list's
// size, which fits because sheetXml adds one entry per shared cell.
inline std::string sharedStringsXml(const std::vector<std::string>& sst) {
  std::string x = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<sst xmlns=\"") + kMainNs + "\" count=\"" +
                  std::to_string(sst.size()) + "\" uniqueCount=\"" + std::to_string(sst.size()) + "\">";
  for (const auto& s : sst) x += "<si><t xml:space=\"preserve\">" + xmlEscape(s) + "</t></si>";
  return x + "</sst>";
}

// The order of the xf elements is what Cell::style refers to, so new formats belong at the end.
// The id 164 links the third one to the currency code defined above it.
inline std::string stylesXml() {
  return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<styleSheet xmlns=\"") + kMainNs +
         "\"><numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"&quot;¥&quot;#,##0\"/></numFmts>"
         "<cellXfs count=\"3\"><xf numFmtId=\"0\"/><xf numFmtId=\"14\" applyNumberFormat=\"1\"/>"
         "<xf numFmtId=\"164\" applyNumberFormat=\"1\"/></cellXfs></styleSheet>";
}

inline void setPart(Parts& parts, const std::string& name, std::string bytes) {
  for (auto& p : parts) {
    // Names are compared exactly, and the first match is replaced in place, so the part keeps its
    // position in the archive; an unknown name goes to the end.
    if (p.first == name) {
      p.second = std::move(bytes);
      return;
    }
  }
  parts.emplace_back(name, std::move(bytes));
}

inline Parts minimalWorkbook(const std::vector<Sheet>& sheets) {
  std::vector<std::string> sst;
  Parts parts;
  std::string types =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
      "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
      "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
      "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>";
  std::string workbook = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<workbook xmlns=\"") + kMainNs +
                         "\" xmlns:r=\"" + kRelNs + "\"><sheets>";
  std::string rels = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Relationships xmlns=\"") + kPackageRelNs + "\">";
  std::vector<std::pair<std::string, std::string>> sheetParts;
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    // One number, counted from 1, ties together the part name, the sheetId and the relationship
    // id: the second sheet is sheet2.xml, sheetId 2 and rId2. All three places must agree for a
    // reader to find the sheet.
    const std::string n = std::to_string(i + 1);
    types += "<Override PartName=\"/xl/worksheets/sheet" + n +
             ".xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>";
    workbook += "<sheet name=\"" + xmlEscape(sheets[i].name) + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
    rels += "<Relationship Id=\"rId" + n + "\" Type=\"" + kRelNs + "/worksheet\" Target=\"worksheets/sheet" + n + ".xml\"/>";
    sheetParts.emplace_back("xl/worksheets/sheet" + n + ".xml", sheetXml(sheets[i].cells, &sst));
  }
  types += "<Override PartName=\"/xl/sharedStrings.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>"
           "<Override PartName=\"/xl/styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/></Types>";
  workbook += "</sheets></workbook>";
  // The ids rIdS and rIdT cannot clash with the numbered ids of the sheets, however many there
  // are.
  rels += std::string("<Relationship Id=\"rIdS\" Type=\"") + kRelNs + "/sharedStrings\" Target=\"sharedStrings.xml\"/>" +
          "<Relationship Id=\"rIdT\" Type=\"" + kRelNs + "/styles\" Target=\"styles.xml\"/></Relationships>";
  parts.emplace_back("[Content_Types].xml", types);
  parts.emplace_back("_rels/.rels", std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Relationships xmlns=\"") +
                                        kPackageRelNs + "\"><Relationship Id=\"rId1\" Type=\"" + kRelNs +
                                        "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>");
  parts.emplace_back("xl/workbook.xml", workbook);
  parts.emplace_back("xl/_rels/workbook.xml.rels", rels);
  for (auto& p : sheetParts) parts.push_back(std::move(p));
  // This has to follow the sheet loop, because sheetXml fills the list there. The part is written
  // even when no cell uses it, as the content types and relationships name it regardless.
  parts.emplace_back("xl/sharedStrings.xml", sharedStringsXml(sst));
  parts.emplace_back("xl/styles.xml", stylesXml());
  return parts;
}

}  // namespace hk::test
