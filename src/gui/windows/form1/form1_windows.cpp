// Form1's other windows: ④ and a click on a number of the table open 求め方, 印刷... the handout,
// 練習... the practice window. Each is a child window of Form1's, which hands it the zoom and the
// readable disabled colours (adoptWindow) and closes it when its data are gone (showStage).
#include "gui/windows/form1/form1.h"

#include <QDate>
#include <QEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPointF>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <optional>
#include <vector>

#include "gui/windows/explanation_window.h"
#include "gui/paint/fonts.h"
#include "gui/windows/form1/form1_layout.h"
#include "gui/windows/handout_dialog.h"
#include "gui/windows/practice_window.h"
#include "gui/windows/readable_palette.h"
#include "gui/paint/surface_widget.h"
#include "lesson/handout.h"
#include "views/summary_table.h"
#include "views/twips.h"

namespace hk {

using namespace form1;

void Form1::buildWindowButtons() {
  printButton_ = addButton("PrintButton", QStringLiteral("印刷..."), kPrint);
  printButton_->setToolTip(QStringLiteral("表と箱ひげ図を A4 のプリントにします（③ のあとで使えます）。"));
  connect(printButton_, &QPushButton::clicked, this, [this] { onPrint(); });
  practiceButton_ = addButton("PracticeButton", QStringLiteral("練習..."), kPractice);
  connect(practiceButton_, &QPushButton::clicked, this, [this] { onPractice(); });
}

void Form1::adoptWindow(QWidget* window, Adoption adoption) const {
  // A window comes at its size at 100 %; that size is kept, and every zoom sizes it afresh.
  const char* const at100 = "sizeAt100";
  if (adoption == Adoption::New) {
    keepDisabledTextReadable(window);
    window->setProperty(at100, window->size());
  }
  setWindowZoom(window, zoom());
  window->setFont(layoutFont(kDefaultPointSize, zoom()));
  for (SurfaceWidget* s : window->findChildren<SurfaceWidget*>()) s->sync();
  // The layout learns the new font's sizes only when it next runs: run it now, or the resize
  // below is held to the minimum of the zoom before (a window would not come back to its size).
  if (QLayout* l = window->layout()) l->activate();
  const QSize size = window->property(at100).toSize();
  if (adoption == Adoption::New) placeWindow(window, size);
  else if (size.isValid()) keepOnScreen(window, zoomedWindowSize(size, zoom(), freeArea().size()));
}

QRect Form1::freeArea() const {
  const QScreen* s = screen();
  const QRect area = s ? s->availableGeometry() : QRect(QPoint(0, 0), size());
  // Right of the step buttons as they lie on the screen now (the view may be scrolled), never
  // left of this window's own inside; what is left of the screen when the window lies far right.
  const int left = std::max(content_->mapToGlobal(QPoint(px(kPicture2.left), 0)).x(), mapToGlobal(QPoint(0, 0)).x());
  const QSize frame = frameGeometry().size() - geometry().size();
  QRect free(QPoint(left, area.top()), area.bottomRight());
  free.adjust(0, 0, -frame.width(), -frame.height());
  // A screen too narrow for a window of some width beside the buttons: it may lie over them.
  if (free.width() < area.width() / 3) free.setLeft(area.left());
  return free;
}

void Form1::placeWindow(QWidget* window, QSize at100) const {
  const QRect free = freeArea();
  window->resize(zoomedWindowSize(at100, zoom(), free.size()));
  // Its top at this window's inside, its left beside the step buttons.
  window->move(free.left(), std::max(free.top(), mapToGlobal(QPoint(0, 0)).y()));
  keepOnScreen(window, window->size());
}

void Form1::keepOnScreen(QWidget* window, QSize size) const {
  const QScreen* s = screen();
  window->resize(size);
  if (!s) return;
  const QRect area = s->availableGeometry();
  const QSize frame = frameGeometry().size() - geometry().size();
  // What cannot shrink keeps the window larger than asked: the screen takes the size it has.
  QRect r(window->pos(), window->size() + frame);
  if (r.right() > area.right()) r.moveRight(area.right());
  if (r.bottom() > area.bottom()) r.moveBottom(area.bottom());
  if (r.left() < area.left()) r.moveLeft(area.left());
  if (r.top() < area.top()) r.moveTop(area.top());
  window->move(r.topLeft());
}

void Form1::onExplain() {
  if (!lesson_.canExplain()) return;
  const std::vector<int> named = [&] {
    std::vector<int> k;
    for (int i = 0; i < kSeriesCount; ++i)
      if (lesson_.dataSet().isNamed(i)) k.push_back(i);
    return k;
  }();
  runHandler([&] { openExplanation(named.empty() ? 0 : named.front(), std::nullopt); });
}

void Form1::onTableClick(float x, float y) {
  if (!lesson_.canExplain()) return;
  const std::optional<SummaryTableCell> cell = summaryTableCellAt(lesson_.picture2(), x, y);
  if (!cell || !lesson_.dataSet().isNamed(cell->series)) return;
  runHandler([&] { openExplanation(cell->series, cell->result); });
}

void Form1::openExplanation(int series, std::optional<Quantity> highlight) {
  if (!explanation_) {
    explanation_ = new ExplanationWindow(this);
    adoptWindow(explanation_);
  }
  explanation_->showLesson(lesson_);
  explanation_->openOn(series, highlight);
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == picture2Widget_ && event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton) {
      const QPointF inner = mouse->position() - QPointF(picture2Widget_->contentsRect().topLeft());
      const double twips = kTwipsPerPixel / zoom();
      onTableClick(static_cast<float>(inner.x() * twips), static_cast<float>(inner.y() * twips));
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void Form1::onPrint() {
  if (!lesson_.reached(LessonStage::Plotted)) return;
  if (handout_ && handout_->isVisible()) {
    handout_->raise();
    return;
  }
  // Made afresh on every opening: the pages show the lesson as it is now.
  if (handout_) handout_->deleteLater();
  auto maker = [this](const HandoutOptions& options) {
    std::optional<Handout> made;
    runHandler([&] {
      const QDate today = QDate::currentDate();
      made = makeHandout(lesson_, options, handoutDate(today.year(), today.month(), today.day()));
    });
    return made;
  };
  handout_ = new HandoutDialog(maker, this);
  handout_->setHeading(QString::fromStdU16String(defaultHandoutHeading(lesson_)));
  adoptWindow(handout_);
  handout_->open();
}

void Form1::onPractice() {
  if (!practice_) {
    practice_ = new PracticeWindow(this);
    adoptWindow(practice_);
  }
  practice_->show();
  practice_->raise();
  practice_->activateWindow();
}

}  // namespace hk
