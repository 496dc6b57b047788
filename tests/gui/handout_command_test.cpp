// hakohige render --handout, end to end: the real binary on the bundled workbook, the PDF read
// back with poppler's tools (pages, fonts, the words and where they lie, the page rasterised).
// サンプル by hand: 1組 35 56.5 69 79 95, 2組 28 55 67 79.5 98, 3組 23 51 70 82 96; the axis
// from 20 to 100 in steps of 10.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "run_program.h"

namespace {

struct Outcome {
  int exitCode = -1;
  QByteArray out, err;
};

Outcome run(const QString& program, const QStringList& args) {
  const hk::test::Outcome r = hk::test::runProcess(program, args);
  return {r.exitCode, QByteArray::fromStdString(r.out), QByteArray::fromStdString(r.err)};
}

Outcome render(const QStringList& args) { return run(QStringLiteral(HK_PROGRAM), QStringList{"render"} + args); }

struct Word {
  QString text;
  double xMin, yMin, xMax, yMax;
};
using Page = std::vector<Word>;

// Every page's words with their boxes in points, through pdftotext -bbox.
std::vector<Page> wordsOf(const QString& pdf) {
  const Outcome r = run(QStringLiteral("pdftotext"), {"-bbox", pdf, "-"});
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  std::vector<Page> pages;
  QXmlStreamReader xml(r.out);
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == u"page") pages.emplace_back();
    if (xml.name() == u"word" && !pages.empty()) {
      const auto a = xml.attributes();
      Word w{QString(), a.value("xMin").toDouble(), a.value("yMin").toDouble(), a.value("xMax").toDouble(),
             a.value("yMax").toDouble()};
      w.text = xml.readElementText();
      pages.back().push_back(w);
    }
  }
  return pages;
}

// The words on the line of the first word `label`, left to right, the label itself left out.
QStringList rowAfter(const Page& page, const QString& label) {
  const Word* head = nullptr;
  for (const Word& w : page)
    if (w.text == label) {
      head = &w;
      break;
    }
  if (head == nullptr) return {QStringLiteral("(no %1)").arg(label)};
  std::vector<Word> row;
  for (const Word& w : page)
    if (&w != head && std::abs(w.yMin - head->yMin) < 1 && w.xMin > head->xMax) row.push_back(w);
  std::sort(row.begin(), row.end(), [](const Word& a, const Word& b) { return a.xMin < b.xMin; });
  QStringList texts;
  for (const Word& w : row) texts << w.text;
  return texts;
}

bool hasWord(const Page& page, const QString& text) {
  return std::any_of(page.begin(), page.end(), [&](const Word& w) { return w.text == text; });
}

class HandoutCommand : public testing::Test {
protected:
  QTemporaryDir dir;
  QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
};

TEST_F(HandoutCommand, OneA4LandscapePageWithEmbeddedFontsTheTableAndTheTicks) {
  const QString pdf = path("handout.pdf");
  const Outcome r = render({"--handout", pdf});
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();

  const QString info = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {pdf}).out);
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+842 x 595 pts")))) << info.toStdString();

  // Every font embedded: the "emb" column says yes on every line below the header.
  const QStringList fonts = QString::fromUtf8(run(QStringLiteral("pdffonts"), {pdf}).out).split(u'\n', Qt::SkipEmptyParts);
  ASSERT_GT(fonts.size(), 2);
  for (qsizetype i = 2; i < fonts.size(); ++i) EXPECT_TRUE(fonts[i].contains(QStringLiteral(" yes "))) << fonts[i].toStdString();

  const std::vector<Page> pages = wordsOf(pdf);
  ASSERT_EQ(pages.size(), 1u);
  const Page& page = pages[0];
  struct Row {
    const char* label;
    QStringList values;
  };
  const Row rows[] = {{"最大値", {"95", "98", "96"}},
                      {"第３四分位数", {"79", "79.5", "82"}},
                      {"第２四分位数", {"69", "67", "70"}},
                      {"第１四分位数", {"56.5", "55", "51"}},
                      {"最小値", {"35", "28", "23", "(点)"}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    EXPECT_EQ(rowAfter(page, QString::fromUtf8(row.label)), row.values);
  }
  for (int tick = 20; tick <= 100; tick += 10) EXPECT_TRUE(hasWord(page, QString::number(tick))) << tick;
  // The sheet's title is the heading; the file's name is left out unless asked for.
  for (const char* heading : {"算数テストの得点", "単位：点"}) EXPECT_TRUE(hasWord(page, QString::fromUtf8(heading))) << heading;
  for (const char* absent : {"四分位数と箱ひげ図Ｃ", "ファイル：データＣ.xlsx"})
    EXPECT_FALSE(hasWord(page, QString::fromUtf8(absent))) << absent;

  // Rasterised at 72 dots to the inch, one pixel a point: ink only inside a 12 mm edge, which
  // every printer reaches, and the plot's frame in the lower half.
  const Outcome raster = run(QStringLiteral("pdftoppm"), {"-r", "72", "-png", "-singlefile", pdf, path("page")});
  ASSERT_EQ(raster.exitCode, 0) << raster.err.toStdString();
  const QImage image(path("page.png"));
  ASSERT_EQ(image.size(), QSize(842, 595));
  const int edge = 34;  // 12 mm in points
  int inkBelowMiddle = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) > 200) continue;
      const bool inside = x >= edge && y >= edge && x < image.width() - edge && y < image.height() - edge;
      ASSERT_TRUE(inside) << "ink at " << x << "," << y;
      if (y > image.height() / 2) ++inkBelowMiddle;
    }
  EXPECT_GT(inkBelowMiddle, 1000);
}

TEST_F(HandoutCommand, TheBlankVersionLeavesTheTableEmptyAndListsTheData) {
  const QString pdf = path("blank.pdf");
  const Outcome r = render({"--handout", pdf, "--blank"});
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  const std::vector<Page> pages = wordsOf(pdf);
  ASSERT_EQ(pages.size(), 1u);
  for (const char* label : {"最大値", "第３四分位数", "第２四分位数", "第１四分位数"})
    EXPECT_EQ(rowAfter(pages[0], QString::fromUtf8(label)), QStringList()) << label;
  EXPECT_EQ(rowAfter(pages[0], QStringLiteral("最小値")), QStringList{"(点)"});
  for (int tick = 20; tick <= 100; tick += 10) EXPECT_TRUE(hasWord(pages[0], QString::number(tick))) << tick;
  EXPECT_EQ(rowAfter(pages[0], QStringLiteral("四分位範囲")), QStringList()) << "a row to fill in";
  // 3組's data as the sheet holds them (D2:D20), after its name and count, for the pupils to sort.
  EXPECT_TRUE(hasWord(pages[0], QStringLiteral("データ")));
  QStringList third = rowAfter(pages[0], QStringLiteral("３組（19個）："));
  EXPECT_EQ(third.join(u' '), QStringLiteral("59, 82, 40, 71, 96, 47, 65, 23, 87, 54, 76, 62, 91, 44, 70, 85, 51, 79, 73"));
  // Three named series: the table's columns end after the third, the unit just beyond it, left
  // of where a fourth column's name would stand.
  auto topmost = [&](const QString& text) {
    const Word* top = nullptr;
    for (const Word& w : pages[0])
      if (w.text == text && (top == nullptr || w.yMin < top->yMin)) top = &w;
    return top;
  };
  const Word* first = topmost(QStringLiteral("１組"));
  const Word* second = topmost(QStringLiteral("２組"));
  const Word* third3 = topmost(QStringLiteral("３組"));
  const Word* minimum = topmost(QStringLiteral("最小値"));
  ASSERT_TRUE(first && second && third3 && minimum);
  const Word* unit = nullptr;
  for (const Word& w : pages[0])
    if (w.text == QStringLiteral("(点)") && std::abs(w.yMin - minimum->yMin) < 1) unit = &w;
  ASSERT_NE(unit, nullptr);
  const double pitch = second->xMin - first->xMin;
  EXPECT_GT(unit->xMin, third3->xMax);
  EXPECT_LT(unit->xMin, third3->xMin + 1.2 * pitch);
}

TEST_F(HandoutCommand, TheBlankVersionTakesAHeadingSortedDataAndTheFileName) {
  const QString pdf = path("blank.pdf");
  const Outcome r = render({"--handout", pdf, "--blank", "--sorted-data", "--heading", "2学期 小テスト", "--file-name"});
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  const std::vector<Page> pages = wordsOf(pdf);
  ASSERT_EQ(pages.size(), 1u);
  for (const char* word : {"2学期", "小テスト", "算数テストの得点", "ファイル：データＣ.xlsx", "データ（小さい順）"})
    EXPECT_TRUE(hasWord(pages[0], QString::fromUtf8(word))) << word;
  QStringList third = rowAfter(pages[0], QStringLiteral("３組（19個）："));
  EXPECT_EQ(third.join(u' '), QStringLiteral("23, 40, 44, 47, 51, 54, 59, 62, 65, 70, 71, 73, 76, 79, 82, 85, 87, 91, 96"));
}

TEST_F(HandoutCommand, ExplanationPagesFollowTheFirst) {
  const QString pdf = path("explained.pdf");
  const Outcome r = render({"--handout", pdf, "--explain-pages"});
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  const std::vector<Page> pages = wordsOf(pdf);
  ASSERT_GE(pages.size(), 2u);
  // Every series' explanation and the axis's, each once, after the first page: their titles,
  // set larger than the sentences that name the series too; two side by side on a page, each
  // with the sentence after it on its own page (a heading never ends a page).
  QStringList titles;
  std::map<std::size_t, std::set<int>> columns;
  for (std::size_t p = 1; p < pages.size(); ++p) {
    std::vector<double> heights;
    for (const Word& w : pages[p]) heights.push_back(w.yMax - w.yMin);
    std::sort(heights.begin(), heights.end());
    const double usual = heights[heights.size() / 2];
    for (const Word& w : pages[p]) {
      if (w.yMax - w.yMin < usual * 1.15 || !(w.text.contains(u'組') || w.text.contains(QStringLiteral("目盛り"))))
        continue;
      titles << w.text;
      columns[p].insert(w.xMin < 421 ? 0 : 1);  // left or right of the middle of 842 points
      const bool followed = std::any_of(pages[p].begin(), pages[p].end(), [&](const Word& next) {
        return next.yMin > w.yMax && next.yMin < w.yMax + 40 && std::abs(next.xMin - w.xMin) < 40;
      });
      EXPECT_TRUE(followed) << w.text.toStdString();
    }
  }
  EXPECT_EQ(titles, QStringList({"１組（列", "２組（列", "３組（列", "目盛りの決め方"}));
  EXPECT_EQ(columns.begin()->second, (std::set<int>{0, 1})) << "two explanations side by side";
}

TEST_F(HandoutCommand, FailuresWriteNothing) {
  struct Case {
    const char* label;
    QStringList args;
    int exitCode;
    const char* message;
  };
  const QString missing = path("no/such/folder/handout.pdf");
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.pdf")));
  const Case cases[] = {
      {"unwritable path", {"--handout", missing}, 1, "エラー 75: ファイルに書き込めません。"},
      {"a folder", {"--handout", path("folder.pdf")}, 1, "（普通のファイルではありません）"},
      {"not a PDF", {"--handout", path("handout.png")}, 2, "プリントは .pdf に書き出します。"},
      {"--blank alone", {"--plot", path("plot.png"), "--blank"}, 2, "--explain-pages、--blank、--sorted-data、--heading と --file-name は --handout と一緒に使います。"},
      {"a missing workbook", {"--handout", path("x.pdf"), "--file", path("none.xlsx")}, 1, "エラー 53"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const Outcome r = render(c.args);
    EXPECT_EQ(r.exitCode, c.exitCode);
    EXPECT_TRUE(QString::fromUtf8(r.err).contains(QString::fromUtf8(c.message))) << r.err.toStdString();
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
  }
}

}  // namespace
