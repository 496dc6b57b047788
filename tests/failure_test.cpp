// Failures as data: the number a reason belongs to, the texts of the numbers the front ends add
// (7, 0), the wording of an unreadable workbook, and what any exception becomes.

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "data/failure.h"

namespace hk {
namespace {

TEST(Failure, AReasonBringsItsNumber) {
  // Several reasons can share a number: Protected and NotAWorksheet both give 1004 and the same
  // message. The number therefore does not lead back to the reason, which the failure has to keep
  // itself.
  struct Case {
    FailureReason reason;
    const char* message;
  } cases[] = {
      {FailureReason::OutOfMemory, "エラー 7: メモリが不足しています。"},
      {FailureReason::Unexpected, "エラー 0: 予期しないエラーが発生しました。"},
      {FailureReason::NoSuchSheet, "エラー 9: インデックスが有効範囲にありません。"},
      {FailureReason::NotAFile, "エラー 53: ファイルが見つかりません。"},
      {FailureReason::Protected, "エラー 1004: ブックを読み込めません。"},
      {FailureReason::NotAWorksheet, "エラー 1004: ブックを読み込めません。"},
  };
  for (const auto& c : cases) {
    const Failure f(c.reason);
    SCOPED_TRACE(c.message);
    EXPECT_EQ(f.reason(), c.reason);
    EXPECT_EQ(f.message(), c.message);
    // Without a detail the message is just the heading.
    EXPECT_EQ(failureHeading(f.failureNumber()), c.message);
  }
}

TEST(Failure, AnUnreadableWorkbookSaysWhy) {
  // The detail is put together from the file name, a phrase for the reason and the particulars.
  // Damaged and TooLarge bring a phrase of their own; for Protected the particulars follow the
  // file name directly.
  EXPECT_EQ(bookFailure(FailureReason::Damaged, "a.xlsx", "部品 x がありません").message(),
            "エラー 1004: ブックを読み込めません。 a.xlsx はブックとして読み込めません: 壊れています: 部品 x がありません");
  EXPECT_EQ(bookFailure(FailureReason::TooLarge, "a.xlsx", "部品の数が多すぎます").detail(),
            "a.xlsx はブックとして読み込めません: 大きすぎます: 部品の数が多すぎます");
  EXPECT_EQ(bookFailure(FailureReason::Protected, "a.xlsx", "パスワードで保護されています").detail(),
            "a.xlsx はブックとして読み込めません: パスワードで保護されています");
  const Failure table = tableFailure(FailureReason::NotTable, "a.csv", "データがありません");
  EXPECT_EQ(table.message(), "エラー 1004: ブックを読み込めません。 a.csv は表として読み込めません: データがありません");
  // The number comes from the reason here too: a missing column is 9, not the 1004 of an
  // unreadable table.
  EXPECT_EQ(tableFailure(FailureReason::NoSuchColumn, "a.csv", "").number(), 9);
}

TEST(Failure, AnyExceptionBecomesAFailure) {
  EXPECT_EQ(failureOf(std::bad_alloc()).message(), "エラー 7: メモリが不足しています。");
  // The text of an unknown exception is kept as the detail, whereas bad_alloc gives only its
  // heading.
  EXPECT_EQ(failureOf(std::runtime_error("boom")).message(), "エラー 0: 予期しないエラーが発生しました。 boom");
  // A Failure passes through with its reason and detail instead of being wrapped as an unexpected
  // one.
  const Failure kept = failureOf(Failure(FailureReason::NotFound, "/x.xlsx"));
  EXPECT_EQ(kept.reason(), FailureReason::NotFound);
  EXPECT_EQ(kept.message(), "エラー 53: ファイルが見つかりません。 /x.xlsx");
}

}  // namespace
}  // namespace hk
