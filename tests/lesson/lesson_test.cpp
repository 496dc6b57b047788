// The lesson's steps without a window: the stage each step leads to from each stage, what a
// failing step returns to, which surfaces are shown, and the lesson without figures.

#include "lesson/lesson.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/class_list.h"
#include "support/failures.h"
#include "support/workbook_builder.h"

namespace hk {
namespace {

using namespace hk::test;

// 良い: one series 3, 1, 2, 5, 4. 題が壊れた: an error value as the title. 単位が壊れた: an
// error value as the unit, which the table cannot print. 大きな値: a range too wide for the axis.
Parts lessonWorkbook() {
  return minimalWorkbook({
      {"良い", {shared("A1", "記録"), shared("A2", "cm"), shared("B1", "A組"), number("B2", "3"),
                number("B3", "1"), number("B4", "2"), number("B5", "5"), number("B6", "4")}},
      {"題が壊れた", {error("A1", "#DIV/0!"), shared("B1", "X"), number("B2", "1")}},
      {"単位が壊れた", {shared("A1", "単位"), error("A2", "#N/A"), shared("B1", "X"), number("B2", "1")}},
      {"大きな値", {shared("A1", "大"), shared("B1", "X"), number("B2", "-1.7E+308"), number("B3", "1.7E+308")}},
  });
}

enum class Do { Load, LoadWithoutTitle, Table, Plot, Redraw, ChooseAgain, LoseWorkbook };

void apply(Lesson& lesson, Do step, const std::filesystem::path& missing) {
  switch (step) {
    case Do::Load: lesson.load(); break;
    case Do::LoadWithoutTitle: lesson.load(TitleCaption::NotNeeded); break;
    case Do::Table: lesson.table(); break;
    case Do::Plot: lesson.plot(); break;
    case Do::Redraw: lesson.redraw(); break;
    case Do::ChooseAgain: lesson.choose(std::u16string(lesson.sheet())); break;
    case Do::LoseWorkbook: lesson.setWorkbook(missing); break;
  }
}

TEST(Lesson, EachStepLeadsToItsStageAndAFailedStepToAConsistentOne) {
  struct Case {
    const char* label;
    const char16_t* sheet;
    std::vector<Do> steps;  // only the last may fail
    FailureNumber failure;  // of the last step; 0 when it succeeds
    LessonStage after;
    const char16_t* title;
  };
  const auto none = FailureNumber{0};
  using S = LessonStage;
  const Case cases[] = {
      {"start-up", u"良い", {}, none, S::Chosen, u""},
      {"①", u"良い", {Do::Load}, none, S::Loaded, u"記録"},
      {"①②", u"良い", {Do::Load, Do::Table}, none, S::Tabled, u"記録"},
      {"①②③", u"良い", {Do::Load, Do::Table, Do::Plot}, none, S::Plotted, u"記録"},
      {"① again hides both surfaces", u"良い", {Do::Load, Do::Table, Do::Plot, Do::Load}, none, S::Loaded, u"記録"},
      {"② again keeps the plot", u"良い", {Do::Load, Do::Table, Do::Plot, Do::Table}, none, S::Plotted, u"記録"},
      {"③ again", u"良い", {Do::Load, Do::Table, Do::Plot, Do::Plot}, none, S::Plotted, u"記録"},
      {"redraw keeps the stage", u"良い", {Do::Load, Do::Table, Do::Plot, Do::Redraw}, none, S::Plotted, u"記録"},
      {"a choice leads back", u"良い", {Do::Load, Do::Table, Do::Plot, Do::ChooseAgain}, none, S::Chosen, u""},
      {"② before ① does nothing", u"良い", {Do::Table, Do::Plot}, none, S::Chosen, u""},
      {"③ before ② does nothing", u"良い", {Do::Load, Do::Plot}, none, S::Loaded, u"記録"},
      {"missing sheet", u"データ４", {Do::Load}, FailureNumber::SubscriptOutOfRange, S::Chosen, u""},
      {"title is an error value", u"題が壊れた", {Do::Load}, FailureNumber::TypeMismatch, S::Chosen, u""},
      {"title not needed", u"題が壊れた", {Do::LoadWithoutTitle, Do::Table}, none, S::Tabled, u""},
      {"failed ① after ③", u"良い", {Do::Load, Do::Table, Do::Plot, Do::LoseWorkbook, Do::Load},
       FailureNumber::FileNotFound, S::Chosen, u""},
      {"unit is an error value", u"単位が壊れた", {Do::Load, Do::Table}, FailureNumber::TypeMismatch, S::Loaded, u"単位"},
      {"axis overflows", u"大きな値", {Do::Load, Do::Table, Do::Plot}, FailureNumber::Overflow, S::Tabled, u"大"},
  };
  TempFolder dir;
  const auto workbook = dir / "データＣ.xlsx";
  writeZip(workbook, lessonWorkbook());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Lesson lesson(workbook);
    lesson.choose(c.sheet);
    for (std::size_t i = 0; i + 1 < c.steps.size(); ++i) apply(lesson, c.steps[i], dir / "ない.xlsx");
    if (!c.steps.empty()) {
      EXPECT_EQ(failureNumberOf([&] { apply(lesson, c.steps.back(), dir / "ない.xlsx"); }), static_cast<int>(c.failure));
    }
    EXPECT_EQ(lesson.stage(), c.after);
    EXPECT_EQ(lesson.title(), c.title);
    EXPECT_EQ(lesson.picture2().Visible, c.after >= S::Tabled);
    EXPECT_EQ(lesson.picture3().Visible, c.after == S::Plotted);
    EXPECT_EQ(lesson.canTable(), c.after >= S::Loaded);
    EXPECT_EQ(lesson.canPlot(), c.after >= S::Tabled);
    // ④ goes with ③; the axis is explained once it is drawn. Every sheet here has one series.
    EXPECT_EQ(lesson.canExplain(), c.after >= S::Tabled);
    EXPECT_EQ(lesson.explainSeries().size(), c.after >= S::Tabled ? 1u : 0u);
    EXPECT_EQ(lesson.explainAxis().has_value(), c.after == S::Plotted);
    EXPECT_EQ(lesson.sheet(), c.sheet);
  }
}

TEST(Lesson, ChoosingByPlaceTakesTheWorksheetNamesAndKeepsTheSheetOutsideThem) {
  TempFolder dir;
  Lesson lesson(dir / "データＣ.xlsx");
  EXPECT_EQ(lesson.sheet(), u"サンプル");
  lesson.choose(4);
  EXPECT_EQ(lesson.sheet(), u"データ４");
  lesson.choose(6);
  lesson.choose(-1);
  EXPECT_EQ(lesson.sheet(), u"データ４");
  EXPECT_EQ(lesson.stage(), LessonStage::Chosen);
}

TEST(Lesson, WithoutFiguresTheStepsStillSummariseAndScale) {
  TempFolder dir;
  const auto workbook = dir / "データＣ.xlsx";
  writeZip(workbook, lessonWorkbook());
  Lesson lesson(workbook, LessonOutput::ValuesOnly);
  lesson.choose(u"良い");
  lesson.load(TitleCaption::NotNeeded);
  lesson.table();
  lesson.plot();
  EXPECT_EQ(lesson.stage(), LessonStage::Plotted);
  // 1 2 3 4 5: the median 3, the halves 1 2 and 4 5.
  const DataSet& d = lesson.dataSet();
  EXPECT_EQ(d.MinValue(0).toDouble(), 1);
  EXPECT_EQ(d.FirstQuartile(0).toDouble(), 1.5);
  EXPECT_EQ(d.Median(0).toDouble(), 3);
  EXPECT_EQ(d.ThirdQuartile(0).toDouble(), 4.5);
  EXPECT_EQ(d.MaxValue(0).toDouble(), 5);
  EXPECT_GT(lesson.axis().TickStep, 0);
  EXPECT_TRUE(lesson.picture2().texts().empty());
  EXPECT_TRUE(lesson.picture3().texts().empty());

  // Nothing is printed, so a unit that the table could not print stops nothing.
  lesson.choose(u"単位が壊れた");
  lesson.load(TitleCaption::NotNeeded);
  lesson.table();
  EXPECT_EQ(lesson.stage(), LessonStage::Tabled);
}

TEST(Lesson, ReadsATablePastedOrFromAFileWithItsColumnChoice) {
  TempFolder dir;
  const auto workbook = dir / "データＣ.xlsx";
  writeZip(workbook, lessonWorkbook());
  Lesson lesson(workbook, LessonOutput::ValuesOnly);
  lesson.choose(u"良い");

  lesson.setPasted(u"国語\t数学\n80\t\n70\t60\n");
  lesson.load();
  EXPECT_EQ(lesson.title(), u"貼り付けたデータ");
  EXPECT_EQ(lesson.tableNotes(), std::vector<std::string>{"「数学」では、空欄や数でないセルを 1 個飛ばしました。"});
  lesson.setColumns({u"数学"});
  EXPECT_EQ(lesson.stage(), LessonStage::Chosen);
  EXPECT_TRUE(lesson.tableNotes().empty());
  lesson.load();
  EXPECT_EQ(lesson.dataSet().SeriesName(0), Value::text(u"数学"));
  EXPECT_EQ(lesson.dataSet().SeriesName(1), Value());

  // Another file drops the paste and the choice; the sheet chosen before is kept for a workbook.
  const auto csv = dir / "２組.csv";
  std::ofstream(csv) << "国語,数学\n1,2\n";
  lesson.setWorkbook(csv);
  EXPECT_FALSE(lesson.source().pasted.has_value());
  EXPECT_TRUE(lesson.source().columns.empty());
  lesson.load();
  EXPECT_EQ(lesson.title(), u"２組");
  lesson.setWorkbook(workbook);
  lesson.load();
  EXPECT_EQ(lesson.title(), u"記録");
}

// What the window's own-data controls ask: a file's worksheets when it is opened (none for a
// table), and a table's number columns for the choice of six.
TEST(Lesson, OpensAFileWithItsWorksheetsAndNamesATablesColumns) {
  TempFolder dir;
  const auto workbook = dir / "データＣ.xlsx";
  writeZip(workbook, lessonWorkbook());
  const auto table = dir / "組.csv";
  std::ofstream(table) << "番号,国語,数学\n1,80,70\n2,60,90\n";
  Lesson lesson(dir / "無い.xlsx", LessonOutput::ValuesOnly);

  EXPECT_EQ(lesson.openFile(workbook), (std::vector<std::u16string>{u"良い", u"題が壊れた", u"単位が壊れた", u"大きな値"}));
  EXPECT_EQ(lesson.workbook(), workbook);
  EXPECT_EQ(lesson.sheet(), u"良い");
  EXPECT_EQ(lesson.stage(), LessonStage::Chosen);

  EXPECT_TRUE(lesson.openFile(table).empty());
  EXPECT_EQ(lesson.tableSeriesNames(), (std::vector<std::u16string>{u"国語", u"数学"}));
  lesson.setPasted(u"a\tb\tc\td\te\tf\tg\n1\t2\t3\t4\t5\t6\t7\n");
  EXPECT_EQ(lesson.tableSeriesNames(), (std::vector<std::u16string>{u"a", u"b", u"c", u"d", u"e", u"f", u"g"}));

  // A worksheet that reads as a table names its columns too; read in the book's layout it has none
  // to choose from.
  const auto marks = dir / "２組.xlsx";
  writeZip(marks, classListXlsx("２組"));
  EXPECT_EQ(lesson.openFile(marks), (std::vector<std::u16string>{u"２組"}));
  EXPECT_EQ(lesson.tableSeriesNames(), (std::vector<std::u16string>{u"国語", u"数学", u"英語"}));
  lesson.setLayout(SheetLayout::Book);
  EXPECT_TRUE(lesson.tableSeriesNames().empty());

  // A file that is not there fails and leaves the lesson on the table it had.
  lesson.setPasted(u"a\n1\n");
  EXPECT_EQ(failureOf([&] { lesson.openFile(dir / "無い.xlsx"); }).rfind("エラー 53", 0), 0u);
  EXPECT_TRUE(lesson.source().pasted.has_value());
}

}  // namespace
}  // namespace hk
