/*
 * Stores four plot options as booleans in the user's settings and reads them back. Loading and
 * saving must name the same store and the same keys, or a saved option would be lost without an
 * error.
 */
#include "gui/windows/view_options.h"

#include <QSettings>
#include <QString>

namespace hk {

PlotOptions loadPlotOptions() {
  const QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("hakohige"), QStringLiteral("hakohige"));
  PlotOptions o;
  // A stored false and a missing key both leave the value that PlotOptions starts with.
  if (s.value(QStringLiteral("plot/horizontal"), false).toBool()) o.orientation = PlotOrientation::Horizontal;
  if (s.value(QStringLiteral("plot/values"), false).toBool()) o.values = ValueLabels::Shown;
  if (s.value(QStringLiteral("plot/mathOne"), false).toBool()) o.mathOne = MathOne::On;
  if (s.value(QStringLiteral("plot/roundAxis"), false).toBool()) o.axis = AxisRule::Round;
  return o;
}

void savePlotOptions(const PlotOptions& o) {
  QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("hakohige"), QStringLiteral("hakohige"));
  s.setValue(QStringLiteral("plot/horizontal"), o.orientation == PlotOrientation::Horizontal);
  s.setValue(QStringLiteral("plot/values"), o.values == ValueLabels::Shown);
  s.setValue(QStringLiteral("plot/mathOne"), o.mathOne == MathOne::On);
  s.setValue(QStringLiteral("plot/roundAxis"), o.axis == AxisRule::Round);
}

}  // namespace hk
