// The one option parser as every command meets it: an unknown option, one given twice, one with
// an empty value, one without its value and "--name=value" are told in the same words by each
// command (in this process), and by the window's entry (the real program). Results that standard
// output cannot take are a failure of every command that prints.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/commands.h"
#include "run_program.h"

namespace {

struct Command {
  const char* name;
  std::function<int(int, char**)> run;
  std::string lead;                 // what comes before the reason on the first line
  std::vector<std::string> needed;  // what the command needs besides the option at fault
  std::string option;               // an option of the command that takes a value
  std::string good;                 // a good value of it
};

struct Outcome {
  int code;
  std::string firstLine;
};

Outcome run(const Command& c, std::vector<std::string> args) {
  std::vector<std::string> storage = {"hakohige", c.name};
  storage.insert(storage.end(), c.needed.begin(), c.needed.end());
  storage.insert(storage.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& s : storage) argv.push_back(s.data());
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  const int code = c.run(static_cast<int>(argv.size()), argv.data());
  const std::string err = testing::internal::GetCapturedStderr();
  testing::internal::GetCapturedStdout();
  return {code, err.substr(0, err.find('\n'))};
}

TEST(CommandLine, EveryCommandTellsABadOptionInTheSameWords) {
  const std::vector<Command> commands = {
      {"summary", hk::runSummaryCommand, "", {}, "--file", "a.xlsx"},
      {"explain", hk::runExplainCommand, "", {}, "--series", "B"},
      {"frequency", hk::runFrequencyCommand, "", {"--series", "B"}, "--class-width", "5"},
      {"sheets", hk::runSheetsCommand, "", {}, "--file", "a.xlsx"},
      {"practice", hk::runPracticeCommand, "hakohige practice: ", {"--level", "ふつう", "--format", "json"}, "--count", "3"},
      {"practice", hk::runPracticeSheetCommand, "hakohige practice: ", {"--level", "ふつう", "--pdf", "a.pdf"}, "--count", "3"},
      {"render", hk::runRenderCommand, "hakohige render: ", {"--plot", "a.png"}, "--file", "a.xlsx"},
  };
  for (const Command& c : commands) {
    SCOPED_TRACE(c.name);
    const std::string o = c.option;
    struct Case {
      const char* label;
      std::vector<std::string> args;
      std::string reason;
    };
    const Case cases[] = {
        {"unknown", {"--colour", "red"}, "不明なオプションです: --colour"},
        {"unknown with a value", {"--colour=red"}, "不明なオプションです: --colour=red"},
        {"stray word", {"赤"}, "余分な引数です: 赤"},
        {"repeated", {o, c.good, o, c.good}, o + " が二度指定されています。"},
        {"repeated, once with =", {o + "=" + c.good, o, c.good}, o + " が二度指定されています。"},
        {"empty value", {o, ""}, o + " の値が空です。"},
        {"empty value after =", {o + "="}, o + " の値が空です。"},
        {"missing value", {o}, o + " の値がありません。"},
    };
    for (const Case& k : cases) {
      SCOPED_TRACE(k.label);
      const Outcome r = run(c, k.args);
      EXPECT_EQ(r.code, 2);
      EXPECT_EQ(r.firstLine, c.lead + k.reason);
    }
  }
}

// "--name=value" hands the value over as "--name value" does: a value the option refuses is
// named in the option's own words either way.
TEST(CommandLine, AnEqualsSignGivesTheValueAsABlankDoes) {
  struct Case {
    Command command;
    std::vector<std::string> args;
    std::string reason;
  } cases[] = {
      {{"summary", hk::runSummaryCommand, "", {}, "", ""}, {"--format=xml"}, "--format には text か json を指定してください: xml"},
      {{"explain", hk::runExplainCommand, "", {}, "", ""}, {"--format=xml"}, "--format には text か json を指定してください: xml"},
      {{"frequency", hk::runFrequencyCommand, "", {"--series", "B"}, "", ""}, {"--class-width=0"},
       "--class-width 0: 階級の幅は 0 より大きい数にしてください。"},
      {{"practice", hk::runPracticeCommand, "hakohige practice: ", {"--level", "ふつう", "--format", "json"}, "", ""},
       {"--count=0"}, "--count 0: 問題の数は 1 から 500 までの整数にしてください。"},
      {{"render", hk::runRenderCommand, "hakohige render: ", {}, "", ""}, {"--plot=a.jpg"},
       "--plot a.jpg: 拡張子は .png .svg .pdf .json のどれかにしてください。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command.name);
    for (const std::vector<std::string>& args : {c.args, std::vector<std::string>{}}) {
      std::vector<std::string> spaced = args;
      if (args.empty()) {  // the same value after a blank
        const std::string& eq = c.args.front();
        spaced = {eq.substr(0, eq.find('=')), eq.substr(eq.find('=') + 1)};
      }
      const Outcome r = run(c.command, spaced);
      EXPECT_EQ(r.code, 2);
      EXPECT_EQ(r.firstLine, c.command.lead + c.reason);
    }
  }
  // An empty --sheet is the first worksheet, as scripts have always passed it.
  const Outcome first = run({"summary", hk::runSummaryCommand, "", {}, "", ""},
                            {"--file", std::string(HK_BINARY_DIR) + "/bin/データＣ.xlsx", "--sheet="});
  EXPECT_EQ(first.code, 0) << first.firstLine;
  // sheets' one option: the file named after "=" is the one read.
  const Outcome sheets = run({"sheets", hk::runSheetsCommand, "", {}, "", ""}, {"--file=/無いフォルダー/無い.xlsx"});
  EXPECT_EQ(sheets.code, 1);
  EXPECT_NE(sheets.firstLine.find("/無いフォルダー/無い.xlsx"), std::string::npos) << sheets.firstLine;
}

// The window takes one file and Qt's own arguments; anything else is told in the same words.
TEST(CommandLine, TheWindowsEntryTellsABadWordInTheSameWords) {
  QTemporaryDir dir;
  const QString table = dir.filePath(QStringLiteral("組.csv"));
  const QString missing = dir.filePath(QStringLiteral("無い.csv"));
  struct Case {
    QStringList args;
    int code;
    std::string err;
  } cases[] = {
      {{table, "--colour"}, 2, "hakohige: 不明なオプションです: --colour\n使い方は hakohige --help で表示します。\n"},
      {{table, "赤"}, 2, "hakohige: 余分な引数です: 赤\n使い方は hakohige --help で表示します。\n"},
      // A file that is not there is a failure, with its advice.
      {{missing}, 1, "エラー 53: ファイルが見つかりません。 " + missing.toStdString() + "\n「無い.csv」（フォルダー「" +
                         dir.path().toStdString() + "」）が見つからないので、ファイルの名前と場所を確かめてください。\n"},
  };
  {
    QFile f(table);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("A\n7\n");
  }
  QProcessEnvironment env = hk::test::headlessEnvironment(dir.path());
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.join(u' ').toStdString());
    const hk::test::Outcome r = hk::test::runProcess(QStringLiteral(HK_PROGRAM), c.args, env);
    EXPECT_EQ(r.exitCode, c.code);
    EXPECT_EQ(r.err, c.err);
  }
}

// Standard output redirected to a full device: no command takes the lost results for success.
TEST(CommandLine, ResultsThatStandardOutputCannotTakeAreAFailure) {
  const std::string full =
      "エラー 75: ファイルに書き込めません。 標準出力（空き容量が足りません）\n"
      "結果の書き出し先（> で指定したファイルなど）の空き容量が足りないので、要らないファイルを消すか、別の場所に書き出してください。\n";
  const QStringList runs[] = {{"summary"}, {"summary", "--format", "json"}, {"explain"}, {"sheets"},
                              {"frequency", "--series", "B"}, {"summary", "--help"}, {"render", "--help"}, {"--help"},
                              {"--version"}, {"practice", "--count", "1", "--level", "easy", "--seed", "1", "--format", "json"}};
  for (const QStringList& args : runs) {
    SCOPED_TRACE(args.join(u' ').toStdString());
    QProcess p;
    p.setStandardOutputFile(QStringLiteral("/dev/full"));
    p.start(QStringLiteral(HK_PROGRAM), args);
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_EQ(p.readAllStandardError().toStdString(), full);
  }
}

}  // namespace
