#pragma once
// Distances, courses and destination points on the program's earth: a sphere on which one minute
// of arc is one nautical mile of 1852 m (circumference 40,003,200 m, one degree 111,120 m).
// Vincenty's iterative formulae are kept so the same code would serve an ellipsoid.
#include <optional>

namespace orb {

constexpr double kPi = 3.14159265358979; // the program's value of pi, not the full double
constexpr double kMetresPerNm = 1852.0;
constexpr double kSphereRadiusM = (40003200.0 / kPi) / 2.0;

double Deg2Rad(double degrees);
double Rad2Deg(double radians);

// Angle of the vector (x, y) in radians, y first; in [-pi, pi), so y = 0, x < 0 gives -pi.
// (0, 0) gives 0.
double ArcTan2(double y, double x);

struct DistanceCourse {
    double distanceM = 0.0;
    double courseDeg = 0.0; // initial true course, 0 to 360, carried in single precision
};

// Inverse problem between two points in signed degrees (North and East positive).
// The same point twice gives distance 0 and course 0; nullopt only when the iteration does not
// converge (it cannot on the sphere).
std::optional<DistanceCourse> DistVincenty(double lat1Deg, double lon1Deg, double lat2Deg, double lon2Deg);

struct GeoPoint {
    double latDeg = 0.0;
    double lonDeg = 0.0; // brought into -180..180 (both ends kept)
};

// Direct problem: the point reached from (lat1, lon1) after `distanceM` along `courseDeg` true.
GeoPoint DestVincenty(double lat1Deg, double lon1Deg, double courseDeg, double distanceM);

} // namespace orb
