#include "gui/windows/histogram_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QVBoxLayout>
#include <cmath>

#include "gui/paint/surface_menu.h"
#include "data/failure.h"
#include "data/numeric_reading.h"
#include "data/utf8.h"
#include "gui/paint/surface_widget.h"
#include "stats/histogram.h"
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
  widths_->setEditable(true);
  widths_->setInsertPolicy(QComboBox::NoInsert);
  widths_->setAccessibleName(QStringLiteral("階級の幅"));
  widths_->setToolTip(QStringLiteral("一覧から選ぶか、幅を入力して Enter キーを押します。"));
  widthNote_ = new QLabel(this);
  widthNote_->setObjectName(QStringLiteral("HistogramWidthNote"));
  widthNote_->setWordWrap(true);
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
  layout->addWidget(widthNote_);
  layout->addWidget(view_);
  if (series_->count() == 0) layout->addWidget(new QLabel(QStringLiteral("値のある系列がありません。"), this));

  fillWidths();
  connect(series_, &QComboBox::currentIndexChanged, this, [this] { fillWidths(); });
  connect(widths_, &QComboBox::currentIndexChanged, this, [this] { takeWidth(); });
  connect(widths_->lineEdit(), &QLineEdit::returnPressed, this, [this] { takeWidth(); });
}

void HistogramWindow::fillWidths() {
  const QSignalBlocker quiet(widths_);
  widths_->clear();
  widthNote_->clear();
  if (series_->currentIndex() < 0) return draw();
  const std::vector<double> values = seriesValues(dataSet_, series_->currentData().toInt());
  const double chosen = defaultClassWidth(values).value_or(0);
  for (double w : classWidthChoices(values)) {
    widths_->addItem(QString::fromStdU16String(numberText(w)), w);
    if (w == chosen) widths_->setCurrentIndex(widths_->count() - 1);
  }
  width_ = chosen;
  draw();
}

void HistogramWindow::takeWidth() {
  if (series_->currentIndex() < 0) return;
  const int k = series_->currentData().toInt();
  double w = 0;
  try {
    w = strictNumber(asciiNumberText(widths_->currentText().toStdU16String())).value_or(0);
  } catch (const Failure&) {
    // A number beyond a double is no width either.
  }
  if (!(w > 0) || !std::isfinite(w)) {
    widthNote_->setText(QString::fromUtf8(notAClassWidth()));
    return;
  }
  const long long classes = classCount(dataSet_.MinValue(k).toDouble(), dataSet_.MaxValue(k).toDouble(), w);
  if (classes > kMostClasses) {
    const Failure f = tooManyClasses(toUtf8(textForm(dataSet_.SeriesName(k))), toUtf8(numberText(w)), classes, kMostClasses);
    widthNote_->setText(QString::fromStdString(f.detail() + "。" + f.advice()));
    return;
  }
  widthNote_->clear();
  width_ = w;
  draw();
}

void HistogramWindow::draw() {
  if (series_->currentIndex() < 0 || !(width_ > 0)) {
    surface_.Visible = false;
  } else {
    DrawHistogram(dataSet_, series_->currentData().toInt(), width_, surface_);
  }
  view_->sync();
}

}  // namespace hk
