// The window "印刷" from the main window, offscreen, on the bundled workbook: 印刷... waits for ③,
// the ticks remake the pages, a PDF is saved where the user chose and nowhere when cancelled, Qt's
// print dialog cancelled prints nothing, and a printer prints the page range its dialog chose.
#include "gui/windows/handout_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTimer>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "gui/windows/form1/form1.h"
#include "gui/paint/handout_print.h"
#include "window_stage.h"

namespace hk {
namespace {

namespace fs = std::filesystem;
using namespace hk::test;

// Drives the print window the way a user does and checks the pages it makes. The fixture builds a
// Form1 on the bundled workbook, openHandout clicks the three lesson steps and then the print
// button, and the tests read the dialog's Handout back as pages of named surfaces holding texts.
// Saving and printing end in PDF files in a temporary folder, and pdfinfo counts their pages. The
// steps have to be clicked before the print button, which opens nothing until the plot is there.
const fs::path kBundled = fs::path(HK_BINARY_DIR) / "bin/データＣ.xlsx";

// The pointer leads into h itself, so it is good only while those pages stay as they are; look the
// surface up again after a tick. A page number out of range throws from at(), and a name not on
// the page gives nullptr.
const PlacedSurface* item(const Handout& h, std::size_t page, const std::string& name) {
  for (const PlacedSurface& p : h.pages.at(page).items)
    if (p.surface.name() == name) return &p;
  return nullptr;
}

// Compares the whole text, spaces included, so u" 56.5 " matches and u"56.5" would not. holds()
// below looks for a part instead.
bool holdsText(const Surface& s, const std::u16string& text) {
  for (const PrintedText& t : s.texts())
    if (t.text == text) return true;
  return false;
}

// Reads the count from pdfinfo's output: the 6 skips the characters of "Pages:", and the rest of
// that line, trimmed, is the number. If the tool or the PDF is absent there is no such line and
// the result is -1, which no expected count equals.
int pdfPages(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdfinfo"), {pdf});
  p.waitForFinished();
  const QString info = QString::fromUtf8(p.readAllStandardOutput());
  const qsizetype at = info.indexOf(QStringLiteral("Pages:"));
  return at < 0 ? -1 : info.mid(at + 6).section(u'\n', 0, 0).trimmed().toInt();
}

class HandoutDialogTest : public testing::Test {
protected:
  void SetUp() override {
    // A skip in SetUp keeps the test body from running, so form may stay null here.
    if (!fs::exists(kBundled)) GTEST_SKIP() << "no bundled workbook";
    form = std::make_unique<Form1>(kBundled);
    // A failure the window reports while a test runs fails that test, even if its own checks pass.
    form->setFailureReporter([](const FailureReport& r) { ADD_FAILURE() << r.heading().toStdString(); });
    form->show();
  }
  void click(const char* name) { childNamed<QAbstractButton>(*form, name)->click(); }
  HandoutDialog& openHandout() {
    for (const char* step : {"Command2", "Command3", "Command4"}) click(step);
    click("PrintButton");
    EXPECT_NE(form->handoutDialog(), nullptr);
    return *form->handoutDialog();
  }

  std::unique_ptr<Form1> form;
  QTemporaryDir dir;
};

TEST_F(HandoutDialogTest, PrintWaitsForThePlotAndItsTicksRemakeThePages) {
  auto* print = childNamed<QPushButton>(*form, "PrintButton");
  // At 15 twips to the pixel: 360 / 15 = 24, 9480 / 15 = 632, 1575 / 15 = 105 and 375 / 15 = 25.
  EXPECT_EQ(print->geometry(), QRect(24, 632, 105, 25));  // 360, 9480, 1575 x 375 twips
  click("PrintButton");
  EXPECT_EQ(form->handoutDialog(), nullptr);  // disabled before ③

  HandoutDialog& dialog = openHandout();
  EXPECT_TRUE(dialog.isVisible());
  ASSERT_EQ(dialog.handout().pages.size(), 1u);
  const PlacedSurface* table = item(dialog.handout(), 0, "Picture2");
  ASSERT_NE(table, nullptr);
  EXPECT_TRUE(holdsText(table->surface, u" 56.5 "));  // 1組's 第1四分位数

  childNamed<QCheckBox>(dialog, "HandoutBlank")->setChecked(true);
  ASSERT_EQ(dialog.handout().pages.size(), 1u);
  // The surface is fetched anew because the tick has remade the pages; table from before must not
  // be used any more.
  EXPECT_FALSE(holdsText(item(dialog.handout(), 0, "Picture2")->surface, u" 56.5 "));
  EXPECT_NE(item(dialog.handout(), 0, "HandoutData"), nullptr);

  childNamed<QCheckBox>(dialog, "HandoutExplanations")->setChecked(true);
  EXPECT_GT(dialog.handout().pages.size(), 1u);

  // Another sheet chosen: the results are gone, and so is the window.
  childNamed<QRadioButton>(*form, "Option1_1")->click();
  expectWindowStage(*form, LessonStage::Chosen);
}

// The texts of the data block and the heading block, in order.
std::vector<std::u16string> sketchTexts(const Handout& h, const char* surface) {
  // Looks at the first page only. A surface that is not there gives an empty list, not an error.
  std::vector<std::u16string> texts;
  if (const PlacedSurface* p = item(h, 0, surface))
    for (const TextFigure& t : p->surface.placedTexts()) texts.push_back(t.text);
  return texts;
}

bool holds(const std::vector<std::u16string>& texts, std::u16string_view part) {
  return std::any_of(texts.begin(), texts.end(), [&](const std::u16string& t) { return t.find(part) != std::u16string::npos; });
}

TEST_F(HandoutDialogTest, TheHeadingIsTypedAndTheDataAreSortedOnlyWhenTicked) {
  HandoutDialog& dialog = openHandout();
  auto* heading = childNamed<QLineEdit>(dialog, "HandoutHeading");
  EXPECT_EQ(heading->text(), QStringLiteral("算数テストの得点"));  // the sheet's title to start with
  heading->setText(QStringLiteral("2学期 小テスト"));
  EXPECT_TRUE(holds(sketchTexts(dialog.handout(), "HandoutHeading"), u"2学期 小テスト"));
  EXPECT_FALSE(holds(sketchTexts(dialog.handout(), "HandoutHeading"), u"ファイル："));

  auto* sorted = childNamed<QCheckBox>(dialog, "HandoutSorted");
  EXPECT_FALSE(sorted->isEnabled()) << "only the blank version lists the data";
  childNamed<QCheckBox>(dialog, "HandoutBlank")->setChecked(true);
  ASSERT_TRUE(sorted->isEnabled());
  // 1組 as the sheet holds it (B2 is 72), then sorted (35 first).
  EXPECT_TRUE(holds(sketchTexts(dialog.handout(), "HandoutData"), u"１組（20個）： 72, 55"));
  sorted->setChecked(true);
  EXPECT_TRUE(holds(sketchTexts(dialog.handout(), "HandoutData"), u"１組（20個）： 35, 42"));
  childNamed<QCheckBox>(dialog, "HandoutFileName")->setChecked(true);
  EXPECT_TRUE(holds(sketchTexts(dialog.handout(), "HandoutHeading"), u"ファイル：データＣ.xlsx"));
}

TEST_F(HandoutDialogTest, SavesAPdfWhereChosenAndNothingWhenCancelled) {
  HandoutDialog& dialog = openHandout();
  const QString chosen = dir.filePath(QStringLiteral("プリント"));
  QString answer;
  // The chooser captures answer by reference, so each save gets the value set just before it.
  dialog.setPdfChooser([&](QWidget*) { return answer; });

  answer.clear();  // cancelled
  dialog.saveAsPdf();
  // The whole folder is checked, so a file saved under some other name would be noticed too.
  EXPECT_TRUE(QDir(dir.path()).isEmpty());

  answer = chosen;  // no extension given: .pdf is added
  dialog.saveAsPdf();
  EXPECT_EQ(pdfPages(chosen + QStringLiteral(".pdf")), 1);
  EXPECT_FALSE(QFile::exists(chosen));
}

TEST_F(HandoutDialogTest, APrinterPrintsThePagesItsDialogChose) {
  HandoutDialog& dialog = openHandout();
  childNamed<QCheckBox>(dialog, "HandoutExplanations")->setChecked(true);
  const std::size_t pages = dialog.handout().pages.size();
  // Three pages at least keep the cases apart: with 3 pages they expect 3, 1 and 2 printed pages.
  ASSERT_GE(pages, 3u);
  struct Case {
    const char* label;
    int from, to, printed;
  };
  // A from of 0 leaves the printer's range unset. The 99 is cut to the page count below, so "2 to
  // the end" prints one page fewer than there are.
  const Case cases[] = {{"all", 0, 0, static_cast<int>(pages)}, {"page 2 alone", 2, 2, 1}, {"2 to the end", 2, 99, static_cast<int>(pages) - 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QPrinter printer(QPrinter::HighResolution);
    setHandoutPage(printer);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString out = dir.filePath(QString::fromUtf8(c.label) + QStringLiteral(".pdf"));
    printer.setOutputFileName(out);
    if (c.from > 0) {
      printer.setPrintRange(QPrinter::PageRange);
      printer.setFromTo(c.from, std::min(c.to, static_cast<int>(pages)));
    }
    ASSERT_TRUE(printHandout(dialog.handout(), printer));
    EXPECT_EQ(pdfPages(out), c.printed);
  }
}

TEST_F(HandoutDialogTest, PrintGoesThroughQtsDialogAndACancelPrintsNothing) {
  HandoutDialog& dialog = openHandout();
  const QString out = dir.filePath(QStringLiteral("printed.pdf"));
  // Output goes to a PDF file, so that accepting the dialog needs no real printer and leaves
  // something to count.
  dialog.printer().setOutputFormat(QPrinter::PdfFormat);
  dialog.printer().setOutputFileName(out);
  // Answers Qt's print dialog as soon as it is shown.
  auto answer = [](bool accept) {
    // Queued before print() is called, because print() does not return until the dialog is
    // answered. The timer fires in the dialog's own event loop, when it is the active modal
    // widget.
    QTimer::singleShot(0, [accept] {
      auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(modal, nullptr);
      if (accept) modal->accept();
      else modal->reject();
    });
  };
  // The cancelled run comes first: both runs share one output path, and after a printed run the
  // file would exist anyway.
  answer(false);
  dialog.print();
  EXPECT_FALSE(QFile::exists(out));

  answer(true);
  dialog.print();
  EXPECT_EQ(pdfPages(out), 1);
  EXPECT_EQ(childNamed<QLabel>(dialog, "HandoutStatus")->text(), QStringLiteral("印刷に送りました。"));
}

}  // namespace
}  // namespace hk
