// End to end: `hakohige explain` on the bundled workbook beside the program and on a small
// workbook written here. Expected values are worked out by hand from the data.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "run_program.h"
#include "support/workbook_builder.h"

namespace {

namespace fs = std::filesystem;
using namespace hk::test;

std::vector<double> numbers(const QJsonValue& v) {
  std::vector<double> out;
  for (const QJsonValue& x : v.toArray()) out.push_back(x.toDouble());
  return out;
}

// ２組 of the sample sheet, sorted: 21 values = 4×5 + 1, halves of 10 around rank 11;
// Q1 (53 + 57) / 2 at ranks 5, 6, Q3 (77 + 82) / 2 at ranks 16, 17.
// INC at ranks 6 and 16: 57, 77. EXC at ranks 5.5 and 16.5: 55, 79.5.
// Axis: 23 (３組, D) to 98 (２組, C); 98 rounds by R2 to 100, step 10, 8 intervals, bottom 20.
TEST(ExplainCommand, OneSeriesOfTheSampleSheetAsJson) {
  const Outcome r = runProgram("explain", {"--series", "C", "--format", "json"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const QJsonObject o = parseJson(r);
  EXPECT_EQ(o["sheet"].toString(), "サンプル");
  const QJsonArray series = o["series"].toArray();
  ASSERT_EQ(series.size(), 1);
  const QJsonObject s = series[0].toObject();
  EXPECT_EQ(s["column"].toString(), "C");
  EXPECT_EQ(s["name"].toString(), "２組");
  EXPECT_EQ(s["count"].toInt(), 21);
  EXPECT_EQ(numbers(s["sorted"]), (std::vector<double>{28, 39, 45, 50, 53, 57, 61, 62, 64, 66, 67, 69, 71, 73, 75,
                                                       77, 82, 84, 88, 92, 98}));
  EXPECT_EQ(s["case"].toString(), "4k+1");
  EXPECT_EQ(s["k"].toInt(), 5);
  EXPECT_EQ(numbers(s["lower"]), (std::vector<double>{1, 10}));
  EXPECT_EQ(numbers(s["upper"]), (std::vector<double>{12, 21}));
  EXPECT_EQ(s["middle"].toInt(), 11);
  struct Result { const char* key; double value; std::vector<double> ranks; } results[] = {
      {"min", 28, {1}}, {"q1", 55, {5, 6}}, {"median", 67, {11}}, {"q3", 79.5, {16, 17}}, {"max", 98, {21}}};
  const QJsonObject got = s["results"].toObject();
  for (const Result& e : results) {
    SCOPED_TRACE(e.key);
    EXPECT_EQ(got[e.key].toObject()["value"].toDouble(), e.value);
    EXPECT_EQ(numbers(got[e.key].toObject()["ranks"]), e.ranks);
  }
  EXPECT_EQ(s["iqr"].toDouble(), 24.5);
  EXPECT_EQ(s["inc"].toObject()["q1"].toDouble(), 57);
  EXPECT_EQ(s["inc"].toObject()["q3"].toDouble(), 77);
  EXPECT_EQ(s["exc"].toObject()["q1"].toDouble(), 55);
  EXPECT_EQ(s["exc"].toObject()["q3"].toDouble(), 79.5);
  EXPECT_TRUE(s["text"].toArray().contains("第1四分位数 = 前半の中央値 = 5番目と6番目の平均 = (53 + 57) ÷ 2 = 55"));

  // The axis is the common one of all named series, whichever is explained.
  const QJsonObject axis = o["axis"].toObject();
  EXPECT_EQ(axis["min"].toDouble(), 23);
  EXPECT_EQ(axis["minSeries"].toString(), "D");
  EXPECT_EQ(axis["max"].toDouble(), 98);
  EXPECT_EQ(axis["maxSeries"].toString(), "C");
  EXPECT_EQ(axis["rule"].toString(), "R2");
  EXPECT_EQ(axis["top"].toDouble(), 100);
  EXPECT_EQ(axis["step"].toDouble(), 10);
  EXPECT_EQ(axis["intervals"].toDouble(), 8);
  EXPECT_EQ(axis["bottom"].toDouble(), 20);
}

TEST(ExplainCommand, TextOfEverySeriesAndTheAxis) {
  const Outcome r = runProgram("explain", {"--sheet", "サンプル"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  for (const char* line : {"\n１組（列 B）\n", "\n２組（列 C）\n", "\n３組（列 D）\n", "\n目盛りの決め方\n",
                           "\n中央値（第2四分位数） = 10番目と11番目の平均 = (68 + 70) ÷ 2 = 69\n",
                           "\n下端 = 上端 − 刻み × 区間数 = 100 − 10 × 8 = 20\n"})
    EXPECT_NE(r.out.find(line), std::string::npos) << line;
}

class ExplainCommandOnOwnWorkbook : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    file_ = fs::path(dir_.path().toStdString()) / "book.xlsx";
    // B has a name and no values; C has no name; D is named "C".
    writeZip(file_, minimalWorkbook({{"表", {shared("A1", "題"), shared("B1", "空の列"), number("C2", "4"),
                                            shared("D1", "C"), number("D2", "7")}}}));
  }
  QString file() const { return QString::fromStdString(file_.string()); }
  QTemporaryDir dir_;
  fs::path file_;
};

TEST_F(ExplainCommandOnOwnWorkbook, ASeriesWithoutValuesIsNullButForItsWords) {
  const Outcome r = runProgram("explain", {"--file", file(), "--sheet", "表", "--series", "b", "--format", "json"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const QJsonObject o = parseJson(r);
  const QJsonObject s = o["series"].toArray()[0].toObject();
  EXPECT_EQ(s["name"].toString(), "空の列");
  EXPECT_EQ(s["count"].toInt(), 0);
  EXPECT_TRUE(s["sorted"].toArray().isEmpty());
  for (const char* key : {"case", "k", "lower", "upper", "middle", "results", "iqr", "inc", "exc"})
    EXPECT_TRUE(s[key].isNull()) << key;
  EXPECT_EQ(s["text"].toArray().last().toString(), "値がありません。");
  // D ("C") has the value 7; the axis comes from it alone.
  EXPECT_EQ(o["axis"].toObject()["maxSeries"].toString(), "D");
}

TEST_F(ExplainCommandOnOwnWorkbook, ANameComesBeforeAColumnLetter) {
  const Outcome r = runProgram("explain", {"--file", file(), "--sheet", "表", "--series", "C", "--format", "json"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(parseJson(r)["series"].toArray()[0].toObject()["column"].toString(), "D");
}

TEST_F(ExplainCommandOnOwnWorkbook, ASeriesThatIsNotThereFailsWithNine) {
  struct Case { const char* label; const char* series; std::string message; } cases[] = {
      {"a name the sheet lacks", "3組",
       "エラー 9: インデックスが有効範囲にありません。 系列「3組」がシート「表」にありません\n"
       "系列の名前か列の文字を確かめてください（このシートの系列: 「空の列」（列 B）、「C」（列 D））。\n"},
      {"a column without a name", "E",
       "エラー 9: インデックスが有効範囲にありません。 列 E に系列の名前がありません\n"
       "系列の名前か列の文字を確かめてください（このシートの系列: 「空の列」（列 B）、「C」（列 D））。\n"},
      {"a column outside B to G", "H",
       "エラー 9: インデックスが有効範囲にありません。 系列「H」がシート「表」にありません\n"
       "系列の名前か列の文字を確かめてください（このシートの系列: 「空の列」（列 B）、「C」（列 D））。\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const Outcome r = runProgram("explain", {"--file", file(), "--sheet", "表", "--series", c.series});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, c.message);
    EXPECT_EQ(r.out, "");
  }
}

// A CSV with a number and a name column before the scores: 国語 is column C of the file and is
// called so, asked for by C, in JSON, in the text and in summary's table.
TEST(ExplainCommand, ATablesSeriesAreNamedByTheFilesColumnLetters) {
  QTemporaryDir dir;
  const QString csv = dir.filePath(QStringLiteral("2組.csv"));
  std::ofstream(csv.toStdString(), std::ios::binary) << "出席番号,氏名,国語,数学\n1,A,80,70\n2,B,60,90\n3,C,70,50\n";
  const Outcome json = runProgram("explain", {"--file", csv, "--series", "c", "--format", "json"});
  ASSERT_EQ(json.exitCode, 0) << json.err;
  const QJsonObject o = parseJson(json);
  EXPECT_EQ(o["series"].toArray()[0].toObject()["column"].toString(), "C");
  EXPECT_EQ(o["series"].toArray()[0].toObject()["name"].toString(), "国語");
  // 数学's 50 is the smallest minimum, 国語's 80 and 数学's 90: the largest maximum is D's.
  EXPECT_EQ(o["axis"].toObject()["minSeries"].toString(), "D");
  EXPECT_EQ(o["axis"].toObject()["maxSeries"].toString(), "D");
  const Outcome text = runProgram("explain", {"--file", csv, "--series", "D"});
  ASSERT_EQ(text.exitCode, 0) << text.err;
  EXPECT_NE(text.out.find("数学（列 D）"), std::string::npos) << text.out;
  // B holds the pupils' names: no series of the table.
  const Outcome none = runProgram("explain", {"--file", csv, "--series", "B"});
  EXPECT_EQ(none.exitCode, 1);
  EXPECT_EQ(none.err, "エラー 9: インデックスが有効範囲にありません。 系列「B」が表にありません\n"
                      "系列の名前か列の文字を確かめてください（この表の系列: 「国語」（列 C）、「数学」（列 D））。\n");
  const Outcome summary = runProgram("summary", {"--file", csv});
  ASSERT_EQ(summary.exitCode, 0) << summary.err;
  EXPECT_NE(summary.out.find("\nC   国語"), std::string::npos) << summary.out;
  EXPECT_NE(summary.out.find("\nD   数学"), std::string::npos) << summary.out;
}

TEST(ExplainCommand, BadUsageExitsWithTwo) {
  const Outcome r = runProgram("explain", {"--series"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.err.rfind("--series の値がありません。\n使い方: hakohige explain", 0), 0u) << r.err;
  // summary takes no --series.
  EXPECT_EQ(runProgram("summary", {"--series", "B"}).exitCode, 2);
}

}  // namespace
