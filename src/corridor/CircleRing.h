#pragma once
// The coordinate text of a circle drawn as a KML ring: one point every 5 degrees of bearing.
#include <string>

namespace orb {

// The 73 points of the circle of `radiusMetres` around (latitudeDeg, longitudeDeg), bearings 0 to
// 360 by 5 (the first and last the same point), each as "lon,lat" with up to 15 significant digits (no exponent)
// and a full stop, followed by CR LF. A point whose longitude jumps more than 300 degrees from the
// previous one is shifted by 360 towards it, so a ring across the 180th meridian stays continuous
// (longitudes beyond +-180 then). A radius of 0 gives 73 copies of the centre.
std::string circleRingCoordinates(double latitudeDeg, double longitudeDeg, double radiusMetres);

} // namespace orb
