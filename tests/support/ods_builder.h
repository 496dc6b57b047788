#pragma once
// Builds OpenDocument spreadsheets (.ods) in memory, for tests, byte by byte as LibreOffice lays
// them out: a stored "mimetype" entry first, META-INF/manifest.xml, and content.xml whose body
// holds one table:table per sheet.
//   odsParts(tables)       the parts; each table given by its name and the XML of its rows
//   fodsDocument(tables)   the same tables as one flat XML file (.fods), with the styles before
//                          the body as LibreOffice writes them
//   odsRowsFromGrid(grid)  rows 1..501, columns A..G of a cell grid written as an .ods sheet would
//                          hold them: runs of empty cells and rows as repeats, a text's line
//                          breaks as paragraphs and its runs of blanks as text:s, and the endless
//                          empty tail that spreadsheet programs write after the data

#include <charconv>
#include <string>
#include <utility>
#include <vector>

#include "data/number_chars.h"
#include "data/utf8.h"
#include "data/value.h"
#include "import/cell_grid.h"
#include "support/workbook_builder.h"

namespace hk::test {

inline constexpr const char* kOdsNamespaces =
    " xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
    " xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\""
    " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\""
    " xmlns:calcext=\"urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0\"";

inline std::string odsTables(const std::vector<std::pair<std::string, std::string>>& tables) {
  std::string x = "<office:body><office:spreadsheet>";
  for (const auto& [name, rows] : tables)
    x += "<table:table table:name=\"" + xmlEscape(name) + "\"><table:table-column table:number-columns-repeated=\"7\"/>" +
         rows + "</table:table>";
  return x + "</office:spreadsheet></office:body>";
}

inline std::string odsContent(const std::vector<std::pair<std::string, std::string>>& tables) {
  return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-content") + kOdsNamespaces +
         " office:version=\"1.3\">" + odsTables(tables) + "</office:document-content>";
}

inline std::string fodsDocument(const std::vector<std::pair<std::string, std::string>>& tables) {
  return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n\n<office:document") + kOdsNamespaces +
         " xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" office:version=\"1.3\""
         " office:mimetype=\"application/vnd.oasis.opendocument.spreadsheet\">\n"
         " <office:meta/>\n <office:styles><style:style style:name=\"Default\" style:family=\"table-cell\"/></office:styles>\n " +
         odsTables(tables) + "\n</office:document>\n";
}

inline Parts odsParts(const std::vector<std::pair<std::string, std::string>>& tables) {
  return {
      {"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
      {"META-INF/manifest.xml",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<manifest:manifest "
       "xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" manifest:version=\"1.3\">"
       "<manifest:file-entry manifest:full-path=\"/\" manifest:media-type=\"application/vnd.oasis.opendocument.spreadsheet\"/>"
       "<manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/></manifest:manifest>"},
      {"content.xml", odsContent(tables)},
  };
}

// One paragraph's text with runs of two or more blanks as text:s, as the format keeps them.
inline std::string odsParagraph(const std::string& utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    std::size_t j = i;
    while (j < utf8.size() && utf8[j] == ' ') ++j;
    if (j - i >= 2) {
      out += "<text:s text:c=\"" + std::to_string(j - i) + "\"/>";
      i = j;
    } else {
      out += xmlEscape(std::string(1, utf8[i]));
      ++i;
    }
  }
  return out;
}

inline std::string odsParagraphs(const std::u16string& text) {
  std::string out;
  const std::string utf8 = toUtf8(text);
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = utf8.find('\n', start);
    out += "<text:p>" + odsParagraph(utf8.substr(start, end - start)) + "</text:p>";
    if (end == std::string::npos) return out;
    start = end + 1;
  }
}

inline std::string odsNumber(double d) {
  char buffer[64];
  const auto r = hk::toChars(buffer, buffer + sizeof buffer, d);
  return std::string(buffer, r.ptr);
}

inline std::string odsCell(const Value& v) {
  switch (v.kind()) {
    case ValueKind::Empty: return "<table:table-cell/>";
    case ValueKind::Integer:
    case ValueKind::Double: {
      const double d = v.kind() == ValueKind::Integer ? v.integerContent() : v.doubleContent();
      return "<table:table-cell office:value-type=\"float\" office:value=\"" + odsNumber(d) +
             "\" calcext:value-type=\"float\">" + odsParagraphs(textForm(v)) + "</table:table-cell>";
    }
    case ValueKind::Text:
      return "<table:table-cell office:value-type=\"string\" calcext:value-type=\"string\">" + odsParagraphs(v.textContent()) +
             "</table:table-cell>";
    case ValueKind::Boolean:
      return std::string("<table:table-cell office:value-type=\"boolean\" office:boolean-value=\"") +
             (v.booleanContent() ? "true" : "false") + "\"><text:p>" + (v.booleanContent() ? "TRUE" : "FALSE") +
             "</text:p></table:table-cell>";
    case ValueKind::Currency:
      return "<table:table-cell office:value-type=\"currency\" office:currency=\"JPY\" office:value=\"" +
             odsNumber(static_cast<double>(v.currencyContent()) / 10000) + "\"><text:p>¥</text:p></table:table-cell>";
    case ValueKind::Error:
      return "<table:table-cell office:value-type=\"float\" office:value=\"0\" calcext:value-type=\"error\"><text:p>" +
             xmlEscape(toUtf8(v.textContent())) + "</text:p></table:table-cell>";
    case ValueKind::Date: break;  // the bundled workbook holds none; the reader's own tests cover them
  }
  throw std::runtime_error("odsCell: a kind this builder does not write");
}

inline std::string odsRowsFromGrid(const CellGrid& grid) {
  std::string rows;
  int emptyRows = 0;
  const auto flushEmptyRows = [&] {
    if (emptyRows == 0) return;
    rows += "<table:table-row table:number-rows-repeated=\"" + std::to_string(emptyRows) +
            "\"><table:table-cell table:number-columns-repeated=\"1024\"/></table:table-row>";
    emptyRows = 0;
  };
  for (int r = 1; r <= kReadRows; ++r) {
    int lastFilled = 0;
    for (int c = 1; c <= kReadColumns; ++c)
      if (!grid.at(r, c).isEmpty()) lastFilled = c;
    if (lastFilled == 0) {
      ++emptyRows;
      continue;
    }
    flushEmptyRows();
    rows += "<table:table-row>";
    int empties = 0;
    for (int c = 1; c <= lastFilled; ++c) {
      if (grid.at(r, c).isEmpty()) {
        ++empties;
        continue;
      }
      if (empties > 0) rows += "<table:table-cell table:number-columns-repeated=\"" + std::to_string(empties) + "\"/>";
      empties = 0;
      rows += odsCell(grid.at(r, c));
    }
    rows += "<table:table-cell table:number-columns-repeated=\"" + std::to_string(1024 - lastFilled) + "\"/></table:table-row>";
  }
  emptyRows += 1048576 - kReadRows;
  flushEmptyRows();
  return rows;
}

}  // namespace hk::test
