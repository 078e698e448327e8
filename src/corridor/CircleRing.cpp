/*
 * Walks the bearings around a centre and writes each point DestVincenty returns as KML text.
 */
#include "corridor/CircleRing.h"

#include "common/Geodesy.h"
#include "kml/KmlText.h"

namespace orb {

std::string circleRingCoordinates(double latitudeDeg, double longitudeDeg, double radiusMetres) {
    std::string out;
    out.reserve(73 * 40);
    double previousLon = 0.0;
    for (int bearing = 0; bearing <= 360; bearing += 5) {
        const GeoPoint p = DestVincenty(latitudeDeg, longitudeDeg, bearing, radiusMetres);
        double lon = p.lonDeg;
        // After 179.5, a longitude of -179.8 differs by 359.3 and becomes 180.2. The shifted value
        // is kept for the next test, so following points stay on that side.
        if (lon - previousLon > 300.0) {
            lon -= 360.0;
        } else if (previousLon - lon > 300.0) {
            lon += 360.0;
        }
        previousLon = lon;
        out += kml::decimalText(lon);
        out += ',';
        out += kml::decimalText(p.latDeg);
        out += "\r\n";
    }
    return out;
}

} // namespace orb
