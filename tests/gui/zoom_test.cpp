// 拡大: the choices and their factors, the window's controls and surfaces at a zoom, and a surface
// drawn at 200 % against the one at 100 %.
#include "gui/windows/zoom.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QSettings>
#include <cmath>
#include <filesystem>
#include <memory>

#include "gui/windows/form1/form1.h"
#include "gui/paint/surface_widget.h"
#include "window_stage.h"

namespace hk {
namespace {

using namespace hk::test;
namespace fs = std::filesystem;

TEST(Zoom, ChoicesGiveTheirFactorsAndFittingTakesTheTighterSideInWholePercents) {
  const QSize layout(1351, 694);
  struct Case { const char* label; ZoomChoice choice; QSize available; double factor; };
  const Case cases[] = {
      {"fixed", ZoomChoice::Percent125, QSize(10, 10), 1.25},
      {"fixed 200", ZoomChoice::Percent200, QSize(800, 600), 2.0},
      // 1920 / 1351 = 1.421, 1040 / 694 = 1.498: the width decides, 142 %.
      {"full HD", ZoomChoice::FitScreen, QSize(1920, 1040), 1.42},
      // 2702 x 1388 is exactly 200 %.
      {"exactly twice", ZoomChoice::FitScreen, QSize(2702, 1388), 2.0},
      // 1366 / 1351 = 1.011, 728 / 694 = 1.048.
      {"small laptop", ZoomChoice::FitScreen, QSize(1366, 728), 1.01},
      // Smaller than the layout: 800 / 1351 = 0.592.
      {"smaller screen", ZoomChoice::FitScreen, QSize(800, 600), 0.59},
      {"tiny screen", ZoomChoice::FitScreen, QSize(200, 100), 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_DOUBLE_EQ(zoomFactor(c.choice, c.available, layout), c.factor);
  }
  // Ctrl + plus and minus step through the fixed choices from wherever the zoom is.
  EXPECT_EQ(zoomedIn(1.0), ZoomChoice::Percent125);
  EXPECT_EQ(zoomedIn(1.42), ZoomChoice::Percent150);
  EXPECT_EQ(zoomedIn(2.0), ZoomChoice::Percent200);
  EXPECT_EQ(zoomedOut(1.42), ZoomChoice::Percent125);
  EXPECT_EQ(zoomedOut(1.0), ZoomChoice::Percent100);
  EXPECT_EQ(zoomedOut(0.59), ZoomChoice::Percent100);
}

class ZoomedWindow : public ::testing::Test {
protected:
  void SetUp() override {
    QSettings(QSettings::IniFormat, QSettings::UserScope, "hakohige", "hakohige").clear();
    form_ = std::make_unique<Form1>(fs::path(HK_SOURCE_DIR) / "assets" / "データＣ.xlsx");
    form_->show();
    for (const char* step : {"Command2", "Command3", "Command4"}) childNamed<QPushButton>(*form_, step)->click();
  }
  void TearDown() override {
    form_.reset();
    QSettings(QSettings::IniFormat, QSettings::UserScope, "hakohige", "hakohige").clear();
  }
  QRect geometryOf(const char* name) { return childNamed<QWidget>(*form_, name)->geometry(); }
  QImage innerOf(const char* name) {
    auto* s = childNamed<SurfaceWidget>(*form_, name);
    return s->grab(s->contentsRect()).toImage().convertToFormat(QImage::Format_RGB32);
  }
  std::unique_ptr<Form1> form_;
};

TEST_F(ZoomedWindow, At150PercentControlsFontsAndSurfacesAreOneAndAHalfTimesTheirSizeAndTheChoiceIsKept) {
  const char* names[] = {"Label2", "Command1", "Command2", "Option1_5", "Command6", "Command4", "MathOne",
                         "openBook", "PracticeButton", "zoomChoice"};
  std::vector<QRect> before;
  for (const char* n : names) before.push_back(geometryOf(n));
  const int buttonFont = childNamed<QWidget>(*form_, "Command2")->font().pixelSize();
  const QSize table = childNamed<SurfaceWidget>(*form_, "Picture2")->contentsRect().size();
  const QSize plot = childNamed<SurfaceWidget>(*form_, "Picture3")->contentsRect().size();

  form_->applyZoom(ZoomChoice::Percent150);
  EXPECT_EQ(form_->zoom(), 1.5);
  auto near = [](double got, double want) { return std::abs(got - want) <= 1; };
  for (std::size_t i = 0; i < std::size(names); ++i) {
    SCOPED_TRACE(names[i]);
    const QRect r = geometryOf(names[i]);
    const QRect w = before[i];
    EXPECT_TRUE(near(r.x(), 1.5 * w.x()) && near(r.y(), 1.5 * w.y())) << r.x() << "," << r.y();
    EXPECT_TRUE(near(r.width(), 1.5 * w.width()) && near(r.height(), 1.5 * w.height()))
        << r.width() << "x" << r.height();
  }
  // 14.25 pt is 19 px at 100 %, 28.5 rounded to 29 at 150 %.
  EXPECT_EQ(buttonFont, 19);
  EXPECT_EQ(childNamed<QWidget>(*form_, "Command2")->font().pixelSize(), 29);
  // 15585 x 3360 twips are 1039 x 224 px; at 150 % 1558.5 and 336, rounded up.
  EXPECT_EQ(table, QSize(1039, 224));
  EXPECT_EQ(childNamed<SurfaceWidget>(*form_, "Picture2")->contentsRect().size(), QSize(1559, 336));
  EXPECT_TRUE(near(childNamed<SurfaceWidget>(*form_, "Picture3")->contentsRect().height(), 1.5 * plot.height()));
  EXPECT_EQ(childNamed<QWidget>(*form_, "content")->size(), QSize(2027, 1041));  // 1351 x 694 at 150 %

  // Remembered: the next window opens at the last choice, its choice shown (125 % fits the test's
  // screen of 1920 x 1080; 150 % does not, and gives way).
  form_->applyZoom(ZoomChoice::Percent125);
  form_.reset();
  Form1 again(fs::path(HK_SOURCE_DIR) / "assets" / "データＣ.xlsx");
  EXPECT_EQ(again.zoom(), 1.25);
  EXPECT_EQ(childNamed<QComboBox>(again, "zoomChoice")->currentText(), QStringLiteral("125%"));
  // Back to 100 %: every control where the layout puts it.
  again.applyZoom(ZoomChoice::Percent100);
  EXPECT_EQ(childNamed<QWidget>(again, "Command2")->geometry(), QRect(24, 80, 217, 41));
}

// Lines and boxes at 200 % are exactly twice as wide and lie at twice the place, so the picture
// shrunk back by half matches the one at 100 % but for the glyphs' own rendering.
TEST_F(ZoomedWindow, APlotAt200PercentIsThe100PercentOneScaled) {
  const QImage small = innerOf("Picture3");
  form_->applyZoom(ZoomChoice::Percent200);
  const QImage large = innerOf("Picture3");
  ASSERT_EQ(large.size(), small.size() * 2);
  const QImage halved = large.scaled(small.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  // Every inked pixel of one has ink within a pixel of it in the other: a line may fall half a
  // pixel apart when its place at 100 % is not a whole pixel, nothing further.
  auto strays = [](const QImage& from, const QImage& in, int* inked) {
    int n = 0;
    for (int y = 1; y + 1 < from.height(); ++y)
      for (int x = 1; x + 1 < from.width(); ++x) {
        if (qGray(from.pixel(x, y)) >= 100) continue;
        ++*inked;
        int darkest = 255;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) darkest = std::min(darkest, qGray(in.pixel(x + dx, y + dy)));
        n += darkest >= 160;
      }
    return n;
  };
  int inked = 0;
  const int strayed = strays(small, halved, &inked) + strays(halved, small, &inked);
  ASSERT_GT(inked, 5000);
  // The dotted grid's dots and the glyphs' hinting do not halve exactly; a zoom that drew at a
  // wrong scale or place strays on most of the ink.
  EXPECT_LT(strayed, inked / 10) << strayed << " of " << inked;
  // The box of １組 (its left border at x 185 of the surface at 100 %, two pixels wide at 200 %).
  EXPECT_EQ(qGray(large.pixel(2 * 185, 2 * 130)), 0);
  EXPECT_EQ(qGray(large.pixel(2 * 185 + 1, 2 * 130)), 0);
}

}  // namespace
}  // namespace hk
