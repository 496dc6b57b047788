#pragma once
// HistogramWindow ("ヒストグラム"): one series' histogram above its box plot, with its 度数分布表
// under them (the two scroll together when the window is small) and, when ticked, the
// 度数折れ線 over the bars. The series is chosen
// from a list (the named series that have values), the class width from the round widths that
// give the series 5 to 20 classes (first the one nearest 5 to 10 classes) or typed in; a typed
// width that is not a positive number or gives more than 50 classes is refused with a sentence
// under the choices, and the histogram drawn stays. It works on its own copy of the record as ②
// left it, so the window and its lesson are never touched; the picture can be copied and saved
// from its menu as the window's surfaces can.

#include <QDialog>

#include "data/dataset.h"
#include "views/surface.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace hk {

class SurfaceWidget;

class HistogramWindow : public QDialog {
  Q_OBJECT
public:
  // Precondition: ② has run on `d` (its named series are summarised).
  explicit HistogramWindow(const DataSet& d, QWidget* parent = nullptr);

  const Surface& surface() const { return surface_; }
  const Surface& tableSurface() const { return table_; }
  // Large enough for both figures, within the screen.
  QSize sizeHint() const override { return wanted_; }

private:
  void fillWidths();
  // The width typed or chosen: drawn when it can be, else refused in the note.
  void takeWidth();
  void draw();

  DataSet dataSet_;
  Surface surface_;
  Surface table_;
  QComboBox* series_ = nullptr;
  QCheckBox* polygon_ = nullptr;
  SurfaceWidget* tableView_ = nullptr;
  QSize wanted_;
  QComboBox* widths_ = nullptr;
  QLabel* widthNote_ = nullptr;
  SurfaceWidget* view_ = nullptr;
  double width_ = 0;
};

}  // namespace hk
