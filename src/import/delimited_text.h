#pragma once
// DelimitedReader: the records of a delimited text (CSV, tab- or semicolon-separated), one at a
// time. The separator is the one of tab, comma and semicolon that the first non-blank line holds
// most often outside quotes (a comma when it holds none). Fields may be quoted: a quoted field
// holds separators, line breaks and doubled quotes ("" for one "). Lines end in LF, CRLF or CR.
// A quote that is not closed where its field should end is refused naming the line it opened on
// (its field ran over line breaks and its "closing" quote is followed by more text: another
// field's opening quote closed it, or the text ends inside it and the lines it ran over hold
// separators, so they were rows); a text that ends inside a quoted field of plain lines reads
// that field to the end and says on which line it opened (openQuoteLine).
// Bounds: a record longer than kMaxRecordChars is refused (an endless line, a quote never
// closed); fields right of kMaxFields are dropped and counted. Refusals are Failure 1004.

#include <cstddef>
#include <string>
#include <vector>

#include "import/text_decoder.h"

namespace hk {

inline constexpr std::size_t kMaxRecordChars = std::size_t(1) << 20;
inline constexpr std::size_t kMaxFields = 256;

class DelimitedReader {
public:
  explicit DelimitedReader(TextReader& text);

  // Reads the next record into `fields` (at most kMaxFields of them); false at the end.
  bool next(std::vector<std::u16string>& fields);

  char16_t separator();
  // The line on which the record last read began, from 1.
  int recordLine() const { return recordLine_; }
  // Whether any record had fields right of kMaxFields.
  bool droppedFields() const { return droppedFields_; }
  // The lines begun so far (after the last record, the text's lines; a final line break begins none).
  int lines() const { return line_ - (endedWithBreak_ ? 1 : 0); }
  // The line of the quote whose field ran over line breaks to the end of the text; 0 when none did.
  int openQuoteLine() const { return openQuoteLine_; }

private:
  bool peek(char16_t& c);
  void detectSeparator();
  [[noreturn]] void refuseLong(bool inQuotes) const;

  TextReader& text_;
  std::u16string buffer_;
  std::size_t pos_ = 0;
  char16_t separator_ = 0;
  int line_ = 1;
  int recordLine_ = 0;
  bool droppedFields_ = false;
  int openQuoteLine_ = 0;
  bool endedWithBreak_ = false;  // the last character read was a line break
};

}  // namespace hk
