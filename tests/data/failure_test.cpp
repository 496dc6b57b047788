// Failures as data: the number a reason belongs to, the texts of the numbers the front ends add
// (7, 0), the wording of an unreadable workbook, and what any exception becomes.

#include <gtest/gtest.h>

#include <new>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/failure.h"

namespace hk {
namespace {

TEST(Failure, AReasonBringsItsNumber) {
  // Several reasons can share one number, as Protected and NotAWorksheet share 1004, so the number
  // does not lead back to the reason and a Failure has to keep both.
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
    // Without a detail the message is just the heading of its number, with no trailing space or
    // empty part.
    EXPECT_EQ(failureHeading(f.failureNumber()), c.message);
  }
}

TEST(Failure, AnUnreadableWorkbookSaysWhy) {
  // The message is the heading, a space and the detail. For Damaged and TooLarge the detail gets a
  // clause of its own before the given text; for Protected the given text follows directly, as it
  // already says what is wrong.
  EXPECT_EQ(bookFailure(FailureReason::Damaged, "a.xlsx", "部品 x がありません").message(),
            "エラー 1004: ブックを読み込めません。 a.xlsx はブックとして読み込めません: 壊れています: 部品 x がありません");
  EXPECT_EQ(bookFailure(FailureReason::TooLarge, "a.xlsx", "部品の数が多すぎます").detail(),
            "a.xlsx はブックとして読み込めません: 大きすぎます: 部品の数が多すぎます");
  EXPECT_EQ(bookFailure(FailureReason::Protected, "a.xlsx", "パスワードで保護されています").detail(),
            "a.xlsx はブックとして読み込めません: パスワードで保護されています");
  const Failure table = tableFailure(FailureReason::NotTable, "a.csv", "データがありません");
  // A table shares number 1004 and its heading, which speaks of a workbook; only the detail says
  // that it was read as a table.
  EXPECT_EQ(table.message(), "エラー 1004: ブックを読み込めません。 a.csv は表として読み込めません: データがありません");
  EXPECT_EQ(tableFailure(FailureReason::NoSuchColumn, "a.csv", "").number(), 9);
}

// Each advice names what is at fault and says what to do, one sentence, after the message.
TEST(Failure, TheAdviceSaysWhatHappenedAndWhatToDo) {
  struct Case {
    const char* label;
    Failure failure;
    const char* advice;
  };
  // One name more than the twenty that the advice lists, so the list must end by counting the 1
  // left over.
  const std::vector<std::string> many(21, "S");
  // A path is split into file name and folder: "/x.xlsx" gives the folder "/", and a relative name
  // gives no folder at all. kPastedTableName stands in for a path when cells were pasted, and the
  // advice then speaks of the copied cells instead of a file. An empty sheet name in noSuchSeries
  // means a table, whose cure is a header row, while a named sheet leads to choosing another
  // sheet.
  const Case cases[] = {
      {"no such file", missingBook(FailureReason::NotFound, "/home/a/データＣ.xlsx"),
       "「データＣ.xlsx」（フォルダー「/home/a」）が見つからないので、ファイルの名前と場所を確かめてください。"},
      {"a folder", missingBook(FailureReason::NotAFile, "/x.xlsx"),
       "「x.xlsx」（フォルダー「/」）はフォルダーなどで、ブックのファイルではないので、ブックのファイルを選んでください。"},
      {"a relative name", missingBook(FailureReason::NotFound, "b.xlsx"),
       "「b.xlsx」が見つからないので、ファイルの名前と場所を確かめてください。"},
      {"unreadable", bookFailure(FailureReason::Unreadable, "/h/a.xlsx", "ファイルを読み取れません"),
       "ブック「a.xlsx」（フォルダー「/h」）を読み取れないので、ファイルを読む権限があるか確かめてください。"},
      {"not a workbook", bookFailure(FailureReason::NotWorkbook, "/h/a.xlsx", "空のファイルです"),
       "ブック「a.xlsx」（フォルダー「/h」）は .xlsx のブックではないので、表計算ソフトで開いて .xlsx の形式で保存し直してください。"},
      {"protected", bookFailure(FailureReason::Protected, "/h/a.xlsx", "パスワードで保護されています"),
       "ブック「a.xlsx」（フォルダー「/h」）にはパスワードが掛かっているので、表計算ソフトでパスワードを外して保存し直してください。"},
      {"too large", bookFailure(FailureReason::TooLarge, "/h/a.xlsx", "部品の数が多すぎます"),
       "ブック「a.xlsx」（フォルダー「/h」）は大きすぎるので、使うシートだけを新しいブックに写して保存してください。"},
      {"damaged", bookFailure(FailureReason::Damaged, "/h/a.xlsx", "部品 x がありません"),
       "ブック「a.xlsx」（フォルダー「/h」）を読めなかったので、表計算ソフトで開いて .xlsx の形式で保存し直してください。"},
      {"no such sheet", noSuchSheet("シート「データ９」がありません", {"サンプル", "データ１"}),
       "シートの名前を確かめてください（このブックにあるシート: サンプル, データ１）。"},
      {"no worksheet at all", noSuchSheet("ワークシートが一つもありません", {}),
       "このブックにはワークシートがないので、表計算ソフトでワークシートに値を入れて保存し直してください。"},
      {"more sheets than are listed", noSuchSheet("", many),
       "シートの名前を確かめてください（このブックにあるシート: S, S, S, S, S, S, S, S, S, S, S, S, S, S, S, S, S, S, "
       "S, S, ほか 1 個）。"},
      {"a text beyond a double", textBeyondDouble("B3", "1E999"),
       "セル B3 の「1E999」が極端に大きいので、ブックでそのセルを直してから、もう一度読み込んでください。"},
      {"a library of the window missing", moduleUnavailable("/p/libhakohige-qt.so", ModuleProblem::MissingLibrary, "libQt6Widgets.so.6"),
       "画面の部品が使えないので、hakohige を入れ直してください（hakohige summary、explain、frequency、surface、sheets と"
       "practice --format json は、このままでも使えます）。"},
      {"no series to offer in a table", noSuchSeries("B", "", {}), "この表には名前のある系列がないので、1 行目に列の名前を入れてください。"},
      {"no series to offer in a sheet", noSuchSeries("B", "サンプル", {}),
       "このシートには名前のある系列がないので、系列のあるシートを選んでください。"},
      {"an error value", errorValueIn("A1", "#DIV/0!"),
       "A1 のセルがエラー値 #DIV/0! なので、ブックでそのセルを直してから、もう一度読み込んでください。"},
      {"a table without numbers", tableWithoutSeries("/h/a.csv", TableLack::NoNumberColumn),
       "ファイル「a.csv」（フォルダー「/h」）には数の列が見つかりません。1 行目に列の名前、2 行目から数を入れた表にしてください。"},
      {"an empty table", tableWithoutSeries("/h/a.csv", TableLack::NoData),
       "ファイル「a.csv」（フォルダー「/h」）にはデータがありません。1 行目に列の名前、2 行目から数を入れた表にしてください。"},
      {"a paste without numbers", tableWithoutSeries(kPastedTableName, TableLack::NoNumberColumn),
       "コピーしたセルには数の列が見つかりません。1 行目に列の名前、2 行目から数を入れた表にしてください。"},
      {"no spreadsheet program", noSpreadsheetFor("/h/a.xlsx"),
       ".xlsx のブックを開く表計算ソフトが見つからないので、LibreOffice などの表計算ソフトを入れてから、もう一度押してください。"},
      {"no named series", noNamedSeries("表"), "B1 から G1 に系列の名前を入れるか、系列のある別のシートを選んでください。"},
      {"no axis", noAxis(), "系列の名前の下（2 行目から）に値を入れてから、もう一度書き出してください。"},
      {"a picture too large", pictureTooLarge(6096, 32352, 40000000),
       "倍率（--scale）を小さくするか、拡大しても粗くならない .svg か .pdf に書き出してください。"},
      {"an output that is the input", cannotWriteFile("/h/a.csv", WriteProblem::SameAsInput),
       "書き出すファイル「a.csv」（フォルダー「/h」）は読み込むファイルと同じなので、別の名前を指定してください。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(c.failure.advice(), c.advice);
    EXPECT_EQ(c.failure.report(), c.failure.message() + "\n" + c.advice);
    // No sentence of a library's: never three ASCII words in a row.
    EXPECT_FALSE(std::regex_search(c.failure.report(), std::regex("[A-Za-z]+ [A-Za-z]+ [A-Za-z]+"))) << c.failure.report();
  }
  // 6096 × 32352 is 197217792 pixels, shown in units of ten thousand and rounded from 19721.78 to
  // 19722; the limit of 40000000 becomes 4000 in the same way.
  EXPECT_EQ(pictureTooLarge(6096, 32352, 40000000).message(),
            "エラー 7: メモリが不足しています。 画像が 6096 × 32352 ピクセル（19722 万ピクセル）になり、4000 万ピクセルを超えます");
  // The detail stays what it was.
  EXPECT_EQ(errorValueIn("C5", "#N/A").message(), "エラー 13: 型が一致しません。 C5 #N/A");
  // The path alone would look like a missing file, so for NotAFile the detail adds that it is not
  // a regular file.
  EXPECT_EQ(missingBook(FailureReason::NotAFile, "/d").detail(), "/d（通常のファイルではありません）");
  // Where nothing particular is known, the number's usual advice.
  EXPECT_EQ(Failure(FailureNumber::Overflow).report(),
            "エラー 6: オーバーフローしました。\n値に極端に大きい値や 0 に極端に近い値がないか確かめて、直してから、もう一度試してください。");
  // Number 7 again, as for a picture that is too large, but here the advice is about memory and
  // not about the scale.
  EXPECT_EQ(failureOf(std::bad_alloc()).advice(),
            "メモリーが足りないので、ほかのプログラムを閉じるか、データを小さくしてから、もう一度試してください。");
  // The exception's own text "boom" belongs to the message and must not turn up in the advice.
  EXPECT_EQ(failureOf(std::runtime_error("boom")).advice(),
            "もう一度試してください。また起きるときは、使ったファイルとしたことを書き留めて、管理する人に知らせてください。");
  EXPECT_EQ(textBeyondDouble("B3", "1E999").message(), "エラー 6: オーバーフローしました。 セル B3 の「1E999」は、表せる大きさをこえる数です");
  // The missing library is named in brackets after the module that needs it, while the advice
  // above names neither file.
  EXPECT_EQ(moduleUnavailable("/p/libhakohige-qt.so", ModuleProblem::MissingLibrary, "libQt6Widgets.so.6").message(),
            "エラー 53: ファイルが見つかりません。 /p/libhakohige-qt.so（画面の部品が使う libQt6Widgets.so.6 がありません）");
}

TEST(Failure, AnyExceptionBecomesAFailure) {
  // A bad_alloc adds no detail, so the library's own text for it does not appear; a
  // runtime_error's text does follow the heading, as the next line shows.
  EXPECT_EQ(failureOf(std::bad_alloc()).message(), "エラー 7: メモリが不足しています。");
  EXPECT_EQ(failureOf(std::runtime_error("boom")).message(), "エラー 0: 予期しないエラーが発生しました。 boom");
  // A Failure passed in comes back with its reason and detail. Treated like other exceptions it
  // would turn into number 0 and lose the advice that belongs to NotFound.
  const Failure kept = failureOf(Failure(FailureReason::NotFound, "/x.xlsx"));
  EXPECT_EQ(kept.reason(), FailureReason::NotFound);
  EXPECT_EQ(kept.message(), "エラー 53: ファイルが見つかりません。 /x.xlsx");
}

}  // namespace
}  // namespace hk
