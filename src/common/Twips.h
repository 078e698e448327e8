#pragma once
// Form positions and sizes given in twips, as screen pixels: 15 twips per pixel at 96 dpi.
#include <cmath>

namespace orb {

inline constexpr int kTwipsPerPixel = 15;

// Nearest whole pixel; negative positions stay negative.
inline int twipsToPixels(double twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

// The twips of a pixel position, for events that report pixels.
inline int pixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

} // namespace orb
