#pragma once
// HistogramWindow ("ヒストグラム"): one series' histogram above its box plot. The series is chosen
// from a list (the named series that have values), the class width from the widths of the step
// table that give at most 50 classes, first the plot's tick step. It works on its own copy of the
// record as ② left it, so the window and its lesson are never touched; the picture can be copied
// and saved from its menu as the window's surfaces can.

#include <QDialog>

#include "data/dataset.h"
#include "views/surface.h"

class QComboBox;

namespace hk {

class SurfaceWidget;

class HistogramWindow : public QDialog {
  Q_OBJECT
public:
  // Precondition: ② has run on `d` (its named series are summarised).
  explicit HistogramWindow(const DataSet& d, QWidget* parent = nullptr);

  const Surface& surface() const { return surface_; }

private:
  void fillWidths();
  void draw();

  DataSet dataSet_;
  Surface surface_;
  QComboBox* series_ = nullptr;
  QComboBox* widths_ = nullptr;
  SurfaceWidget* view_ = nullptr;
};

}  // namespace hk
