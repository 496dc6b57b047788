#pragma once
// Form1: the program's window. It leads the user through three numbered steps on the worksheet
// chosen with the radio buttons: ① loads it into the one DataSet the window owns, ② draws the
// table of five-number summaries on Picture2, ③ the box plot on Picture3. The layout is fixed in
// twips on a content widget of 20265 x 10410 twips, which scrolls when the window is smaller; at
// 100 % one logical pixel is 15 twips, and 拡大 scales every control, font and surface together. Controls carry their names as object names ("Command2",
// "Option1_0" ... "Option1_5", "Picture2", "Label1", ...).
//
// The steps and their stages are the Lesson's (lesson/lesson.h); the window maps the stage onto
// its widgets: *chosen*: Label1 green and empty, ② and ③ disabled, both surfaces hidden;
// *loaded*: Label1 white with the title, ② enabled; *tabled*: Picture2 shown, ③ enabled;
// *plotted*: Picture3 shown. ④ opens the window "求め方" and goes with ③; that window closes
// when the stage falls below *tabled* (its data are gone) and shows the new results after ② and ③.
// 印刷... opens the window "印刷" on the handout of what is shown; it waits for ③ and closes when
// the stage falls below *plotted*.
// Every handler runs inside one wrapper: a failure is reported (number, description, what is at
// fault) over the window in the consistent stage the lesson returned to; the program goes on.
//
// The window's sources, one concern each: form1.cpp its life, the steps' handlers and their
// wrapper; form1_layout.cpp the controls, their places (form1_layout.h), keyboard order and
// zoom; form1_stage.cpp the stage on the widgets; form1_view_options.cpp the plot options and
// the histogram; form1_windows.cpp the other windows (求め方, 印刷, 練習) and how they are adopted.

#include <QPointer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <optional>

#include "gui/windows/failure_report.h"
#include "gui/windows/zoom.h"
#include "data/dataset.h"
#include "lesson/lesson.h"
#include "stats/explanation.h"
#include "views/surface.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QString;
class QStyle;

namespace hk {

class OwnDataPanel;
class SampleSheetOpener;
class ExplanationWindow;
class HandoutDialog;
class PracticeWindow;
class HistogramWindow;
class NoticeDetails;
class SurfaceWidget;

class Form1 : public QWidget {
  Q_OBJECT
public:
  using FailureReporter = std::function<void(const FailureReport&)>;

  // The restored client size, 20265 x 10410 twips.
  static constexpr int kClientWidth = 1351;
  static constexpr int kClientHeight = 694;

  explicit Form1(std::filesystem::path workbook, QWidget* parent = nullptr);
  ~Form1() override;

  const Lesson& lesson() const { return lesson_; }
  const DataSet& dataSet() const { return lesson_.dataSet(); }
  const Surface& picture2() const { return lesson_.picture2(); }
  const Surface& picture3() const { return lesson_.picture3(); }
  const std::filesystem::path& workbook() const { return lesson_.workbook(); }

  // Replaces the message box of the failure report (tests record instead of blocking).
  void setFailureReporter(FailureReporter reporter) { reporter_ = std::move(reporter); }

  // The handlers, as the controls' clicks call them, named by what they do; the controls keep the
  // window's object names (docs/glossary.md):
  //   Option1_0 .. Option1_5  onSheetChosen     Command1 終了                 onQuit
  //   Command2 ①              onLoad            Command3 ②                   onTable
  //   Command4 ③              onPlot            Command5 ④                   onExplain
  //   Command6 データ作成のヒント onDataHint    a click on Picture2           onTableClick
  void onSheetChosen(int index);
  void onQuit();
  void onLoad();
  void onTable();
  void onPlot();
  void onExplain();
  void onDataHint();
  // A click on Picture2 at (x, y) twips: on a value cell of a named series it opens the
  // explanation on that series with the cell's derivation marked.
  void onTableClick(float x, float y);

  // The controls for the user's own data: open a file, paste, go back to the bundled workbook.
  OwnDataPanel* ownDataPanel() const { return ownData_; }

  // The window behind the notice's 「詳しく」, once opened; null before.
  NoticeDetails* noticeDetails() const { return noticeDetails_; }

  // The window "求め方", once ④ has opened it; null before.
  ExplanationWindow* explanationWindow() const { return explanation_; }

  // A check box of the plot options changed: remembered, and a plot shown is drawn again.
  void onViewOption();
  void onHistogram();
  // 練習...: the practice window, one for the window's life, raised when open already.
  void onPractice();
  PracticeWindow* practiceWindow() const { return practice_; }
  // 印刷...: the window "印刷" on the handout of what is shown, from ③ on; made afresh on each
  // opening. Null before the first.
  void onPrint();
  HandoutDialog* handoutDialog() const { return handout_; }

  // 拡大: the whole layout at a zoom (gui/windows/zoom.h); a chosen one is remembered, the one
  // the window starts at is not. The other windows follow. Where the layout at the zoom is larger
  // than the window the view scrolls both ways; where it is smaller it lies in the middle.
  enum class ZoomSource { Chosen, Start };
  void applyZoom(ZoomChoice choice, ZoomSource source = ZoomSource::Chosen);
  double zoom() const;
  ZoomChoice zoomChoice() const { return zoomChoiceMade_; }
  // The screen's available area less the window's frame, as far as it is known.
  QSize availableClient() const;
  // The zoom's own note in the notice line (a saved zoom that gave way); empty when none.
  const QString& zoomNote() const { return zoomNote_; }

private:
  void buildControls();
  void buildViewOptions();
  void buildWindowButtons();
  void buildZoomControls();
  // A button on the content widget at `p`, kept for the zoom.
  QPushButton* addButton(const char* name, const QString& caption, const Place& p);
  QSize layoutSize() const;
  // Another window of this one's: it takes the zoom and, once, the readable disabled colours.
  enum class Adoption { New, Known };
  void adoptWindow(QWidget* window, Adoption adoption = Adoption::New) const;
  // A length in twips as whole pixels at the window's zoom.
  int px(double twips) const { return places_.px(twips); }
  void showStage();
  void showTitle();
  void runHandler(const std::function<void()>& work);
  void showSpreadsheetStarting(bool starting);
  void showReadingNotes();
  void showNoticeDetails();
  void openExplanation(int series, std::optional<Quantity> highlight);
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // Sizes and places another window: at the zoom, no larger than the screen, beside the step
  // buttons over the surfaces' side of this window, and on screen.
  void placeWindow(QWidget* window, QSize at100) const;
  // `window` at `size`, moved as little as it takes to lie whole on the screen.
  void keepOnScreen(QWidget* window, QSize size) const;
  // The part of the screen right of the step buttons (global pixels, less a window frame).
  QRect freeArea() const;

  Lesson lesson_;
  ZoomedPlaces places_;
  ZoomChoice zoomChoiceMade_ = ZoomChoice::Percent100;
  QString zoomNote_;
  FailureReporter reporter_;

  QScrollArea* scrollArea_ = nullptr;
  QWidget* content_ = nullptr;
  QLabel* label1_ = nullptr;
  QLabel* label2_ = nullptr;
  QLabel* hintStatus_ = nullptr;
  QLabel* readingNotice_ = nullptr;
  QPushButton* noticeDetailsButton_ = nullptr;  // 「詳しく」 at the end of a cut notice
  NoticeDetails* noticeDetails_ = nullptr;        // made at the first 「詳しく」
  SampleSheetOpener* hintOpener_ = nullptr;
  bool busyCursor_ = false;
  QPushButton* command1_ = nullptr;
  QPushButton* command2_ = nullptr;
  QPushButton* command3_ = nullptr;
  QPushButton* command4_ = nullptr;
  QPushButton* command5_ = nullptr;
  QPushButton* command6_ = nullptr;
  ExplanationWindow* explanation_ = nullptr;
  OwnDataPanel* ownData_ = nullptr;
  QRadioButton* option1_[kWorksheetCount] = {};
  QCheckBox* horizontal_ = nullptr;
  QCheckBox* values_ = nullptr;
  QCheckBox* mathOne_ = nullptr;
  QCheckBox* roundAxis_ = nullptr;
  QPushButton* histogram_ = nullptr;
  QPushButton* practiceButton_ = nullptr;
  QPushButton* printButton_ = nullptr;
  HandoutDialog* handout_ = nullptr;
  QComboBox* zoomChoice_ = nullptr;
  QStyle* indicatorStyle_ = nullptr;  // the marks' style at a zoom other than 100 %, owned
  PracticeWindow* practice_ = nullptr;
  QPointer<HistogramWindow> histogramWindow_;  // the one open, if any
  QButtonGroup* option1Group_ = nullptr;
  SurfaceWidget* picture2Widget_ = nullptr;
  SurfaceWidget* picture3Widget_ = nullptr;
};

}  // namespace hk
