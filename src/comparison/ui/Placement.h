#pragma once
// Placing a control at a position and size given in twips, as the comparison windows' layout is.
#include "common/Twips.h"

#include <QWidget>

namespace orb {

inline void placeTwips(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

} // namespace orb
