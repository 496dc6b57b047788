#pragma once
// One model of the window's stages for every test that drives Form1: what the widgets show in
// each stage of the lesson, and the stage a click leads to.

#include <gtest/gtest.h>

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QString>

#include "gui/windows/explanation_window.h"
#include "gui/windows/form1/form1.h"
#include "gui/windows/handout_dialog.h"
#include "gui/paint/surface_widget.h"
#include "lesson/lesson.h"

namespace hk::test {

inline const QColor kWindowGreen(0, 128, 0);

// The window's control of that name; a missing one fails the test.
template <class T> T* childNamed(const QObject& parent, const QString& name) {
  T* w = parent.findChild<T*>(name);
  if (!w) ADD_FAILURE() << "no control " << name.toStdString();
  return w;
}
template <class T> T* childNamed(const QObject& parent, const char* name) {
  return childNamed<T>(parent, QString::fromLatin1(name));
}

// Expects the window to show `stage`: from Loaded on Label1 white with `title` (a null title:
// any caption that is not empty, as long as it is the record's title), before it green and empty; ② enabled from
// Loaded on, Picture2 shown and ③ and ④ enabled from Tabled on (the explanation closed before), Picture3 shown and 印刷... enabled in Plotted (the handout's window closed before); 終了, ① and
// the hint always enabled.
inline void expectWindowStage(const Form1& form, LessonStage stage, const QString& title = QString()) {
  auto* label1 = childNamed<QLabel>(form, "Label1");
  if (!label1) return;
  const bool titled = stage >= LessonStage::Loaded;
  EXPECT_EQ(label1->palette().color(QPalette::Window), titled ? QColor(Qt::white) : kWindowGreen);
  // A title too long for its place is elided, the whole of it in the tool tip.
  const QString whole = label1->toolTip().isEmpty() ? label1->text() : label1->toolTip();
  if (!label1->toolTip().isEmpty()) {
    EXPECT_TRUE(label1->text().endsWith(u'…'));
  }
  if (!titled) {
    EXPECT_TRUE(label1->text().isEmpty());
    EXPECT_TRUE(label1->toolTip().isEmpty());
  } else if (!title.isNull()) {
    EXPECT_EQ(whole, title);
  } else {
    EXPECT_FALSE(label1->text().isEmpty());
    EXPECT_EQ(whole, QString::fromStdU16String(textForm(form.dataSet().Title)));
  }
  auto enabled = [&](const char* name) {
    auto* b = childNamed<QPushButton>(form, name);
    return b && b->isEnabled();
  };
  auto shown = [&](const char* name) {
    auto* s = childNamed<SurfaceWidget>(form, name);
    return s && s->isVisible();
  };
  EXPECT_EQ(enabled("Command3"), stage >= LessonStage::Loaded);
  EXPECT_EQ(shown("Picture2"), stage >= LessonStage::Tabled);
  EXPECT_EQ(enabled("Command4"), stage >= LessonStage::Tabled);
  EXPECT_EQ(enabled("Command5"), stage >= LessonStage::Tabled);
  // The explanation is there only while the results it explains are.
  if (const auto* explanation = form.explanationWindow(); explanation && stage < LessonStage::Tabled) {
    EXPECT_FALSE(explanation->isVisible());
  }
  EXPECT_EQ(shown("Picture3"), stage >= LessonStage::Plotted);
  // The handout prints the table and the plot: it waits for ③, and its window closes below it.
  EXPECT_EQ(enabled("PrintButton"), stage >= LessonStage::Plotted);
  if (const auto* handout = form.handoutDialog(); handout && stage < LessonStage::Plotted) {
    EXPECT_FALSE(handout->isVisible());
  }
  EXPECT_EQ(form.picture2().Visible, stage >= LessonStage::Tabled);
  EXPECT_EQ(form.picture3().Visible, stage >= LessonStage::Plotted);
  for (const char* name : {"Command1", "Command2", "Command6"}) EXPECT_TRUE(enabled(name)) << name;
}

enum class WindowClick { Choice, Load, Table, Plot, Explain, Hint };

// The stage a click leads to from `from`, given whether the clicked button was enabled and the
// failure number the step met (0: none). A failed step goes back: ① to Chosen, ② to Loaded,
// ③ to Tabled; a table drawn again keeps the plot.
inline LessonStage stageAfter(LessonStage from, WindowClick click, bool enabled, int failure) {
  using S = LessonStage;
  if (!enabled) return from;
  switch (click) {
    case WindowClick::Choice: return S::Chosen;
    case WindowClick::Load: return failure ? S::Chosen : S::Loaded;
    case WindowClick::Table: return failure ? S::Loaded : from == S::Plotted ? S::Plotted : S::Tabled;
    case WindowClick::Plot: return failure ? S::Tabled : S::Plotted;
    case WindowClick::Explain:
    case WindowClick::Hint: return from;
  }
  return from;
}

}  // namespace hk::test
