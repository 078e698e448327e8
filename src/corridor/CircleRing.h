#pragma once
// The coordinate text of a circle drawn as a ring of points, as every circle KML file of the
// corridor tools writes it between <coordinates> and </coordinates>.
#include <string>

namespace orb {

// The ring of `radiusMetres` around the centre (degrees, North and East positive), on the
// program's sphere: one point every 5 degrees of bearing from 0 to 360, so 73 points, the first
// and the last the same. One "lon,lat" line per point, each ended by CR LF, decimal degrees with
// up to 15 significant digits and a full stop. A ring that crosses the 180th meridian stays
// continuous: a longitude more than 300 degrees away from the previous one is moved by 360
// towards it, so longitudes beyond ±180 appear (a ring round 179.9 E reaches 181.57).
std::string circleRingCoordinates(double latitudeDeg, double longitudeDeg, double radiusMetres);

} // namespace orb
