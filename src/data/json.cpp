/*
 * Builds JSON text by appending to one string, while a stack of open levels decides the commas,
 * line breaks and indentation. Keys and values alike pass through beforeValue, which writes what
 * separates them from the previous member. The caller keeps the order: key before each value of an
 * object, and one end call for each begin.
 */
#include "data/json.h"

#include <cmath>

#include "data/decimal.h"

namespace hk {

namespace {

const char* shortEscape(unsigned char c) {
  switch (c) {
    case '\b': return "\\b";
    case '\f': return "\\f";
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\t': return "\\t";
  }
  return nullptr;
}

}  // namespace

std::string jsonString(std::string_view utf8, ControlEscapes escapes) {
  static const char hex[] = "0123456789abcdef";
  std::string out = "\"";
  for (char ch : utf8) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"') {
      out += "\\\"";
    } else if (c == '\\') {
      out += "\\\\";
    } else if (c >= 0x20) {
      // Bytes from 0x80 up land here too, so UTF-8 sequences stay whole; as a signed char they
      // would compare below 0x20 and be escaped.
      out += ch;
    } else if (const char* named = escapes == ControlEscapes::Named ? shortEscape(c) : nullptr) {
      out += named;
    } else {
      out += "\\u00";
      out += hex[c >> 4];
      out += hex[c & 0x0F];
    }
  }
  return out + "\"";
}

std::string shortestNumber(double d) { return std::isfinite(d) ? decimalText(Decimal::fromDouble(d)) : "null"; }
std::string shortestNumber(float f) { return std::isfinite(f) ? decimalText(Decimal::fromFloat(f)) : "null"; }

// The value after a key gets no separator, since key() has already written one for the pair.
void JsonWriter::beforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (levels_.empty()) return;
  Level& level = levels_.back();
  if (level.layout == JsonLayout::Lines) {
    out_ += level.empty ? "\n" : ",\n";
    // The open level counts itself, so members of the outermost one are indented by two spaces,
    // those one level deeper by four.
    out_.append(2 * levels_.size(), ' ');
  } else if (!level.empty) {
    out_ += ", ";
  }
  level.empty = false;
}

void JsonWriter::open(char bracket, JsonLayout layout) {
  // Must come before the push: the separator belongs to the enclosing level, not to the new one.
  beforeValue();
  out_ += bracket;
  levels_.push_back({layout});
}

// Needs an open level. The pop comes before the indentation, which lines the bracket up with its
// parent's members; an empty level closes at once, as [] or {}.
void JsonWriter::close(char bracket) {
  const Level level = levels_.back();
  levels_.pop_back();
  if (level.layout == JsonLayout::Lines && !level.empty) {
    out_ += '\n';
    out_.append(2 * levels_.size(), ' ');
  }
  out_ += bracket;
}

JsonWriter& JsonWriter::beginObject(JsonLayout layout) {
  open('{', layout);
  return *this;
}

JsonWriter& JsonWriter::endObject() {
  close('}');
  return *this;
}

JsonWriter& JsonWriter::beginArray(JsonLayout layout) {
  open('[', layout);
  return *this;
}

JsonWriter& JsonWriter::endArray() {
  close(']');
  return *this;
}

JsonWriter& JsonWriter::key(std::string_view name) {
  beforeValue();
  out_ += jsonString(name, escapes_);
  out_ += ": ";
  afterKey_ = true;
  return *this;
}

JsonWriter& JsonWriter::string(std::string_view utf8) {
  beforeValue();
  out_ += jsonString(utf8, escapes_);
  return *this;
}

JsonWriter& JsonWriter::number(double d) {
  beforeValue();
  out_ += shortestNumber(d);
  return *this;
}

JsonWriter& JsonWriter::number(float f) {
  beforeValue();
  out_ += shortestNumber(f);
  return *this;
}

JsonWriter& JsonWriter::integer(long long i) {
  beforeValue();
  out_ += std::to_string(i);
  return *this;
}

JsonWriter& JsonWriter::boolean(bool b) {
  beforeValue();
  out_ += b ? "true" : "false";
  return *this;
}

JsonWriter& JsonWriter::null() {
  beforeValue();
  out_ += "null";
  return *this;
}

}  // namespace hk
