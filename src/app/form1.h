#pragma once
// Form1: the program's window. It leads the user through three numbered steps on the worksheet
// chosen with the radio buttons: ① loads it into the one DataSet the window owns, ② draws the
// table of five-number summaries on Picture2, ③ the box plot on Picture3. The layout is fixed in
// twips (one logical pixel is 15 twips) on a content widget of 20265 x 10410 twips, which scrolls
// when the window is smaller. Controls carry their names as object names ("Command2",
// "Option1_0" ... "Option1_5", "Picture2", "Label1", ...).
//
// Stages: *chosen* (start-up, a radio button): Label1 green and empty, ② and ③ disabled, both
// surfaces hidden. *loaded* (①): Label1 white with the title, ② enabled, ③ disabled, both
// surfaces hidden, since what they showed belongs to the earlier load. *tabled* (②): Picture2
// shown, ③ enabled. *plotted* (③): Picture3 shown.
// Every handler runs inside one wrapper: a failure is reported (number, description, what is at
// fault) and the window returns to a consistent stage; the program goes on.

#include <QWidget>
#include <filesystem>
#include <functional>

#include "app/failure_report.h"
#include "data/dataset.h"
#include "views/surface.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;

namespace hk {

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

  const DataSet& dataSet() const { return dataSet_; }
  const Surface& picture2() const { return picture2_; }
  const Surface& picture3() const { return picture3_; }
  const std::filesystem::path& workbook() const { return workbook_; }

  // Replaces the message box of the failure report (tests record instead of blocking).
  void setFailureReporter(FailureReporter reporter) { reporter_ = std::move(reporter); }

  // The handlers, as the controls' clicks call them.
  void onOption1(int index);
  void onCommand1();
  void onCommand2();
  void onCommand3();
  void onCommand4();
  void onCommand6();

private:
  void buildControls();
  void enterChosen();
  void showTitle(const QString& text);
  void syncSurfaces();
  void runHandler(const std::function<void()>& work, const std::function<void()>& recover);

  std::filesystem::path workbook_;
  DataSet dataSet_;
  Surface picture2_ = Surface::picture2();
  Surface picture3_ = Surface::picture3();
  FailureReporter reporter_;

  QScrollArea* scrollArea_ = nullptr;
  QWidget* content_ = nullptr;
  QLabel* label1_ = nullptr;
  QLabel* label2_ = nullptr;
  QPushButton* command1_ = nullptr;
  QPushButton* command2_ = nullptr;
  QPushButton* command3_ = nullptr;
  QPushButton* command4_ = nullptr;
  QPushButton* command6_ = nullptr;
  QRadioButton* option1_[kWorksheetCount] = {};
  QButtonGroup* option1Group_ = nullptr;
  SurfaceWidget* picture2Widget_ = nullptr;
  SurfaceWidget* picture3Widget_ = nullptr;
};

}  // namespace hk
