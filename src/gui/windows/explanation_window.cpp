/*
 * Shows the lesson's explanations as tabs, each a scrolled drawing with a text form for copying.
 * showLesson replaces the held explanations when their text has changed, and openOn sets the
 * marked quantity; both then go through rebuild, which discards the tabs and makes them again with
 * addPage. Entry i of pages_ belongs to tab i, and the functions that answer for the current tab
 * rely on that pairing.
 */
#include "gui/windows/explanation_window.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/paint/copy_confirmation.h"
#include "gui/paint/surface_menu.h"
#include "gui/paint/surface_widget.h"
#include "gui/windows/zoom.h"
#include "views/dispersion_layout.h"
#include "views/explanation_layout.h"
#include "views/twips.h"

namespace hk {

namespace {

// The last line gets no newline here; copyCurrent adds one.
QString joined(const std::vector<std::u16string>& lines) {
  QStringList all;
  for (const std::u16string& line : lines) all << QString::fromStdU16String(line);
  return all.join(u'\n');
}

// A tab's page: the drawn explanation, scrolled. A place asked to be shown before the page has
// its size is shown as soon as it has one.
class ScrolledPage : public QScrollArea {
public:
  // The place is noted before the attempt, so that a successful show can clear it and a failed one
  // leaves it for resizeEvent.
  void scrollTo(int y) {
    pending_ = y;
    show(y);
  }

protected:
  void resizeEvent(QResizeEvent* event) override {
    QScrollArea::resizeEvent(event);
    if (pending_ >= 0) show(pending_);
  }

private:
  void show(int y) {
    // With no height or no scroll range the place cannot be reached yet, so pending_ is kept for
    // the next resize.
    if (viewport()->height() <= 0 || verticalScrollBar()->maximum() <= 0) return;
    // The margin of 120 pixels keeps some of the steps around the place in view too.
    ensureVisible(0, y, 0, 120);
    pending_ = -1;
  }
  // In pixels of the drawn page; -1 when no place is waiting.
  int pending_ = -1;
};

}  // namespace

// Each Page is held by a unique_ptr, so its address stays the same while pages_ grows; the context
// menu made in addPage keeps a reference to it.
struct ExplanationWindow::Page {
  std::optional<int> series;  // none: the axis
  QString text;
  Surface surface = Surface::blank("Explanation", 0, 0, 0);
};

ExplanationWindow::ExplanationWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("ExplanationWindow"));
  setWindowTitle(QStringLiteral("求め方"));

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("explanationTabs"));
  tabs_->setDocumentMode(true);
  copy_ = new QPushButton(QStringLiteral("コピー"), this);
  copy_->setObjectName(QStringLiteral("explanationCopy"));
  copy_->setAutoDefault(false);
  copy_->setToolTip(QStringLiteral("この説明を文字でコピーします"));
  connect(copy_, &QPushButton::clicked, this, [this] {
    copyCurrent();
    confirmCopiedBelow(copy_);
  });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(copy_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_, 1);
  layout->addLayout(buttons);

  // Ctrl+Tab goes round the enabled tabs whichever control has the focus.
  auto step = [this](int by) {
    const int n = tabs_->count();
    for (int i = 1; i <= n; ++i) {
      // C++'s % keeps the sign, hence the second + n: with four tabs, going back from tab 0 gives
      // (-1 % 4 + 4) % 4 = 3, and if 3 is disabled the next try gives 2. At i = n the search is
      // back at the current tab.
      const int next = ((tabs_->currentIndex() + by * i) % n + n) % n;
      if (tabs_->isTabEnabled(next)) {
        tabs_->setCurrentIndex(next);
        return;
      }
    }
  };
  auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
  connect(next, &QShortcut::activated, this, [step] { step(1); });
  // Qt reports Tab with Shift held as Key_Backtab, so the shortcut names that key.
  auto* previous = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), this);
  connect(previous, &QShortcut::activated, this, [step] { step(-1); });
  auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(close, &QShortcut::activated, this, &QWidget::close);

  resize(840, 640);
}

// Defined here because destroying pages_ needs the complete Page, which the header only declares.
ExplanationWindow::~ExplanationWindow() = default;

void ExplanationWindow::showLesson(const Lesson& lesson) {
  // Everything that may fail is worked out into locals first, so a failure leaves the window's old
  // explanations and tabs untouched.
  std::vector<SeriesExplanation> series = lesson.explainSeries();
  std::optional<AxisExplanation> axis = lesson.explainAxis();
  std::vector<DispersionExplanation> dispersion;
  if (lesson.plotOptions().mathOne == MathOne::On) dispersion = lesson.explainDispersion();
  // A step that changed nothing of what is explained leaves the pages, and where they are
  // scrolled to, as they are.
  auto sameText = [](const auto& a, const auto& b) { return a.lines == b.lines; };
  // The four-iterator form of std::equal also compares lengths, so a series added or removed
  // counts as a change.
  if (tabs_->count() > 0 && std::equal(series.begin(), series.end(), series_.begin(), series_.end(), sameText) &&
      axis.has_value() == axis_.has_value() && (!axis || sameText(*axis, *axis_)) &&
      std::equal(dispersion.begin(), dispersion.end(), dispersion_.begin(), dispersion_.end(), sameText))
    return;

  // Read before rebuild, which empties the pages this is looked up in.
  const std::optional<int> shown = currentSeries();
  const bool onAxis = tabs_->count() > 0 && !shown;
  series_ = std::move(series);
  axis_ = std::move(axis);
  dispersion_ = std::move(dispersion);
  rebuild();
  if (onAxis && axis_) {
    // rebuild adds the axis page last, so the last index is its tab.
    tabs_->setCurrentIndex(tabs_->count() - 1);
  } else if (shown) {
    // When the series is gone nothing matches, and the first tab, current since rebuild, stays.
    for (int i = 0; i < static_cast<int>(pages_.size()); ++i)
      if (pages_[static_cast<std::size_t>(i)]->series == shown) tabs_->setCurrentIndex(i);
  }
}

void ExplanationWindow::openOn(int series, std::optional<Quantity> highlight) {
  // Kept in members so that a later showLesson draws the same mark again. The mark is part of the
  // drawing, so the pages are rebuilt even when the explanations are unchanged.
  highlight_ = highlight;
  highlightSeries_ = series;
  rebuild();
  // Index 0 exists even without any series, since rebuild always adds an axis page.
  int index = 0;
  for (int i = 0; i < static_cast<int>(pages_.size()); ++i)
    if (pages_[static_cast<std::size_t>(i)]->series == series) index = i;
  tabs_->setCurrentIndex(index);
  show();
  raise();
  activateWindow();
  // A marked derivation is brought into view; a long series puts it far below the values.
  if (const LineFigure* mark = pages_[static_cast<std::size_t>(index)]->surface.findLine("marked"))
    if (auto* page = dynamic_cast<ScrolledPage*>(tabs_->widget(index)))
      page->scrollTo(static_cast<int>(pixelsFromTwips(mark->Y1) * zoomOf(this)));
}

void ExplanationWindow::rebuild() {
  const QSignalBlocker quiet(tabs_);
  while (tabs_->count() > 0) {
    // removeTab does not delete the page widget, so it is deleted by hand, and before pages_ is
    // cleared, because its menu refers to the Page.
    QWidget* page = tabs_->widget(0);
    tabs_->removeTab(0);
    delete page;
  }
  pages_.clear();
  for (const SeriesExplanation& e : series_) {
    pages_.push_back(std::make_unique<Page>());
    pages_.back()->series = e.series;
    // Only the series given to openOn carries the mark; the others are laid out without one.
    const std::optional<Quantity> marked = e.series == highlightSeries_ ? highlight_ : std::nullopt;
    addPage(QString::fromStdU16String(e.name), e.lines, layoutSeriesExplanation(e, marked), true);
  }
  if (!dispersion_.empty()) {
    std::vector<std::u16string> lines;
    // All series share this one tab, so their lines are run together in order.
    for (const DispersionExplanation& e : dispersion_) lines.insert(lines.end(), e.lines.begin(), e.lines.end());
    pages_.push_back(std::make_unique<Page>());
    addPage(QStringLiteral("分散と標準偏差の求め方"), lines, layoutDispersionExplanation(dispersion_), true);
  }
  // Before ③ the axis's tab stays disabled, with a word on what will be there.
  pages_.push_back(std::make_unique<Page>());
  if (axis_) {
    addPage(QStringLiteral("目盛りの決め方"), axis_->lines, layoutAxisExplanation(*axis_), true);
  } else {
    addPage(QStringLiteral("目盛りの決め方"), {u"目盛りの決め方", u"③ 箱ひげ図を表示 を押すと、目盛りの決め方がここに出ます。"},
            Surface::blank("AxisExplanation", 0, 0, 0), false);
  }
}

void ExplanationWindow::addPage(const QString& caption, const std::vector<std::u16string>& lines, Surface surface,
                                bool enabled) {
  // The caller must have pushed the new Page already; this fills the last one.
  Page& page = *pages_.back();
  page.text = joined(lines);
  // Stored before the view is made, so that the view and its menu work on the page's own surface
  // and not on the parameter.
  page.surface = std::move(surface);
  auto* view = new SurfaceWidget(page.surface);
  view->sync();
  installSurfaceMenu(view, [&page]() -> const Surface& { return page.surface; });
  auto* scroll = new ScrolledPage;
  scroll->setWidget(view);
  // The view keeps its own size, so a drawing larger than the viewport scrolls instead of being
  // squeezed.
  scroll->setWidgetResizable(false);
  scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  scroll->setAccessibleName(caption);
  scroll->setAccessibleDescription(page.text);
  const int index = tabs_->addTab(scroll, caption);
  tabs_->setTabEnabled(index, enabled);
}

const Surface* ExplanationWindow::currentSurface() const {
  const int i = tabs_->currentIndex();
  // The pointer is good only until the next rebuild, which destroys the pages.
  return i < 0 ? nullptr : &pages_[static_cast<std::size_t>(i)]->surface;
}

QString ExplanationWindow::currentText() const {
  const int i = tabs_->currentIndex();
  return i < 0 ? QString() : pages_[static_cast<std::size_t>(i)]->text;
}

std::optional<int> ExplanationWindow::currentSeries() const {
  const int i = tabs_->currentIndex();
  return i < 0 ? std::nullopt : pages_[static_cast<std::size_t>(i)]->series;
}

void ExplanationWindow::copyCurrent() const { QGuiApplication::clipboard()->setText(currentText() + u'\n'); }

}  // namespace hk
