// The window for a pupil who works by keyboard and with a screen reader: ①②③④ by keys alone,
// and what the accessibility interfaces tell of the controls and the two surfaces.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "gui/windows/explanation_window.h"
#include "gui/windows/form1/form1.h"
#include "gui/paint/surface_widget.h"
#include "window_stage.h"

namespace hk {
namespace {

using namespace hk::test;
namespace fs = std::filesystem;

QString accessible(QWidget* w, QAccessible::Text t) {
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
  return i ? i->text(t) : QString();
}

// A button's key shows the press and clicks it a moment later.
void altKey(Qt::Key key) {
  QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
  QTest::qWait(250);
}

TEST(Accessibility, AltKeysDriveTheFourStepsAndTheSurfacesTellWhatTheyShow) {
  Form1 form(fs::path(HK_SOURCE_DIR) / "assets" / "データＣ.xlsx");
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  auto* table = childNamed<SurfaceWidget>(form, "Picture2");
  auto* plot = childNamed<SurfaceWidget>(form, "Picture3");
  EXPECT_EQ(accessible(table, QAccessible::Name), QStringLiteral("四分位数の表"));
  EXPECT_EQ(accessible(plot, QAccessible::Name), QStringLiteral("箱ひげ図"));
  EXPECT_EQ(accessible(table, QAccessible::Description), QString());

  altKey(Qt::Key_1);
  EXPECT_EQ(form.lesson().stage(), LessonStage::Loaded);
  altKey(Qt::Key_2);
  EXPECT_EQ(form.lesson().stage(), LessonStage::Tabled);
  EXPECT_EQ(accessible(table, QAccessible::Description),
            QStringLiteral("１組: 最小値 35, 第1四分位数 56.5, 中央値 69, 第3四分位数 79, 最大値 95\n"
                           "２組: 最小値 28, 第1四分位数 55, 中央値 67, 第3四分位数 79.5, 最大値 98\n"
                           "３組: 最小値 23, 第1四分位数 51, 中央値 70, 第3四分位数 82, 最大値 96"));
  altKey(Qt::Key_3);
  EXPECT_EQ(form.lesson().stage(), LessonStage::Plotted);
  EXPECT_TRUE(accessible(plot, QAccessible::Description).startsWith(QStringLiteral("縦軸 20 から 100、10 刻みです。")));
  altKey(Qt::Key_4);
  ASSERT_NE(form.explanationWindow(), nullptr);
  EXPECT_TRUE(form.explanationWindow()->isVisible());
  // Esc closes it again.
  QTest::keyClick(form.explanationWindow(), Qt::Key_Escape);
  EXPECT_FALSE(form.explanationWindow()->isVisible());

  // The sheet choice moves with the arrow keys and chooses as it goes, back to Chosen.
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  auto* first = childNamed<QWidget>(form, "Option1_0");
  first->setFocus();
  QTest::keyClick(first, Qt::Key_Right);
  EXPECT_EQ(QApplication::focusWidget(), childNamed<QWidget>(form, "Option1_1"));
  EXPECT_EQ(form.dataSet().SheetName, u"データ１");
  EXPECT_EQ(form.lesson().stage(), LessonStage::Chosen);

  // Every button and check box has a name, and the step buttons tell their keys.
  for (QAbstractButton* b : form.findChildren<QAbstractButton*>()) {
    SCOPED_TRACE(b->objectName().toStdString());
    EXPECT_FALSE(accessible(b, QAccessible::Name).isEmpty());
  }
  EXPECT_EQ(childNamed<QPushButton>(form, "Command4")->toolTip(), QStringLiteral("キー: Alt+3"));
}

}  // namespace
}  // namespace hk
