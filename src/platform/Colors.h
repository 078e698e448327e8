#pragma once
// Windows colour values (&HBBGGRR: blue, green, red bytes from high to low) as Qt colours.
#include <QColor>

namespace orb {

QColor fromWindowsColor(int bgr);

} // namespace orb
