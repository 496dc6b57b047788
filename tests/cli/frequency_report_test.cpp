// `hakohige frequency` in process: a class list read from a CSV, its 度数分布表 as text and JSON,
// and the failures of a series without values and of too many classes.
#include "cli/frequency_report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/failure.h"
#include "support/failures.h"

namespace hk {
namespace {

namespace fs = std::filesystem;

// Writes a small CSV into a temporary folder, builds a frequency report from one of its columns,
// and compares the formatted JSON and text with a table worked out by hand; a second test checks
// the failures thrown. The folder is made and removed around each test, and the process id in its
// name keeps test processes running at once apart.
class FrequencyReportTest : public testing::Test {
protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("hk_frequency_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    csv_ = dir_ / "2組.csv";
    // 20 scores of 国語, in column C of the file; 理科 has no values.
    std::ofstream out(csv_);
    out << "番号,氏名,国語,理科\n";
    const int scores[] = {28, 12, 49, 20, 21, 23, 25, 25, 27, 15, 30, 31, 33, 35, 36, 38, 40, 42, 45, 18};
    // The first line is "1,生徒1,28,": the comma at the end leaves the 理科 cell empty. The stream
    // closes as SetUp ends, so the file is complete before a test reads it.
    for (int i = 0; i < 20; ++i) out << i + 1 << ",生徒" << i + 1 << "," << scores[i] << ",\n";
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_, csv_;
};

TEST_F(FrequencyReportTest, TableAndJson) {
  const FrequencyReport r = makeFrequencyReport({csv_, u"", {}, u"国語", 10.0});
  // By hand: 10–20: 12, 15, 18; 20–30: 20, 21, 23, 25, 25, 27, 28; 30–40: 30, 31, 33, 35, 36, 38;
  // 40–50: 40, 42, 45, 49. The median (28 + 30) ÷ 2 = 29 lies in 20–30.
  const std::string path = r.file;
  // The whole string is compared, so key order and spacing count too. Relative values are count ÷
  // 20: 3 ÷ 20 = 0.15, and 10 ÷ 20 = 0.5 cumulated. medianClass counts from 0, so 1 is 20–30; the
  // mode 25 is the middle of the class with the highest count, 7.
  EXPECT_EQ(formatFrequencyJson(r),
            "{\n"
            "  \"file\": \"" + path + "\",\n"
            "  \"sheet\": \"\",\n"
            "  \"column\": \"C\",\n"
            "  \"series\": \"国語\",\n"
            "  \"unit\": \"\",\n"
            "  \"classWidth\": 10,\n"
            "  \"classes\": [\n"
            "    {\"lower\": 10, \"upper\": 20, \"mid\": 15, \"count\": 3, \"relative\": 0.15, \"cumulative\": 3, \"cumulativeRelative\": 0.15},\n"
            "    {\"lower\": 20, \"upper\": 30, \"mid\": 25, \"count\": 7, \"relative\": 0.35, \"cumulative\": 10, \"cumulativeRelative\": 0.5},\n"
            "    {\"lower\": 30, \"upper\": 40, \"mid\": 35, \"count\": 6, \"relative\": 0.3, \"cumulative\": 16, \"cumulativeRelative\": 0.8},\n"
            "    {\"lower\": 40, \"upper\": 50, \"mid\": 45, \"count\": 4, \"relative\": 0.2, \"cumulative\": 20, \"cumulativeRelative\": 1}\n"
            "  ],\n"
            "  \"total\": 20,\n"
            "  \"medianClass\": 1,\n"
            "  \"modes\": [25]\n"
            "}\n");
  const std::string text = formatFrequencyText(r);
  EXPECT_NE(text.find("階級             階級値  度数  相対度数  累積度数  累積相対度数\n"
                      "10 以上 20 未満      15     3      0.15         3          0.15\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("計                         20      1.00\n"), std::string::npos) << text;
  EXPECT_NE(text.find("中央値のある階級: 20 以上 30 未満\n最頻値: 25\n"), std::string::npos) << text;
  // The printed relative frequencies 0.15, 0.35, 0.30 and 0.20 add up to exactly 1.00, and the
  // text must then carry no remark about the sum.
  EXPECT_EQ(text.find("合計が"), std::string::npos) << text;
}

TEST_F(FrequencyReportTest, Failures) {
  // The scores run from 12 to 49, so a width of 0.01 gives 37 ÷ 0.01 = 3700 classes, the number
  // the message names.
  EXPECT_EQ(test::failureOf([&] { makeFrequencyReport({csv_, u"", {}, u"国語", 0.01}); }),
            "エラー 9: インデックスが有効範囲にありません。 系列「国語」を階級の幅 0.01 で分けると、階級が 3700 になります");
  // 社会 is not among the headings of the CSV. Only the number is compared here, and it is the same
  // 9 as for too many classes.
  EXPECT_EQ(test::failureNumberOf([&] { makeFrequencyReport({csv_, u"", {}, u"社会", std::nullopt}); }), 9);
}

}  // namespace
}  // namespace hk
