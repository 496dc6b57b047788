#include "import/delimited_text.h"

#include <array>

#include "data/failure.h"

namespace hk {

DelimitedReader::DelimitedReader(TextReader& text) : text_(text) {}

bool DelimitedReader::peek(char16_t& c) {
  while (pos_ >= buffer_.size()) {
    buffer_.clear();
    pos_ = 0;
    if (!text_.more(buffer_) && buffer_.empty()) return false;
  }
  c = buffer_[pos_];
  return true;
}

void DelimitedReader::refuseLong(bool inQuotes) const {
  std::string reason = std::to_string(line_) + " 行目から始まる行が長すぎます（1 行は " +
                       std::to_string(kMaxRecordChars) + " 文字まで）";
  if (inQuotes) reason += "。引用符 \" が閉じていないのかもしれません";
  refuseTable(text_.name(), FailureReason::TooLarge, reason);
}

char16_t DelimitedReader::separator() {
  if (!separator_) detectSeparator();
  return separator_;
}

// Looks at the first line that holds anything but blanks, reading ahead without consuming it.
void DelimitedReader::detectSeparator() {
  separator_ = u',';
  std::array<std::size_t, 3> counts{};  // tab, comma, semicolon
  bool inQuotes = false, sawContent = false;
  std::size_t scanned = 0;
  for (std::size_t i = pos_;;) {
    if (i >= buffer_.size()) {
      // Keep what was looked at and read on behind it.
      buffer_.erase(0, pos_);
      i -= pos_;
      pos_ = 0;
      if (!text_.more(buffer_) && i >= buffer_.size()) break;
      continue;
    }
    if (++scanned > kMaxRecordChars) refuseLong(inQuotes);
    const char16_t c = buffer_[i++];
    if (c == u'"') inQuotes = !inQuotes;
    if (inQuotes) continue;
    if (c == u'\n' || c == u'\r') {
      if (sawContent) break;
      counts = {};  // a blank line before the header says nothing
      continue;
    }
    if (c == u'\t') ++counts[0];
    else if (c == u',') ++counts[1];
    else if (c == u';') ++counts[2];
    if (c != u' ' && c != u'\t' && c != u'\u3000') sawContent = true;
  }
  // On a tie the tab wins (what spreadsheets copy), then the comma.
  if (counts[0] > 0 && counts[0] >= counts[1] && counts[0] >= counts[2]) separator_ = u'\t';
  else if (counts[2] > counts[1]) separator_ = u';';
}

bool DelimitedReader::next(std::vector<std::u16string>& fields) {
  const char16_t sep = separator();
  fields.clear();
  char16_t c;
  if (!peek(c)) return false;
  recordLine_ = line_;
  fields.emplace_back();
  std::size_t length = 0;
  bool inQuotes = false, quoted = false;
  int quoteLine = 0;
  // A quoted field that ran over line breaks and is followed by more than a separator or the
  // end of the line was never closed where it should have been: its closing quote is another
  // field's opening one, and reading on would run rows together.
  bool checkAfterQuote = false;
  const auto add = [&](char16_t ch) {
    if (++length > kMaxRecordChars) refuseLong(inQuotes);
    if (fields.size() <= kMaxFields) fields.back().push_back(ch);
  };
  const auto newField = [&] {
    if (++length > kMaxRecordChars) refuseLong(false);
    if (fields.size() == kMaxFields) droppedFields_ = true;
    if (fields.size() <= kMaxFields) fields.emplace_back();
    quoted = false;
  };
  while (peek(c)) {
    ++pos_;
    endedWithBreak_ = c == u'\n' || c == u'\r';
    if (inQuotes) {
      if (c == u'"') {
        char16_t d;
        if (peek(d) && d == u'"') {
          ++pos_;
          add(u'"');
        } else {
          inQuotes = false;
          checkAfterQuote = line_ != quoteLine;
        }
        continue;
      }
      if (c == u'\n') {
        ++line_;
      } else if (c == u'\r') {
        char16_t d;
        if (!(peek(d) && d == u'\n')) ++line_;
      }
      add(c);
      continue;
    }
    if (checkAfterQuote) {
      checkAfterQuote = false;
      if (c != sep && c != u'\r' && c != u'\n') throw unclosedQuote(text_.name(), quoteLine);
    }
    if (c == u'"' && !quoted && fields.back().empty()) {
      inQuotes = quoted = true;
      quoteLine = line_;
      continue;
    }
    if (c == sep) {
      newField();
      continue;
    }
    if (c == u'\r') {
      char16_t d;
      if (peek(d) && d == u'\n') ++pos_;
      ++line_;
      endedWithBreak_ = true;
      break;
    }
    if (c == u'\n') {
      ++line_;
      break;
    }
    add(c);
  }
  // The text ended inside a quoted field. When the lines it ran over hold separators, they were
  // rows (a quote left open swallowed the rest of the class): refused. Otherwise it is one long
  // cell read to the end, and the lines it took are told (openQuoteLine), not silently lost.
  if (inQuotes && line_ != quoteLine) {
    const std::u16string& field = fields.back();
    const std::size_t lineBreak = field.find_first_of(u"\r\n");
    if (fields.size() > kMaxFields || (lineBreak != std::u16string::npos && field.find(sep, lineBreak) != std::u16string::npos))
      throw unclosedQuote(text_.name(), quoteLine);
    openQuoteLine_ = quoteLine;
  }
  if (fields.size() > kMaxFields) fields.resize(kMaxFields);
  return true;
}

}  // namespace hk
