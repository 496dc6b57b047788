// The window under a dark and a high-contrast desktop palette: nothing it shows vanishes.
#include "gui/windows/readable_palette.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <filesystem>

#include "gui/windows/form1/form1.h"
#include "gui/windows/practice_window.h"
#include "gui/paint/surface_painter.h"
#include "gui/paint/surface_widget.h"
#include "window_stage.h"

namespace hk {
namespace {

using namespace hk::test;
namespace fs = std::filesystem;

TEST(ReadablePalette, ContrastIsTheGuidelinesRatio) {
  EXPECT_DOUBLE_EQ(contrastRatio(Qt::black, Qt::white), 21.0);
  EXPECT_DOUBLE_EQ(contrastRatio(Qt::white, Qt::black), 21.0);
  EXPECT_DOUBLE_EQ(contrastRatio(QColor(0, 128, 0), QColor(0, 128, 0)), 1.0);
}

QPalette dark() {
  QPalette p(QColor(53, 53, 53), QColor(53, 53, 53));
  p.setColor(QPalette::WindowText, Qt::white);
  p.setColor(QPalette::ButtonText, Qt::white);
  p.setColor(QPalette::Text, Qt::white);
  p.setColor(QPalette::Base, QColor(35, 35, 35));
  // Disabled text all but the colour of its button, as some dark themes have it.
  p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(70, 70, 70));
  p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(70, 70, 70));
  p.setColor(QPalette::Disabled, QPalette::Text, QColor(70, 70, 70));
  return p;
}

QPalette highContrast() {
  QPalette p(Qt::white, Qt::black);
  for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) p.setColor(role, Qt::white);
  p.setColor(QPalette::Base, Qt::black);
  p.setColor(QPalette::Button, Qt::black);
  p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0, 255, 0));
  return p;
}

TEST(ReadablePalette, DisabledTextIsBroughtNearerUntilItReadsAndReadableTextIsLeft) {
  const QPalette fixed = withReadableDisabledText(dark());
  const QColor text = fixed.color(QPalette::Disabled, QPalette::ButtonText);
  EXPECT_GE(contrastRatio(text, fixed.color(QPalette::Disabled, QPalette::Button)), kDisabledContrast);
  // Still paler than enabled text.
  EXPECT_LT(qGray(text.rgb()), 255);
  // Green on black reads already (contrast 15.3): kept.
  EXPECT_EQ(withReadableDisabledText(highContrast()).color(QPalette::Disabled, QPalette::ButtonText),
            QColor(0, 255, 0));
}

TEST(ReadablePalette, UnderDarkAndHighContrastPalettesTheWindowsTextStaysReadable) {
  const QPalette saved = QApplication::palette();
  struct Case { const char* label; QPalette palette; };
  for (const Case& c : {Case{"dark", dark()}, Case{"high contrast", highContrast()}}) {
    SCOPED_TRACE(c.label);
    QApplication::setPalette(c.palette);
    {
      Form1 form(fs::path(HK_SOURCE_DIR) / "assets" / "データＣ.xlsx");
      form.show();
      childNamed<QPushButton>(form, "Command2")->click();
      // ③ is not enabled yet: its caption reads on its button.
      auto* three = childNamed<QPushButton>(form, "Command4");
      ASSERT_FALSE(three->isEnabled());
      const QPalette& p = three->palette();
      EXPECT_GE(contrastRatio(p.color(QPalette::Disabled, QPalette::ButtonText), p.color(QPalette::Disabled, QPalette::Button)),
                kDisabledContrast);
      if (qEnvironmentVariableIsSet("HK_SAVE_WINDOW"))
        three->grab().save(QStringLiteral("/tmp/hk-palette-button-%1.png").arg(QString::fromLatin1(c.label).replace(' ', '-')));
      childNamed<QPushButton>(form, "Command3")->click();
      childNamed<QPushButton>(form, "Command4")->click();
      // Table and plot alike black on white, as their pictures and prints: the table does not
      // turn dark beside a white plot.
      for (const char* name : {"Picture2", "Picture3"}) {
        SCOPED_TRACE(name);
        auto* surface = childNamed<SurfaceWidget>(form, name);
        const QImage inner = surface->grab(surface->contentsRect()).toImage();
        EXPECT_EQ(QColor(inner.pixel(inner.width() - 2, inner.height() - 2)), QColor(Qt::white));
        int darkest = 255;
        for (int y = 0; y < inner.height(); ++y)
          for (int x = 0; x < inner.width(); ++x) darkest = std::min(darkest, qGray(inner.pixel(x, y)));
        EXPECT_EQ(darkest, 0);
      }
      // 練習's marks ○, × and the word on a text answer, each on its own ground.
      PracticeWindow practice;
      practice.show();
      const Problem& problem = practice.problem();
      practice.answerField(AnswerField::Minimum)->setText(QString::fromStdU16String(textForm(problem.compute.answer(AnswerField::Minimum))));
      practice.answerField(AnswerField::Maximum)->setText(QStringLiteral("-1"));
      practice.check();
      QApplication::processEvents();  // the marks laid out at the width of their new text
      for (AnswerField f : {AnswerField::Minimum, AnswerField::Maximum, AnswerField::Median}) {
        QLabel* mark = practice.answerMark(f);
        SCOPED_TRACE(mark->text().toStdString());
        const QImage image = mark->grab().toImage();
        const QColor ground = image.pixel(0, 0);
        QColor ink = ground;
        for (int y = 0; y < image.height(); ++y)
          for (int x = 0; x < image.width(); ++x)
            if (contrastRatio(image.pixel(x, y), ground) > contrastRatio(ink, ground)) ink = image.pixel(x, y);
        EXPECT_GE(contrastRatio(ink, ground), 4.5);
      }
      // The window's own green and the heading keep the layout's colours.
      EXPECT_EQ(childNamed<QWidget>(form, "content")->palette().color(QPalette::Window), QColor(0, 128, 0));
      EXPECT_EQ(childNamed<QWidget>(form, "Label2")->palette().color(QPalette::WindowText), QColor(128, 128, 0));
      if (qEnvironmentVariableIsSet("HK_SAVE_WINDOW"))
        form.grab().save(QStringLiteral("/tmp/hk-palette-%1.png").arg(QString::fromLatin1(c.label).replace(' ', '-')));
    }
    QApplication::setPalette(saved);
  }
}

}  // namespace
}  // namespace hk
