/*
 * Solves both problems of geodesy with Vincenty's formulae: distance and course between two
 * points, and the point reached along a course. Each works with the angular distance sigma, and
 * seriesAB and deltaSigma convert between sigma and metres. The model used is kSphere, where a
 * equals b and f is 0, so every ellipsoid correction vanishes and the first pass already gives the
 * answer. Angles are in degrees at the interface and in radians inside.
 */
#include "common/Geodesy.h"

#include <cmath>

namespace orb {
namespace {

// The formulae use all three together, so f must agree with the axes: (a - b) / a.
struct EarthModel {
    double a;
    double b;
    double f;
};

constexpr EarthModel kSphere{kSphereRadiusM, kSphereRadiusM, 0.0};

struct SeriesAB {
    double A;
    double B;
};

// With a equal to b, u2 is 0, so A is 1 and B is 0: sigma times the radius is then the distance.
SeriesAB seriesAB(const EarthModel& m, double cos2Alpha) {
    const double u2 = cos2Alpha * (m.a * m.a - m.b * m.b) / (m.b * m.b);
    const double A = 1 + u2 / 16384 * (4096 + u2 * (-768 + u2 * (320 - 175 * u2)));
    const double B = u2 / 1024 * (256 + u2 * (-128 + u2 * (74 - 47 * u2)));
    return {A, B};
}

// The ellipsoid's correction to sigma, 0 when B is 0. cos2SigmaM is the cosine of twice the angle
// from the equator crossing to the middle of the path.
double deltaSigma(double B, double sinSigma, double cosSigma, double cos2SigmaM) {
    return B * sinSigma *
           (cos2SigmaM + B / 4 *
                             (cosSigma * (-1 + 2 * cos2SigmaM * cos2SigmaM) -
                              B / 6 * cos2SigmaM * (-3 + 4 * sinSigma * sinSigma) *
                                  (-3 + 4 * cos2SigmaM * cos2SigmaM)));
}

} // namespace

double Deg2Rad(double degrees) { return degrees * kPi / 180.0; }

double Rad2Deg(double radians) { return radians * 180.0 / kPi; }

// Each branch divides the coordinate of smaller size by the larger, so the quotient stays within
// -1..1 and x = 0 is never a divisor. For y = 1, x = -1 the third branch gives -pi/4 + pi, which
// is 3pi/4.
double ArcTan2(double y, double x) {
    if (y == 0.0 && x == 0.0) {
        return 0.0;
    }
    if (y > 0) {
        if (x >= y) {
            return std::atan(y / x);
        }
        if (x > -y) {
            return kPi / 2 - std::atan(x / y);
        }
        return std::atan(y / x) + kPi;
    }
    if (x >= -y) {
        return std::atan(y / x);
    }
    if (x <= y) {
        return std::atan(y / x) - kPi;
    }
    return -std::atan(x / y) - kPi / 2;
}

std::optional<DistanceCourse> DistVincenty(double lat1Deg, double lon1Deg, double lat2Deg, double lon2Deg) {
    const EarthModel& m = kSphere;
    const double L = Deg2Rad(lon2Deg - lon1Deg);
    // The reduced latitude; with f at 0 it is the latitude itself.
    const double U1 = std::atan((1 - m.f) * std::tan(Deg2Rad(lat1Deg)));
    const double U2 = std::atan((1 - m.f) * std::tan(Deg2Rad(lat2Deg)));
    const double sinU1 = std::sin(U1), cosU1 = std::cos(U1);
    const double sinU2 = std::sin(U2), cosU2 = std::cos(U2);

    double lambda = L;
    double lambdaPrev = 0;
    double sinLambda = 0, cosLambda = 0, sinSigma = 0, cosSigma = 0, sigma = 0, cos2Alpha = 0, cos2SigmaM = 0;
    int passesLeft = 20;
    // lambda is the longitude difference on the auxiliary sphere, refined until it moves by no
    // more than 1e-12 radian. With f at 0 the new lambda is L again, so the loop ends after one
    // pass with 19 left.
    do {
        sinLambda = std::sin(lambda);
        cosLambda = std::cos(lambda);
        const double t1 = cosU2 * sinLambda;
        const double t2 = cosU1 * sinU2 - sinU1 * cosU2 * cosLambda;
        sinSigma = std::sqrt(t1 * t1 + t2 * t2);
        // Leaving here also keeps sinSigma from being a zero divisor for sinAlpha below.
        if (sinSigma == 0.0) {
            return DistanceCourse{0.0, 0.0}; // the two points coincide
        }
        cosSigma = sinU1 * sinU2 + cosU1 * cosU2 * cosLambda;
        sigma = ArcTan2(sinSigma, cosSigma);
        const double sinAlpha = cosU1 * cosU2 * sinLambda / sinSigma;
        cos2Alpha = 1 - sinAlpha * sinAlpha;
        // Along the equator cos2Alpha is 0 and the quotient would be 0/0, so the term is set to 0.
        cos2SigmaM = cos2Alpha != 0.0 ? cosSigma - 2 * sinU1 * sinU2 / cos2Alpha : 0.0;
        const double C = m.f / 16 * cos2Alpha * (4 + m.f * (4 - 3 * cos2Alpha));
        lambdaPrev = lambda;
        lambda = L + (1 - C) * m.f * sinAlpha *
                         (sigma + C * sinSigma * (cos2SigmaM + C * cosSigma * (-1 + 2 * cos2SigmaM * cos2SigmaM)));
        --passesLeft;
    } while (std::fabs(lambda - lambdaPrev) > 1e-12 && passesLeft > 0);
    if (passesLeft == 0) {
        return std::nullopt;
    }

    const SeriesAB ab = seriesAB(m, cos2Alpha);
    // On the sphere this is radius times sigma: one degree of arc gives 111,120 m.
    const double s = m.b * ab.A * (sigma - deltaSigma(ab.B, sinSigma, cosSigma, cos2SigmaM));
    auto course = static_cast<float>(
        Rad2Deg(ArcTan2(cosU2 * sinLambda, cosU1 * sinU2 - sinU1 * cosU2 * cosLambda)));
    // Due south leaves ArcTan2 as -pi, so -180 becomes 180 here. A course a hair west of north can
    // round to exactly 360 in single precision, so both 0 and 360 can come out.
    if (course < 0) {
        course += 360;
    }
    if (course > 360) {
        course -= 360;
    }
    return DistanceCourse{s, course};
}

GeoPoint DestVincenty(double lat1Deg, double lon1Deg, double courseDeg, double distanceM) {
    const EarthModel& m = kSphere;
    const double alpha1 = Deg2Rad(courseDeg);
    const double sinAlpha1 = std::sin(alpha1), cosAlpha1 = std::cos(alpha1);
    const double tanU1 = (1 - m.f) * std::tan(Deg2Rad(lat1Deg));
    const double cosU1 = 1 / std::sqrt(1 + tanU1 * tanU1);
    const double sinU1 = tanU1 * cosU1;
    const double sigma1 = ArcTan2(tanU1, cosAlpha1);
    const double sinAlpha = cosU1 * sinAlpha1;
    const double cos2Alpha = 1 - sinAlpha * sinAlpha;
    const SeriesAB ab = seriesAB(m, cos2Alpha);

    // The first estimate leaves out the ellipsoid's correction, which the loop then adds from the
    // latest sigma.
    double sigma = distanceM / (m.b * ab.A);
    double sigmaPrev = 2 * kPi;
    double sinSigma = 0, cosSigma = 0, cos2SigmaM = 0;
    // On the sphere the second pass changes nothing; the cap only guards an ellipsoid that will
    // not settle.
    for (int pass = 0; pass < 200; ++pass) {
        cos2SigmaM = std::cos(2 * sigma1 + sigma);
        sinSigma = std::sin(sigma);
        cosSigma = std::cos(sigma);
        sigmaPrev = sigma;
        sigma = distanceM / (m.b * ab.A) + deltaSigma(ab.B, sinSigma, cosSigma, cos2SigmaM);
        if (std::fabs(sigma - sigmaPrev) <= 1e-14) {
            break;
        }
    }
    const double t = sinU1 * sinSigma - cosU1 * cosSigma * cosAlpha1;
    // The second argument is a square root and so never negative, which keeps the latitude within
    // -90..90.
    const double phi2 = ArcTan2(sinU1 * cosSigma + cosU1 * sinSigma * cosAlpha1,
                                (1 - m.f) * std::sqrt(sinAlpha * sinAlpha + t * t));
    const double lambda = ArcTan2(sinSigma * sinAlpha1, cosU1 * cosSigma - sinU1 * sinSigma * cosAlpha1);
    const double C = m.f / 16 * cos2Alpha * (4 + m.f * (4 - 3 * cos2Alpha));
    const double L = lambda - (1 - C) * m.f * sinAlpha *
                                  (sigma + C * sinSigma * (cos2SigmaM + C * cosSigma * (-1 + 2 * cos2SigmaM * cos2SigmaM)));
    GeoPoint p{Rad2Deg(phi2), Rad2Deg(L) + lon1Deg};
    // One turn is enough when lon1Deg lies in -180..180, as the step in longitude does too: 170
    // plus 20 gives 190, then -170.
    if (p.lonDeg > 180) {
        p.lonDeg -= 360;
    }
    if (p.lonDeg < -180) {
        p.lonDeg += 360;
    }
    return p;
}

} // namespace orb
