#pragma once
// The sun and moon pictures beside the local time of the aerodrome panel (Image8(0), Image8(1)),
// drawn at the size asked.
#include <QPixmap>

namespace orb {

QPixmap sunIcon(int sizePx);
QPixmap moonIcon(int sizePx);

} // namespace orb
