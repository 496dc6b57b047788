#pragma once
// ExplanationWindow: the window "求め方" that ④ opens. One tab per named series, captioned with
// the series' name, shows how each number of the table was found; the last tab, "目盛りの決め方",
// shows how the axis was chosen and is enabled once the plot is drawn. With 数学I a tab
// "分散と標準偏差の求め方" before it works out each series' 分散 and 標準偏差. Each tab shows the drawn
// explanation (a surface, scrolled when it is taller than the window) and carries its text form
// as its accessible description, so a screen reader reads the steps. "コピー" puts the current
// tab's text on the clipboard; the picture's context menu copies or saves it like the window's
// surfaces. Esc closes the window, Ctrl+Tab and Ctrl+Shift+Tab go from tab to tab.
// Non-modal: the main window stays usable. It holds copies of the explanations it shows, never
// a reference into the lesson, so it can outlive a later step; the main window refreshes it.

#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "lesson/lesson.h"
#include "stats/explanation.h"
#include "views/surface.h"

class QPushButton;
class QTabWidget;

namespace hk {

class ExplanationWindow : public QWidget {
  Q_OBJECT
public:
  explicit ExplanationWindow(QWidget* parent = nullptr);
  ~ExplanationWindow() override;

  // Shows what the lesson explains now, keeping the tab that was shown and its highlight where the
  // series is still there. May fail like Lesson::explainSeries (a header without a text form).
  void showLesson(const Lesson& lesson);

  // Brings the window up on series k's tab (the first tab when k has none), with the derivation
  // of `highlight` marked, or none.
  void openOn(int series, std::optional<Quantity> highlight);

  QTabWidget* tabs() const { return tabs_; }
  // The text form of the current tab, one line per step.
  QString currentText() const;
  // The series of the current tab; none on the axis tab.
  std::optional<int> currentSeries() const;
  std::optional<Quantity> highlight() const { return highlight_; }
  // The drawn explanation the current tab shows; null when there is no tab.
  const Surface* currentSurface() const;
  void copyCurrent() const;

private:
  struct Page;
  void rebuild();
  void addPage(const QString& caption, const std::vector<std::u16string>& lines, Surface surface, bool enabled);

  QTabWidget* tabs_ = nullptr;
  QPushButton* copy_ = nullptr;
  std::vector<SeriesExplanation> series_;
  std::optional<AxisExplanation> axis_;
  std::vector<DispersionExplanation> dispersion_;  // with 数学I only
  std::optional<Quantity> highlight_;
  int highlightSeries_ = -1;
  std::vector<std::unique_ptr<Page>> pages_;
};

}  // namespace hk
