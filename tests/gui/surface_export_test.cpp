// The picture export and the surfaces' context menu, in this process.

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QClipboard>
#include <QDir>
#include <QFontInfo>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QPalette>
#include <QPoint>
#include <QTemporaryDir>
#include <QWidget>

#include <optional>

#include <gtest/gtest.h>

#include "data/failure.h"
#include "gui/paint/surface_export.h"
#include "gui/paint/surface_menu.h"
#include "gui/paint/surface_painter.h"
#include "data/value.h"
#include "views/surface.h"
#include "views/surface_json.h"

namespace {

using hk::ExportFormat;

// Only the part after the last dot decides, with case ignored: "old.png.pdf" is a PDF, while
// "plot.png.bak" has no format. A bare "png" has no dot and "plot." nothing after it, so both give
// nullopt.
TEST(ExportFormat, ComesFromTheExtensionInAnyCase) {
  struct Case { const char* path; std::optional<ExportFormat> format; };
  const Case cases[] = {
      {"plot.png", ExportFormat::Png},    {"PLOT.PNG", ExportFormat::Png},
      {"a/b.c/plot.Svg", ExportFormat::Svg}, {"表.pdf", ExportFormat::Pdf},
      {"plot.json", ExportFormat::Json},  {"old.png.pdf", ExportFormat::Pdf},
      {"plot.jpg", std::nullopt},         {"png", std::nullopt},
      {"plot.", std::nullopt},            {"plot.png.bak", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(hk::exportFormatFor(QString::fromUtf8(c.path)), c.format);
  }
}

// An unreadable file comes back as an empty array, the same as an empty one, so a check that some
// bytes are absent needs another check beside it that the file was read.
QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(SurfaceImage, HasTheSizeOfTheControlTimesTheScaleRoundedUp) {
  // 15585 x 3360 twips inside: 1039 x 224 px, and a border of one pixel around them.
  const hk::Surface table = hk::Surface::picture2();
  struct Case { double scale; QSize size; };
  // The border scales with the picture: 2 × 1041 = 2082. Only 1.5 exercises the rounding, where
  // 1041 × 1.5 = 1561.5 becomes 1562, while 226 × 1.5 is exactly 339.
  for (const Case& c : {Case{1, {1041, 226}}, Case{2, {2082, 452}}, Case{1.5, {1562, 339}}}) {
    SCOPED_TRACE(c.scale);
    EXPECT_EQ(hk::surfaceImage(table, c.scale).size(), c.size);
  }
}

// A dark desktop palette for the length of a scope.
class DarkDesktop {
public:
  // The palette belongs to the whole application, so the old one is copied before it is replaced;
  // without putting it back, later tests in this process would run under the dark one.
  DarkDesktop() : saved_(QApplication::palette()) {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(42, 42, 42));
    dark.setColor(QPalette::Text, Qt::white);
    QApplication::setPalette(dark);
  }
  ~DarkDesktop() { QApplication::setPalette(saved_); }

private:
  QPalette saved_;
};

// The comparison is exact and includes alpha, so a smoothed grey or a translucent pixel does not
// count as black.
bool isBlack(const QColor& c) { return c == QColor(Qt::black); }
bool isWhite(const QColor& c) { return c == QColor(Qt::white); }

TEST(SurfaceImage, ABlackBorderAroundBlackOnWhiteEvenUnderADarkDesktop) {
  // The object needs a name: an unnamed temporary would be destroyed at the end of this statement,
  // and the picture would be drawn under the normal palette.
  const DarkDesktop dark;
  hk::Surface table = hk::Surface::picture2();
  // Positions are in twips, 15 to the pixel, so the text is printed from x 200, y 100 px, well
  // inside the field.
  table.CurrentX = 3000;
  table.CurrentY = 1500;
  table.Print(hk::Value::text(u"■■■■"));
  for (double scale : {1.0, 2.0}) {
    SCOPED_TRACE(scale);
    const QImage image = hk::surfaceImage(table, scale);
    const int w = image.width(), h = image.height(), b = static_cast<int>(scale);
    // Every pixel of the outermost ring is the border's; inside it lies the white field (this
    // surface is not laid out: its rules all lie at its left and top edges).
    for (int x = 0; x < w; x += 7) {
      EXPECT_TRUE(isBlack(image.pixelColor(x, 0))) << x;
      EXPECT_TRUE(isBlack(image.pixelColor(x, h - 1))) << x;
    }
    for (int y = 0; y < h; y += 7) {
      EXPECT_TRUE(isBlack(image.pixelColor(0, y))) << y;
      EXPECT_TRUE(isBlack(image.pixelColor(w - 1, y))) << y;
    }
    // The first pixel inside the right border: at scale 2 the width is 2082, the border takes
    // columns 2080 and 2081, and this reads column 2079. The right and bottom sides are used
    // because no rules lie there.
    EXPECT_TRUE(isWhite(image.pixelColor(w - 1 - b, h / 2)));
    EXPECT_TRUE(isWhite(image.pixelColor(w / 2, h - 1 - b)));
    // The text is dark on the white, not the desktop's white on grey.
    int dark = 0;
    for (int x = 0; x < w; ++x)
      for (int y = 0; y < h; ++y)
        if (qGray(image.pixel(x, y)) < 64) ++dark;
    EXPECT_GT(dark, 2 * (w + h));  // more than the border alone
  }
}

TEST(ExportSurface, SvgNamesTheFontWithItsFallbacks) {
  QTemporaryDir dir;
  const QString out = dir.filePath(QStringLiteral("plot.svg"));
  hk::Surface plot = hk::Surface::picture3();
  plot.Print(hk::Value::text(u"１組"));
  hk::exportSurface(plot, out, ExportFormat::Svg, 1);
  const QString svg = QString::fromUtf8(readAll(out));
  // QFontInfo gives the family the system really resolves to, where QFont::family() would only
  // repeat the one asked for.
  const QString used = QFontInfo(hk::surfaceFont(plot.FontSize())).family();
  ASSERT_NE(used, QStringLiteral("ＭＳ Ｐゴシック"));  // this machine substitutes the layout font
  const QString family = QStringLiteral("font-family=\"'ＭＳ Ｐゴシック', '") + used + QStringLiteral("', sans-serif\"");
  EXPECT_TRUE(svg.contains(family)) << svg.left(2000).toStdString();
  // The check above is met by a single occurrence; this one also rules out any element still
  // naming the layout font alone.
  EXPECT_FALSE(svg.contains(QStringLiteral("font-family=\"ＭＳ Ｐゴシック\"")));
}

TEST(SurfaceJson, KeepsTextsAsPrintedAndCoordinatesAsHeld) {
  hk::Surface s = hk::Surface::picture2();
  s.CurrentX = 12.5f;
  s.CurrentY = 2050.658f;
  // The quotes, the backslash, the line break and the tab all need escaping in JSON, so a missed
  // one shows up as a parse error or a changed text below.
  s.Print(hk::Value::text(u"名前 \"引用\" \\ 改\n行\t"));
  s.CurrentX = 0;
  s.CurrentY = 0;
  s.Print(hk::Value::number(-3.5));
  // The reference points into the surface, so the changes must be made before surfaceJson reads
  // it.
  hk::LineFigure& rule = s.line("Line2", 4);
  rule.X2 = 14353.9f;
  rule.Visible = false;

  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(hk::surfaceJson(s)), &error);
  ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
  const QJsonObject o = doc.object();
  EXPECT_EQ(o["surface"].toString(), u"Picture2");
  EXPECT_EQ(o["fontSize"].toDouble(), 18);

  const QJsonArray texts = o["texts"].toArray();
  ASSERT_EQ(texts.size(), 2);
  EXPECT_EQ(texts[0].toObject()["text"].toString(), QString::fromUtf8("名前 \"引用\" \\ 改\n行\t"));
  EXPECT_EQ(texts[0].toObject()["x"].toDouble(), 12.5);
  // The single-precision value, not the digits of its widening to double.
  EXPECT_EQ(texts[0].toObject()["y"].toDouble(), 2050.658);
  EXPECT_EQ(texts[1].toObject()["text"].toString(), u"-3.5 ");

  // Picture2's rules: Line1(0..6), then Line2(0..4).
  const QJsonArray figures = o["figures"].toArray();
  // Seven of Line1 and five of Line2 make 12, which puts Line2(4) at index 11.
  ASSERT_EQ(figures.size(), 12);
  const QJsonObject first = figures[0].toObject();
  EXPECT_EQ(first["name"].toString(), u"Line1");
  EXPECT_EQ(first["index"].toInt(), 0);
  EXPECT_EQ(first["kind"].toString(), u"line");
  EXPECT_EQ(first["y2"].toDouble(), 3360);
  EXPECT_EQ(first["style"].toString(), u"solid");
  EXPECT_TRUE(first["visible"].toBool());
  const QJsonObject last = figures[11].toObject();
  EXPECT_EQ(last["name"].toString(), u"Line2");
  EXPECT_EQ(last["index"].toInt(), 4);
  EXPECT_EQ(last["x2"].toDouble(), 14353.9);
  // A hidden figure is still listed, with its coordinates, and only flagged as not visible.
  EXPECT_FALSE(last["visible"].toBool());
}

TEST(ExportSurface, ReplacesAnExistingFileWholeAndLeavesNothingBeside) {
  QTemporaryDir dir;
  const QString out = dir.filePath(QStringLiteral("table.png"));
  {
    // The inner block closes the file, so its bytes are on disk before the export replaces it.
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(500000, 'x'));  // longer than the new picture
  }
  hk::exportSurface(hk::Surface::picture2(), out, ExportFormat::Png, 1);
  const QImage image(out);
  EXPECT_EQ(image.size(), QSize(1041, 226));
  // A PNG reader stops at the end chunk, so the image could load even with old bytes trailing
  // behind it; only the raw content shows that none are left.
  EXPECT_FALSE(readAll(out).contains("xxxx"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("table.png")});
}

TEST(ExportSurface, AFileThatCannotBeWrittenIsNamedInTheFailure) {
  QTemporaryDir dir;
  struct Case { const char* label; QString path; };
  const Case cases[] = {
      {"missing folder", dir.filePath(QStringLiteral("無い/plot.pdf"))},
      {"a folder", dir.path() + QStringLiteral("/folder.svg")},
  };
  // A folder already bearing the target's name cannot be opened as a file, whatever the
  // permissions, so the case also holds for a privileged user.
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.svg")));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    try {
      // Dereferencing the optional relies on every path in the table ending in a known extension.
      hk::exportSurface(hk::Surface::picture3(), c.path, *hk::exportFormatFor(c.path), 2);
      ADD_FAILURE() << "no failure";
    } catch (const hk::Failure& e) {
      EXPECT_TRUE(QString::fromStdString(e.message()).startsWith(QStringLiteral("エラー 75: ファイルに書き込めません。 ") + c.path))
          << e.message();
    }
  }
  // The filter lists files only, so folder.svg itself does not appear and the list must be empty.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{});
}

TEST(SurfaceMenu, SavedNamesGetTheFiltersExtensionWhenTheyLackOne) {
  struct Case { const char* chosen; const char* filter; const char* file; };
  const Case cases[] = {
      {"/tmp/箱ひげ図.png", "PNG 画像 (*.png)", "/tmp/箱ひげ図.png"},
      {"/tmp/図.PDF", "PNG 画像 (*.png)", "/tmp/図.PDF"},
      {"/tmp/図", "SVG 画像 (*.svg)", "/tmp/図.svg"},
      {"/tmp/図.v2", "PDF 文書 (*.pdf)", "/tmp/図.v2.pdf"},
      {"/tmp/図.json", "PNG 画像 (*.png)", "/tmp/図.json.png"},  // the menu offers pictures only
      {"/tmp/図", "", "/tmp/図.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    // A picture extension already typed wins over the filter, so "図.PDF" stays under the PNG
    // filter. An unknown one is kept and extended, "図.v2" becoming "図.v2.pdf", and an empty filter
    // falls back to PNG.
    EXPECT_EQ(hk::imageFileName(QString::fromUtf8(c.chosen), QString::fromUtf8(c.filter)),
              QString::fromUtf8(c.file));
  }
}

TEST(SurfaceMenu, CopyPutsThePictureOnTheClipboard) {
  const hk::Surface plot = hk::Surface::picture3();
  QWidget widget;
  widget.resize(1041, 361);
  // Without the explicit return type the lambda would return a copy of the surface. The plot is
  // declared before the widget and so outlives it.
  hk::installSurfaceMenu(&widget, [&plot]() -> const hk::Surface& { return plot; });
  EXPECT_EQ(widget.contextMenuPolicy(), Qt::CustomContextMenu);
  // Emitting the signal stands in for a right click. The handler must return with the menu still
  // open as a child of the widget; one that ran the menu modally would hold the test here.
  emit widget.customContextMenuRequested(QPoint(10, 10));

  QMenu* menu = widget.findChild<QMenu*>();
  ASSERT_NE(menu, nullptr);
  QStringList captions;
  QAction* copy = nullptr;
  for (QAction* a : menu->actions()) {
    captions << a->text();
    if (a->text() == QStringLiteral("画像をコピー")) copy = a;
  }
  EXPECT_EQ(captions, (QStringList{QStringLiteral("画像をコピー"), QStringLiteral("画像を保存...")}));
  ASSERT_NE(copy, nullptr);
  // Emptied first, so that an image found afterwards can only come from the triggered action.
  QApplication::clipboard()->clear();
  copy->trigger();
  const QImage image = QApplication::clipboard()->image();
  // The copy is made at double scale: 2 × 1041 by 2 × 361. The border is then two pixels wide, so
  // (5, 5) lies inside it.
  EXPECT_EQ(image.size(), QSize(2082, 722));
  EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0));        // the border
  EXPECT_EQ(image.pixel(5, 5), qRgb(255, 255, 255));  // Picture3's white background
  menu->close();
}

}  // namespace
