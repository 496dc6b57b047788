/*
 * Turns everything that can go wrong into Failure values, each holding a number, a finer reason, a
 * one-line Japanese message and advice on what to do next. The functions in the lower part put
 * together a detail and an advice for one situation and pass them on with a FailureReason. The
 * constructor taking a reason finds its number through numberOf and hands over to the constructor
 * taking a number, which quotes the texts, fills in missing advice and builds the message.
 * Failures about tables go through tableFailure first, and failureOf turns a caught exception into
 * the same type. The functions keep no state between calls, so they may be called in any order.
 */
#include "data/failure.h"

#include <cerrno>
#include <new>
#include <string>
#include <utility>

#include "data/text.h"

namespace hk {

namespace {

// Several reasons share one number, so this picks the one that stands for it when only the number
// is given. Each pick maps back to the same number through numberOf; keep that true when adding a
// pair, or a Failure's number and reason would disagree.
FailureReason usualReason(FailureNumber number) {
  switch (number) {
    case FailureNumber::Unexpected: return FailureReason::Unexpected;
    case FailureNumber::Overflow: return FailureReason::Overflow;
    case FailureNumber::OutOfMemory: return FailureReason::OutOfMemory;
    case FailureNumber::SubscriptOutOfRange: return FailureReason::OutOfRange;
    case FailureNumber::DivisionByZero: return FailureReason::DivisionByZero;
    case FailureNumber::TypeMismatch: return FailureReason::TypeMismatch;
    case FailureNumber::FileNotFound: return FailureReason::NotFound;
    case FailureNumber::CannotWrite: return FailureReason::NotWritable;
    case FailureNumber::SpreadsheetUnavailable: return FailureReason::SpreadsheetUnavailable;
    case FailureNumber::WorkbookUnreadable: return FailureReason::Damaged;
  }
  // Reached only by a value outside the cases above, such as one cast from an int. As the switch
  // has no default label, a compiler that warns about unhandled enumerators can point here when
  // one is added.
  return FailureReason::Unexpected;
}

// What to do when nothing more particular is known: a user meets these without a cell or a file
// to name (an exhausted memory, a number beyond a double, a fault of the program's own).
std::string_view usualAdvice(FailureNumber number) {
  switch (number) {
    case FailureNumber::Unexpected:
      return "もう一度試してください。また起きるときは、使ったファイルとしたことを書き留めて、管理する人に知らせてください。";
    case FailureNumber::Overflow:
      return "値に極端に大きい値や 0 に極端に近い値がないか確かめて、直してから、もう一度試してください。";
    case FailureNumber::OutOfMemory:
      return "メモリーが足りないので、ほかのプログラムを閉じるか、データを小さくしてから、もう一度試してください。";
    // Empty means there is no general advice. A Failure made with such a number and no advice of
    // its own, FileNotFound for example, ends up with an empty advice.
    default: return {};
  }
}

}  // namespace

// Many reasons fall to one number, so the step loses information: Overflow and ValueBeyondDouble
// both give Overflow, and eight reasons about books and tables give WorkbookUnreadable. A new
// reason needs a case here, or it is reported as Unexpected.
FailureNumber numberOf(FailureReason reason) {
  switch (reason) {
    case FailureReason::Unexpected: return FailureNumber::Unexpected;
    case FailureReason::Overflow:
    case FailureReason::ValueBeyondDouble: return FailureNumber::Overflow;
    case FailureReason::OutOfMemory:
    case FailureReason::PictureTooLarge: return FailureNumber::OutOfMemory;
    case FailureReason::OutOfRange:
    case FailureReason::NoSuchSheet:
    case FailureReason::NoSuchColumn: return FailureNumber::SubscriptOutOfRange;
    case FailureReason::DivisionByZero: return FailureNumber::DivisionByZero;
    case FailureReason::TypeMismatch: return FailureNumber::TypeMismatch;
    case FailureReason::NotFound:
    case FailureReason::NotAFile: return FailureNumber::FileNotFound;
    case FailureReason::SpreadsheetUnavailable: return FailureNumber::SpreadsheetUnavailable;
    case FailureReason::NotWritable: return FailureNumber::CannotWrite;
    case FailureReason::Unreadable:
    case FailureReason::NotWorkbook:
    case FailureReason::Protected:
    case FailureReason::Damaged:
    case FailureReason::TooLarge:
    case FailureReason::UnsupportedCompression:
    case FailureReason::NotAWorksheet:
    case FailureReason::NotTable: return FailureNumber::WorkbookUnreadable;
  }
  return FailureNumber::Unexpected;
}

// The views point at string literals, so they stay valid for the whole run and may be kept without
// a copy.
std::string_view describe(FailureNumber number) {
  switch (number) {
    case FailureNumber::Unexpected: return "予期しないエラーが発生しました。";
    case FailureNumber::Overflow: return "オーバーフローしました。";
    case FailureNumber::OutOfMemory: return "メモリが不足しています。";
    case FailureNumber::SubscriptOutOfRange: return "インデックスが有効範囲にありません。";
    case FailureNumber::DivisionByZero: return "0 で除算しました。";
    case FailureNumber::TypeMismatch: return "型が一致しません。";
    case FailureNumber::FileNotFound: return "ファイルが見つかりません。";
    case FailureNumber::CannotWrite: return "ファイルに書き込めません。";
    case FailureNumber::SpreadsheetUnavailable: return "表計算ソフトでブックを開けません。";
    case FailureNumber::WorkbookUnreadable: return "ブックを読み込めません。";
  }
  return "エラーが発生しました。";
}

// The enumerator's own integer value is what the user reads, so renumbering FailureNumber changes
// the messages. Overflow, which is 6, gives "エラー 6: オーバーフローしました。".
std::string failureHeading(FailureNumber number) {
  return "エラー " + std::to_string(static_cast<int>(number)) + ": " + std::string(describe(number));
}

Failure::Failure(FailureNumber number, std::string detail, std::string advice)
    // Whatever outside text the detail and advice hold (a path, a name) cannot break the lines
    // or turn the text: the whole of each is quoted once more, which leaves quoted parts as they are.
    : number_(number), reason_(usualReason(number)), detail_(quotedText(detail, TextLength::Whole)),
      advice_(quotedText(advice, TextLength::Whole)) {
  // The fallback goes by number, not by reason. The test comes after quoting, so it looks at the
  // text as it will be shown.
  if (advice_.empty()) advice_ = std::string(usualAdvice(number_));
  message_ = failureHeading(number_);
  // Without a detail the message is the heading alone, with no trailing space. The advice never
  // becomes part of the message; it is held apart.
  if (!detail_.empty()) message_ += " " + detail_;
}

Failure::Failure(FailureReason reason, std::string detail, std::string advice)
    : Failure(numberOf(reason), std::move(detail), std::move(advice)) {
  // The other constructor has just set the usual reason of the number, so the particular one is
  // put back. NoSuchSheet becomes SubscriptOutOfRange, whose usual reason is OutOfRange; without
  // this line the caller would see OutOfRange.
  reason_ = reason;
}

namespace {

// "「データＣ.xlsx」（フォルダー「/home/a」）": the file's name, then where it lies.
std::string_view tableRemedy(FailureReason reason) {
  // Each text is the second half of a sentence and starts with a particle, so it reads only
  // straight after a file's name, as tableFailure joins it. The default serves NotTable and the
  // reasons without words of their own.
  switch (reason) {
    case FailureReason::Unreadable: return "を読み取れないので、ファイルを読む権限があるか確かめてください。";
    case FailureReason::TooLarge:
      return "の行が長すぎるので、表計算ソフトで開いて確かめ、CSV の形式で保存し直してください。";
    default: return "は表のデータとして読めないので、表計算ソフトで開いて CSV（UTF-8）の形式で保存し直してください。";
  }
}

// Splits at the last slash: "/home/a/b.csv" gives 「b.csv」 with the folder 「/home/a」, "/b.csv"
// gives the folder 「/」, and a bare "b.csv" gives the name with no folder part. The path goes in
// unquoted, since the Failure constructor quotes the whole text later.
std::string fileAndFolder(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string_view::npos) return "「" + std::string(path) + "」";
  const std::string_view folder = slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
  return "「" + std::string(path.substr(slash + 1)) + "」（フォルダー「" + std::string(folder) + "」）";
}

// What to do about a workbook that cannot be read, by the reason.
std::string_view bookRemedy(FailureReason reason) {
  // As in tableRemedy, these follow directly on the file's name and begin with a particle. Damaged
  // takes the default.
  switch (reason) {
    case FailureReason::Unreadable: return "を読み取れないので、ファイルを読む権限があるか確かめてください。";
    case FailureReason::NotWorkbook:
      return "は .xlsx のブックではないので、表計算ソフトで開いて .xlsx の形式で保存し直してください。";
    case FailureReason::Protected:
      return "にはパスワードが掛かっているので、表計算ソフトでパスワードを外して保存し直してください。";
    case FailureReason::TooLarge:
      return "は大きすぎるので、使うシートだけを新しいブックに写して保存してください。";
    default: return "を読めなかったので、表計算ソフトで開いて .xlsx の形式で保存し直してください。";
  }
}

constexpr std::size_t kListedNames = 20;

// The first kListedNames of `names`, then how many more there are: a book of a thousand sheets or a
// table of 256 columns still gives a line a person reads.
std::string listedNames(const std::vector<std::string>& names, std::string_view separator) {
  std::string list;
  // The separator goes before every name but the first, so none is left hanging at the end.
  for (std::size_t i = 0; i < names.size() && i < kListedNames; ++i) list += (i ? std::string(separator) : "") + names[i];
  // Exactly 20 names get no tail; 23 names give 20 and then "ほか 3 個". The test also keeps the
  // unsigned subtraction from wrapping round.
  if (names.size() > kListedNames) list += std::string(separator) + "ほか " + std::to_string(names.size() - kListedNames) + " 個";
  return list;
}

}  // namespace

Failure bookFailure(FailureReason reason, std::string_view book, std::string_view why) {
  std::string detail(book);
  detail += " はブックとして読み込めません: ";
  // Only these two reasons add a phrase before `why`; for the others `why` must explain the
  // trouble alone.
  if (reason == FailureReason::Damaged) detail += "壊れています: ";
  else if (reason == FailureReason::TooLarge) detail += "大きすぎます: ";
  detail += why;
  return Failure(reason, std::move(detail), "ブック" + fileAndFolder(book) + std::string(bookRemedy(reason)));
}

Failure missingBook(FailureReason reason, std::string_view book) {
  // NotAFile and NotFound share the number FileNotFound, so only the texts tell the user whether
  // the path is missing or names something else, such as a folder. Any reason but NotAFile gets
  // the wording for a missing file.
  if (reason == FailureReason::NotAFile)
    return Failure(reason, std::string(book) + "（通常のファイルではありません）",
                   fileAndFolder(book) + "はフォルダーなどで、ブックのファイルではないので、ブックのファイルを選んでください。");
  return Failure(reason, std::string(book),
                 fileAndFolder(book) + "が見つからないので、ファイルの名前と場所を確かめてください。");
}

Failure noSuchSheet(std::string detail, const std::vector<std::string>& worksheets) {
  const std::string list = listedNames(worksheets, ", ");
  // With no worksheets the list would be an empty pair of brackets, so the advice says how to get
  // a sheet instead of asking for another name.
  if (worksheets.empty())
    return Failure(FailureReason::NoSuchSheet, std::move(detail),
                   "このブックにはワークシートがないので、表計算ソフトでワークシートに値を入れて保存し直してください。");
  return Failure(FailureReason::NoSuchSheet, std::move(detail),
                 "シートの名前を確かめてください（このブックにあるシート: " + list + "）。");
}

Failure noSuchColumn(std::string_view asked, const std::vector<std::string>& columns) {
  std::vector<std::string> quoted;
  // Each name gets its own brackets, which is why listedNames is called below with an empty
  // separator: the result reads 「身長」「体重」.
  for (const std::string& c : columns) quoted.push_back("「" + quotedText(c) + "」");
  return Failure(FailureReason::NoSuchColumn, "数の列「" + quotedText(asked) + "」がありません",
                 columns.empty() ? std::string("この表には数の列がありません。1 行目に列の名前、2 行目から数を入れた表にしてください。")
                                 : "列の名前を確かめてください（この表の数の列: " + listedNames(quoted, "") + "）。");
}

Failure tooManyColumns(std::size_t count) {
  return Failure(FailureReason::NoSuchColumn, "選べる列は 6 つまでです（" + std::to_string(count) + " つ指定されました）",
                 "使う列を 6 つまでにしてください。");
}

Failure noSuchSeries(std::string_view asked, std::string_view sheet, const std::vector<std::string>& series,
                     bool blankColumn) {
  // An empty sheet name stands for a table without sheets; it changes the wording here and in both
  // advices below.
  const std::string where = sheet.empty() ? std::string("表") : "シート「" + quotedText(sheet) + "」";
  // With blankColumn, `asked` is worded as a column that exists but has no series name; otherwise
  // it is worded as a series that was not found.
  std::string detail = blankColumn ? "列 " + quotedText(asked) + " に系列の名前がありません"
                                   : "系列「" + quotedText(asked) + "」が" + where + "にありません";
  if (series.empty())
    return Failure(FailureReason::OutOfRange, std::move(detail),
                   sheet.empty() ? "この表には名前のある系列がないので、1 行目に列の名前を入れてください。"
                                 : "このシートには名前のある系列がないので、系列のあるシートを選んでください。");
  return Failure(FailureReason::OutOfRange, std::move(detail),
                 "系列の名前か列の文字を確かめてください（" + (sheet.empty() ? std::string("この表") : "このシート") +
                     "の系列: " + listedNames(series, "、") + "）。");
}

Failure noNamedSeries(std::string_view sheet) {
  return Failure(FailureReason::OutOfRange, "シート「" + quotedText(sheet) + "」に名前のある系列がありません",
                 "B1 から G1 に系列の名前を入れるか、系列のある別のシートを選んでください。");
}

Failure noAxis() {
  return Failure(FailureReason::OutOfRange, "値のある系列がないので、目盛りはありません",
                 "系列の名前の下（2 行目から）に値を入れてから、もう一度書き出してください。");
}

Failure errorValueIn(std::string_view cell, std::string_view code) {
  // The code is text from the file: quoted, it cannot break or flood the message.
  const std::string shown = quotedText(code);
  return Failure(FailureReason::TypeMismatch, std::string(cell) + " " + shown,
                 std::string(cell) + " のセルがエラー値 " + shown +
                     " なので、ブックでそのセルを直してから、もう一度読み込んでください。");
}

// For a cell whose own text is a number too large to hold. valueBeyondDouble below is for a value
// that was read, but from which a further number cannot be represented. Both carry the reason
// ValueBeyondDouble and so the number Overflow.
Failure textBeyondDouble(std::string_view cell, std::string_view text) {
  const std::string shown = "「" + quotedText(text) + "」";
  return Failure(FailureReason::ValueBeyondDouble, "セル " + std::string(cell) + " の" + shown + "は、表せる大きさをこえる数です",
                 "セル " + std::string(cell) + " の" + shown +
                     "が極端に大きいので、ブックでそのセルを直してから、もう一度読み込んでください。");
}

Failure noSpreadsheetFor(std::string file) {
  return Failure(FailureReason::SpreadsheetUnavailable, std::move(file),
                 ".xlsx のブックを開く表計算ソフトが見つからないので、LibreOffice などの表計算ソフトを"
                 "入れてから、もう一度押してください。");
}

Failure tableFailure(FailureReason reason, std::string_view name, std::string_view why, std::string advice) {
  std::string detail(name);
  detail += " は表として読み込めません: ";
  detail += why;
  // The order of these two tests matters. Advice from the caller wins; pasted cells come next, as
  // they have no file to name; and since that fills `advice`, the test after it leaves pasted
  // cells alone and gives file wording only to files.
  if (advice.empty() && name == kPastedTableName)
    advice = "コピーしたセルを表として読めなかったので、表計算ソフトで表のセルを選んでコピーし直してください。";
  if (advice.empty()) advice = "ファイル" + fileAndFolder(name) + std::string(tableRemedy(reason));
  return Failure(reason, std::move(detail), std::move(advice));
}

Failure tableWithoutSeries(std::string_view name, TableLack lack, std::string_view sheet) {
  const bool noData = lack == TableLack::NoData;
  std::string what = name == kPastedTableName ? "コピーしたセル" : "ファイル" + fileAndFolder(name);
  std::string why = noData ? "データがありません" : "数の列がありません（見出しの下に数が並ぶ列が 1 つもありません）";
  if (!sheet.empty()) {
    what += "のシート「" + std::string(sheet) + "」";
    // Both forms of `why` can follow "シート「…」に", so the prefix works for either lack. `what` gets
    // the sheet too, so message and advice name the same place.
    why = "シート「" + std::string(sheet) + "」に" + why;
  }
  // The advice passed on is never empty, so the fallbacks in tableFailure do not apply here.
  return tableFailure(FailureReason::NotTable, name, why,
                      what + (noData ? "にはデータがありません。" : "には数の列が見つかりません。") +
                          "1 行目に列の名前、2 行目から数を入れた表にしてください。");
}

Failure tooManyClasses(std::string_view series, std::string_view width, long long classes, long long most) {
  // From 1000000 up the count is given as a phrase in place of its digits; 999999 is still written
  // out.
  const std::string many = classes >= 1000000 ? std::string("100 万を超えます") : std::to_string(classes) + " になります";
  return Failure(FailureReason::OutOfRange,
                 "系列「" + quotedText(series) + "」を階級の幅 " + std::string(width) + " で分けると、階級が " + many,
                 "階級は " + std::to_string(most) + " までなので、もっと大きな階級の幅を指定してください。");
}

std::string_view notAClassWidth() { return "階級の幅は 0 より大きい数にしてください。"; }

Failure valuesTooFarApart(std::string_view series) {
  return Failure(FailureReason::Overflow, "系列「" + quotedText(series) + "」の値は離れすぎていて、階級に分けられません",
                 "値の範囲が広すぎます。値を確かめてください。");
}

Failure seriesWithoutValues(std::string_view series) {
  return Failure(FailureReason::OutOfRange, "系列「" + quotedText(series) + "」には値がありません",
                 "値が 1 つ以上ある系列を選んでください。");
}

Failure cannotWriteFile(std::string_view path, WriteProblem problem, int error) {
  const std::size_t slash = path.find_last_of('/');
  // Unlike fileAndFolder, this always yields a folder to name, because several advices below are
  // about the folder: "out.svg" gives ".", "/out.svg" gives "/", and "/home/a/out.svg" gives
  // "/home/a".
  const std::string folder = slash == std::string_view::npos ? std::string(".")
                             : slash == 0                    ? std::string("/")
                                                             : std::string(path.substr(0, slash));
  const std::string file = fileAndFolder(path);
  // The reason in the message, and the advice.
  const auto words = [&]() -> std::pair<std::string, std::string> {
    switch (problem) {
      case WriteProblem::SameAsInput:
        return {"入力のファイルと同じです", "書き出すファイル" + file + "は読み込むファイルと同じなので、別の名前を指定してください。"};
      case WriteProblem::NotRegular:
        return {"普通のファイルではありません", file + "はフォルダーや特別なファイルなので、書き出すファイルには別の名前を指定してください。"};
      case WriteProblem::NoFolder:
        return {"フォルダーがありません", "フォルダー「" + folder + "」が見つからないので、名前を確かめるか、先にフォルダーを作ってください。"};
      case WriteProblem::NoPermission:
        return {"書き込む権限がありません", "フォルダー「" + folder + "」に書き込む権限がないので、書き込めるフォルダーを指定してください。"};
      case WriteProblem::ReadOnly:
        return {"読み取り専用の場所です", "フォルダー「" + folder + "」は読み取り専用なので、書き込めるフォルダーを指定してください。"};
      case WriteProblem::Full:
        return {"空き容量が足りません", "フォルダー「" + folder + "」のある所の空き容量が足りないので、要らないファイルを消すか、別の場所を指定してください。"};
      case WriteProblem::TooLong:
        return {"名前が長すぎます", "ファイルかフォルダーの名前が長すぎるので、短い名前にしてください。"};
      case WriteProblem::Other:
        // The only case that uses `error`; for the other problems its value does not matter.
        return {"書き込みに失敗しました（システムのエラー番号 " + std::to_string(error) + "）", file + "に書き込めなかったので、別の場所を指定して、もう一度試してください。"};
    }
    return {};
  };
  const auto [why, advice] = words();
  return Failure(FailureReason::NotWritable, std::string(path) + "（" + why + "）", advice);
}

Failure cannotWriteStandardOutput(int error) {
  const auto words = [&]() -> std::pair<std::string, std::string> {
    switch (error) {
      // A full disk, a used-up quota and a file over the size limit share one advice, since
      // freeing space or writing elsewhere is what the user can try in each case.
      case ENOSPC:
      case EDQUOT:
      case EFBIG:
        return {"空き容量が足りません",
                "結果の書き出し先（> で指定したファイルなど）の空き容量が足りないので、要らないファイルを消すか、別の場所に書き出してください。"};
      case EBADF:
        return {"閉じています", "標準出力が閉じているので、結果を > でファイルに書き出すなどして、もう一度実行してください。"};
      default:
        return {"書き込みに失敗しました（システムのエラー番号 " + std::to_string(error) + "）",
                "結果の書き出し先（> で指定したファイルなど）に書き込めるか確かめて、もう一度実行してください。"};
    }
  };
  const auto [why, advice] = words();
  return Failure(FailureReason::NotWritable, "標準出力（" + why + "）", advice);
}

// Rounding up keeps a picture just over a limit from reading as equal to it: with a limit of
// 120000, shown as 12 万, 120001 pixels become (120001 + 9999) / 10000 = 13 万. The caller must pass
// sides whose product fits in a long long.
Failure pictureTooLarge(long long width, long long height, long long most) {
  // In 万 (ten thousands), rounded up, as a pupil or teacher reads a large number.
  const auto man = [](long long n) { return std::to_string((n + 9999) / 10000) + " 万"; };
  return Failure(FailureReason::PictureTooLarge,
                 "画像が " + std::to_string(width) + " × " + std::to_string(height) + " ピクセル（" + man(width * height) +
                     "ピクセル）になり、" + man(most) + "ピクセルを超えます",
                 "倍率（--scale）を小さくするか、拡大しても粗くならない .svg か .pdf に書き出してください。");
}

// Gives plain text, not a Failure, so there is no number or heading, and its line break stays
// because the text does not pass through the constructor's quoting.
std::string noScreenReport(std::string_view why) {
  return "画面を開けません（" + std::string(why) +
         "）。\n画面のない所では hakohige summary、explain、frequency、surface、sheets、render、practice が使えます"
         "（使い方は hakohige --help で表示します）。";
}

// For when only the series is known. valueBeyondDouble can point at the value itself and its cell;
// both end in the same number.
Failure unrepresentableIn(std::string_view series) {
  return Failure(FailureReason::Overflow, std::string(series) + " の値から求める数が、表せる大きさをこえます",
                 std::string(series) + " の値に極端に大きい値や 0 に極端に近い値がないか確かめて、直してから" +
                     "もう一度読み込んでください。");
}

Failure valueBeyondDouble(std::string_view series, std::string_view value, Extreme extreme, std::string_view cell,
                          std::string_view sheet) {
  // Without a cell the value is placed by its series and `sheet` is ignored. With one, the place
  // is the sheet if given, then the cell, and the series moves into brackets in the detail below.
  const std::string where = cell.empty() ? std::string(series) + "の値 " + std::string(value)
                            : (sheet.empty() ? std::string() : "シート「" + quotedText(sheet) + "」の") + "セル " +
                                  std::string(cell) + " の値 " + std::string(value);
  return Failure(FailureReason::ValueBeyondDouble,
                 where + (cell.empty() ? " " : "（" + std::string(series) + "）") + "から求める数が、表せる大きさをこえます",
                 where + (extreme == Extreme::Large ? " は極端に大きい" : " は 0 に極端に近い") +
                     "ので、確かめて直してから、もう一度読み込んでください。");
}

Failure unclosedQuote(std::string_view name, int line) {
  const std::string where = std::to_string(line) + " 行目";
  // The same choice as in tableWithoutSeries: pasted cells are called that, because their table
  // name is not a path to split into file and folder.
  const std::string what = name == kPastedTableName ? "コピーしたセル" : "ファイル" + fileAndFolder(name);
  return tableFailure(FailureReason::NotTable, name, where + "の引用符 \" が閉じていません",
                      what + "の " + where + "で、引用符 \" が対になっているか確かめてください" +
                          "（セルの中の \" は \"\" と二つ重ねます）。");
}

Failure moduleUnavailable(std::string_view module, ModuleProblem problem, std::string_view library) {
  std::string why;
  // `library` is used only for MissingLibrary. All three problems are reported as NotFound, so
  // they carry the number FileNotFound.
  switch (problem) {
    case ModuleProblem::Missing: why = "画面の部品がありません"; break;
    case ModuleProblem::MissingLibrary: why = "画面の部品が使う " + quotedText(library) + " がありません"; break;
    case ModuleProblem::Unloadable: why = "画面の部品を読み込めません"; break;
  }
  return Failure(FailureReason::NotFound, std::string(module) + "（" + why + "）",
                 "画面の部品が使えないので、hakohige を入れ直してください（hakohige summary、explain、frequency、surface、sheets と"
                 "practice --format json は、このままでも使えます）。");
}

Failure failureOf(const std::exception& e) {
  // This test must come first: a Failure is returned as a copy with its reason and advice, whereas
  // the last line would turn it into Unexpected.
  if (const auto* f = dynamic_cast<const Failure*>(&e)) return *f;
  // Also catches types derived from bad_alloc, such as bad_array_new_length. With no advice given,
  // the constructor fills in the one about memory.
  if (dynamic_cast<const std::bad_alloc*>(&e) != nullptr) return Failure(FailureReason::OutOfMemory);
  return Failure(FailureReason::Unexpected, e.what());
}

}  // namespace hk
