// Form1's plot options: the tick boxes 横向き, 値を表示, 数学I and きりのよい目盛り, which start as the
// user left them and redraw a plot shown when they change, and ヒストグラム..., which opens the histogram
// window on the data loaded.
#include "gui/windows/form1/form1.h"

#include <QCheckBox>
#include <QPalette>
#include <QPushButton>
#include <QStyle>

#include "gui/windows/form1/form1_layout.h"
#include "gui/windows/histogram_window.h"
#include "gui/windows/view_options.h"
#include "views/plot_options.h"

namespace hk {

using namespace form1;

void Form1::buildViewOptions() {
  auto makeCheck = [&](const char* name, const QString& caption, const Place& p, bool on) {
    auto* c = new QCheckBox(caption, content_);
    c->setObjectName(QString::fromLatin1(name));
    places_.place(c, p);
    c->setAccessibleName(caption);
    c->setPalette(style()->standardPalette());  // light on any desktop, as the radio buttons
    c->setAutoFillBackground(true);
    c->setChecked(on);
    connect(c, &QCheckBox::toggled, this, [this] { onViewOption(); });
    return c;
  };
  const PlotOptions remembered = loadPlotOptions();
  lesson_.setPlotOptions(remembered);
  horizontal_ = makeCheck("Horizontal", QStringLiteral("横向き"), kHorizontal,
                          remembered.orientation == PlotOrientation::Horizontal);
  values_ = makeCheck("Values", QStringLiteral("値を表示"), kValues, remembered.values == ValueLabels::Shown);
  mathOne_ = makeCheck("MathOne", QStringLiteral("数学I（平均値・外れ値）"), kMathOne, remembered.mathOne == MathOne::On);
  mathOne_->setToolTip(QString::fromUtf16(kMathOneRule));
  roundAxis_ = makeCheck("RoundAxis", QStringLiteral("きりのよい目盛り"), kRoundAxis, remembered.axis == AxisRule::Round);
  roundAxis_->setToolTip(QStringLiteral("目盛りの間隔を 1、2、5 やその 10 倍・10 分の 1 にし、目盛りをすべてその倍数にします。"
                                        "0 をはさむデータでは 0 も目盛りになります。"));
  histogram_ = addButton("HistogramButton", QStringLiteral("ヒストグラム..."), kHistogram);
  connect(histogram_, &QPushButton::clicked, this, [this] { onHistogram(); });
}

void Form1::onViewOption() {
  PlotOptions o;
  if (horizontal_->isChecked()) o.orientation = PlotOrientation::Horizontal;
  if (values_->isChecked()) o.values = ValueLabels::Shown;
  if (mathOne_->isChecked()) o.mathOne = MathOne::On;
  if (roundAxis_->isChecked()) o.axis = AxisRule::Round;
  runHandler([&] {
    savePlotOptions(o);
    lesson_.setPlotOptions(o);
  });
}

void Form1::onHistogram() {
  if (!lesson_.canPlot()) return;
  runHandler([&] {
    // One window at a time, on the data as they are now.
    if (histogramWindow_) histogramWindow_->close();
    histogramWindow_ = new HistogramWindow(lesson_.dataSet(), this);
    histogramWindow_->setAttribute(Qt::WA_DeleteOnClose);
    histogramWindow_->resize(histogramWindow_->sizeHint());  // its size at 100 %, which the zoom scales
    adoptWindow(histogramWindow_);
    histogramWindow_->show();
  });
}

}  // namespace hk
