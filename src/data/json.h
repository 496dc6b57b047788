#pragma once
// JSON text for what the program writes for other programs: the summary and the explanation on
// standard output, a surface model as a file. One small writer of our own rather than a library,
// because every output keeps its exact bytes: numbers as the decimal they stand for
// (Decimal::fromDouble, Decimal::fromFloat) in its shortest form, without an exponent from 10^-6
// up to 10^21 ("2050.658", "100000", "1e+21"), -0 as 0, not-a-number and infinities as null,
// an object or array either one member a line (indented by two spaces a level) or all on one
// line (", " between members), keys in the order written.
// No Qt; UTF-8 in and out; the writer only appends to its text and never fails.

#include <string>
#include <string_view>
#include <vector>

namespace hk {

// How control characters other than the quote and the backslash are escaped: with JSON's short
// names where there is one (\n, \t, ...), or always as \u00XX (the surface files).
enum class ControlEscapes { Named, Numeric };

// A string literal: quotes, backslashes and control characters escaped, the rest as it is.
std::string jsonString(std::string_view utf8, ControlEscapes escapes = ControlEscapes::Named);

// The decimal the number stands for in its shortest form (decimalText); null when not finite.
std::string shortestNumber(double d);
std::string shortestNumber(float f);

enum class JsonLayout { Lines, Inline };

class JsonWriter {
public:
  explicit JsonWriter(ControlEscapes escapes = ControlEscapes::Named) : escapes_(escapes) {}

  JsonWriter& beginObject(JsonLayout layout = JsonLayout::Inline);
  JsonWriter& endObject();
  JsonWriter& beginArray(JsonLayout layout = JsonLayout::Inline);
  JsonWriter& endArray();
  // The key of the next value in an object.
  JsonWriter& key(std::string_view name);

  JsonWriter& string(std::string_view utf8);
  JsonWriter& number(double d);
  JsonWriter& number(float f);
  JsonWriter& integer(long long i);
  JsonWriter& boolean(bool b);
  JsonWriter& null();

  // The text written so far, ended by a line break.
  std::string finish() const { return out_ + "\n"; }

private:
  struct Level {
    JsonLayout layout;
    bool empty = true;
  };
  void beforeValue();
  void open(char bracket, JsonLayout layout);
  void close(char bracket);

  ControlEscapes escapes_;
  std::string out_;
  std::vector<Level> levels_;
  bool afterKey_ = false;
};

}  // namespace hk
