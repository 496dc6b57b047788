// hakohige render, end to end: the real binary on the bundled workbook, with no display, and the
// command's usage errors.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "cli/commands.h"
#include "run_program.h"
#include "support/workbook_builder.h"

namespace {

struct ProgramRun {
  int exitCode = -1;
  QString standardError;
};

// Runs the program with no display and no platform chosen, so that it must pick one itself.
ProgramRun runProgram(const QStringList& args, const QString& runtimeDir) {
  const hk::test::Outcome r = hk::test::runProcess(QStringLiteral(HK_PROGRAM), QStringList{QStringLiteral("render")} + args,
                                                   hk::test::headlessEnvironment(runtimeDir));
  return {r.exitCode, r.errText()};
}

QByteArray readAll(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

bool isDark(QRgb c) { return qGray(c) < 96; }
bool isWhite(QRgb c) { return qRed(c) == 255 && qGreen(c) == 255 && qBlue(c) == 255; }

// The bundled workbook rendered once into every format.
class RenderBundled : public testing::Test {
protected:
  static void SetUpTestSuite() {
    dir_ = new QTemporaryDir;
    const std::vector<QStringList> runs = {
        {"--plot", path("plot.png"), "--table", path("table.png")},
        {"--plot", path("plot.svg"), "--table", path("table.svg")},
        {"--plot", path("plot.PDF"), "--table", path("table.pdf")},
        {"--plot", path("plot.json"), "--table", path("table.json")},
    };
    for (const QStringList& args : runs) {
      const ProgramRun r = runProgram(args, dir_->path());
      ASSERT_EQ(r.exitCode, 0) << r.standardError.toStdString();
    }
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }
  static QString path(const char* name) { return dir_->filePath(QString::fromUtf8(name)); }

  static QTemporaryDir* dir_;
};

QTemporaryDir* RenderBundled::dir_ = nullptr;

// The sheet "サンプル": １組 has 20 marks 35 .. 95 with Q1 56.5, median 69, Q3 79; the largest
// mark of all is 98 and the smallest 23, so the axis runs from 100 down to 20 in 8 steps of 10.
// Picture3 is 15585 x 5385 twips: U = 15585 / 7.6 = 2050.658, r = 0.8 H / 80 = 53.85.
// Box of １組: Left 1.5 U - 300 = 2775.99, right edge 3375.99, Top 538.5 + 21 r = 1669.35,
// bottom 1669.35 + 22.5 r = 2880.98; median bar at 538.5 + 31 r = 2207.85; the grid line of 70
// at 538.5 + 3 * 538.5 = 2154. At scale 2 a twip is 2/15 device pixel and a 1-pixel pen is 2;
// the surface lies inside a border of 1 pixel, so its twips start 2 device pixels in.
TEST_F(RenderBundled, PngHasTheSurfaceSizeTimesTheScaleAndTheBoxWhereTheFormulasPutIt) {
  const QImage plot(path("plot.png"));
  ASSERT_FALSE(plot.isNull());
  EXPECT_EQ(plot.size(), QSize(2082, 722));  // 1039 x 359 logical pixels and the border
  const QImage table(path("table.png"));
  EXPECT_EQ(table.size(), QSize(2082, 452));  // 15585 x 3360 twips and the border

  struct Pixel { const char* label; int x, y; bool dark; };
  const Pixel pixels[] = {
      {"background right of the last rule", 2072, 12, false},
      {"background bottom right", 2072, 712, false},
      {"box left border (372.1 .. 374.1)", 373, 262, true},
      {"left of the box", 368, 262, false},
      {"box right border (450.1 .. 452.1)", 451, 262, true},
      {"box top border (224.6 .. 226.6)", 392, 225, true},
      {"above the box, beside the whisker", 392, 221, false},
      {"box bottom border (384.1 .. 386.1)", 392, 385, true},
      {"median bar (294.4 .. 298.4)", 402, 296, true},
      {"whisker above the box (x 412.1)", 412, 182, true},
      {"the border, left and bottom", 0, 721, true},
  };
  for (const Pixel& p : pixels) {
    SCOPED_TRACE(p.label);
    const QRgb c = plot.pixel(p.x, p.y);
    if (p.dark) EXPECT_TRUE(isDark(c)) << qGray(c);
    else EXPECT_TRUE(isWhite(c)) << qGray(c);
  }

  // The grid line of 70 (row 289.2) runs dotted beside the box and is hidden inside it, as is
  // the whisker behind the opaque box.
  bool gridBeside = false;
  for (int y = 287; y <= 291; ++y)
    for (int x = 462; x <= 542; ++x) gridBeside = gridBeside || isDark(plot.pixel(x, y));
  EXPECT_TRUE(gridBeside);
  for (int y = 282; y <= 292; ++y)
    for (int x = 377; x <= 447; ++x) {
      ASSERT_TRUE(isWhite(plot.pixel(x, y))) << "inside the box at " << x << ", " << y;
    }
}

TEST_F(RenderBundled, SvgParsesAndHoldsTheTickLabelsAndTheSeriesNames) {
  for (const char* name : {"plot.svg", "table.svg"}) {
    SCOPED_TRACE(name);
    QXmlStreamReader xml(readAll(path(name)));
    QSet<QString> texts;
    while (!xml.atEnd()) {
      xml.readNext();
      if (xml.isCharacters() && !xml.isWhitespace()) texts.insert(xml.text().toString().trimmed());
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    for (const char* expected : {"１組", "２組", "３組", "(点)"})
      EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected;
    if (QString::fromUtf8(name) == u"plot.svg") {
      for (int tick = 100; tick >= 20; tick -= 10)
        EXPECT_TRUE(texts.contains(QString::number(tick))) << tick;
    } else {
      for (const char* expected : {"最大値", "第３四分位数", "最小値", "69", "56.5", "79"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected;
    }
  }
}

TEST_F(RenderBundled, PdfIsOnePageFittedToTheSurface) {
  // 1041 x 361 and 1041 x 226 pixels (the border included) at 96 per inch are 780.75 x 270.75
  // and 780.75 x 169.5 points; the page takes whole points, rounded up.
  struct Case { const char* name; double width, height; };
  for (const Case& c : {Case{"plot.PDF", 781, 271}, Case{"table.pdf", 781, 170}}) {
    SCOPED_TRACE(c.name);
    const QByteArray pdf = readAll(path(c.name));
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    const QString text = QString::fromLatin1(pdf);
    EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))), 1);
    const QRegularExpressionMatch box =
        QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]")).match(text);
    ASSERT_TRUE(box.hasMatch());
    EXPECT_EQ(box.captured(1).toDouble(), c.width);
    EXPECT_EQ(box.captured(2).toDouble(), c.height);
  }
}

TEST_F(RenderBundled, JsonIsTheSurfaceModelWithTheFiguresTopmostFirst) {
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(readAll(path("plot.json")), &error);
  ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
  const QJsonObject o = doc.object();
  EXPECT_EQ(o["surface"].toString(), u"Picture3");
  EXPECT_EQ(o["scaleWidth"].toDouble(), 15585);
  EXPECT_EQ(o["scaleHeight"].toDouble(), 5385);
  EXPECT_EQ(o["fontSize"].toDouble(), 20.25);

  // Printed first: the six names (three of them empty), then the nine tick labels with their
  // blanks, then the unit at the origin.
  const QJsonArray texts = o["texts"].toArray();
  ASSERT_EQ(texts.size(), 6 + 9 + 1);
  EXPECT_EQ(texts[0].toObject()["text"].toString(), QString::fromUtf8("１組"));
  EXPECT_EQ(texts[5].toObject()["text"].toString(), u"");
  EXPECT_EQ(texts[6].toObject()["text"].toString(), u" 100 ");
  EXPECT_EQ(texts[14].toObject()["text"].toString(), u" 20 ");
  const QJsonObject unit = texts[15].toObject();
  EXPECT_EQ(unit["text"].toString(), QString::fromUtf8("(点)"));
  EXPECT_EQ(unit["x"].toDouble(), 0);
  EXPECT_EQ(unit["y"].toDouble(), 0);

  // Every figure of Picture3, topmost first: the column rules Line3(6) .. Line3(1) at the top,
  // the dotted grid Line9(11) .. Line9(9) at the bottom.
  const QJsonArray figures = o["figures"].toArray();
  ASSERT_EQ(figures.size(), 7 + 12 + 5 * 6 + 12);
  auto is = [&](int at, const char* name, int index) {
    const QJsonObject f = figures[at].toObject();
    return f["name"].toString() == QString::fromLatin1(name) && f["index"].toInt() == index;
  };
  EXPECT_TRUE(is(0, "Line3", 6));
  EXPECT_TRUE(is(6, "Line8", 5));
  EXPECT_TRUE(is(figures.size() - 1, "Line9", 9));
  // Each median bar lies above its box, and each box above its whisker.
  for (int k = 0; k <= 5; ++k) {
    SCOPED_TRACE(k);
    int bar = -1, box = -1, whisker = -1;
    for (int i = 0; i < figures.size(); ++i) {
      if (is(i, "Line7", k)) bar = i;
      if (is(i, "Shape1", k)) box = i;
      if (is(i, "Line5", k)) whisker = i;
    }
    EXPECT_LT(bar, box);
    EXPECT_LT(box, whisker);
  }

  for (const QJsonValue& v : figures) {
    const QJsonObject f = v.toObject();
    if (f["name"].toString() == u"Shape1" && f["index"].toInt() == 0) {
      EXPECT_EQ(f["kind"].toString(), u"rect");
      EXPECT_NEAR(f["left"].toDouble(), 2775.987, 0.001);
      EXPECT_NEAR(f["top"].toDouble(), 1669.35, 0.001);
      EXPECT_EQ(f["width"].toDouble(), 600);
      EXPECT_NEAR(f["height"].toDouble(), 1211.625, 0.001);
      EXPECT_TRUE(f["visible"].toBool());
    }
    if (f["name"].toString() == u"Line7" && f["index"].toInt() == 0) {
      EXPECT_EQ(f["kind"].toString(), u"line");
      EXPECT_EQ(f["style"].toString(), u"thick");
      EXPECT_NEAR(f["y1"].toDouble(), 2207.85, 0.001);
    }
    if (f["name"].toString() == u"Line9") {
      EXPECT_EQ(f["style"].toString(), u"dotted");
      if (f["index"].toInt() == 0) {
        EXPECT_FALSE(f["visible"].toBool());
      }
    }
  }

  const QJsonDocument table = QJsonDocument::fromJson(readAll(path("table.json")));
  EXPECT_EQ(table.object()["surface"].toString(), u"Picture2");
  EXPECT_EQ(table.object()["figures"].toArray().size(), 7 + 5);
}

// The options add items; without them the JSON has no sketch keys at all (checked above by
// its exact members). データ４ 全校５００人: Q1 10, Q3 19, so values above 32.5 are outliers.
TEST(RenderOptions, LyingPlotWithOutliersAndTheHistogram) {
  QTemporaryDir dir;
  const QString plot = dir.filePath(QStringLiteral("plot.json"));
  const QString histogram = dir.filePath(QStringLiteral("histogram.json"));
  const ProgramRun r = runProgram({"--sheet", "データ４", "--plot", plot, "--horizontal", "--values", "--outliers",
                                   "--histogram", histogram, "--series", "B", "--class-width", "5"},
                                  dir.path());
  ASSERT_EQ(r.exitCode, 0) << r.standardError.toStdString();
  const QJsonObject o = QJsonDocument::fromJson(readAll(plot)).object();
  int circles = 0, boxes = 0;
  for (const QJsonValue& v : o["sketchFigures"].toArray()) {
    if (v.toObject()["kind"].toString() == u"circle") ++circles;
    if (v.toObject()["name"].toString().startsWith(u"box ")) ++boxes;
  }
  EXPECT_GT(circles, 0);
  EXPECT_EQ(boxes, 2);
  for (const QJsonValue& v : o["figures"].toArray()) EXPECT_FALSE(v.toObject()["visible"].toBool());

  // The bars' counts are printed on them and add up to the 500 values.
  const QJsonObject h = QJsonDocument::fromJson(readAll(histogram)).object();
  EXPECT_EQ(h["surface"].toString(), u"Histogram");
  int bars = 0;
  for (const QJsonValue& v : h["sketchFigures"].toArray())
    if (v.toObject()["name"].toString().startsWith(u"bar ")) ++bars;
  EXPECT_GT(bars, 5);
  bool total = false;
  for (const QJsonValue& v : h["sketchTexts"].toArray())
    total = total || v.toObject()["text"].toString().contains(QString::fromUtf8("度数の合計 500"));
  EXPECT_TRUE(total);

  const ProgramRun again = runProgram({"--plot", plot}, dir.path());
  ASSERT_EQ(again.exitCode, 0);
  EXPECT_FALSE(QJsonDocument::fromJson(readAll(plot)).object().contains(u"sketchFigures"));
}

TEST(RenderOptions, AHistogramOfNoSuchSeriesIsRefused) {
  QTemporaryDir dir;
  const QString out = dir.filePath(QStringLiteral("h.png"));
  struct Case { QStringList args; const char* message; } cases[] = {
      {{"--histogram", out, "--series", "Z"}, "エラー 9: インデックスが有効範囲にありません。 系列「Z」がシート「サンプル」にありません"},
      {{"--histogram", out, "--series", "H"}, "エラー 9: インデックスが有効範囲にありません。 系列「H」がシート「サンプル」にありません"},
      {{"--histogram", out, "--series", "B", "--class-width", "0.01"}, "系列「１組」を階級の幅 0.01 で分けると、階級が"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const ProgramRun r = runProgram(c.args, dir.path());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.standardError.contains(QString::fromUtf8(c.message))) << r.standardError.toStdString();
    EXPECT_FALSE(QFile::exists(out));
  }
}

TEST(RenderFailure, AFailedRenderLeavesTheExistingOutputUntouched) {
  QTemporaryDir dir;
  const QString out = dir.filePath(QStringLiteral("plot.png"));
  const QByteArray before("the picture of an earlier lesson");
  {
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(before);
  }
  struct Case { const char* label; QStringList args; const char* message; };
  const Case cases[] = {
      {"missing sheet", {"--sheet", "データ９", "--plot", out}, "エラー 9: "},
      {"missing workbook", {"--file", dir.filePath("無い.xlsx"), "--plot", out}, "エラー 53: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const ProgramRun r = runProgram(c.args, dir.path());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.standardError.contains(QString::fromUtf8(c.message))) << r.standardError.toStdString();
    EXPECT_EQ(readAll(out), before);
  }
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("plot.png")});
}

TEST(RenderExplain, TheExplanationsAreWrittenLikeTheOtherSurfaces) {
  QTemporaryDir dir;
  const QString series = dir.filePath(QStringLiteral("explain.json"));
  const QString axis = dir.filePath(QStringLiteral("axis.png"));
  const ProgramRun r = runProgram({"--explain", series, "--series", "２組", "--explain-axis", axis, "--scale", "1"}, dir.path());
  ASSERT_EQ(r.exitCode, 0) << r.standardError.toStdString();
  const QJsonObject o = QJsonDocument::fromJson(readAll(series)).object();
  EXPECT_EQ(o["surface"].toString(), u"Explanation");
  QStringList texts;
  for (const QJsonValue& t : o["sketchTexts"].toArray()) texts << t.toObject()["text"].toString();
  // ２組 of the sample sheet: 21 values, the middle one 67 at rank 11.
  EXPECT_TRUE(texts.contains(QString::fromUtf8("２組（列 C）")));
  EXPECT_TRUE(texts.contains(QString::fromUtf8("真ん中")));
  EXPECT_TRUE(texts.contains(QString::fromUtf8("中央値（第2四分位数） = 11番目の 67")));
  const QImage picture(axis);
  EXPECT_EQ(picture.width(), 11400 / 15 + 2);  // with the border the window draws round it

  // A series the sheet lacks fails before anything is written.
  const QString none = dir.filePath(QStringLiteral("none.png"));
  const ProgramRun missing = runProgram({"--explain", none, "--series", "H"}, dir.path());
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.standardError,
            QString::fromUtf8("エラー 9: インデックスが有効範囲にありません。 系列「H」がシート「サンプル」にありません\n"
                              "系列の名前か列の文字を確かめてください（このシートの系列: 「１組」（列 B）、「２組」（列 C）、「３組」（列 D））。\n"));
  EXPECT_FALSE(QFile::exists(none));
}

// One rule picks the series of every output: its own name first, then the letter of its column in
// the file. After a column of names, headers A, B, C stand in columns B, C, D, so "B" is the
// series in column C and "D" the one named C.
TEST(RenderSeries, EveryOutputOfOneCommandShowsTheSameSeries) {
  QTemporaryDir dir;
  const QString table = dir.filePath(QStringLiteral("組.csv"));
  {
    QFile f(table);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("氏名,A,B,C\nア,7,10,100\nイ,3,20,200\nウ,5,30,300\n");
  }
  const QString histogram = dir.filePath(QStringLiteral("h.json"));
  const QString explain = dir.filePath(QStringLiteral("e.json"));
  struct Case { const char* series; const char* name; const char* column; } cases[] = {
      {"B", "B", "C"}, {"D", "C", "D"}, {"b", "A", "B"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.series);
    const ProgramRun r =
        runProgram({"--file", table, "--histogram", histogram, "--explain", explain, "--series", c.series}, dir.path());
    ASSERT_EQ(r.exitCode, 0) << r.standardError.toStdString();
    auto firstText = [](const QString& path) {
      return QJsonDocument::fromJson(readAll(path)).object()["sketchTexts"].toArray()[0].toObject()["text"].toString();
    };
    EXPECT_TRUE(firstText(histogram).startsWith(QString::fromUtf8(c.name) + QString::fromUtf8("　階級の幅")))
        << firstText(histogram).toStdString();
    QStringList texts;
    for (const QJsonValue& t : QJsonDocument::fromJson(readAll(explain)).object()["sketchTexts"].toArray())
      texts << t.toObject()["text"].toString();
    EXPECT_TRUE(texts.contains(QString::fromUtf8(c.name) + QString::fromUtf8("（列 ") + c.column + QString::fromUtf8("）")))
        << texts.join(u'|').toStdString();
  }
}

TEST(RenderNotes, CellsReadByTheRuleAreNotedOnStandardErrorAndTheRenderGoesOn) {
  QTemporaryDir dir;
  const QString book = dir.filePath(QStringLiteral("notes.xlsx"));
  hk::test::writeZip(book.toStdString(),
                     hk::test::minimalWorkbook({{"表", {hk::test::shared("B1", "組"), hk::test::number("B2", "5"),
                                                       hk::test::shared("B3", "欠席")}}}));
  const QString out = dir.filePath(QStringLiteral("plot.json"));
  const ProgramRun r = runProgram({"--file", book, "--sheet", "表", "--plot", out}, dir.path());
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.standardError, QStringLiteral("数として読めないセルがあります: B3「欠席」→ 0\n"));
  EXPECT_FALSE(readAll(out).isEmpty());
}

// No output is written over an input or a special file, and several outputs are written all or
// none: whatever fails, the folder is as it was.
TEST(RenderFailure, AnOutputThatMustNotOrCannotBeWrittenLeavesEverythingAsItWas) {
  QTemporaryDir dir;
  const QString csv = dir.filePath(QStringLiteral("2組.csv"));
  const QByteArray table = "国語\n3\n5\n";
  for (const char* name : {"2組.csv", "成績.pdf", "data.json"}) ASSERT_TRUE(hk::test::writeFile(dir.filePath(QString::fromUtf8(name)), table));
  ASSERT_TRUE(QFile::link(csv, dir.filePath(QStringLiteral("図.svg"))));
  ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("fifo.png"))).constData(), 0644), 0);
  const bool root = ::geteuid() == 0;  // only root may make a device node, in a folder of the test's own
  if (root) {
    ASSERT_EQ(::mknod(QFile::encodeName(dir.filePath(QStringLiteral("null.png"))).constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
  }
  const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
  struct Case {
    const char* label;
    QStringList args;
    QString firstLine;
  };
  const auto p = [&dir](const char* name) { return dir.filePath(QString::fromUtf8(name)); };
  std::vector<Case> cases = {
      {"the input", {"--file", p("data.json"), "--plot", p("data.json")},
       "エラー 75: ファイルに書き込めません。 " + p("data.json") + "（入力のファイルと同じです）"},
      {"a link to the input", {"--file", csv, "--plot", p("図.svg")},
       "エラー 75: ファイルに書き込めません。 " + p("図.svg") + "（入力のファイルと同じです）"},
      {"the input as the handout", {"--file", p("成績.pdf"), "--table", p("t.png"), "--handout", p("成績.pdf")},
       "エラー 75: ファイルに書き込めません。 " + p("成績.pdf") + "（入力のファイルと同じです）"},
      {"a FIFO", {"--file", csv, "--plot", p("fifo.png")},
       "エラー 75: ファイルに書き込めません。 " + p("fifo.png") + "（普通のファイルではありません）"},
      {"one of two in a missing folder", {"--file", csv, "--table", p("t.png"), "--plot", p("no/such/p.png")},
       "エラー 75: ファイルに書き込めません。 " + p("no/such/p.png") + "（フォルダーがありません）"},
  };
  if (root)
    cases.push_back({"a device node", {"--file", csv, "--plot", p("null.png")},
                     "エラー 75: ファイルに書き込めません。 " + p("null.png") + "（普通のファイルではありません）"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const ProgramRun r = runProgram(c.args, dir.path());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.standardError.section(u'\n', 0, 0), c.firstLine) << r.standardError.toStdString();
    EXPECT_EQ(r.standardError.count(u'\n'), 2) << "the failure and its advice";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), before);
    EXPECT_EQ(readAll(csv), table);
    EXPECT_EQ(readAll(p("成績.pdf")), table);
    EXPECT_EQ(readAll(p("data.json")), table);
  }
}

// Usage errors are found before anything is read or written; they run in this process.
TEST(RenderUsage, BadUsageExitsWithTwoAndSaysWhy) {
  struct Case { std::vector<std::string> args; const char* reason; };
  const Case cases[] = {
      {{}, "--table、--plot、--histogram、--frequency、--explain、--explain-axis、--handout のどれも指定されていません。"},
      {{"--sheet", "サンプル"}, "--table、--plot、--histogram、--frequency、--explain、--explain-axis、--handout のどれも指定されていません。"},
      {{"--plot", "a.png", "--series", "B"}, "--series は --histogram か --frequency か --explain と、--class-width は --histogram か --frequency と一緒に使います。"},
      {{"--explain", "a.png", "--explain-axis", "a.png"}, "--explain と --explain-axis に同じファイルが指定されています。"},
      {{"--plot", "plot.jpg"}, "--plot plot.jpg: 拡張子は .png .svg .pdf .json のどれかにしてください。"},
      {{"--table", "table"}, "--table table: 拡張子は .png .svg .pdf .json のどれかにしてください。"},
      {{"--plot"}, "--plot の値がありません。"},
      {{"--plot", "a.png", "--scale", "0"}, "--scale 0: 倍率は 0.5 以上 8 以下の数にしてください。"},
      {{"--plot", "a.png", "--scale", "1e-300"}, "--scale 1e-300: 倍率は 0.5 以上 8 以下の数にしてください。"},
      {{"--plot", "a.png", "--scale", "0.49"}, "--scale 0.49: 倍率は 0.5 以上 8 以下の数にしてください。"},
      {{"--plot", "a.png", "--scale", "8.5"}, "--scale 8.5: 倍率は 0.5 以上 8 以下の数にしてください。"},
      {{"--plot", "a.png", "--scale", "nan"}, "--scale nan: 倍率は 0.5 以上 8 以下の数にしてください。"},
      {{"--plot", "a.png", "--scale", "2x"}, "--scale 2x: 倍率は 0.5 以上 8 以下の数にしてください。"},
      {{"--plot", "a.png", "--plot", "b.png"}, "--plot が二度指定されています。"},
      {{"--plot", "a.png", "--table", "./a.png"}, "--table と --plot に同じファイルが指定されています。"},
      {{"--plot", "a.png", "--colour", "red"}, "不明なオプションです: --colour"},
      {{"--histogram", "h.png"}, "--histogram には --series が要ります。"},
      {{"--plot", "a.png", "--class-width", "5"}, "--series は --histogram か --frequency か --explain と、--class-width は --histogram か --frequency と一緒に使います。"},
      {{"--histogram", "h.png", "--series", "B", "--class-width", "0"}, "--class-width 0: 階級の幅は 0 より大きい数にしてください。"},
      {{"--histogram", "h.png", "--series", "B", "--class-width", "-5"}, "--class-width -5: 階級の幅は 0 より大きい数にしてください。"},
      {{"--histogram", "a.png", "--series", "B", "--plot", "a.png"}, "--plot と --histogram に同じファイルが指定されています。"},
      {{"--plot", "a.png", "--values=yes"}, "--values は値をとりません。"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> storage = {"hakohige", "render"};
    storage.insert(storage.end(), c.args.begin(), c.args.end());
    std::vector<char*> argv;
    for (std::string& s : storage) argv.push_back(s.data());
    SCOPED_TRACE(c.reason);
    testing::internal::CaptureStderr();
    const int code = hk::runRenderCommand(static_cast<int>(argv.size()), argv.data());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 2);
    EXPECT_EQ(err.substr(0, err.find('\n')), std::string("hakohige render: ") + c.reason);
    EXPECT_NE(err.find("使い方: hakohige render"), std::string::npos);
  }
}

}  // namespace
