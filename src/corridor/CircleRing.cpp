#include "corridor/CircleRing.h"

#include "common/Geodesy.h"
#include "kml/KmlText.h"

#include <cmath>

namespace orb {

std::string circleRingCoordinates(double latitudeDeg, double longitudeDeg, double radiusMetres) {
    constexpr int kStepDeg = 5;
    std::string text;
    double previousLon = 0;
    for (int bearing = 0; bearing <= 360; bearing += kStepDeg) {
        const GeoPoint p = DestVincenty(latitudeDeg, longitudeDeg, bearing, radiusMetres);
        double lon = p.lonDeg;
        if (std::fabs(lon - previousLon) > 300) {
            lon += lon > previousLon ? -360 : 360;
        }
        previousLon = lon;
        text += kml::decimalText(lon);
        text += ',';
        text += kml::decimalText(p.latDeg);
        text += "\r\n";
    }
    return text;
}

} // namespace orb
