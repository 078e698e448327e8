/*
 * Unpacks a packed colour integer into an opaque QColor.
 */
#include "platform/Colors.h"

namespace orb {

// Red is the low byte: 0xFFFF gives yellow; bits above 23 are ignored.
QColor fromWindowsColor(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

} // namespace orb
