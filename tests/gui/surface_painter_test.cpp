// Painting a surface model into an image: the stacking of figures over the printed text, the
// opaque box, the styles, the colours, and a painter scaled for a larger picture.
#include "gui/paint/surface_painter.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

#include "gui/paint/fonts.h"
#include "views/surface_json.h"
#include "gui/paint/surface_widget.h"
#include "views/box_plot.h"
#include "views/summary_table.h"
#include "views/surface.h"

namespace hk {
namespace {

const QColor kText(0, 0, 0);
const QColor kBase(255, 255, 0);  // not white, so that a box's inside shows against the surface
const QColor kBack(255, 255, 255);

// A plot surface with every figure hidden but a box at x 200..300 px, y 60..160 px, its median
// bar at y 80 px, its whisker at x 250 px from y 20 to 180 px, a dotted grid line at y 100 px
// running behind the box, a hidden grid line at y 200 px, and a text printed under the box.
Surface boxOnGrid() {
  Surface s = Surface::picture3();
  for (const FigureRef& f : s.stackingOrder()) {
    if (f.array == "Shape1") s.rect("Shape1", f.index).Visible = false;
    else s.line(f.array, f.index).Visible = false;
  }
  s.rect("Shape1", 0) = {3000, 900, 1500, 1500, true};
  s.line("Line7", 0) = {3000, 1200, 4500, 1200, true, LineStyle::Thick};
  s.line("Line5", 0) = {3750, 300, 3750, 2700, true, LineStyle::Solid};
  s.line("Line9", 0) = {0, 1500, 15585, 1500, true, LineStyle::Dotted};
  s.line("Line9", 1) = {0, 3000, 15585, 3000, false, LineStyle::Dotted};
  s.CurrentX = 3150;
  s.CurrentY = 1350;
  s.Print(Value::text(u"箱の下"));
  s.CurrentX = 9000;
  s.CurrentY = 300;
  s.Print(Value::text(u"見える"));
  return s;
}

QImage paint(const Surface& s, int scale) {
  QImage image(static_cast<int>(s.ScaleWidth() / 15) * scale,
               static_cast<int>(s.ScaleHeight() / 15) * scale, QImage::Format_RGB32);
  image.fill(Qt::red);  // anything left red was not painted
  QPainter painter(&image);
  painter.scale(scale, scale);
  paintSurface(painter, s, {kText, kBase, kBack});
  painter.end();
  return image;
}

int countInRow(const QImage& image, int y, int x0, int x1, const QColor& c) {
  int n = 0;
  for (int x = x0; x <= x1; ++x) n += image.pixelColor(x, y) == c;
  return n;
}

TEST(SurfacePainter, OpaqueBoxHidesGridWhiskerAndTextBehindItAndCarriesItsMedianBar) {
  const Surface s = boxOnGrid();
  for (int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    const QImage image = paint(s, scale);
    auto at = [&](int x, int y) { return image.pixelColor(x * scale, y * scale); };

    // The whole surface is painted.
    EXPECT_EQ(countInRow(image, 5 * scale, 0, image.width() - 1, Qt::red), 0);

    // Inside the box, away from its median bar, nothing but its fill: no dots of the grid, no
    // whisker, no text.
    for (int y = 63; y <= 157; ++y) {
      if (y >= 77 && y <= 83) continue;
      ASSERT_EQ(countInRow(image, y * scale, 203 * scale, 298 * scale - 1, kBase), 95 * scale)
          << "row " << y;
    }
    // The median bar lies on the box, two pixels thick.
    int barRows = 0;
    for (int y = 77; y <= 83; ++y) barRows += at(220, y) == kText;
    EXPECT_EQ(barRows, 2);
    // The box's border and the whisker outside it.
    EXPECT_EQ(at(200, 120), kText);
    EXPECT_EQ(at(299, 120), kText);
    EXPECT_EQ(at(250, 40), kText);
    EXPECT_EQ(at(250, 170), kText);

    // Outside the box the grid line is dotted: some pixels of its row are dots, others not.
    const int dots = countInRow(image, 100 * scale, 0, 199 * scale, kText);
    EXPECT_GT(dots, 40 * scale);
    EXPECT_LT(dots, 160 * scale);
    // A hidden figure is not painted.
    EXPECT_EQ(countInRow(image, 200 * scale, 0, image.width() - 1, kBack), image.width());
    // Text outside any figure shows.
    int textPixels = 0;
    for (int y = 20; y < 50; ++y) textPixels += countInRow(image, y * scale, 600 * scale, 700 * scale, kText);
    EXPECT_GT(textPixels, 0);
  }
}

TEST(SurfacePainter, ColoursComeFromTheTextFieldRolesAndPicture3IsWhite) {
  QPalette palette;
  palette.setColor(QPalette::Text, QColor(10, 20, 30));
  palette.setColor(QPalette::Base, QColor(200, 200, 255));
  const SurfaceColours table = surfaceColours(Surface::picture2(), palette);
  EXPECT_EQ(table.text, QColor(10, 20, 30));
  EXPECT_EQ(table.base, QColor(200, 200, 255));
  EXPECT_EQ(table.background, QColor(200, 200, 255));
  const SurfaceColours plot = surfaceColours(Surface::picture3(), palette);
  EXPECT_EQ(plot.text, QColor(10, 20, 30));
  EXPECT_EQ(plot.base, QColor(200, 200, 255));
  EXPECT_EQ(plot.background, QColor(Qt::white));

  // A dark desktop: the table follows it, the white plot keeps dark lines on light boxes.
  QPalette dark;
  dark.setColor(QPalette::Text, QColor(240, 240, 240));
  dark.setColor(QPalette::Base, QColor(30, 30, 30));
  const SurfaceColours darkTable = surfaceColours(Surface::picture2(), dark);
  EXPECT_EQ(darkTable.text, QColor(240, 240, 240));
  EXPECT_EQ(darkTable.background, QColor(30, 30, 30));
  const SurfaceColours darkPlot = surfaceColours(Surface::picture3(), dark);
  EXPECT_EQ(darkPlot.text, QColor(Qt::black));
  EXPECT_EQ(darkPlot.base, QColor(Qt::white));
  EXPECT_EQ(darkPlot.background, QColor(Qt::white));

  // The colours follow what a surface is painted on, whatever its name.
  const Surface field = Surface::blank("Picture3", 1500, 1500, 9, SurfaceBackground::Field);
  EXPECT_EQ(surfaceColours(field, palette).background, QColor(200, 200, 255));
  const Surface paper = Surface::blank("Picture2", 1500, 1500, 9, SurfaceBackground::Paper);
  EXPECT_EQ(surfaceColours(paper, palette).background, QColor(Qt::white));
}

TEST(SurfacePainter, FontIsTheLayoutGothicInPixelsWithIPAPGothicStandingIn) {
  installFontSubstitutions();
  const QFont font = surfaceFont(20.25);
  EXPECT_EQ(font.family(), QStringLiteral("ＭＳ Ｐゴシック"));
  EXPECT_EQ(font.pixelSize(), 27);  // 20.25 pt = 405 twips = 27 px
  if (!QFontDatabase::hasFamily(QStringLiteral("ＭＳ Ｐゴシック"))) {
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("IPAPGothic"));
  }
}

}  // namespace
}  // namespace hk

namespace hk {
namespace {

// Long names in the table and under the plot, measured in the font they are painted in: each
// line of a name lies between its column's rules.
TEST(SurfacePainter, LongNamesFitTheirColumnsInThePaintedFont) {
  installFontSubstitutions();
  DataSet d;
  startUpRecord(d);
  const std::u16string names[] = {u"２年１組（男子）", u"かざはな村", u"全校５００人", u"とても長い系列の名前です",
                                  u"とても長い系列の名前ですよ、本当にとても長い名前です", u"１組"};
  for (int k = 0; k < 6; ++k) {
    d.SeriesName(k) = Value::text(names[k]);
    for (int n = 1; n <= 3; ++n) d.DataValue(n, k) = Value::number(n * (k + 1));
    d.DataCount(k) = Value::integer(3);
  }
  Surface table = Surface::picture2();
  DrawSummaryTable(d, table);
  Surface plot = Surface::picture3();
  DrawBoxPlot(d, ScaleAxis(d), plot);
  const double U = 15585 / 7.6;
  for (const Surface* s : {&table, &plot}) {
    SCOPED_TRACE(s->name());
    const float namesTop = s == &table ? 0.0f : 4800.0f;
    int lines = 0;
    for (const PrintedText& t : s->texts()) {
      if (t.y < namesTop || (s == &table && t.y > 560) || t.x < U - 100 || t.text.empty()) continue;
      ++lines;
      const int column = static_cast<int>(t.x / U) - 1;
      const QFontMetricsF metrics(surfaceFont(t.points > 0 ? t.points : s->FontSize()));
      const double width = metrics.horizontalAdvance(QString::fromStdU16String(t.text)) * 15;
      EXPECT_GE(t.x, (column + 1) * U) << column;
      EXPECT_LE(t.x + width, (column + 2) * U) << column;
      EXPECT_LE(t.y + metrics.height() * 15, s->ScaleHeight());
    }
    EXPECT_GE(lines, 8);  // two of the names take two lines
  }

  // The name cut short shows its whole over its text, in the window and in the JSON.
  const PrintedText* cut = nullptr;
  for (const PrintedText& t : table.texts())
    if (!t.whole.empty()) cut = &t;
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ(cut->whole, names[4]);
  EXPECT_EQ(cut->text.back(), u'…');
  const SurfaceWidget widget(table);
  const QPoint onIt(static_cast<int>(cut->x / 15) + 3, static_cast<int>(cut->y / 15) + 3);
  EXPECT_EQ(widget.wholeTextAt(onIt), QString::fromStdU16String(names[4]));
  EXPECT_EQ(widget.wholeTextAt(QPoint(5, 5)), QString());
  const QJsonArray texts = QJsonDocument::fromJson(QByteArray::fromStdString(surfaceJson(table))).object()["texts"].toArray();
  int wholes = 0;
  for (const QJsonValue& t : texts)
    if (t.toObject().contains("whole")) {
      ++wholes;
      EXPECT_EQ(t.toObject()["whole"].toString(), QString::fromStdU16String(names[4]));
      EXPECT_LT(t.toObject()["points"].toDouble(), 18);
    }
  EXPECT_EQ(wholes, 2);  // both lines of the cut name
}

}  // namespace
}  // namespace hk

namespace hk {
namespace {

// A knockout text lies over the figures on a patch of the base colour: a line
// through it is hidden there and shows on either side. A clear text lies beneath the line.
TEST(SurfacePainter, KnockoutTextHidesTheLinesUnderIt) {
  for (TextGround ground : {TextGround::Knockout, TextGround::Clear}) {
    SCOPED_TRACE(ground == TextGround::Knockout ? "knockout" : "clear");
    Surface s = Surface::blank("Test", 3000, 1500, 12);
    s.drawLine(0, 750, 3000, 750, LineStyle::Solid, "through");
    // Blanks only: the patch has a width but no glyph, so whatever shows there is line or patch.
    s.drawText(1500, 750, u"          ", 12, TextAnchor::MiddleCentre).ground = ground;
    const QImage image = paint(s, 1);
    EXPECT_EQ(image.pixelColor(5, 50), kText);  // the line left of the text
    EXPECT_EQ(image.pixelColor(195, 50), kText);
    EXPECT_EQ(image.pixelColor(100, 50), ground == TextGround::Knockout ? kBase : kText);
  }
}

}  // namespace
}  // namespace hk
