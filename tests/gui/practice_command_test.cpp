// hakohige practice, end to end: the real binary with no display; the JSON for other tools, the
// printed sheet with its answer key, and the command's usage errors.

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "run_program.h"

namespace {

// What a finished run leaves behind. Standard output stays as raw bytes, so two runs can be
// compared byte for byte and the JSON parser gets exactly what was printed; standard error is
// decoded to text, because the tests match its Japanese messages. The exit code starts at -1,
// which is none of the codes expected here (0 for success, 1 for a failed write, 2 for a usage
// error).
struct ProgramRun {
  int exitCode = -1;
  QByteArray standardOutput;
  QString standardError;
};

// Runs a program in the headless environment built for runtimeDir and converts the outcome to the
// Qt types used below. The program is a parameter because the PDF test also runs pdftotext this
// way.
ProgramRun runProgram(const QString& program, const QStringList& args, const QString& runtimeDir = {}) {
  const hk::test::Outcome r = hk::test::runProcess(program, args, hk::test::headlessEnvironment(runtimeDir));
  return {r.exitCode, QByteArray::fromStdString(r.out), r.errText()};
}

// Puts the subcommand first, so callers pass only its options. HK_PROGRAM is a string literal
// fixed at build time, so it is the built binary that runs, not one found on PATH.
ProgramRun practice(const QStringList& args, const QString& runtimeDir = {}) {
  return runProgram(QStringLiteral(HK_PROGRAM), QStringList{QStringLiteral("practice")} + args, runtimeDir);
}

// Runs the same arguments twice and compares the bytes, so even a change in key order or number
// format between runs would fail. The checks on the content then read the first run only.
TEST(PracticeCommand, JsonIsTheSameForTheSameSeedAndLevel) {
  const QStringList args = {"--count", "12", "--level", "むずかしい", "--seed", "500", "--format", "json"};
  const ProgramRun a = practice(args), b = practice(args);
  ASSERT_EQ(a.exitCode, 0) << a.standardError.toStdString();
  EXPECT_EQ(a.standardOutput, b.standardOutput);
  EXPECT_NE(practice({"--count", "12", "--level", "ふつう", "--seed", "500", "--format", "json"}).standardOutput,
            a.standardOutput);

  QJsonParseError error;
  const QJsonObject root = QJsonDocument::fromJson(a.standardOutput, &error).object();
  // Must come before the fields are read: a failed parse yields an empty object, whose lookups
  // give zeros and empty strings instead of an error.
  ASSERT_EQ(error.error, QJsonParseError::NoError);
  EXPECT_EQ(root["seed"].toInt(), 500);
  EXPECT_EQ(root["level"].toString(), QStringLiteral("むずかしい"));
  const QJsonArray problems = root["problems"].toArray();
  ASSERT_EQ(problems.size(), 12);
  // These record which branch of the loop ran. Without the final check on both, twelve problems of
  // a single kind would leave the other branch's expectations untested and still pass.
  bool compute = false, read = false;
  for (int i = 0; i < problems.size(); ++i) {
    const QJsonObject p = problems[i].toObject();
    // Problem numbers count up from the seed: with seed 500 and twelve problems they run from 500
    // to 511.
    EXPECT_EQ(p["number"].toInt(), 500 + i);
    if (p["kind"] == QStringLiteral("compute")) {
      compute = true;
      EXPECT_FALSE(p["context"].toString().isEmpty());
      EXPECT_FALSE(p["unit"].toString().isEmpty());
      EXPECT_GE(p["values"].toArray().size(), 6);
      const QJsonObject answers = p["answers"].toObject();
      for (const char* key : {"min", "q1", "median", "q3", "max", "iqr"}) EXPECT_TRUE(answers[key].isDouble()) << key;
      EXPECT_DOUBLE_EQ(answers["iqr"].toDouble(), answers["q3"].toDouble() - answers["q1"].toDouble());
    } else {
      read = true;
      EXPECT_EQ(p["kind"].toString(), QStringLiteral("read"));
      const QJsonArray series = p["series"].toArray();
      EXPECT_GE(series.size(), 3);
      for (const QJsonValue s : series) {
        EXPECT_FALSE(s["name"].toString().isEmpty());
        EXPECT_FALSE(s["values"].toArray().isEmpty());
      }
      for (const QJsonValue s : p["statements"].toArray()) {
        const QString truth = s["truth"].toString();
        EXPECT_TRUE(truth == "正しい" || truth == "正しくない" || truth == "わからない") << truth.toStdString();
        EXPECT_FALSE(s["text"].toString().isEmpty());
        EXPECT_FALSE(s["reason"].toString().isEmpty());
      }
    }
  }
  EXPECT_TRUE(compute && read);
}

TEST(PracticeCommand, CompareProblemsAsJson) {
  // The level is given as "hard" here, while the test above uses the Japanese name. Two kinds are
  // requested, so the loop passes over whatever is not a compare problem, and the count at the end
  // makes sure at least one was checked.
  const QStringList args = {"--count", "6", "--level", "hard", "--seed", "40", "--kinds", "compare,match", "--format", "json"};
  const ProgramRun a = practice(args), b = practice(args);
  ASSERT_EQ(a.exitCode, 0) << a.standardError.toStdString();
  EXPECT_EQ(a.standardOutput, b.standardOutput);
  int compares = 0;
  for (const QJsonValue v : QJsonDocument::fromJson(a.standardOutput).object()["problems"].toArray()) {
    const QJsonObject p = v.toObject();
    if (p["kind"] != QStringLiteral("compare")) continue;
    ++compares;
    const QJsonArray groups = p["groups"].toArray(), claims = p["claims"].toArray();
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(p["conclusions"].toInt(), 3);
    EXPECT_TRUE(p["better"] == QStringLiteral("higher") || p["better"] == QStringLiteral("lower"));
    EXPECT_EQ(p["axis"]["ticks"].toString(), QStringLiteral("round"));
    int trueConclusions = 0;
    for (int i = 0; i < claims.size(); ++i) {
      const QString truth = claims[i]["truth"].toString();
      EXPECT_TRUE(truth == "正しい" || truth == "正しくない" || truth == "わからない") << truth.toStdString();
      EXPECT_FALSE(claims[i]["reason"].toString().isEmpty());
      // The first three claims are the conclusions, matching the "conclusions" field; later claims
      // are checked for form but not counted. Exactly one of the three must be true.
      if (i < 3 && truth == "正しい") ++trueConclusions;
    }
    EXPECT_EQ(trueConclusions, 1);
    const QJsonArray features = p["features"].toArray();
    ASSERT_EQ(features.size(), 5);
    EXPECT_EQ(features[0]["text"].toString(), QStringLiteral("中央値"));
    // "supports" holds indexes into the claims array, counted from 0, so each must stay below its
    // size.
    for (const QJsonValue f : features)
      for (const QJsonValue i : f["supports"].toArray()) EXPECT_LT(i.toInt(), claims.size());
    EXPECT_TRUE(p["model"].toString().contains(QStringLiteral("記録がよいといえます。")));
  }
  EXPECT_GT(compares, 0);
}

TEST(PracticeCommand, ProblemOneAtFutsuuAsJson) {
  // Worked by hand: 5 6 14 19 21 23 25 26 | 27 31 34 35 36 38 39 43.
  const ProgramRun r = practice({"--count=1", "--level=normal", "--seed=1", "--format=json"});
  ASSERT_EQ(r.exitCode, 0) << r.standardError.toStdString();
  const QJsonObject p = QJsonDocument::fromJson(r.standardOutput).object()["problems"].toArray()[0].toObject();
  EXPECT_EQ(p["context"].toString(), QStringLiteral("16日間の図書室の利用者数"));
  const QJsonObject a = p["answers"].toObject();
  EXPECT_EQ(a["min"].toDouble(), 5);
  // With 16 values each half has 8, so each quartile is the mean of the 4th and 5th of its half:
  // (19 + 21) / 2 = 20 and (35 + 36) / 2 = 35.5. The median is (26 + 27) / 2 = 26.5, and the
  // interquartile range is 35.5 - 20 = 15.5.
  EXPECT_EQ(a["q1"].toDouble(), 20);
  EXPECT_EQ(a["median"].toDouble(), 26.5);
  EXPECT_EQ(a["q3"].toDouble(), 35.5);
  EXPECT_EQ(a["max"].toDouble(), 43);
  EXPECT_EQ(a["iqr"].toDouble(), 15.5);
}

TEST(PracticeCommand, PdfHoldsTheProblemsAndAnAnswerKey) {
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  // A machine without pdftotext fails this test; it is not skipped.
  ASSERT_FALSE(pdftotext.isEmpty()) << "pdftotext comes with poppler-utils (scripts/setup)";
  QTemporaryDir dir;
  const QString out = dir.filePath(QStringLiteral("練習.pdf"));
  const ProgramRun r = practice({"--count", "7", "--level", "やさしい", "--seed", "20", "--pdf", out}, dir.path());
  ASSERT_EQ(r.exitCode, 0) << r.standardError.toStdString();
  QFile file(out);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.read(5).startsWith("%PDF-"));

  // "-layout" keeps the text near its place on the page, and "-" sends it to standard output in
  // place of a file.
  const ProgramRun text = runProgram(pdftotext, {"-layout", out, "-"});
  ASSERT_EQ(text.exitCode, 0);
  const QString all = QString::fromUtf8(text.standardOutput);
  // pdftotext ends each page with a form feed, so the split gives one entry per page; the empty
  // piece after the last one is dropped.
  const QStringList pages = all.split(u'\f', Qt::SkipEmptyParts);
  ASSERT_GE(pages.size(), 2);
  // The key begins on a page of its own, after every problem.
  int keyPage = -1;
  for (int i = 0; i < pages.size(); ++i)
    if (pages[i].contains(QStringLiteral("解答（やさしい"))) keyPage = i;
  // Still -1 if no page has the key's heading, and 0 if no page of problems comes before it; both
  // fail.
  ASSERT_GT(keyPage, 0);
  const QString problems = pages.mid(0, keyPage).join(QString());
  const QString key = pages.mid(keyPage).join(QString());
  for (int i = 1; i <= 7; ++i) {
    const QString heading = QStringLiteral("問%1").arg(i);
    // Headings restart at 1 while problem numbers follow the seed: from seed 20, the first is 20
    // (19 + 1) and the seventh is 26. Both must appear in the problems and again in the key, so
    // that an answer can be matched to its question.
    const QString number = QStringLiteral("問題番号 %1").arg(19 + i);
    EXPECT_TRUE(problems.contains(heading) && problems.contains(number)) << i;
    EXPECT_TRUE(key.contains(heading) && key.contains(number)) << i;
  }
  EXPECT_FALSE(problems.contains(QStringLiteral("問8")));
}

TEST(PracticeCommand, UsageErrors) {
  // Each row pairs arguments with the start of the message they must give, so some rows stop
  // partway through it. The range applies to the last problem as well as the seed: three problems
  // from 999998 would end at 1000000, past the limit of 999999.
  struct Case { QStringList args; const char* says; } cases[] = {
      {{"--count", "3", "--level", "ふつう", "--seed", "0", "--format", "json"}, "--seed 0: 問題番号は 1 から 999999 までの整数にしてください。"},
      {{"--count", "3", "--level", "ふつう", "--seed", "1000000", "--format", "json"}, "--seed 1000000: 問題番号は 1 から 999999 までの整数にしてください。"},
      {{"--count", "3", "--level", "ふつう", "--seed", "12x", "--format", "json"}, "--seed 12x: 問題番号は"},
      {{"--count", "3", "--level", "ふつう", "--seed", "999998", "--format", "json"}, "--seed 999998 から 3 問では、問題番号が 999999 を超えます。"},
      {{"--count", "0", "--level", "ふつう", "--format", "json"}, "--count 0: 問題の数は 1 から 500 までの整数にしてください。"},
      {{"--count", "501", "--level", "ふつう", "--format", "json"}, "--count 501: 問題の数は"},
      {{"--count", "3", "--level", "ふつう", "--kinds", "match,graph", "--format", "json"},
       "--kinds: 知らない問題の種類です: graph（compute, read, match, outlier, frequency, compare から選びます）"},
      {{"--count", "3", "--level", "ふつう", "--kinds", ",", "--format", "json"}, "--kinds の値が空です。"},
      {{"--count", "3", "--level", "普通", "--format", "json"}, "--level 普通: やさしい、ふつう、むずかしい のどれかにしてください。"},
      {{"--count", "3", "--format", "json"}, "--level がありません。"},
      {{"--level", "ふつう", "--format", "json"}, "--count がありません。"},
      {{"--count", "3", "--level", "ふつう"}, "--pdf か --format json のどちらか一つを指定してください。"},
      {{"--count", "3", "--level", "ふつう", "--format", "json", "--pdf", "a.pdf"}, "--pdf か --format json のどちらか一つを指定してください。"},
      {{"--count", "3", "--level", "ふつう", "--format", "text"}, "--format text: 形式は json だけです。"},
      {{"--count", "3", "--level", "ふつう", "--pdf", "2組.csv"}, "--pdf 2組.csv: 問題用紙は .pdf に書き出します。"},
      {{"--count", "3", "--count", "4", "--level", "ふつう", "--format", "json"}, "--count が二度指定されています。"},
      {{"--count"}, "--count の値がありません。"},
      {{"--colour"}, "不明なオプションです: --colour"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.join(u' ').toStdString());
    const ProgramRun r = practice(c.args);
    // A usage error exits with 2, prints nothing on standard output, and puts the message first on
    // standard error with the usage text included.
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.standardOutput.isEmpty());
    EXPECT_TRUE(r.standardError.startsWith(QStringLiteral("hakohige practice: ") + QString::fromUtf8(c.says)))
        << r.standardError.toStdString();
    EXPECT_TRUE(r.standardError.contains(QStringLiteral("使い方: hakohige practice")));
  }
}

TEST(PracticeCommand, UnwritablePdfIsAFailureNamingTheFile) {
  QTemporaryDir dir;
  // The folder in this path is never created, so the arguments are valid and the failure comes
  // only on writing. That is why the exit code is 1 and the message opens with an error number in
  // place of the command's name.
  const QString out = dir.filePath(QStringLiteral("無い/sheet.pdf"));
  const ProgramRun r = practice({"--count", "2", "--level", "ふつう", "--seed", "1", "--pdf", out}, dir.path());
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(r.standardError.startsWith(QStringLiteral("エラー 75: ファイルに書き込めません。 ") + out +
                                         QStringLiteral("（フォルダーがありません）\n")))
      << r.standardError.toStdString();
}

}  // namespace
