#include "gui/windows/histogram_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QString>
#include <QVBoxLayout>

#include "gui/paint/surface_menu.h"
#include "data/failure.h"
#include "gui/paint/surface_widget.h"
#include "stats/spread.h"
#include "views/histogram_view.h"

namespace hk {

HistogramWindow::HistogramWindow(const DataSet& d, QWidget* parent)
    : QDialog(parent), dataSet_(d), surface_(histogramSurface()) {
  setObjectName(QStringLiteral("HistogramWindow"));
  setWindowTitle(QStringLiteral("ヒストグラム"));
  series_ = new QComboBox(this);
  series_->setObjectName(QStringLiteral("HistogramSeries"));
  for (int k = 0; k < kSeriesCount; ++k)
    if (hasSummary(dataSet_, k)) series_->addItem(QString::fromStdU16String(textForm(dataSet_.SeriesName(k))), k);
  widths_ = new QComboBox(this);
  widths_->setObjectName(QStringLiteral("HistogramWidth"));
  view_ = new SurfaceWidget(surface_, this);
  view_->setObjectName(QStringLiteral("Histogram"));
  installSurfaceMenu(view_, [this]() -> const Surface& { return surface_; });

  auto* choices = new QHBoxLayout;
  choices->addWidget(new QLabel(QStringLiteral("系列:"), this));
  choices->addWidget(series_);
  choices->addSpacing(24);
  choices->addWidget(new QLabel(QStringLiteral("階級の幅:"), this));
  choices->addWidget(widths_);
  choices->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(choices);
  layout->addWidget(view_);
  if (series_->count() == 0) layout->addWidget(new QLabel(QStringLiteral("値のある系列がありません。"), this));

  fillWidths();
  connect(series_, &QComboBox::currentIndexChanged, this, [this] { fillWidths(); });
  connect(widths_, &QComboBox::currentIndexChanged, this, [this] { draw(); });
}

void HistogramWindow::fillWidths() {
  const QSignalBlocker quiet(widths_);
  widths_->clear();
  if (series_->currentIndex() < 0) return draw();
  const int k = series_->currentData().toInt();
  // Values too far apart for the plot's axis have no tick step to start from.
  double tick = 0;
  try {
    tick = plotTickStep(dataSet_);
  } catch (const Failure&) {
  }
  for (double w : classWidthChoices(dataSet_, k)) {
    widths_->addItem(QString::fromStdU16String(numberText(w)), w);
    if (w == tick) widths_->setCurrentIndex(widths_->count() - 1);
  }
  draw();
}

void HistogramWindow::draw() {
  if (series_->currentIndex() < 0 || widths_->currentIndex() < 0) {
    surface_.Visible = false;
  } else {
    DrawHistogram(dataSet_, series_->currentData().toInt(), widths_->currentData().toDouble(), surface_);
  }
  view_->sync();
}

}  // namespace hk
