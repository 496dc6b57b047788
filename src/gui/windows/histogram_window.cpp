/*
 * Shows one series of a data set as a histogram and a frequency table, with controls for the
 * series, the class width and the polygon. A new series runs fillWidths(), which refills the width
 * choices and takes the default; a width chosen or typed runs takeWidth(), which checks it; both
 * end in draw(), and the polygon's tick goes there directly. width_ is the last width accepted, so
 * a refused entry returns before draw() and leaves the figures as they were. The two surfaces are
 * refilled in draw() and then handed on by sync() on the widgets.
 */
#include "gui/windows/histogram_window.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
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
#include "views/frequency_table_view.h"
#include "views/histogram_view.h"

namespace hk {

HistogramWindow::HistogramWindow(const DataSet& d, QWidget* parent)
    : QDialog(parent), dataSet_(d), surface_(histogramSurface()), table_(frequencyTableSurface(0)) {
  setObjectName(QStringLiteral("HistogramWindow"));
  setWindowTitle(QStringLiteral("ヒストグラム"));
  series_ = new QComboBox(this);
  series_->setObjectName(QStringLiteral("HistogramSeries"));
  // The item's data is the series number, not its row: a series without a summary gets no row, so
  // with summaries for 0 and 2 alone, row 1 stands for series 2.
  for (int k = 0; k < kSeriesCount; ++k)
    if (hasSummary(dataSet_, k)) series_->addItem(QString::fromStdU16String(textForm(dataSet_.SeriesName(k))), k);
  widths_ = new QComboBox(this);
  widths_->setObjectName(QStringLiteral("HistogramWidth"));
  widths_->setEditable(true);
  // A typed width stays text in the field and is not added as an item.
  widths_->setInsertPolicy(QComboBox::NoInsert);
  widths_->setAccessibleName(QStringLiteral("階級の幅"));
  widths_->setToolTip(QStringLiteral("一覧から選ぶか、幅を入力して Enter キーを押します。"));
  widthNote_ = new QLabel(this);
  widthNote_->setObjectName(QStringLiteral("HistogramWidthNote"));
  widthNote_->setWordWrap(true);
  view_ = new SurfaceWidget(surface_, this);
  view_->setObjectName(QStringLiteral("Histogram"));
  installSurfaceMenu(view_, [this]() -> const Surface& { return surface_; });
  polygon_ = new QCheckBox(QStringLiteral("度数折れ線"), this);
  polygon_->setObjectName(QStringLiteral("HistogramPolygon"));
  tableView_ = new SurfaceWidget(table_, this);
  tableView_->setObjectName(QStringLiteral("FrequencyTable"));
  tableView_->setAccessibleName(QStringLiteral("度数分布表"));
  installSurfaceMenu(tableView_, [this]() -> const Surface& { return table_; });

  auto* choices = new QHBoxLayout;
  choices->addWidget(new QLabel(QStringLiteral("系列:"), this));
  choices->addWidget(series_);
  choices->addSpacing(24);
  choices->addWidget(new QLabel(QStringLiteral("階級の幅:"), this));
  choices->addWidget(widths_);
  choices->addSpacing(24);
  choices->addWidget(polygon_);
  choices->addStretch(1);
  auto* figures = new QWidget(this);
  auto* stack = new QVBoxLayout(figures);
  stack->setContentsMargins(0, 0, 0, 0);
  stack->addWidget(view_);
  stack->addWidget(tableView_);
  stack->addStretch(1);
  auto* scroll = new QScrollArea(this);
  scroll->setWidget(figures);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(choices);
  layout->addWidget(widthNote_);
  layout->addWidget(scroll, 1);
  if (series_->count() == 0) layout->addWidget(new QLabel(QStringLiteral("値のある系列がありません。"), this));

  // Comes before the size hints are asked for, so they are taken with the first series drawn.
  fillWidths();
  // As large as both figures, within the screen: the scroll area takes what does not fit.
  const QSize wanted = figures->sizeHint() + QSize(scroll->verticalScrollBar()->sizeHint().width() + 24,
                                                   choices->sizeHint().height() + 40);
  const QRect room = screen() ? screen()->availableGeometry() : QRect(0, 0, 1280, 800);
  // On the fallback screen of 1280 by 800 the window is at most 1240 by 720.
  wanted_ = QSize(std::min(wanted.width(), room.width() - 40), std::min(wanted.height(), room.height() - 80));
  resize(wanted_);
  // Connected only now, so filling the lists above starts no drawing of its own.
  connect(series_, &QComboBox::currentIndexChanged, this, [this] { fillWidths(); });
  connect(widths_, &QComboBox::currentIndexChanged, this, [this] { takeWidth(); });
  connect(widths_->lineEdit(), &QLineEdit::returnPressed, this, [this] { takeWidth(); });
  connect(polygon_, &QCheckBox::toggled, this, [this] { draw(); });
}

void HistogramWindow::fillWidths() {
  // clear(), addItem() and setCurrentIndex() each can change the index; unblocked, they would run
  // takeWidth() on a half-filled list. The single draw() at the end does the work instead.
  const QSignalBlocker quiet(widths_);
  widths_->clear();
  widthNote_->clear();
  if (series_->currentIndex() < 0) return draw();
  const std::vector<double> values = seriesValues(dataSet_, series_->currentData().toInt());
  // No default gives 0, which draw() takes as nothing to show.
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
    // Text that is no number becomes 0 and is refused below with the same note as a zero or
    // negative width.
    w = strictNumber(asciiNumberText(widths_->currentText().toStdU16String())).value_or(0);
  } catch (const Failure&) {
    // A number beyond a double is no width either.
  }
  // Written as !(w > 0) so that NaN, for which every comparison is false, is refused too.
  if (!(w > 0) || !std::isfinite(w)) {
    widthNote_->setText(QString::fromUtf8(notAClassWidth()));
    return;
  }
  // Counted before any drawing: a width of 0.001 on values from 0 to 100 would ask for about
  // 100000 classes.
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

// Fills both surfaces from the chosen series and width_, or hides both when there is no series or
// no width. The widgets are synced either way, so that hiding reaches them as well.
void HistogramWindow::draw() {
  if (series_->currentIndex() < 0 || !(width_ > 0)) {
    surface_.Visible = false;
    table_.Visible = false;
  } else {
    const int k = series_->currentData().toInt();
    DrawHistogram(dataSet_, k, width_, surface_,
                  polygon_->isChecked() ? FrequencyPolygon::Shown : FrequencyPolygon::Hidden);
    table_ = seriesFrequencyTable(dataSet_, k, width_);
  }
  view_->sync();
  tableView_->sync();
}

}  // namespace hk
