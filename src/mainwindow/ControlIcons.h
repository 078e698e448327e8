#pragma once
// Small pictures painted at start-up for the picture controls that have no file of their own:
// the security badges over the runway chart, the one-star status badge and the position shortcuts
// of the aerodrome header.
#include <QPixmap>

namespace orb {

enum class ControlIcon {
    SecurityRed,    // Image5(4)
    SecurityOrange, // Image5(5)
    PointFile,      // Image5(6): the aerodrome's point file for the globe viewer
    OnlineMap,      // Image5(7): the online map at the aerodrome
    Decoder,        // Image5(8): the decoder at the aerodrome
    OneStar,        // Image5(9): the one-star status of the aerodrome
};

QPixmap paintControlIcon(ControlIcon icon, int size);

} // namespace orb
