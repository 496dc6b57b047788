// The window on the user's own data: opening a table or a workbook of many sheets, the radio
// buttons and the list that follow it, going back to the bundled workbook, pasting, dropping,
// the column choice at ①, 読み方 and the choices remembered per file, the recent files, and a
// file that cannot be opened.
#include "gui/windows/own_data_panel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStyle>
#include <QStyleOption>
#include <QUrl>
#include <fstream>
#include <memory>

#include "gui/windows/notice_details.h"
#include "support/class_list.h"
#include "support/ods_builder.h"
#include "support/workbook_builder.h"
#include "window_stage.h"

namespace hk {
namespace {

namespace fs = std::filesystem;
using namespace hk::test;

class OwnDataPanelTest : public ::testing::Test {
protected:
  void SetUp() override {
    QSettings(QStringLiteral("hakohige"), QStringLiteral("hakohige")).remove(QStringLiteral("recentFiles"));
    QSettings(QStringLiteral("hakohige"), QStringLiteral("hakohige")).remove(QStringLiteral("readingChoices"));
    bundled_ = dir_ / "データＣ.xlsx";
    writeZip(bundled_, minimalWorkbook({{"サンプル", {shared("A1", "付属"), shared("B1", "X"), number("B2", "1")}}}));
    form_ = std::make_unique<Form1>(bundled_);
    form_->setFailureReporter([this](const FailureReport& r) { reports_.push_back(r); });
    form_->show();
    panel_ = form_->ownDataPanel();
  }

  fs::path writeText(const std::string& name, const std::string& text) {
    const fs::path file = dir_ / name;
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }

  QString radio(int i) { return option(i)->isVisible() ? option(i)->text() : QStringLiteral("(hidden)"); }
  QRadioButton* option(int i) { return childNamed<QRadioButton>(*form_, QStringLiteral("Option1_%1").arg(i)); }
  template <class T> T* child(const char* name) { return childNamed<T>(*form_, name); }
  QAction* reading(const char* name) { return childNamed<QAction>(*panel_->readingMenu(), name); }
  // The notes on what ① read, one a line, as the notice's tool tip lists them.
  QStringList notes() { return child<QLabel>("readingNotice")->toolTip().split(u'\n'); }

  TempFolder dir_;
  fs::path bundled_;
  std::unique_ptr<Form1> form_;
  OwnDataPanel* panel_ = nullptr;
  std::vector<FailureReport> reports_;
};

TEST_F(OwnDataPanelTest, ATableFileHidesTheSheetsAndLoadsItsColumns) {
  child<QPushButton>("Command2")->click();
  const fs::path csv = writeText("２組.csv", "出席番号,氏名,国語\n1,A,80\n2,B,欠\n3,C,70\n");
  panel_->openFile(csv);
  expectWindowStage(*form_, LessonStage::Chosen);
  for (int i = 0; i < kWorksheetCount; ++i) EXPECT_EQ(radio(i), QStringLiteral("(hidden)")) << i;
  EXPECT_EQ(child<QLabel>("sourceName")->text(), QStringLiteral("２組.csv"));
  EXPECT_EQ(child<QLabel>("sourceName")->toolTip(), QString::fromStdU16String(csv.u16string()));
  EXPECT_TRUE(child<QPushButton>("bundledBook")->isEnabled());

  child<QPushButton>("Command2")->click();
  expectWindowStage(*form_, LessonStage::Loaded, QStringLiteral("２組"));
  EXPECT_EQ(child<QLabel>("readingNotice")->toolTip(), QStringLiteral("「国語」では、空欄や数でないセルを 1 個飛ばしました。\n"
                                                                       "「出席番号」「氏名」は番号や文字の列なので、系列にしていません。"));
  EXPECT_TRUE(reports_.empty());

  // Back to the bundled workbook: its six sheets as ever, サンプル chosen.
  child<QPushButton>("bundledBook")->click();
  expectWindowStage(*form_, LessonStage::Chosen);
  for (int i = 0; i < kWorksheetCount; ++i) EXPECT_EQ(radio(i), QString::fromStdU16String(std::u16string(worksheetName(i))));
  EXPECT_TRUE(option(0)->isChecked());
  EXPECT_FALSE(child<QPushButton>("bundledBook")->isEnabled());
  EXPECT_EQ(form_->workbook(), bundled_);
}

// Notes too long for the line: the line is cut and 「詳しく」 lists every note, copyable; a short
// line has no 「詳しく」.
TEST_F(OwnDataPanelTest, ANoticeTooLongForItsLineShowsEveryNoteUnderDetails) {
  panel_->openFile(writeText("短い.csv", "氏名,国語\nA,80\n"));
  child<QPushButton>("Command2")->click();
  EXPECT_TRUE(child<QLabel>("readingNotice")->isVisible());
  EXPECT_FALSE(child<QPushButton>("noticeDetails")->isVisible());

  panel_->openFile(writeText("３組.csv", "出席番号,氏名,国語,数学,社会\n1,A,80,90,欠\n2,B,欠,60,欠\n3,C,70,50,5\n"));
  child<QPushButton>("Command2")->click();
  auto* notice = child<QLabel>("readingNotice");
  auto* details = child<QPushButton>("noticeDetails");
  const QStringList notes = {
      QStringLiteral("「国語」では、空欄や数でないセルを 1 個飛ばしました。"),
      QStringLiteral("「出席番号」「氏名」は番号や文字の列なので、系列にしていません。"),
      QStringLiteral("「社会」は数でないセルが 2 個、数が 1 個で、数でないセルのほうが多いので、系列にしていません。"),
  };
  ASSERT_TRUE(details->isVisible());
  EXPECT_TRUE(notice->text().endsWith(u'…'));
  EXPECT_EQ(notice->accessibleName(), notes.join(u' '));
  // The button lies at the line's end, the cut text before it.
  EXPECT_EQ(details->geometry().right(), notice->geometry().right());
  details->click();
  ASSERT_TRUE(form_->noticeDetails());
  EXPECT_TRUE(form_->noticeDetails()->isVisible());
  EXPECT_EQ(form_->noticeDetails()->notes(), notes);
  form_->noticeDetails()->copyAll();
  EXPECT_EQ(QApplication::clipboard()->text(), notes.join(u'\n'));
  child<QPushButton>("noticeCopyAll")->click();
  EXPECT_TRUE(form_->noticeDetails()->findChild<QWidget*>("copiedConfirmation"));
  // Another sheet: the open list follows the notes, here none.
  child<QPushButton>("bundledBook")->click();
  EXPECT_TRUE(form_->noticeDetails()->notes().isEmpty());
  EXPECT_FALSE(details->isVisible());
}

TEST_F(OwnDataPanelTest, AWorkbookOfManySheetsTakesTheButtonsAndAList) {
  std::vector<std::pair<std::string, std::string>> tables;
  for (int i = 1; i <= 8; ++i) tables.emplace_back("S" + std::to_string(i), "");
  const fs::path ods = dir_ / "学年.ods";
  writeZip(ods, odsParts(tables));
  panel_->openFile(ods);
  EXPECT_TRUE(reports_.empty());
  for (int i = 0; i < kWorksheetCount; ++i) EXPECT_EQ(radio(i), QStringLiteral("S%1").arg(i + 1));
  auto* list = child<QComboBox>("sheetList");
  EXPECT_TRUE(list->isVisible());
  EXPECT_EQ(list->count(), 8);
  EXPECT_EQ(form_->lesson().sheet(), u"S1");

  panel_->chooseListed(7);
  EXPECT_EQ(form_->lesson().sheet(), u"S8");
  for (int i = 0; i < kWorksheetCount; ++i) EXPECT_FALSE(option(i)->isChecked()) << i;
  option(2)->click();
  EXPECT_EQ(form_->lesson().sheet(), u"S3");
  EXPECT_EQ(list->currentIndex(), 2);

  // Two sheets: the other four buttons hidden, no list.
  writeZip(ods, odsParts({{"表", ""}, {"裏", ""}}));
  panel_->openFile(ods);
  EXPECT_EQ(radio(1), QStringLiteral("裏"));
  EXPECT_EQ(radio(2), QStringLiteral("(hidden)"));
  EXPECT_FALSE(list->isVisible());

  // A long name on a button: cut where the button's room ends, not short of it; the whole name is
  // the tool tip and what a screen reader hears; at 150 % as at 100 %.
  writeZip(ods, odsParts({{"2組_lunch_survey", ""}, {"裏", ""}}));
  panel_->openFile(ods);
  for (ZoomChoice zoom : {ZoomChoice::Percent100, ZoomChoice::Percent150}) {
    SCOPED_TRACE(zoomCaption(zoom).toStdString());
    form_->applyZoom(zoom);
    QRadioButton* o = option(0);
    const QString name = QStringLiteral("2組_lunch_survey");
    EXPECT_TRUE(o->text().endsWith(u'…')) << o->text().toStdString();
    EXPECT_EQ(o->toolTip(), name);
    EXPECT_EQ(o->accessibleName(), name);
    QStyleOptionButton style;
    style.initFrom(o);
    const int room = o->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, o).width();
    const QFontMetrics metrics(o->font());
    // One more letter of the name would not have fitted.
    const QString longer = name.left(o->text().size()) + u'…';
    EXPECT_LE(metrics.horizontalAdvance(o->text()), room);
    EXPECT_GT(metrics.horizontalAdvance(longer), room - 1);
  }
}

// A sheet name too long for the list is cut with "…"; the whole name is in the tool tips.
TEST_F(OwnDataPanelTest, ALongSheetNameInTheListIsCutWithAnEllipsis) {
  const std::u16string longName = u"第２学年３学期期末テストの結果（数学・男女別）";
  std::vector<std::pair<std::string, std::string>> tables;
  for (int i = 1; i <= 7; ++i) tables.emplace_back("S" + std::to_string(i), "");
  tables.emplace_back(toUtf8(longName), "");
  const fs::path ods = dir_ / "学年.ods";
  writeZip(ods, odsParts(tables));
  panel_->openFile(ods);
  auto* list = child<QComboBox>("sheetList");
  const QString full = QString::fromStdU16String(longName);
  EXPECT_EQ(list->itemText(0), QStringLiteral("S1"));
  EXPECT_FALSE(list->itemData(0, Qt::ToolTipRole).isValid());
  EXPECT_EQ(list->toolTip(), QStringLiteral("このブックのワークシート"));

  panel_->chooseListed(7);
  EXPECT_EQ(form_->lesson().sheet(), longName);
  const QString shown = list->currentText();
  EXPECT_TRUE(shown.endsWith(u'…')) << shown.toStdString();
  EXPECT_TRUE(full.startsWith(shown.chopped(1))) << shown.toStdString();
  EXPECT_EQ(list->itemData(7, Qt::ToolTipRole).toString(), full);
  EXPECT_EQ(list->toolTip(), full);
}

TEST_F(OwnDataPanelTest, APasteOrADropIsReadAtOne) {
  panel_->paste(QString());
  EXPECT_EQ(child<QLabel>("sourceName")->text(), QStringLiteral("コピーしたセルがありません。"));
  EXPECT_EQ(form_->workbook(), bundled_);

  panel_->paste(QStringLiteral("80\t70\n60\t50\n"));
  EXPECT_EQ(child<QLabel>("sourceName")->text(), QStringLiteral("貼り付けたデータ"));
  child<QPushButton>("Command2")->click();
  expectWindowStage(*form_, LessonStage::Loaded, QStringLiteral("貼り付けたデータ"));
  EXPECT_EQ(form_->dataSet().SeriesName(1), Value::text(u"列2"));

  const fs::path csv = writeText("落とした.csv", "a\n5\n");
  QMimeData mime;
  mime.setUrls({QUrl::fromLocalFile(QString::fromStdU16String(csv.u16string()))});
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(form_.get(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(form_.get(), &drop);
  EXPECT_EQ(form_->workbook(), csv);
  EXPECT_FALSE(form_->lesson().source().pasted.has_value());
}

TEST_F(OwnDataPanelTest, OneAsksWhichSixOfMoreSeries) {
  const fs::path csv = writeText("多い.csv", "a,b,c,d,e,f,g,h\n5,6,7,8,9,10,11,12\n");
  std::vector<std::vector<std::u16string>> asked;
  std::optional<std::vector<std::u16string>> answer;
  panel_->setColumnChooser([&](const std::vector<std::u16string>& names, const std::vector<std::u16string>&) {
    asked.push_back(names);
    return answer;
  });
  panel_->openFile(csv);
  child<QPushButton>("Command2")->click();  // cancelled: nothing is read
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], (std::vector<std::u16string>{u"a", u"b", u"c", u"d", u"e", u"f", u"g", u"h"}));
  expectWindowStage(*form_, LessonStage::Chosen);

  answer = std::vector<std::u16string>{u"h", u"b"};
  child<QPushButton>("Command2")->click();
  expectWindowStage(*form_, LessonStage::Loaded, QStringLiteral("多い"));
  EXPECT_EQ(form_->dataSet().SeriesName(0), Value::text(u"h"));
  EXPECT_EQ(form_->dataSet().SeriesName(2), Value());
  child<QPushButton>("Command2")->click();  // the choice holds for this file
  EXPECT_EQ(asked.size(), 2u);
}

// A teacher's class list saved as .xlsx or .ods: read as its table (国語 40 / 46.5 / 71 / 83.5 /
// 99, worked by hand in class_list.h) with the blanks told; 読み方 reads it in the book's layout
// instead, which is remembered for the file and comes back when it is opened again, until
// 自動 is chosen again.
TEST_F(OwnDataPanelTest, AClassListWorkbookReadsAsATableAndItsReadingIsRemembered) {
  struct Case {
    const char* label;
    fs::path file;
  };
  writeZip(dir_ / "２組.xlsx", classListXlsx("２組"));
  writeZip(dir_ / "２組.ods", classListOds("２組"));
  const Case cases[] = {{"xlsx", dir_ / "２組.xlsx"}, {"ods", dir_ / "２組.ods"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    panel_->openFile(c.file);
    auto* button = child<QPushButton>("readingChoice");
    EXPECT_TRUE(button->isVisible());
    EXPECT_TRUE(reading("layoutAuto")->isChecked());
    EXPECT_EQ(reading("layoutAuto")->text(), QStringLiteral("自動で決める（中身から）"));

    child<QPushButton>("Command2")->click();
    child<QPushButton>("Command3")->click();
    expectWindowStage(*form_, LessonStage::Tabled, QStringLiteral("２組"));
    const DataSet& d = form_->dataSet();
    EXPECT_EQ(d.SeriesName(0), Value::text(u"国語"));
    EXPECT_EQ(d.SeriesName(1), Value::text(u"数学"));
    EXPECT_EQ(d.SeriesName(2), Value::text(u"英語"));
    EXPECT_EQ(d.SeriesName(3), Value());
    EXPECT_EQ(d.DataCount(0), Value::integer(33));
    EXPECT_EQ(d.MinValue(0), Value::number(40));
    EXPECT_EQ(d.FirstQuartile(0), Value::number(46.5));
    EXPECT_EQ(d.Median(0), Value::number(71));
    EXPECT_EQ(d.ThirdQuartile(0), Value::number(83.5));
    EXPECT_EQ(d.MaxValue(0), Value::number(99));
    EXPECT_EQ(notes(), (QStringList{QStringLiteral("「国語」では、空欄や数でないセルを 2 個飛ばしました。"),
                                    QStringLiteral("「数学」では、空欄や数でないセルを 2 個飛ばしました。"),
                                    QStringLiteral("「英語」では、空欄や数でないセルを 1 個飛ばしました。"),
                                    QStringLiteral("「出席番号」「氏名」は番号や文字の列なので、系列にしていません。")}));
    EXPECT_EQ(reading("layoutAuto")->text(), QStringLiteral("自動で決める（表として読みました）"));
    EXPECT_EQ(button->toolTip(), QStringLiteral("読み方: 自動で決める（表として読みました）"));

    reading("layoutBook")->trigger();
    expectWindowStage(*form_, LessonStage::Chosen);
    EXPECT_TRUE(reading("layoutBook")->isChecked());
    EXPECT_FALSE(reading("chooseColumns")->isEnabled());
    child<QPushButton>("Command2")->click();
    expectWindowStage(*form_, LessonStage::Loaded, QStringLiteral("出席番号"));
    EXPECT_EQ(form_->lesson().layoutRead(), SheetLayout::Book);

    panel_->returnToBundled();
    EXPECT_FALSE(button->isVisible());
    panel_->openFile(c.file);
    EXPECT_TRUE(reading("layoutBook")->isChecked());
    EXPECT_EQ(form_->lesson().source().layout, SheetLayout::Book);
    reading("layoutTable")->trigger();
    child<QPushButton>("Command2")->click();
    expectWindowStage(*form_, LessonStage::Loaded, QStringLiteral("２組"));
    reading("layoutAuto")->trigger();
    panel_->openFile(c.file);
    EXPECT_EQ(form_->lesson().source().layout, SheetLayout::Auto);
  }
  EXPECT_TRUE(reports_.empty());
}

// Each worksheet keeps its own reading; the bundled workbook has no 読み方. The keyboard reaches
// it after 付属のブックに戻す, and a screen reader hears the choice.
TEST_F(OwnDataPanelTest, EachWorksheetKeepsItsOwnReading) {
  EXPECT_FALSE(child<QPushButton>("readingChoice")->isVisible());
  const fs::path ods = dir_ / "学年.ods";
  writeZip(ods, odsParts({{"表", ""}, {"裏", ""}}));
  panel_->openFile(ods);
  form_->activateWindow();
  QApplication::processEvents();
  child<QPushButton>("bundledBook")->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), child<QPushButton>("bundledBook"));
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  QApplication::sendEvent(QApplication::focusWidget(), &tab);
  EXPECT_EQ(QApplication::focusWidget(), child<QPushButton>("readingChoice"));
  EXPECT_EQ(child<QPushButton>("readingChoice")->accessibleDescription(), QStringLiteral("読み方: 自動で決める（中身から）"));
  reading("layoutTable")->trigger();
  // The menu is set in the window's font, at its zoom.
  const QFont at100 = panel_->readingMenu()->font();
  form_->applyZoom(ZoomChoice::Percent150);
  EXPECT_EQ(panel_->readingMenu()->font(), child<QPushButton>("readingChoice")->font());
  EXPECT_NE(panel_->readingMenu()->font(), at100);
  option(1)->click();
  EXPECT_EQ(form_->lesson().sheet(), u"裏");
  EXPECT_TRUE(reading("layoutAuto")->isChecked());
  option(0)->click();
  EXPECT_TRUE(reading("layoutTable")->isChecked());
  EXPECT_EQ(form_->lesson().source().layout, SheetLayout::Table);
}

// 列を選ぶ... on a worksheet read as a table: its number columns, all ticked; the choice is read
// at ①, remembered for the file and not asked again; read in the book's layout there is nothing to
// choose, and the user is told so.
TEST_F(OwnDataPanelTest, TheColumnsOfAWorksheetReadAsATableAreChosenAndRemembered) {
  const fs::path xlsx = dir_ / "２組.xlsx";
  writeZip(xlsx, classListXlsx("２組"));
  std::vector<std::pair<std::vector<std::u16string>, std::vector<std::u16string>>> asked;
  panel_->setColumnChooser([&](const std::vector<std::u16string>& names, const std::vector<std::u16string>& proposed) {
    asked.emplace_back(names, proposed);
    return std::optional<std::vector<std::u16string>>(std::vector<std::u16string>{u"英語", u"国語"});
  });
  std::vector<QString> told;
  panel_->setInformer([&](const QString& text) { told.push_back(text); });
  panel_->openFile(xlsx);
  reading("chooseColumns")->trigger();
  ASSERT_EQ(asked.size(), 1u);
  const std::vector<std::u16string> all = {u"国語", u"数学", u"英語"};
  EXPECT_EQ(asked[0].first, all);
  EXPECT_EQ(asked[0].second, all);
  child<QPushButton>("Command2")->click();
  EXPECT_EQ(asked.size(), 1u);
  EXPECT_EQ(form_->dataSet().SeriesName(0), Value::text(u"英語"));
  EXPECT_EQ(form_->dataSet().SeriesName(1), Value::text(u"国語"));
  EXPECT_EQ(form_->dataSet().SeriesName(2), Value());

  panel_->returnToBundled();
  panel_->openFile(xlsx);
  EXPECT_EQ(form_->lesson().source().columns, (std::vector<std::u16string>{u"英語", u"国語"}));
  reading("chooseColumns")->trigger();  // asked again: the choice kept is what is ticked
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[1].second, (std::vector<std::u16string>{u"英語", u"国語"}));

  reading("layoutBook")->trigger();
  panel_->chooseColumns();
  EXPECT_EQ(asked.size(), 2u);
  EXPECT_EQ(told, std::vector<QString>{QStringLiteral("「２組」は付属のブックの形で読むので、B〜G 列の見出しがそのまま系列になり、列は選べません。"
                                                      "表として読むには、読み方を「表（1行目が見出し）」にしてください。")});
  EXPECT_TRUE(reports_.empty());
}

// A column chosen before that the file no longer has: ① asks again, ticking those still there.
TEST_F(OwnDataPanelTest, OneAsksAgainWhenAChosenColumnIsGone) {
  const fs::path csv = writeText("組.csv", "a,b,c\n1,2,3\n");
  std::vector<std::vector<std::u16string>> proposed;
  panel_->setColumnChooser([&](const std::vector<std::u16string>&, const std::vector<std::u16string>& p) {
    proposed.push_back(p);
    return std::optional<std::vector<std::u16string>>(std::vector<std::u16string>{u"c"});
  });
  panel_->openFile(csv);
  reading("chooseColumns")->trigger();
  writeText("組.csv", "a,d\n1,2\n");
  panel_->openFile(csv);
  child<QPushButton>("Command2")->click();
  ASSERT_EQ(proposed.size(), 2u);
  EXPECT_EQ(proposed[1], (std::vector<std::u16string>{u"a", u"d"}));
  // The answer names a column that is not there either: ① says so.
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_EQ(reports_[0].number, 9);
}

// The notes ① makes reach the window: a blank ending a series in the book's layout, times read as
// seconds.
TEST_F(OwnDataPanelTest, TheWindowShowsTheGapAndTimeNotes) {
  const fs::path gap = dir_ / "記録.xlsx";
  writeZip(gap, minimalWorkbook({{"S", {shared("A1", "記録"), shared("A2", "回"), shared("B1", "X"), number("B2", "1"),
                                        number("B3", "2"), number("B5", "3")}}}));
  panel_->openFile(gap);
  child<QPushButton>("Command2")->click();
  expectWindowStage(*form_, LessonStage::Loaded, QStringLiteral("記録"));
  EXPECT_EQ(child<QLabel>("readingNotice")->text(), QStringLiteral("列 B は 4 行目の空白で終わります。その下の 1 個の値は読みません。"));

  panel_->openFile(writeText("持久走.csv", "氏名,持久走\nA,4:35\nB,5:02\n"));
  child<QPushButton>("Command2")->click();
  EXPECT_TRUE(notes().contains(QStringLiteral("「持久走」は時間なので、秒に直して読みました（4:35 → 275 秒）。")));
  EXPECT_EQ(form_->dataSet().DataValue(2, 0), Value::number(302));
}

TEST_F(OwnDataPanelTest, RemembersEightFilesAndForgetsMissingOnes) {
  std::vector<fs::path> files;
  for (int i = 0; i < 10; ++i) files.push_back(writeText("f" + std::to_string(i) + ".csv", "a\n1\n"));
  for (const fs::path& f : files) panel_->openFile(f);
  panel_->openFile(files[5]);  // again: to the front, not twice
  QStringList expected;
  for (int i : {5, 9, 8, 7, 6, 4, 3, 2}) expected << QString::fromStdU16String(files[static_cast<std::size_t>(i)].u16string());
  EXPECT_EQ(panel_->recentFiles(), expected);
  fs::remove(files[9]);
  expected.removeAt(1);
  EXPECT_EQ(panel_->recentFiles(), expected);
  panel_->returnToBundled();
  EXPECT_EQ(panel_->recentFiles(), expected);  // the bundled workbook is not among them
}

TEST_F(OwnDataPanelTest, AFileThatCannotBeOpenedKeepsWhatWasOpen) {
  panel_->openFile(dir_ / "ない.csv");
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_EQ(reports_[0].number, 53);
  writeText("壊れた.xlsx", "not a zip");
  panel_->openFile(dir_ / "壊れた.xlsx");
  ASSERT_EQ(reports_.size(), 2u);
  EXPECT_EQ(reports_[1].number, 1004);
  EXPECT_EQ(form_->workbook(), bundled_);
  EXPECT_EQ(radio(0), QStringLiteral("サンプル"));
  EXPECT_TRUE(panel_->recentFiles().isEmpty());
}

}  // namespace
}  // namespace hk
