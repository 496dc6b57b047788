#pragma once
// The plot options the window remembers between runs ("横向き", "値を表示", "数学I"), kept in the
// user's settings (QSettings, organisation and program "hakohige", INI format in the user's
// configuration folder). Reading a missing or damaged entry gives the default: off.

#include "views/plot_options.h"

namespace hk {

PlotOptions loadPlotOptions();
void savePlotOptions(const PlotOptions& options);

}  // namespace hk
