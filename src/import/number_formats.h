#pragma once
// How a cell's number format decides the kind of value a number cell delivers: a date (or time),
// a currency amount, or a plain number. Built-in format ids are classified by their id; custom
// format codes by what they show (date and time letters outside quoted text, escaped characters
// and brackets, with the elapsed-time brackets [h] [mm] [ss] counting; a currency symbol, quoted
// or not, or a [$¥-411] bracket). Codes are UTF-8.

#include <cstdint>
#include <string_view>

namespace hk {

enum class NumberKind : std::uint8_t { Plain, Date, Currency };

NumberKind builtInFormatKind(std::uint32_t numFmtId);
NumberKind formatCodeKind(std::string_view code);

}  // namespace hk
