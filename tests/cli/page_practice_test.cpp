// The page's 練習 and its column choice, in process: a problem shown, 答え合わせ of typed answers
// against hand-worked ones, a read problem with nothing chosen, refused numbers and levels; the
// number columns of a table given as bytes, as the page hands a file over.
#include "cli/page_practice.h"

#include <gtest/gtest.h>

#include <string>

#include "cli/page_lesson.h"

namespace hk {
namespace {

// Problem 4 of やさしい holds 14, 1, 2, 25, 8, 4, 12, 3, 9: in order 1 2 3 4 8 9 12 14 25, so
// 最小値 1, 第1四分位数 (2 + 3) ÷ 2 = 2.5, 中央値 8, 第3四分位数 (12 + 14) ÷ 2 = 13, 最大値 25,
// 四分位範囲 13 − 2.5 = 10.5.
TEST(PagePractice, ComputeProblemMarksEachField) {
  const PageAnswer shown = practiceProblem("4", "easy");
  ASSERT_EQ(shown.code, 0) << shown.err;
  EXPECT_NE(shown.out.find("\"values\": \"14,  1,  2,  25,  8,  4,  12,  3,  9\""), std::string::npos) << shown.out;
  EXPECT_EQ(practiceFigure("4", "easy").out, "");

  struct Case {
    const char* label;
    const char* answers;
    const char* marks;
    const char* feedbackStart;
  };
  const Case cases[] = {
      {"all right, full-width and with the unit", "1\n２．５\n8冊\n13\n25\n10.50", R"(["○", "○", "○", "○", "○", "○"])",
       "全部正解です。"},
      {"one wrong", "1\n2.5\n8\n13\n25\n10", R"(["○", "○", "○", "○", "○", "×"])", "求め方:\\n値は 9 個です。"},
      {"no numbers", "\nにてん\n8\n13\n25\n10.5", R"(["数で答えましょう", "数で答えましょう", "○", "○", "○", "○"])",
       "答えを数で書きましょう。"},
  };
  for (const Case& c : cases) {
    const PageAnswer a = practiceCheck("4", "やさしい", c.answers);
    ASSERT_EQ(a.code, 0) << c.label;
    EXPECT_NE(a.out.find(std::string("\"marks\": ") + c.marks), std::string::npos) << c.label << "\n" << a.out;
    EXPECT_NE(a.out.find(std::string("\"feedback\": \"") + c.feedbackStart), std::string::npos) << c.label << "\n" << a.out;
  }
}

TEST(PagePractice, ReadProblemWithNothingChosen) {
  const PageAnswer shown = practiceProblem("3", "easy");
  ASSERT_EQ(shown.code, 0);
  EXPECT_NE(shown.out.find("\"kind\": \"read\""), std::string::npos) << shown.out;
  EXPECT_NE(shown.out.find(R"("choices": ["正しい", "正しくない", "この図からはわからない"])"), std::string::npos) << shown.out;
  const PageAnswer figure = practiceFigure("3", "easy");
  EXPECT_EQ(figure.out.rfind("{\"usedWidth\": ", 0), 0u) << figure.out.substr(0, 80);
  const PageAnswer a = practiceCheck("3", "easy", "");
  EXPECT_NE(a.out.find("\"allRight\": false"), std::string::npos);
  EXPECT_NE(a.out.find("\"marks\": [\"選んでください\""), std::string::npos) << a.out;
  EXPECT_NE(a.out.find("\"答え: "), std::string::npos) << a.out;
}

// Problem 1 of やさしい among 外れ値 problems holds 19, 19, 16, 14, 19, 0, 19, 20, 16, 18, 22, 21: in
// order 0 14 16 16 18 19 | 19 19 19 20 21 22, so 第1四分位数 (16 + 16) ÷ 2 = 16, 第3四分位数
// (19 + 20) ÷ 2 = 19.5, 四分位範囲 3.5, the fences 16 − 5.25 = 10.75 and 19.5 + 5.25 = 24.75, and
// 0 the one 外れ値.
TEST(PagePractice, OutlierProblemMarksTheFencesAndTheList) {
  const PageAnswer shown = practiceProblem("1", "easy", "outlier");
  ASSERT_EQ(shown.code, 0) << shown.err;
  EXPECT_NE(shown.out.find("\"values\": \"19,  19,  16,  14,  19,  0,  19,  20,  16,  18,  22,  21\""), std::string::npos)
      << shown.out;
  struct Case {
    const char* label;
    const char* answers;
    const char* marks;
  };
  const Case cases[] = {
      {"all right", "16\n19.5\n3.5\n10.75\n24.75\n0分", R"(["○", "○", "○", "○", "○", "○"])"},
      {"the 外れ値 missed", "16\n19.5\n3.5\n10.75\n24.75\nなし", R"(["○", "○", "○", "○", "○", "×"])"},
  };
  for (const Case& c : cases) {
    const PageAnswer a = practiceCheck("1", "easy", c.answers, "outlier");
    ASSERT_EQ(a.code, 0) << c.label;
    EXPECT_NE(a.out.find(std::string("\"marks\": ") + c.marks), std::string::npos) << c.label << "\n" << a.out;
  }
}

// Problem 1 of やさしい among 度数分布表 problems leaves two 度数 blank: 35 以上 40 未満 holds 38 and
// 39 of its values (47, 38, 51, 47, 61, 46, 40, 54, 45, 47, 41, 39, 42, 42, 58, 60, 48, 51, 49,
// 32), 55 以上 60 未満 only 58.
TEST(PagePractice, FrequencyProblemMarksItsBlanks) {
  const PageAnswer shown = practiceProblem("1", "easy", "frequency");
  ASSERT_EQ(shown.code, 0) << shown.err;
  EXPECT_NE(shown.out.find(R"(["35 以上 40 未満", "", "0.10", "3"])"), std::string::npos) << shown.out;
  EXPECT_NE(shown.out.find(R"({"row": 5, "column": 1, "name": "55 以上 60 未満の度数"})"), std::string::npos) << shown.out;
  EXPECT_NE(practiceCheck("1", "easy", "2\n1", "frequency").out.find(R"("marks": ["○", "○"])"), std::string::npos);
  const PageAnswer wrong = practiceCheck("1", "easy", "3\n1", "frequency");
  EXPECT_NE(wrong.out.find(R"("marks": ["×", "○"])"), std::string::npos) << wrong.out;
  EXPECT_NE(wrong.out.find("\"feedback\": \"求め方:\\n35 以上 40 未満の階級に入る値は"), std::string::npos) << wrong.out;
}

// Problem 1 of やさしい among 比べて説明する problems: 反復横とびの回数, A組 31 values (40, 45, 38, 44, 41,
// 38, 45, 45, 49, 44, 44, 42, 45, 48, 50, 42, 50, 34, 41, 44, 46, 43, 44, 46, 41, 40, 44, 40, 40, 41, 53),
// in order 34 38 38 40×4 41×4 42 42 43 44×6 45×4 46 46 48 49 50 50 53, so ranks 1, 8, 16, 24, 31
// give 34, 41, 44, 45, 53; B組 27 values in order 41 42 45 47 47 49×5 51×7 52 53 53 54 54 56 56 57 57
// 58, ranks 1, 7, 14, 21, 27 give 41, 49, 51, 54, 58. B組 is better on every one of the five, so
// 中央値, 箱の位置 and 最大値・最小値 show it; B組's 中央値 51 is greater than A組's 44 (正しい), and
// A組's 中央値 44 is below 50, so 50 回以上 is not half of A組 (正しくない).
TEST(PagePractice, CompareProblemMarksGroupFeaturesAndStatements) {
  const PageAnswer shown = practiceProblem("1", "easy", "compare");
  ASSERT_EQ(shown.code, 0) << shown.err;
  EXPECT_NE(shown.out.find(R"("headers": ["最小値", "第1四分位数", "中央値", "第3四分位数", "最大値"])"), std::string::npos)
      << shown.out;
  EXPECT_NE(shown.out.find(R"({"name": "A組", "five": ["34", "41", "44", "45", "53"]})"), std::string::npos) << shown.out;
  EXPECT_NE(shown.out.find(R"({"name": "B組", "five": ["41", "49", "51", "54", "58"]})"), std::string::npos) << shown.out;
  EXPECT_NE(shown.out.find(R"("statements": ["B組の中央値は、A組の中央値より大きい。", "A組では、50 回以上の生徒が半分以上いる。"])"),
            std::string::npos) << shown.out;
  EXPECT_NE(shown.out.find(R"("parts": [
    "(1) 記録がよいといえる組を選び、その理由になる特徴をすべて選びましょう。",
    "(2) それぞれの文が「正しい」「正しくない」「読み取れない」のどれかを選びましょう。"
  ])"), std::string::npos) << shown.out;
  EXPECT_NE(shown.out.find(R"("choices": ["正しい", "正しくない", "読み取れない"])"), std::string::npos) << shown.out;
  EXPECT_EQ(practiceFigure("1", "easy", "compare").out.rfind("{\"usedWidth\": ", 0), 0u);
  struct Case {
    const char* label;
    const char* answers;
    const char* marks;
  };
  const Case cases[] = {
      {"all right", "1\n0,1,4\n0\n1", R"("allRight": true,
  "marks": ["○", "○", "○", "○"])"},
      {"the other group, a feature missed", "0\n0,1\n0\n0", R"("marks": ["×", "×", "○", "×"])"},
      {"nothing chosen", "", R"("marks": ["選んでください", "選んでください", "選んでください", "選んでください"])"},
  };
  for (const Case& c : cases) {
    const PageAnswer a = practiceCheck("1", "easy", c.answers, "compare");
    ASSERT_EQ(a.code, 0) << c.label;
    EXPECT_NE(a.out.find(c.marks), std::string::npos) << c.label << "\n" << a.out;
    EXPECT_NE(a.out.find("\"feedback\": \"理由になる特徴: 中央値、箱の位置（第1四分位数から第3四分位数まで）、最大値・最小値\\n解答例: "
                         "B組の方が記録がよいといえます。"),
              std::string::npos)
        << c.label << "\n" << a.out;
    EXPECT_NE(a.out.find("\"答え: 正しくない。A組の中央値は 44 回で"), std::string::npos) << c.label;
  }
}

// Problem 1 of やさしい among 対応 problems: by hand, ア's 中央値 is 34 (class 30 以上 35 未満),
// イ's 57, ウ's 48 (45 以上 50 未満); the box plots show イ's, ウ's, ア's, so ア ③, イ ①, ウ ②.
// The figures' bars are counted in the practice layer's test.
TEST(PagePractice, MatchProblemMarksEachHistogramsBoxPlot) {
  const PageAnswer shown = practiceProblem("1", "easy", "match");
  ASSERT_EQ(shown.code, 0) << shown.err;
  EXPECT_NE(shown.out.find(R"("kind": "match")"), std::string::npos) << shown.out;
  EXPECT_NE(shown.out.find(R"("names": ["ア", "イ", "ウ"],
  "boxes": ["①", "②", "③"])"), std::string::npos) << shown.out;
  const PageAnswer figure = practiceFigure("1", "easy", "match");
  EXPECT_EQ(figure.out.rfind("{\"histograms\": [{", 0), 0u) << figure.out.substr(0, 80);
  EXPECT_NE(figure.out.find("], \"boxes\": {"), std::string::npos);
  struct Case {
    const char* label;
    const char* answers;
    const char* marks;
    const char* feedback;
  };
  const Case cases[] = {
      {"all right", "2\n0\n1", R"("allRight": true,
  "marks": ["○", "○", "○"])", "全部正解です。"},
      {"one wrong, one not chosen", "1\n0\n", R"("allRight": false,
  "marks": ["×", "○", "選んでください"])",
       "アのヒストグラムでは、中央値は 30 以上 35 未満の階級にあります。中央値がこの階級にある箱ひげ図は ③ だけです。\\n"
       "ウのヒストグラムでは、中央値は 45 以上 50 未満の階級にあります。中央値がこの階級にある箱ひげ図は ② だけです。"},
  };
  for (const Case& c : cases) {
    const PageAnswer a = practiceCheck("1", "easy", c.answers, "match");
    ASSERT_EQ(a.code, 0) << c.label;
    EXPECT_NE(a.out.find(c.marks), std::string::npos) << c.label << "\n" << a.out;
    EXPECT_NE(a.out.find(std::string("\"feedback\": \"") + c.feedback + "\""), std::string::npos) << c.label << "\n" << a.out;
  }
}

TEST(PagePractice, RefusesNumbersAndLevelsThatAreNone) {
  struct Case {
    const char* label;
    const char* number;
    const char* level;
    const char* err;
  };
  const Case cases[] = {
      {"zero", "0", "easy", "問題番号は 1 から 999999 までの整数にしてください。\n"},
      {"past the last", "1000000", "easy", "問題番号は 1 から 999999 までの整数にしてください。\n"},
      {"not a whole number", "4.5", "easy", "問題番号は 1 から 999999 までの整数にしてください。\n"},
      {"no such level", "4", "とても", "レベルは やさしい、ふつう、むずかしい のどれかにしてください。\n"},
  };
  const PageAnswer kind = practiceProblem("4", "easy", "compute,matching");
  EXPECT_EQ(kind.code, 2);
  EXPECT_EQ(kind.err, "問題の種類は compute read match outlier frequency compare から選んでください: compute,matching\n");
  for (const Case& c : cases) {
    for (const PageAnswer& a : {practiceProblem(c.number, c.level), practiceCheck(c.number, c.level, "")}) {
      EXPECT_EQ(a.code, 2) << c.label;
      EXPECT_EQ(a.err, c.err) << c.label;
    }
  }
}

// A table handed over as bytes, as the page opens a file: its number columns by header, the text
// column left out; no file of that name is looked for.
TEST(PageLessonColumns, NumberColumnsOfBytes) {
  PageLesson lesson;
  ASSERT_EQ(lesson.open("番号,名前,国語,数学\n1,あ,7,10\n2,い,3,20\n", "どこにもない.csv").code, 0);
  const PageAnswer a = lesson.tableSeries();
  EXPECT_EQ(a.code, 0) << a.err;
  EXPECT_EQ(a.out, "[\"国語\", \"数学\"]\n");
}

}  // namespace
}  // namespace hk
