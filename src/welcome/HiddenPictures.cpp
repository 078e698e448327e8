/*
 * Tests whether a point, in twips, lies in the revealing zone.
 */
#include "welcome/HiddenPictures.h"

namespace orb {

bool inRevealZone(int xTwips, int yTwips) {
    return yTwips < 180 && xTwips > 1850 && xTwips < 2700;
}

} // namespace orb
