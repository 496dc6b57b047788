#pragma once
// Failure: what stops an operation in the core. It carries the failure's number (what the user
// reads first), its reason (the kind of fault, for callers and tests that need more than the
// number), what is at fault (a path, a sheet, a cell such as "C5 #DIV/0!") and, where there is
// one, advice: a plain sentence that says what happened and what to do. It is thrown where
// the fault is met; what the operation already did stays done. Only the front ends catch it.
// Every Japanese text of a failure is made in failure.cpp: the descriptions, the heading
// "エラー N: ..." and the wording of a workbook that cannot be read. All texts are UTF-8.

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace hk {

enum class FailureNumber : int {
  Unexpected = 0,
  Overflow = 6,
  OutOfMemory = 7,
  SubscriptOutOfRange = 9,
  DivisionByZero = 11,
  TypeMismatch = 13,
  FileNotFound = 53,
  CannotWrite = 75,
  SpreadsheetUnavailable = 429,
  WorkbookUnreadable = 1004,
};

// The kind of fault. Each reason belongs to one number (numberOf).
enum class FailureReason {
  Unexpected,             // 0: nothing the program knows of
  Overflow,               // 6
  ValueBeyondDouble,      // 6: a number found from a value that a double cannot hold, the value named
  OutOfMemory,            // 7
  OutOfRange,             // 9: an index outside its array
  NoSuchSheet,            // 9: no worksheet of the asked name (or only a chart sheet of it)
  DivisionByZero,         // 11
  TypeMismatch,           // 13
  NotFound,               // 53: nothing at the path
  NotAFile,               // 53: a folder or a device at the path
  SpreadsheetUnavailable, // 429
  Unreadable,             // 1004: the file's bytes cannot be read (permissions, I/O)
  NotWorkbook,            // 1004: an empty file, another format, an old .xls
  Protected,              // 1004: password-protected
  Damaged,                // 1004: a broken container, part or cell
  TooLarge,               // 1004: past one of the reader's limits
  UnsupportedCompression, // 1004: a compression method no spreadsheet program writes
  NotAWorksheet,          // 1004: the part a sheet leads to is not a worksheet
  NoSuchColumn,           // 9: no series column of the asked name in a table, or too many asked
  NotTable,               // 1004: text that is no table: not text at all, no numbers, cut short
  NotWritable,            // 75: an output that must not or cannot be written
  PictureTooLarge,        // 7: a raster picture past the pixel budget
};

FailureNumber numberOf(FailureReason reason);

// The Japanese description of a failure number, such as "型が一致しません。".
std::string_view describe(FailureNumber number);
// "エラー 13: 型が一致しません。"
std::string failureHeading(FailureNumber number);

class Failure : public std::exception {
public:
  // The reason is the number's usual one (9 out of range, 53 not found, 1004 damaged, ...).
  // Without advice, 0, 6 and 7 take their usual one (what to try next).
  explicit Failure(FailureNumber number, std::string detail = {}, std::string advice = {});
  explicit Failure(FailureReason reason, std::string detail = {}, std::string advice = {});

  FailureNumber failureNumber() const { return number_; }
  FailureReason reason() const { return reason_; }
  int number() const { return static_cast<int>(number_); }
  std::string_view description() const { return describe(number_); }
  const std::string& detail() const { return detail_; }
  const std::string& advice() const { return advice_; }

  // "エラー 53: ファイルが見つかりません。 /path/データＣ.xlsx" (the detail only when there is one).
  const std::string& message() const { return message_; }
  // The message and, on a line of its own, the advice when there is one: what a command line
  // prints.
  std::string report() const { return advice_.empty() ? message_ : message_ + "\n" + advice_; }
  const char* what() const noexcept override { return message_.c_str(); }

private:
  FailureNumber number_;
  FailureReason reason_;
  std::string detail_;
  std::string advice_;
  std::string message_;
};

// A workbook that cannot be read (1004): "<book> はブックとして読み込めません: <why>", the why
// opened by the reason's word where it has one ("壊れています: ", "大きすぎます: "). The advice
// names the file and its folder and says what to do for the reason.
Failure bookFailure(FailureReason reason, std::string_view book, std::string_view why);

// 53: nothing (NotFound) or no regular file (NotAFile) at `book`, a path as UTF-8; the advice names
// the file and the folder it was looked for in.
Failure missingBook(FailureReason reason, std::string_view book);

// 9: the workbook has no worksheet of the asked name; `detail` says which. The advice lists the
// worksheets the workbook has, in its order.
Failure noSuchSheet(std::string detail, const std::vector<std::string>& worksheets);

// 9: the table has no column of numbers named `asked` (a name given to --columns); the advice
// lists the number columns it has (`columns`, their names as they are), the first ones of many.
Failure noSuchColumn(std::string_view asked, const std::vector<std::string>& columns);

// 9: more than six columns asked for (`count`).
Failure tooManyColumns(std::size_t count);

// 9: no named series is `asked` (by name or column letters) on sheet `sheet` (empty: a table read
// from a text); `blankColumn` when the letters name a column whose header is empty. The advice
// lists the series there are, each as 「name」（列 B）.
Failure noSuchSeries(std::string_view asked, std::string_view sheet, const std::vector<std::string>& series,
                     bool blankColumn = false);

// 6: the cell (such as "B3") holds the text `text`, a number beyond what a double holds
// ("1E999"); the advice names the cell and asks for it to be mended.
Failure textBeyondDouble(std::string_view cell, std::string_view text);

// 13: the cell (such as "C5") holds the error value `code` (such as "#DIV/0!"). The detail is
// "C5 #DIV/0!"; the advice names the cell and asks for it to be mended.
Failure errorValueIn(std::string_view cell, std::string_view code);

// 429 when no spreadsheet program can take `file`, with the advice to install one.
Failure noSpreadsheetFor(std::string file);

// What a table from the clipboard is called in messages and as its title.
inline constexpr std::string_view kPastedTableName = "貼り付けたデータ";

// A table that cannot be read (1004): "<name> は表として読み込めません: <why>". The advice names
// the file and its folder (or the paste) and says what to do for the reason, unless one is given.
Failure tableFailure(FailureReason reason, std::string_view name, std::string_view why, std::string advice = {});

// What a table without series lacks: any data at all, or a column of numbers.
enum class TableLack { NoData, NoNumberColumn };

// 1004 for a table that has no column of numbers. The advice names the file and its folder (or
// the paste), says what it lacks and how a table the program can read is laid out.
// A table read from a worksheet names its `sheet` too.
Failure tableWithoutSeries(std::string_view name, TableLack lack, std::string_view sheet = {});
// 1004 for a quoted field whose closing quote is missing, `line` where it opened: the text after
// it would be read as one cell. The advice names the file (or the paste) and the line.
Failure unclosedQuote(std::string_view name, int line);

// 9: a class width (its text form `width`) that would cut series `series` into `classes` classes,
// more than `most`; the advice asks for a wider class.
Failure tooManyClasses(std::string_view series, std::string_view width, long long classes, long long most);

// What a class width that is not a positive number is refused with, on the command line and in
// the histogram window: "階級の幅は 0 より大きい数にしてください。"
std::string_view notAClassWidth();

// 6: series `series` has values too far apart for any class width (edges beyond a double).
Failure valuesTooFarApart(std::string_view series);

// 9: sheet `sheet` names no series (B1 to G1 all empty), so there is nothing to explain.
Failure noNamedSeries(std::string_view sheet);

// 9: no series has values, so there is no axis to explain.
Failure noAxis();

// 9: series `series` has no values to make a table or a figure of.
Failure seriesWithoutValues(std::string_view series);

// Why an output cannot be written: refused before writing (an input, not a regular file), or
// what the system said (by its errno).
enum class WriteProblem { SameAsInput, NotRegular, NoFolder, NoPermission, ReadOnly, Full, TooLong, Other };

// 75: the output `path` (UTF-8) is not written, for `problem`; `error` is the errno of Other.
// "エラー 75: ファイルに書き込めません。 /tmp/t.png（書き込む権限がありません）" with advice that
// names the file and its folder and says what to do.
Failure cannotWriteFile(std::string_view path, WriteProblem problem, int error = 0);

// 75: a command's results could not be written on standard output, for the errno `error` (a
// redirection to a full disk, a stream closed before the run). The advice says what to check.
Failure cannotWriteStandardOutput(int error);

// 7: a raster picture of width x height pixels, past `most` pixels; the advice asks for a smaller
// scale or a vector format.
Failure pictureTooLarge(long long width, long long height, long long most);

// The window's report when no screen can be opened, `why` (plain words, such as "DISPLAY が設定
// されていません") inside its parentheses, with the advice of the commands that need none:
// "画面を開けません（…）。\n<advice>".
std::string noScreenReport(std::string_view why);

// 6: a number found from the values of `series` (such as 列 B「１組」) lies beyond what a double
// holds, or so near 0 that digits would be lost. The advice names the series.
Failure unrepresentableIn(std::string_view series);

// How far a value lies from the numbers a double keeps exactly.
enum class Extreme { Large, NearZero };

// 6 (ValueBeyondDouble): a number found from the values of `series` (such as 列 B「１組」) is
// beyond a double, because of the value `value` (its text form), `extreme` as it is. `cell` is
// where the value stands (such as "B3"; empty when the record does not know it), on the sheet
// `sheet` (empty for a table read from a text).
Failure valueBeyondDouble(std::string_view series, std::string_view value, Extreme extreme, std::string_view cell,
                          std::string_view sheet);

// Why the window's module cannot be loaded: it is not there, a library it needs is missing, or
// it is there and still cannot be loaded.
enum class ModuleProblem { Missing, MissingLibrary, Unloadable };

// 53: the window's module `module` (a path as UTF-8) cannot be loaded for `problem`; `library` is
// the missing library's file name. The advice says to install again, and which commands need no
// module.
Failure moduleUnavailable(std::string_view module, ModuleProblem problem, std::string_view library = {});

// What any exception means to the user: a Failure as it is, an exhausted memory as 7, anything
// else as 0 with its own text as the detail.
Failure failureOf(const std::exception& e);

}  // namespace hk
