#pragma once
// The explanation of 分散 and 標準偏差 drawn as a textbook works it, on a surface of its own
// ("DispersionExplanation", kExplanationWidth wide, as tall as it needs): for each series its
// steps in sentences and, for up to 40 values, a ruled table of 番号, 値, 偏差 and 偏差の2乗 with
// a 計 row. Twips, y downwards; texts wrapped by the safe width estimate, so none runs past the
// width or over a rule.

#include <vector>

#include "stats/dispersion.h"
#include "views/surface.h"

namespace hk {

Surface layoutDispersionExplanation(const std::vector<DispersionExplanation>& series);

}  // namespace hk
