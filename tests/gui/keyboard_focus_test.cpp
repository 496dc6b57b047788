// Enter on a focused button and the focus frame on the green, on a small area of controls and
// on the window itself.
#include "gui/windows/keyboard_focus.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>

#include "gui/windows/form1/form1.h"
#include "support/workbook_builder.h"

namespace hk {
namespace {

// Checks two helpers that are installed on one widget and act on the buttons inside it: one turns
// Enter into a click, the other draws a ring around the focused control. The fixture lays out a
// green area with three buttons and a fourth button beside it, and records clicks in clicked_. Key
// presses are sent as events to whichever widget has the focus, and the ring is checked by its
// geometry and by pixels of a grabbed image. The last test repeats the Enter press on a real
// Form1.
const QColor kGreen(0, 128, 0);

// A green area with three kinds of button and a button outside it, in one shown window.
class KeyboardFocusArea : public testing::Test {
protected:
  void SetUp() override {
    window_.resize(400, 300);
    area_ = new QWidget(&window_);
    // The area takes 300 of the window's 400 pixels, which leaves room for the outside button at x
    // = 310.
    area_->setGeometry(0, 0, 300, 300);
    QPalette pal = area_->palette();
    pal.setColor(QPalette::Window, kGreen);
    area_->setPalette(pal);
    // Without this the child widget would not paint its palette's green, and the frame test reads
    // that colour from the image.
    area_->setAutoFillBackground(true);
    push_ = new QPushButton(QStringLiteral("押す"), area_);
    push_->setGeometry(20, 20, 100, 30);
    radio_ = new QRadioButton(QStringLiteral("選ぶ"), area_);
    radio_->setGeometry(20, 80, 100, 20);
    check_ = new QCheckBox(QStringLiteral("印"), area_);
    check_->setGeometry(20, 130, 100, 20);
    outside_ = new QPushButton(QStringLiteral("外"), &window_);
    outside_->setGeometry(310, 20, 80, 30);
    push_->setObjectName(QStringLiteral("push"));
    radio_->setObjectName(QStringLiteral("radio"));
    check_->setObjectName(QStringLiteral("check"));
    outside_->setObjectName(QStringLiteral("outside"));
    // The casts give the list one element type; the pointers are of three different classes.
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(push_), static_cast<QAbstractButton*>(radio_),
                               static_cast<QAbstractButton*>(check_), static_cast<QAbstractButton*>(outside_)})
      QObject::connect(b, &QAbstractButton::clicked, [this, b] { clicked_.push_back(b); });
    // Both helpers get the area and not the window, which is why the outside button must be left
    // alone.
    pressFocusedButtonOnEnter(area_);
    showFocusFrame(area_);
    window_.show();
    // Focus only takes effect in an active window, and the events have to be processed before
    // focusWidget() can be relied on.
    window_.activateWindow();
    QApplication::processEvents();
  }

  void key(QWidget* focus, int code, Qt::KeyboardModifiers modifiers, bool autoRepeat = false) {
    focus->setFocus();
    QApplication::processEvents();
    QKeyEvent press(QEvent::KeyPress, code, modifiers, QString(), autoRepeat);
    // The event goes to the widget that really has the focus, not to the argument. Only a press is
    // sent, never a release, so a click has to come from the press alone.
    QApplication::sendEvent(QApplication::focusWidget(), &press);
  }

  QWidget window_;
  QWidget* area_ = nullptr;
  QPushButton* push_ = nullptr;
  QRadioButton* radio_ = nullptr;
  QCheckBox* check_ = nullptr;
  QPushButton* outside_ = nullptr;
  std::vector<QAbstractButton*> clicked_;
};

TEST_F(KeyboardFocusArea, EnterAndKeypadEnterPressTheFocusedButtonOfTheArea) {
  struct Case {
    const char* label;
    const char* focus;  // the button's object name
    int key;
    Qt::KeyboardModifiers modifiers;
    bool autoRepeat;
    bool pressed;
  };
  const Case cases[] = {
      {"Enter on a push button", "push", Qt::Key_Return, Qt::NoModifier, false, true},
      {"keypad Enter on a push button", "push", Qt::Key_Enter, Qt::KeypadModifier, false, true},
      {"Enter on a radio button", "radio", Qt::Key_Return,
       Qt::NoModifier, false, true},
      {"Enter on a check box", "check", Qt::Key_Return,
       Qt::NoModifier, false, true},
      {"Ctrl+Enter is not a press", "push", Qt::Key_Return, Qt::ControlModifier, false, false},
      {"a held key presses once", "push", Qt::Key_Return, Qt::NoModifier, true, false},
      {"another key", "push", Qt::Key_A, Qt::NoModifier, false, false},
      {"a button outside the area", "outside", Qt::Key_Return,
       Qt::NoModifier, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The list belongs to the fixture, so clicks of the case before would otherwise be counted
    // again.
    clicked_.clear();
    auto* target = window_.findChild<QAbstractButton*>(QString::fromLatin1(c.focus));
    key(target, c.key, c.modifiers, c.autoRepeat);
    if (c.pressed) {
      ASSERT_EQ(clicked_.size(), 1u);
      EXPECT_EQ(clicked_[0], target);
    } else {
      EXPECT_TRUE(clicked_.empty());
    }
  }
  EXPECT_TRUE(radio_->isChecked());
  // The box was clicked by one case only. A second click would have cleared the tick again.
  EXPECT_TRUE(check_->isChecked());
}

TEST_F(KeyboardFocusArea, TheFocusFrameIsAWhiteRingOnTheGreenAroundTheFocusedControl) {
  auto* frame = area_->findChild<QWidget*>(QStringLiteral("focusFrame"));
  ASSERT_NE(frame, nullptr);
  for (QWidget* focus : {static_cast<QWidget*>(push_), static_cast<QWidget*>(radio_)}) {
    SCOPED_TRACE(focus->metaObject()->className());
    focus->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(frame->isVisible());
    // For the push button at (20, 20), 100 x 30, the frame is at (17, 17) and measures 106 x 36.
    EXPECT_EQ(frame->geometry(), focus->geometry().adjusted(-3, -3, 3, 3));
    const QImage shot = area_->grab().toImage();
    const QRect g = focus->geometry();
    // Two white pixels, one green pixel, then the control; the same on every side.
    for (const QPoint& p : {QPoint(g.left() - 3, g.center().y()), QPoint(g.left() - 2, g.center().y()),
                            QPoint(g.right() + 3, g.center().y()), QPoint(g.center().x(), g.top() - 3),
                            QPoint(g.center().x(), g.bottom() + 2)})
      EXPECT_EQ(shot.pixelColor(p), QColor(Qt::white)) << p.x() << "," << p.y();
    // On the push button's left side, x = 17 and 18 are white, 19 is the green gap and 16 is green
    // again outside the ring. On the right, QRect's right() is 119, the last pixel inside, so the
    // outermost white one is 122.
    EXPECT_EQ(shot.pixelColor(g.left() - 1, g.center().y()), kGreen);
    EXPECT_EQ(shot.pixelColor(g.left() - 4, g.center().y()), kGreen);
  }
  // Focus outside the area: no frame.
  outside_->setFocus();
  QApplication::processEvents();
  EXPECT_FALSE(frame->isVisible());
}

TEST(KeyboardFocus, EnterOnTheWindowsFirstStepLoadsTheSheet) {
  namespace fs = std::filesystem;
  using namespace hk::test;
  // The process id in the name keeps test programs running at the same time out of each other's
  // folder.
  const fs::path dir = fs::temp_directory_path() / ("hk_keyboard_" + std::to_string(QCoreApplication::applicationPid()));
  fs::create_directories(dir);
  const fs::path workbook = dir / "データＣ.xlsx";
  writeZip(workbook, minimalWorkbook({{"サンプル", {shared("A1", "身長"), shared("B1", "A組"), number("B2", "3")}}}));
  {
    // The form lives in an inner scope, so it is destroyed before the folder with its workbook is
    // removed.
    Form1 form(workbook);
    form.show();
    form.activateWindow();
    QApplication::processEvents();
    // Nothing sets the focus here: the window itself has to start on Command2, or Enter would go
    // elsewhere.
    ASSERT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Command2"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier);
    QApplication::sendEvent(QApplication::focusWidget(), &enter);
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("身長"));
  }
  std::error_code ec;
  // With an error_code, a failed clean-up does not throw and so cannot fail the test.
  fs::remove_all(dir, ec);
}

}  // namespace
}  // namespace hk
