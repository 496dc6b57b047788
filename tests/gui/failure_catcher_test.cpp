// The one set of failures every front end catches, and the program's own usage errors.
#include "cli/failure_catcher.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>

#include "run_program.h"

namespace hk {
namespace {

// Each case hands catchFailure a callable that throws, and checks the number and the full message
// of the Failure that comes back as a value instead of an exception.
TEST(FailureCatcher, EveryExceptionBecomesTheFailureTheUserIsTold) {
  struct Case {
    const char* label;
    std::function<void()> work;
    int number;
    std::string message;
  };
  // Only the first two cases carry a number of their own, 53 and 7; the rest fall to 0. A
  // std::runtime_error has its what() text added after the fixed sentence, while a thrown int has
  // no text to add, so its message ends there.
  const Case cases[] = {
      {"a failure of the core", [] { throw Failure(FailureNumber::FileNotFound, "/tmp/ない.xlsx"); }, 53,
       "エラー 53: ファイルが見つかりません。 /tmp/ない.xlsx"},
      {"memory exhausted", [] { throw std::bad_alloc(); }, 7, "エラー 7: メモリが不足しています。"},
      {"another exception", [] { throw std::runtime_error("壊れた状態"); }, 0,
       "エラー 0: 予期しないエラーが発生しました。 壊れた状態"},
      {"not an exception at all", [] { throw 42; }, 0, "エラー 0: 予期しないエラーが発生しました。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::optional<Failure> f = catchFailure(c.work);
    // Stops the test here when nothing was caught, since the lines below dereference the optional.
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->number(), c.number);
    EXPECT_EQ(f->message(), c.message);
  }
  // Work that returns normally yields an empty optional, and the counter at 1 shows that it ran
  // exactly once.
  int done = 0;
  EXPECT_FALSE(catchFailure([&] { ++done; }).has_value());
  EXPECT_EQ(done, 1);
}

TEST(ProgramUsage, AnUnknownOptionEndsTheOverviewAndHelpGoesToStandardOutput) {
  const test::Outcome bad = test::runProgram("", {QStringLiteral("--frob")});
  EXPECT_EQ(bad.exitCode, 2);
  // The usage error goes to standard error alone, so redirected results stay free of it.
  EXPECT_EQ(bad.out, "");
  // The overview first, then what was wrong.
  EXPECT_TRUE(bad.errText().startsWith(QStringLiteral("使い方:\n  hakohige "))) << bad.err;
  EXPECT_TRUE(bad.errText().endsWith(QStringLiteral("\n不明なオプションです: --frob\n"))) << bad.err;

  const test::Outcome help = test::runProgram("", {QStringLiteral("--help")});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.err, "");
  EXPECT_TRUE(help.outText().startsWith(QStringLiteral("使い方:\n  hakohige "))) << help.out;

  // A command's usage error names it, says where to read more, and its help begins alike.
  const test::Outcome sheets = test::runProgram("sheets", {QStringLiteral("--frob")});
  EXPECT_EQ(sheets.exitCode, 2);
  // The whole text is compared: here the reason comes first, then one usage line, the reverse of
  // the order without a command.
  EXPECT_EQ(sheets.err, "不明なオプションです: --frob\n使い方: hakohige sheets [--file PATH]\n"
                        "詳しくは hakohige sheets --help をご覧ください。\n");
  const test::Outcome sheetsHelp = test::runProgram("sheets", {QStringLiteral("--help")});
  EXPECT_EQ(sheetsHelp.exitCode, 0);
  EXPECT_TRUE(sheetsHelp.outText().startsWith(QStringLiteral("使い方: hakohige sheets [--file PATH]\n")));
}

}  // namespace
}  // namespace hk
