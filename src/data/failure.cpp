#include "data/failure.h"

namespace hk {

std::string_view describe(FailureNumber number) {
  switch (number) {
    case FailureNumber::Overflow: return "オーバーフローしました。";
    case FailureNumber::SubscriptOutOfRange: return "インデックスが有効範囲にありません。";
    case FailureNumber::DivisionByZero: return "0 で除算しました。";
    case FailureNumber::TypeMismatch: return "型が一致しません。";
    case FailureNumber::FileNotFound: return "ファイルが見つかりません。";
    case FailureNumber::SpreadsheetUnavailable: return "表計算ソフトでブックを開けません。";
    case FailureNumber::WorkbookUnreadable: return "ブックを読み込めません。";
  }
  return "エラーが発生しました。";
}

Failure::Failure(FailureNumber number, std::string detail) : number_(number), detail_(std::move(detail)) {
  message_ = "エラー " + std::to_string(static_cast<int>(number_)) + ": " + std::string(describe(number_));
  if (!detail_.empty()) message_ += " " + detail_;
}

}  // namespace hk
