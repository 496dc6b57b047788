#pragma once
// Value: the variant in which the record holds cells, counters and results.
// Kinds: empty, a 16-bit integer, a double, UTF-16 text, and the further kinds a cell can carry
// (truth value, date, currency amount, error value with its code such as "#DIV/0!").
// A date is a serial day number counted from 1899-12-30 (day 0), its fraction the time of day,
// whatever date system the workbook used. A currency amount is a whole number of ten-thousandths.
// The free functions below are the value rules every layer relies on; failures are thrown as
// hk::Failure (6 overflow, 11 division by zero, 13 type mismatch).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "data/numeric_reading.h"
#include "data/utf8.h"

namespace hk {

enum class ValueKind { Empty, Integer, Double, Text, Boolean, Date, Currency, Error };

class Value {
public:
  Value() = default;  // empty

  static Value empty() { return Value(); }
  static Value integer(std::int16_t i);
  static Value number(double d);
  static Value text(std::u16string t);
  static Value boolean(bool b);
  static Value date(double serial);
  static Value currency(std::int64_t tenThousandths);
  static Value error(std::u16string code);

  ValueKind kind() const { return static_cast<ValueKind>(data_.index()); }
  bool isEmpty() const { return kind() == ValueKind::Empty; }
  bool isText() const { return kind() == ValueKind::Text; }
  bool isError() const { return kind() == ValueKind::Error; }
  // A number in the narrow sense: a 16-bit integer or a double.
  bool isNumber() const { return kind() == ValueKind::Integer || kind() == ValueKind::Double; }

  // The numeric content: empty is 0, true is -1, a date its serial, currency its amount;
  // text is read strictly (strictNumber) and fails with 13 when it does not read; an error
  // value fails with 13.
  double toDouble() const;

  // The text of a text value or the code of an error value; empty for other kinds.
  const std::u16string& textContent() const;
  std::int16_t integerContent() const;       // precondition: Integer
  double doubleContent() const;              // precondition: Double or Date
  bool booleanContent() const;               // precondition: Boolean
  std::int64_t currencyContent() const;      // precondition: Currency

  // Structural equality (same kind, same content): for tests and change detection,
  // not one of the value rules (those are equalsEmptyText and compare).
  friend bool operator==(const Value&, const Value&) = default;

private:
  struct DateSerial { double serial; friend bool operator==(const DateSerial&, const DateSerial&) = default; };
  struct Money { std::int64_t amount; friend bool operator==(const Money&, const Money&) = default; };
  struct ErrorCode { std::u16string code; friend bool operator==(const ErrorCode&, const ErrorCode&) = default; };
  using Data = std::variant<std::monostate, std::int16_t, double, std::u16string, bool, DateSerial, Money, ErrorCode>;
  // kind() is the variant's index: each kind must sit at its own alternative.
  template <ValueKind K, typename T>
  static constexpr bool kindHolds = std::is_same_v<std::variant_alternative_t<static_cast<std::size_t>(K), Data>, T>;
  static_assert(kindHolds<ValueKind::Empty, std::monostate> && kindHolds<ValueKind::Integer, std::int16_t> &&
                kindHolds<ValueKind::Double, double> && kindHolds<ValueKind::Text, std::u16string> &&
                kindHolds<ValueKind::Boolean, bool> && kindHolds<ValueKind::Date, DateSerial> &&
                kindHolds<ValueKind::Currency, Money> && kindHolds<ValueKind::Error, ErrorCode> &&
                std::variant_size_v<Data> == 8);
  explicit Value(Data d) : data_(std::move(d)) {}
  Data data_;
};

// Rule 1: true for the empty value and the empty text; false for every other kind
// (a number 0, a text of one blank). An error value makes the test fail with 13.
bool equalsEmptyText(const Value& v);

// Rule 2: numeric order, empty counting as 0. Returns -1, 0 or 1.
int compare(const Value& a, const Value& b);

// Rule 3: number + number adds, text + text joins, empty + x gives x; text + number reads
// the text as a number (13 when it does not read).
Value operator+(const Value& a, const Value& b);
// Rule 4: numeric, empty counting as 0; division is floating-point and by zero fails with 11.
Value operator-(const Value& a, const Value& b);
Value operator*(const Value& a, const Value& b);
Value operator/(const Value& a, const Value& b);

// Rule 5: the greatest whole number not above x, keeping x's kind.
Value Int(const Value& x);
double Int(double x);

// Rule 6: to a 16-bit index, rounding half to even (2.5 -> 2, 3.5 -> 4); empty is 0;
// text must read as a number (else 13); outside -32768..32767 is 6.
std::int16_t toIndex(const Value& v);
std::int16_t toIndex(double d);

// Rule 7: to a position in twips, single precision.
float toPosition(const Value& v);

// Rule 8: the text form. Numbers: 15 significant digits, shortest form, exponent form
// (1E+15, 1E-05) outside 1e-4 <= |x| < 1e15; truth "True"/"False"; a date "yyyy/mm/dd",
// with " h:mm:ss" when it has a time (a time alone "h:mm:ss"); an error value fails with 13.
std::u16string textForm(const Value& v);
std::u16string numberText(double d);

// A double reduced to the 15 significant digits of its text form: the same as reading
// textForm(Value::number(d)) back with numericReading, without the detour through text.
double toFifteenDigits(double d);

// Rule 9: the number of UTF-16 code units of the text form.
int Len(const Value& v);

// How a surface prints a value: a number (integer, double, currency) as its text form with
// one blank before it when not negative and one blank after it; everything else as its text form.
std::u16string printedForm(const Value& v);

}  // namespace hk
