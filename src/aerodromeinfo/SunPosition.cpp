#include "aerodromeinfo/SunPosition.h"

#include "common/VbText.h"

#include <cmath>

namespace orb {
namespace {

constexpr double k = 0.017453292; // degrees to radians, as the formulas have always used it

// The hemisphere letter and the whole degrees of one coordinate of the position text.
std::string coordinateText(double value, char positive, char negative, const char* digits) {
    return std::string(1, value < 0 ? negative : positive) +
           formatNumber(roundHalfEven(std::fabs(value)), digits);
}

// The Julian day at 0 h UT of a calendar date (Gregorian from 15 October 1582 on).
double julianDayAtZeroHour(int year, int month, int day) {
    if (month < 3) {
        month += 12;
        year -= 1;
    }
    double jd = std::trunc(365.25 * year) + std::trunc(30.6001 * (month + 1)) + day + 1720996.5;
    if (year + month / 100.0 + day / 10000.0 > 1582.10145) {
        const double a = std::trunc(year / 100.0);
        jd = jd - a + std::trunc(a / 4);
    }
    return jd;
}

} // namespace

SunPosition SOLEIL(UtcDateTime utc, double latitudeDeg, double westLongitudeDeg) {
    using namespace std::chrono;
    // One instant: the UTC date and the fraction of its day, read together.
    const sys_days utcDay = floor<days>(utc);
    const year_month_day date{utcDay};
    const double ut = duration<double>(utc - utcDay).count() / 86400.0;

    const double jd =
        julianDayAtZeroHour(static_cast<int>(date.year()), static_cast<int>(unsigned(date.month())),
                            static_cast<int>(unsigned(date.day())));
    const double t0 = (jd - 2415020) / 36525; // Julian centuries from 1900 January 0.5
    const double t = t0 + ut / 36525;
    const double utHours = 24 * ut;

    double gmstH = 6.6460656 + 2400.051262 * t0 + 1.0027389 * utHours;
    gmstH -= 24 * std::floor(gmstH / 24);

    const double meanAnomaly = 358.47583 + 35999.04975 * t;
    const double meanLongitude = 279.69668 + 36000.76892 * t;
    const double eclipticLongitude = meanLongitude + (1.919 - 0.004789 * t) * std::sin(k * meanAnomaly) +
                                     0.020094 * std::sin(k * 2 * meanAnomaly) - 0.00569;
    const double obliquity = 23.452294 - 0.01301 * t;

    // Right ascension in the quadrant of the ecliptic longitude (the guard covers a longitude
    // of exactly 90° or 270°, where the tangent has no value).
    const double cosLambda = std::cos(k * eclipticLongitude);
    double rightAscension = 0;
    if (cosLambda != 0) {
        rightAscension = std::atan(std::cos(k * obliquity) * std::tan(k * eclipticLongitude)) / k;
        if (cosLambda < 0) {
            rightAscension += 180;
        }
    } else {
        rightAscension = std::sin(k * eclipticLongitude) > 0 ? 90 : 270;
    }
    const double sinDeclination = std::sin(k * eclipticLongitude) * std::sin(k * obliquity);
    const double declination = std::atan(sinDeclination / std::sqrt(1 - sinDeclination * sinDeclination)) / k;

    double greenwichHourAngle = 15 * gmstH - rightAscension;
    greenwichHourAngle -= 360 * std::floor(greenwichHourAngle / 360);
    const double subsolarWestLongitude =
        greenwichHourAngle > 180 ? greenwichHourAngle - 360 : greenwichHourAngle;

    SunPosition sun;
    sun.subsolarLatDeg = declination;
    sun.subsolarLonDeg = -subsolarWestLongitude;
    sun.subsolarPositionText = coordinateText(declination, 'N', 'S', "00") + "000000" +
                               coordinateText(subsolarWestLongitude, 'W', 'E', "000") + "000000";

    double localHourAngle = greenwichHourAngle - westLongitudeDeg;
    if (localHourAngle < 0) {
        localHourAngle += 360;
    }
    if (localHourAngle > 360) {
        localHourAngle -= 360;
    }
    const double phi = k * latitudeDeg;
    const double sinAltitude = std::sin(k * declination) * std::sin(phi) +
                               std::cos(phi) * std::cos(k * declination) * std::cos(k * localHourAngle);
    if (std::fabs(sinAltitude) >= 1) {
        sun.altitudeDeg = sinAltitude > 0 ? 90 : -90; // the sun at the zenith or the nadir
    } else {
        sun.altitudeDeg = std::atan(sinAltitude / std::sqrt(1 - sinAltitude * sinAltitude)) / k;
    }

    // Azimuth: arccos of c from north, mirrored to the east side before the meridian passage.
    const double divisor = std::cos(k * sun.altitudeDeg) * std::cos(phi);
    if (divisor == 0) {
        sun.azimuthDeg = latitudeDeg > 0 && std::cos(phi) == 0 ? 180 : 0;
        return sun;
    }
    const double c = (std::sin(k * declination) - std::sin(k * sun.altitudeDeg) * std::sin(phi)) / divisor;
    double azimuth = 0;
    if (c >= 1) {
        azimuth = 0;
    } else if (c <= -1) {
        azimuth = 180;
    } else {
        azimuth = (std::atan(-c / std::sqrt(1 - c * c)) + 2 * std::atan(1.0)) / k;
    }
    if (localHourAngle < 180) {
        azimuth = 360 - azimuth;
    }
    sun.azimuthDeg = azimuth;
    return sun;
}

std::string sunIconToolTip(const SunPosition& sun) {
    return "Soleil à " + formatNumber(sun.altitudeDeg, "0.0") + "° au " +
           formatNumber(sun.azimuthDeg, "000") + "°";
}

} // namespace orb
