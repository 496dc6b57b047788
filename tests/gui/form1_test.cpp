// The window offscreen: its layout, the stages that ①②③ and the radio buttons lead to, and the
// failures that are reported while the program goes on in a consistent stage.
#include "gui/windows/form1/form1.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <filesystem>
#include <memory>
#include <vector>

#include "gui/windows/explanation_window.h"
#include "gui/windows/histogram_window.h"
#include "gui/paint/surface_widget.h"
#include "support/workbook_builder.h"
#include "window_stage.h"

namespace hk {
namespace {

namespace fs = std::filesystem;
using namespace hk::test;

const QColor kGreen(0, 128, 0);

// サンプル: two series. データ１: its unit is an error value, which the table cannot print.
// データ２: values so far apart that the axis overflows. データ３: an error value as its title.
// データ４ is missing. データ５: a title that looks like markup.
Parts testWorkbook() {
  return minimalWorkbook({
      {"サンプル", {shared("A1", "身長の記録"), shared("A2", "cm"), shared("B1", "A組"), shared("C1", "B組"),
                    number("B2", "3"), number("B3", "1"), number("B4", "2"), number("B5", "5"),
                    number("B6", "4"), number("C2", "10"), number("C3", "20")}},
      {"データ１", {shared("A1", "単位が壊れた表"), error("A2", "#N/A"), shared("B1", "X"), number("B2", "1")}},
      {"データ２", {shared("A1", "大きな値"), shared("A2", "m"), shared("B1", "X"), number("B2", "-1.7E+308"),
                    number("B3", "0"), number("B4", "1.7E+308")}},
      {"データ３", {error("A1", "#DIV/0!"), shared("B1", "X"), number("B2", "1")}},
      {"データ５", {shared("A1", "<b>太字</b>"), shared("B1", "X"), number("B2", "1")}},
  });
}

class Form1Test : public ::testing::Test {
protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("hk_form1_" + std::to_string(QCoreApplication::applicationPid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    workbook_ = dir_ / "データＣ.xlsx";
    writeZip(workbook_, testWorkbook());
  }
  void TearDown() override {
    form_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  Form1& open(const fs::path& workbook) {
    form_ = std::make_unique<Form1>(workbook);
    form_->setFailureReporter([this](const FailureReport& r) { reports_.push_back(r); });
    form_->show();
    return *form_;
  }

  template <class T> T* child(const char* name) { return childNamed<T>(*form_, name); }
  void click(const char* name) { child<QAbstractButton>(name)->click(); }

  // The stage the window shows, with Label1's caption from Loaded on.
  struct Stage {
    LessonStage stage;
    QString title;
  };
  void expectStage(const Stage& s) { expectWindowStage(*form_, s.stage, s.title); }
  static Stage chosen() { return {LessonStage::Chosen, QString()}; }
  static Stage loaded(const QString& title) { return {LessonStage::Loaded, title}; }
  static Stage tabled(const QString& title) { return {LessonStage::Tabled, title}; }
  static Stage plotted(const QString& title) { return {LessonStage::Plotted, title}; }

  fs::path dir_, workbook_;
  std::unique_ptr<Form1> form_;
  std::vector<FailureReport> reports_;
};

TEST_F(Form1Test, LayoutFollowsTheTableInPixels) {
  Form1& form = open(workbook_);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("ソルベナ\u3000\u3000\u3000by Orvane"));
  struct Row { const char* name; QRect geometry; const char* caption; };
  const Row rows[] = {
      {"Label2", {8, 8, 369, 41}, "四分位数と箱ひげ図Ｃ"},
      {"Command1", {1272, 16, 65, 33}, "終了"},
      {"Command2", {24, 80, 217, 41}, "① データの読み込み"},
      {"Option1_0", {48, 128, 65, 17}, "サンプル"},
      {"Option1_1", {120, 128, 65, 17}, "データ１"},
      {"Option1_2", {192, 128, 65, 17}, "データ２"},
      {"Option1_3", {48, 152, 65, 17}, "データ３"},
      {"Option1_4", {120, 152, 65, 17}, "データ４"},
      {"Option1_5", {192, 152, 65, 17}, "データ５"},
      {"Command6", {104, 176, 129, 25}, "データ作成のヒント"},
      {"Command3", {24, 240, 217, 41}, "② 四分位数等を表示"},
      {"Command4", {24, 352, 217, 41}, "③ 箱ひげ図を表示"},
      {"Command5", {24, 400, 217, 41}, "④ 求め方を見る"},
      {"Picture2", {280, 72, 1041, 226}, nullptr},
      {"Picture3", {280, 320, 1041, 361}, nullptr},
  };
  QRect all;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    QWidget* w = child<QWidget>(r.name);
    EXPECT_EQ(w->geometry(), r.geometry);
    all |= r.geometry;
    if (r.caption) {
      const QString caption = QString::fromUtf8(r.caption);
      if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        EXPECT_EQ(b->text(), caption);
      } else if (auto* l = qobject_cast<QLabel*>(w)) {
        EXPECT_EQ(l->text(), caption);
      }
    }
  }
  // Every control lies inside the restored client area: Command1 is rightmost, Picture3 lowest.
  EXPECT_EQ(all.right() + 1, (19080 + 975) / 15);
  EXPECT_EQ(all.bottom() + 1, (4800 + 5415) / 15);
  EXPECT_EQ(child<QWidget>("content")->size(), QSize(1351, 694));

  // Fonts in pixels: 27.75 pt is 37 px, 14.25 pt 19 px.
  EXPECT_EQ(child<QLabel>("Label2")->font().pixelSize(), 37);
  EXPECT_EQ(child<QLabel>("Label1")->font().pixelSize(), 27);
  EXPECT_EQ(child<QPushButton>("Command2")->font().pixelSize(), 19);
  EXPECT_EQ(child<QLabel>("Label2")->palette().color(QPalette::Window), QColor(255, 255, 192));
  EXPECT_EQ(child<QLabel>("Label2")->palette().color(QPalette::WindowText), QColor(128, 128, 0));
  EXPECT_EQ(child<QWidget>("content")->palette().color(QPalette::Window), kGreen);

  // The surfaces' inner areas are their models' scale sizes.
  EXPECT_EQ(child<SurfaceWidget>("Picture2")->contentsRect().size(), QSize(15585 / 15, 3360 / 15));
  EXPECT_EQ(child<SurfaceWidget>("Picture3")->contentsRect().size(), QSize(15585 / 15, 5385 / 15));
}

TEST_F(Form1Test, StartsChosenWithFocusOnTheFirstStepAndTheLabelsTakeNoFocus) {
  Form1& form = open(workbook_);
  expectStage(chosen());
  EXPECT_TRUE(child<QRadioButton>("Option1_0")->isChecked());
  EXPECT_EQ(form.dataSet().SheetName, u"サンプル");
  form.activateWindow();
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), child<QWidget>("Command2"));
  EXPECT_EQ(child<QLabel>("Label1")->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(child<QLabel>("Label2")->focusPolicy(), Qt::NoFocus);

  // The keyboard order once every step is enabled; the radio group is entered at its choice.
  click("Command2");
  click("Command3");
  child<QWidget>("Command2")->setFocus();
  QStringList order;
  for (int i = 0; i < 16; ++i) {
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(QApplication::focusWidget(), &tab);
    order << QApplication::focusWidget()->objectName();
  }
  // The own-data controls follow; "付属のブックに戻す" is disabled on the bundled workbook. 拡大 is the
  // last, as it lies lowest.
  EXPECT_EQ(order.join(u' ').toStdString(),
            "Command1 Command3 Command4 Command5 Command6 Option1_0 Horizontal Values MathOne RoundAxis HistogramButton openBook "
            "pasteTable PracticeButton zoomChoice Command2");
}

TEST_F(Form1Test, StepsLeadThroughTheStagesAndAChoiceLeadsBackToChosen) {
  Form1& form = open(workbook_);
  const QString title = QStringLiteral("身長の記録");

  click("Command2");
  expectStage(loaded(title));
  click("Command2");  // ① twice keeps ② enabled
  expectStage(loaded(title));
  click("Command3");
  expectStage(tabled(title));
  click("Command4");
  expectStage(plotted(title));
  EXPECT_FALSE(form.picture3().texts().empty());

  // ① again: what the surfaces show belongs to the earlier load.
  click("Command2");
  expectStage(loaded(title));
  click("Command3");
  click("Command4");
  expectStage(plotted(title));

  click("Option1_3");
  EXPECT_TRUE(child<QRadioButton>("Option1_3")->isChecked());
  EXPECT_EQ(form.dataSet().SheetName, u"データ３");
  expectStage(chosen());
  EXPECT_TRUE(reports_.empty());

  // The title label grows to its caption from a fixed left and top; it shows markup as text.
  click("Option1_5");
  click("Command2");
  auto* label1 = child<QLabel>("Label1");
  expectStage(loaded(QStringLiteral("<b>太字</b>")));
  EXPECT_EQ(label1->pos(), QPoint(820, 20));
  EXPECT_GE(label1->width(), label1->fontMetrics().horizontalAdvance(QStringLiteral("<b>太字</b>")));
  EXPECT_EQ(label1->textFormat(), Qt::PlainText);
}

TEST_F(Form1Test, TheShownSurfacesOfferTheirPictureOnTheRightButton) {
  open(workbook_);
  click("Command2");
  click("Command3");
  click("Command4");
  for (const char* name : {"Picture2", "Picture3"}) {
    SCOPED_TRACE(name);
    auto* surface = child<SurfaceWidget>(name);
    emit surface->customContextMenuRequested(QPoint(10, 10));
    auto* menu = surface->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    QStringList captions;
    for (QAction* a : menu->actions()) captions << a->text();
    EXPECT_EQ(captions, (QStringList{QStringLiteral("画像をコピー"), QStringLiteral("画像を保存...")}));

    // The copy is the surface's picture at twice its pixel size.
    QGuiApplication::clipboard()->clear();
    menu->actions().front()->trigger();
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), surface->size() * 2);  // the control, border included
    menu->close();
    delete menu;
  }
  EXPECT_TRUE(reports_.empty());
}

TEST_F(Form1Test, FailuresAreReportedAndLeaveAConsistentStage) {
  struct Case {
    const char* label;
    const char* option;
    std::vector<const char*> clicks;  // the last one fails
    int number;
    const char* detailHas;
    const char* advice;
    Stage after;
  };
  const QString kept = QStringLiteral("単位が壊れた表");
  const QString big = QStringLiteral("大きな値");
  const Case cases[] = {
      {"missing sheet", "Option1_4", {"Command2"}, 9, "データ４",
       "シートの名前を確かめてください（このブックにあるシート: サンプル, データ１, データ２, データ３, データ５）。",
       chosen()},
      {"title is an error value", "Option1_3", {"Command2"}, 13, "A1 #DIV/0!",
       "A1 のセルがエラー値 #DIV/0! なので、ブックでそのセルを直してから、もう一度読み込んでください。", chosen()},
      {"unit is an error value", "Option1_1", {"Command2", "Command3"}, 13, "A2 #N/A",
       "A2 のセルがエラー値 #N/A なので、ブックでそのセルを直してから、もう一度読み込んでください。", loaded(kept)},
      {"axis overflows", "Option1_2", {"Command2", "Command3", "Command4"}, 6, "セル B2 の値 -1.7E+308",
       "シート「データ２」のセル B2 の値 -1.7E+308 は極端に大きいので、確かめて直してから、もう一度読み込んでください。",
       tabled(big)},
  };
  open(workbook_);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    reports_.clear();
    click(c.option);
    for (const char* b : c.clicks) click(b);
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_EQ(reports_[0].number, c.number);
    EXPECT_FALSE(reports_[0].description.isEmpty());
    EXPECT_TRUE(reports_[0].detail.contains(QString::fromUtf8(c.detailHas))) << reports_[0].detail.toStdString();
    EXPECT_EQ(reports_[0].advice, QString::fromUtf8(c.advice));
    expectStage(c.after);
  }
  // The program goes on: the good sheet loads, tables and plots.
  reports_.clear();
  click("Option1_0");
  click("Command2");
  click("Command3");
  click("Command4");
  EXPECT_TRUE(reports_.empty());
  expectStage(plotted(QStringLiteral("身長の記録")));
}

TEST_F(Form1Test, AMissingWorkbookIsReportedByName) {
  open(dir_ / "ない.xlsx");
  click("Command2");
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_EQ(reports_[0].number, 53);
  EXPECT_EQ(reports_[0].heading(), QStringLiteral("エラー 53: ファイルが見つかりません。"));
  EXPECT_TRUE(reports_[0].detail.contains(QStringLiteral("ない.xlsx")));
  expectStage(chosen());
}

TEST_F(Form1Test, AFailingHintChangesNothingOfTheWindow) {
  open(workbook_);
  click("Command2");
  click("Command3");
  click("Command4");
  fs::remove(workbook_);  // gone since it was loaded
  click("Command6");
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_EQ(reports_[0].number, 53);
  expectStage(plotted(QStringLiteral("身長の記録")));
}

TEST_F(Form1Test, TheRealReportIsAMessageBoxWithNumberDescriptionAndDetail) {
  open(dir_ / "ない.xlsx");
  form_->setFailureReporter([this](const FailureReport& r) { showFailureReport(form_.get(), r); });
  QString shown, title;
  QTimer::singleShot(0, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shown = box->text();
      title = box->windowTitle();
      box->accept();
    }
  });
  click("Command2");
  EXPECT_EQ(title, QStringLiteral("ソルベナ　　　by Orvane"));  // the window's caption
  EXPECT_TRUE(shown.startsWith(QStringLiteral("エラー 53: ファイルが見つかりません。\n\n"))) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QStringLiteral("ない.xlsx")));
  expectStage(chosen());
}

TEST_F(Form1Test, ASmallWindowScrollsItsContent) {
  Form1& form = open(workbook_);
  form.resize(600, 400);
  QApplication::processEvents();
  auto* area = child<QScrollArea>("scrollArea");
  EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
  EXPECT_TRUE(area->verticalScrollBar()->isVisible());
  EXPECT_EQ(child<QWidget>("content")->size(), QSize(1351, 694));
  form.resize(Form1::kClientWidth, Form1::kClientHeight);
  QApplication::processEvents();
  EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(area->verticalScrollBar()->isVisible());
}

TEST_F(Form1Test, ExitClosesTheWindowInAnyStage) {
  Form1& form = open(workbook_);
  click("Command2");
  click("Command3");
  click("Command1");
  EXPECT_FALSE(form.isVisible());
}

TEST_F(Form1Test, EverySheetOfTheBundledWorkbookGoesThroughAllThreeSteps) {
  const fs::path bundled = fs::path(HK_SOURCE_DIR) / "assets" / "データＣ.xlsx";
  if (!fs::exists(bundled)) GTEST_SKIP() << "no bundled workbook";
  open(bundled);
  for (int i = 0; i < 6; ++i) {
    const std::string option = "Option1_" + std::to_string(i);
    SCOPED_TRACE(option);
    click(option.c_str());
    click("Command2");
    click("Command3");
    click("Command4");
    EXPECT_TRUE(reports_.empty()) << (reports_.empty() ? "" : reports_[0].heading().toStdString());
    reports_.clear();
    expectStage(plotted(QString::fromStdU16String(textForm(form_->dataSet().Title))));
    EXPECT_FALSE(child<QLabel>("Label1")->text().isEmpty());
  }
}

TEST_F(Form1Test, TheExplanationOpensOnASeriesAndFollowsTheWindow) {
  Form1& form = open(workbook_);
  click("Command2");
  click("Command3");
  click("Command5");
  ExplanationWindow* e = form.explanationWindow();
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(e->isVisible());
  EXPECT_EQ(e->windowTitle(), QStringLiteral("求め方"));
  QTabWidget* tabs = e->tabs();
  ASSERT_EQ(tabs->count(), 3);
  EXPECT_EQ(tabs->tabText(0), QStringLiteral("A組"));
  EXPECT_EQ(tabs->tabText(1), QStringLiteral("B組"));
  EXPECT_EQ(tabs->tabText(2), QStringLiteral("目盛りの決め方"));
  EXPECT_FALSE(tabs->isTabEnabled(2)) << "the axis is explained once it is drawn";
  EXPECT_EQ(tabs->currentIndex(), 0);
  // A組 is 3 1 2 5 4: the median is the third of 1 2 3 4 5.
  EXPECT_TRUE(e->currentText().startsWith(QStringLiteral("A組（列 B）\n")));
  EXPECT_TRUE(e->currentText().contains(QStringLiteral("\n中央値（第2四分位数） = 3番目の 3\n")));
  EXPECT_EQ(tabs->currentWidget()->accessibleDescription(), e->currentText());
  // The tab shows the drawn explanation, and offers its picture on the right button.
  ASSERT_NE(e->currentSurface(), nullptr);
  EXPECT_EQ(e->currentSurface()->name(), "Explanation");
  auto* drawn = tabs->currentWidget()->findChild<SurfaceWidget*>();
  ASSERT_NE(drawn, nullptr);
  emit drawn->customContextMenuRequested(QPoint(10, 10));
  auto* menu = drawn->findChild<QMenu*>();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->actions().size(), 2);
  delete menu;

  // ③ with the window open: the axis tab follows.
  click("Command4");
  EXPECT_TRUE(tabs->isTabEnabled(2));

  // Ctrl+Tab goes round the tabs; コピー takes the current one's text.
  e->activateWindow();
  for (int expected : {1, 2, 0}) {
    QKeyEvent next(QEvent::KeyPress, Qt::Key_Tab, Qt::ControlModifier);
    QApplication::sendEvent(tabs->currentWidget(), &next);
    QApplication::processEvents();
    EXPECT_EQ(tabs->currentIndex(), expected);
  }
  auto* copy = e->findChild<QPushButton*>(QStringLiteral("explanationCopy"));
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->focusPolicy() & Qt::TabFocus);
  QGuiApplication::clipboard()->clear();
  copy->click();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), e->currentText() + u'\n');

  // Esc closes it; a click on B組's 第3四分位数 in the table opens it there, marked.
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(tabs->currentWidget(), &escape);
  QApplication::processEvents();
  EXPECT_FALSE(e->isVisible());
  auto* picture2 = child<SurfaceWidget>("Picture2");
  const QPoint cell = picture2->contentsRect().topLeft() + QPoint(static_cast<int>(2.5 * 15585 / 7.6 / 15), static_cast<int>(2.5 * 560 / 15));
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(cell), QPointF(picture2->mapToGlobal(cell)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(cell), QPointF(picture2->mapToGlobal(cell)), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(picture2, &press);
  QApplication::sendEvent(picture2, &release);
  EXPECT_TRUE(e->isVisible());
  EXPECT_EQ(tabs->currentIndex(), 1);
  EXPECT_EQ(e->highlight(), Quantity::ThirdQuartile);

  // ① again: the data it explained are gone.
  click("Command2");
  EXPECT_FALSE(e->isVisible());
  EXPECT_TRUE(reports_.empty());
}

}  // namespace
}  // namespace hk

namespace hk {
namespace {

// A long title stops before 終了; cells read by the rule are noted under it until another sheet
// is chosen.
TEST_F(Form1Test, ALongTitleIsElidedAndCellsReadByTheRuleAreNotedUnderIt) {
  const QString title = QStringLiteral("２年１組と２組の５０ｍ走の記録（２０２４年度　春の体力テスト）");
  const fs::path book = dir_ / "notes.xlsx";
  writeZip(book, minimalWorkbook({{"サンプル", {shared("A1", title.toStdString()), shared("B1", "組"),
                                                number("B2", "5"), shared("B3", "欠席"), shared("B4", "12cm")}}}));
  open(book);
  click("Command2");
  auto* label1 = child<QLabel>("Label1");
  EXPECT_LE(label1->geometry().right(), 1272 - 8);
  EXPECT_TRUE(label1->text().endsWith(u'…')) << label1->text().toStdString();
  EXPECT_EQ(label1->toolTip(), title);

  auto* notice = child<QLabel>("readingNotice");
  EXPECT_TRUE(notice->isVisible());
  EXPECT_EQ(notice->text(), QStringLiteral("数として読めないセルがあります: B3「欠席」→ 0, B4「12cm」→ 12"));
  EXPECT_EQ(notice->toolTip(), QStringLiteral("数として読めないセルがあります（読んだ値）:\nB3「欠席」→ 0\nB4「12cm」→ 12"));
  EXPECT_GT(notice->geometry().top(), label1->geometry().bottom());
  EXPECT_LE(notice->geometry().bottom(), child<QWidget>("Picture2")->geometry().top());

  click("Option1_1");
  EXPECT_FALSE(notice->isVisible());
  EXPECT_TRUE(label1->toolTip().isEmpty());
}

// A named series whose row 2 is empty is noted under the title; the table stays as it is.
TEST_F(Form1Test, ASeriesWithNoValuesIsNotedUnderTheTitle) {
  const fs::path book = dir_ / "empty.xlsx";
  writeZip(book, minimalWorkbook({{"サンプル", {shared("A1", "記録"), shared("B1", "１組"), number("B3", "5"),
                                                shared("C1", "２組"), number("C2", "7")}}}));
  open(book);
  click("Command2");
  auto* notice = child<QLabel>("readingNotice");
  const QString note = QStringLiteral("列 B「１組」には値がありません（2 行目が空白です）。");
  EXPECT_TRUE(notice->isVisible());
  EXPECT_EQ(notice->text(), note);
  EXPECT_EQ(notice->toolTip(), note);  // no heading on cells that were not numbers
}

}  // namespace
}  // namespace hk

namespace hk {
namespace {

// The plot options redraw what is shown at once, without a new ①, and are there again in the
// next window.
TEST_F(Form1Test, PlotOptionsRedrawAtOnceAndAreRemembered) {
  open(workbook_);
  EXPECT_FALSE(child<QAbstractButton>("Horizontal")->isChecked());
  EXPECT_FALSE(child<QWidget>("HistogramButton")->isEnabled());
  click("Command2");
  click("Command3");
  EXPECT_TRUE(child<QWidget>("HistogramButton")->isEnabled());
  click("Command4");
  EXPECT_TRUE(form_->picture3().line("Line5", 0).Visible);
  EXPECT_TRUE(form_->picture3().drawnFigures().empty());

  click("Horizontal");
  expectStage(plotted(QStringLiteral("身長の記録")));
  EXPECT_FALSE(form_->picture3().line("Line5", 0).Visible);
  EXPECT_NE(form_->picture3().findRect("box 0"), nullptr);
  click("Values");
  EXPECT_NE(form_->picture3().findText(u"3"), nullptr);  // A組 1 .. 5: the median 3
  click("Horizontal");
  EXPECT_TRUE(form_->picture3().line("Line5", 0).Visible);
  EXPECT_TRUE(form_->picture3().line("Line3", 0).Visible) << "the column rules come back";
  EXPECT_NE(form_->picture3().findText(u"3"), nullptr);
  EXPECT_EQ(child<QWidget>("Picture3")->y(), 320);
  click("MathOne");
  EXPECT_NE(form_->picture3().findMark("mean 0"), nullptr);
  // The table gains five rows of 560 twips and the plot moves down by as much (2800 twips, 186.7
  // pixels, rounded up).
  EXPECT_EQ(form_->picture2().ScaleHeight(), 6160);
  EXPECT_EQ(child<QWidget>("Picture2")->height(), 411 + 2);  // 6160 / 15 = 410.7, rounded up
  EXPECT_EQ(child<QWidget>("Picture3")->y(), 320 + 187);
  EXPECT_TRUE(child<QWidget>("Picture2")->isVisible());
  EXPECT_TRUE(reports_.empty());

  // A new window starts with the same options; before ③ they draw nothing.
  open(workbook_);
  EXPECT_FALSE(child<QAbstractButton>("Horizontal")->isChecked());
  EXPECT_TRUE(child<QAbstractButton>("Values")->isChecked());
  EXPECT_TRUE(child<QAbstractButton>("MathOne")->isChecked());
  expectStage(chosen());
  click("Command2");
  click("Command3");
  click("Command4");
  EXPECT_NE(form_->picture3().findMark("mean 0"), nullptr);
  click("Values");
  click("MathOne");
  EXPECT_TRUE(form_->picture3().drawnFigures().empty());
  EXPECT_EQ(form_->picture2().ScaleHeight(), 3360);
  EXPECT_EQ(child<QWidget>("Picture3")->y(), 320);
}

// きりのよい目盛り redraws a plot shown on round ticks and back, and is remembered. サンプル 1 .. 20:
// the table's steps give 21 down to 1 by 2, round ticks 20 down to 0 by 2.
TEST_F(Form1Test, RoundTicksRedrawThePlotAndAreRemembered) {
  open(workbook_);
  click("Command2");
  click("Command3");
  click("Command4");
  EXPECT_EQ(form_->dataSet().AxisTop, Value::number(21));
  click("RoundAxis");
  EXPECT_EQ(form_->dataSet().AxisTop, Value::number(20));
  EXPECT_EQ(form_->dataSet().AxisBottom, Value::number(0));
  open(workbook_);
  EXPECT_TRUE(child<QAbstractButton>("RoundAxis")->isChecked());
  click("Command2");
  click("Command3");
  click("Command4");
  EXPECT_EQ(form_->dataSet().AxisBottom, Value::number(0));
  click("RoundAxis");
  EXPECT_EQ(form_->dataSet().AxisTop, Value::number(21));
  EXPECT_EQ(form_->dataSet().AxisBottom, Value::number(1));
  EXPECT_TRUE(reports_.empty());
}

// Under a dark desktop palette an unselected radio button still shows its ring and its caption
// on the green: its indicator and text differ clearly from what lies around them.
TEST_F(Form1Test, RadioButtonsAndCheckBoxesStayVisibleOnTheGreenUnderADarkPalette) {
  const QPalette saved = QApplication::palette();
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(53, 53, 53));
  dark.setColor(QPalette::WindowText, Qt::white);
  dark.setColor(QPalette::Base, QColor(42, 42, 42));
  dark.setColor(QPalette::Text, Qt::white);
  dark.setColor(QPalette::Button, QColor(53, 53, 53));
  dark.setColor(QPalette::ButtonText, Qt::white);
  QApplication::setPalette(dark);
  open(workbook_);
  struct Case {
    const char* name;
    QStyle::SubElement indicator;
  };
  for (const Case& c : {Case{"Option1_1", QStyle::SE_RadioButtonIndicator}, Case{"Horizontal", QStyle::SE_CheckBoxIndicator}}) {
    SCOPED_TRACE(c.name);
    auto* button = child<QAbstractButton>(c.name);
    ASSERT_FALSE(button->isChecked());
    const QImage shot = button->grab().toImage();
    // The indicator stands out from the button's ground, as on a light desktop.
    QStyleOptionButton o;
    o.initFrom(button);
    const QRect ring = button->style()->subElementRect(c.indicator, &o, button);
    const int ground = qGray(shot.pixel(shot.width() - 2, 1));
    int contrast = 0;
    for (int x = ring.left(); x <= ring.right(); ++x)
      for (int y = ring.top(); y <= ring.bottom(); ++y)
        contrast = std::max(contrast, std::abs(qGray(shot.pixel(x, y)) - ground));
    EXPECT_GT(contrast, 40);  // a sixth of the grey scale at least; a dark ring on dark grey gives 13 to 17
  }
  QApplication::setPalette(saved);
}

TEST_F(Form1Test, AClickedCellOfALongSeriesBringsItsDerivationIntoView) {
  std::vector<Cell> cells = {shared("A1", "長い系列"), shared("B1", "X")};
  for (int r = 2; r <= 301; ++r) cells.push_back(number("B" + std::to_string(r), std::to_string(r)));
  const fs::path book = dir_ / "long.xlsx";
  writeZip(book, minimalWorkbook({{"サンプル", cells}}));
  Form1& form = open(book);
  click("Command2");
  click("Command3");
  form.onTableClick(static_cast<float>(1.5 * 15585 / 7.6), static_cast<float>(3.5 * 560));  // X's median
  ExplanationWindow* e = form.explanationWindow();
  ASSERT_NE(e, nullptr);
  QApplication::processEvents();
  auto* scroll = qobject_cast<QScrollArea*>(e->tabs()->currentWidget());
  ASSERT_NE(scroll, nullptr);
  const LineFigure* mark = e->currentSurface()->findLine("marked");
  ASSERT_NE(mark, nullptr);
  const int markY = static_cast<int>(mark->Y1 / 15);
  const int top = scroll->verticalScrollBar()->value();
  EXPECT_GT(top, 0);
  EXPECT_GE(markY, top);
  EXPECT_LE(markY, top + scroll->viewport()->height());
  EXPECT_TRUE(reports_.empty());
}

}  // namespace
}  // namespace hk

namespace hk {
namespace {

// ヒストグラム... after ②: one series at a time from the named series with values, the class
// width from the round widths that suit the series, or typed in.
TEST_F(Form1Test, TheHistogramWindowShowsOneSeriesAtATime) {
  const fs::path book = dir_ / "histogram.xlsx";
  writeZip(book, minimalWorkbook({{"サンプル", {shared("A1", "記録"), shared("B1", "A組"), shared("C1", "空"),
                                                shared("D1", "C組"), number("B2", "3"), number("B3", "1"),
                                                number("B4", "2"), number("D2", "10"), number("D3", "30")}}}));
  open(book);
  click("Command2");
  click("Command3");
  click("HistogramButton");
  auto* window = form_->findChild<HistogramWindow*>();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), QStringLiteral("ヒストグラム"));
  auto* series = window->findChild<QComboBox*>(QStringLiteral("HistogramSeries"));
  auto* widths = window->findChild<QComboBox*>(QStringLiteral("HistogramWidth"));
  auto* note = window->findChild<QLabel*>(QStringLiteral("HistogramWidthNote"));
  ASSERT_NE(series, nullptr);
  ASSERT_NE(widths, nullptr);
  ASSERT_NE(note, nullptr);
  ASSERT_EQ(series->count(), 2);  // 空 has no values
  EXPECT_EQ(series->itemText(0), QStringLiteral("A組"));
  EXPECT_EQ(series->itemText(1), QStringLiteral("C組"));
  // A組 1 .. 3 is too narrow for five classes of 1: width 1 alone.
  EXPECT_EQ(widths->count(), 1);
  EXPECT_EQ(widths->currentText(), QStringLiteral("1"));
  EXPECT_TRUE(window->surface().Visible);
  EXPECT_NE(window->surface().findText(u"A組　階級の幅 1　度数の合計 3"), nullptr);

  // C組 10 .. 30: width 1 gives 20 classes, 2 gives 10, 5 only 4.
  series->setCurrentIndex(1);
  EXPECT_EQ(widths->count(), 2);
  EXPECT_NE(window->surface().findText(u"C組　階級の幅 2　度数の合計 2"), nullptr);
  widths->setCurrentIndex(widths->findText(QStringLiteral("1")));
  EXPECT_NE(window->surface().findText(u"C組　階級の幅 1　度数の合計 2"), nullptr);

  // A width typed in: drawn when it can be, else refused with a sentence and the drawing stays.
  auto type = [&](const QString& text) {
    widths->lineEdit()->setText(text);
    QTest::keyClick(widths->lineEdit(), Qt::Key_Return);
  };
  type(QStringLiteral("０．５"));  // 40 classes
  EXPECT_NE(window->surface().findText(u"C組　階級の幅 0.5　度数の合計 2"), nullptr);
  EXPECT_TRUE(note->text().isEmpty());
  type(QStringLiteral("0.2"));
  EXPECT_EQ(note->text(), QStringLiteral("系列「C組」を階級の幅 0.2 で分けると、階級が 100 になります。"
                                         "階級は 50 までなので、もっと大きな階級の幅を指定してください。"));
  EXPECT_NE(window->surface().findText(u"C組　階級の幅 0.5　度数の合計 2"), nullptr);
  for (const QString& bad : {QStringLiteral("0"), QStringLiteral("-5"), QStringLiteral("広い")}) {
    type(bad);
    EXPECT_EQ(note->text(), QStringLiteral("階級の幅は 0 より大きい数にしてください。")) << bad.toStdString();
  }
  // Under it the 度数分布表 of the same series and width: the last class 29.5–30 is closed.
  EXPECT_TRUE(window->tableSurface().Visible);
  EXPECT_NE(window->tableSurface().findText(u"度数分布表　C組　階級の幅 0.5　度数の合計 2"), nullptr);
  EXPECT_NE(window->tableSurface().findText(u"29.5 以上 30 以下"), nullptr);
  // The 度数折れ線 only when ticked.
  EXPECT_EQ(window->surface().findLine("polygon 0"), nullptr);
  window->findChild<QCheckBox*>(QStringLiteral("HistogramPolygon"))->setChecked(true);
  EXPECT_NE(window->surface().findLine("polygon 0"), nullptr);
  EXPECT_TRUE(reports_.empty());

  // Pressed again, the button opens one window in place of the first; ① closes it.
  click("HistogramButton");
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  const QList<HistogramWindow*> open = form_->findChildren<HistogramWindow*>();
  ASSERT_EQ(open.size(), 1);
  EXPECT_TRUE(open[0]->isVisible());
  click("Command2");
  EXPECT_FALSE(open[0]->isVisible());
}

// Values too far apart for any axis: the table is drawn, the histogram offers no class width
// that could hold them and shows nothing, and nothing fails.
TEST_F(Form1Test, TheHistogramOfValuesTooFarApartShowsNothing) {
  open(workbook_);
  click("Option1_2");
  click("Command2");
  click("Command3");
  click("HistogramButton");
  auto* window = form_->findChild<HistogramWindow*>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->findChild<QComboBox*>(QStringLiteral("HistogramWidth"))->count(), 0);
  EXPECT_FALSE(window->surface().Visible);
  EXPECT_TRUE(reports_.empty());
}

}  // namespace
}  // namespace hk
