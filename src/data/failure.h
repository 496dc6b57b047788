#pragma once
// Failure: what stops an operation in the core. It carries the failure's number, its Japanese
// description (one table, below) and what is at fault (a path, a sheet, a cell such as
// "C5 #DIV/0!"). It is thrown where the fault is met; what the operation already did stays done.
// Only the window's handler wrapper and the command line's main catch it.
// All texts are UTF-8.

#include <exception>
#include <string>
#include <string_view>

namespace hk {

enum class FailureNumber : int {
  Overflow = 6,
  SubscriptOutOfRange = 9,
  DivisionByZero = 11,
  TypeMismatch = 13,
  FileNotFound = 53,
  SpreadsheetUnavailable = 429,
  WorkbookUnreadable = 1004,
};

// The Japanese description of a failure number, such as "型が一致しません。".
std::string_view describe(FailureNumber number);

class Failure : public std::exception {
public:
  explicit Failure(FailureNumber number, std::string detail = {});

  FailureNumber failureNumber() const { return number_; }
  int number() const { return static_cast<int>(number_); }
  std::string_view description() const { return describe(number_); }
  const std::string& detail() const { return detail_; }

  // "エラー 53: ファイルが見つかりません。 /path/データＣ.xlsx" (the detail only when there is one).
  const std::string& message() const { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

private:
  FailureNumber number_;
  std::string detail_;
  std::string message_;
};

}  // namespace hk
