#pragma once
// Twips, the unit of every layout and surface: 1/20 of a point and 1/15 of a logical pixel.
// Every conversion to pixels goes through here, so that the window and every picture written
// from a surface round alike: a size in pixels is rounded up, so that nothing is cut off.

#include <cmath>

namespace hk {

inline constexpr double kTwipsPerPixel = 15.0;
inline constexpr double kTwipsPerPoint = 20.0;

// A coordinate in logical pixels, unrounded.
inline constexpr double pixelsFromTwips(double twips) { return twips / kTwipsPerPixel; }

// A length in whole logical pixels, rounded up.
inline int wholePixels(double twips) { return static_cast<int>(std::ceil(twips / kTwipsPerPixel)); }

// A position in whole logical pixels, rounded to the nearest (a layout's control edges).
inline int nearestPixel(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

// A font size in points as whole logical pixels, rounded to the nearest.
inline int pointsInPixels(double points) { return nearestPixel(points * kTwipsPerPoint); }

}  // namespace hk
