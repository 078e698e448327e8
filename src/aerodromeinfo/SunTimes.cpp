#include "aerodromeinfo/SunTimes.h"

#include "common/VbText.h"

#include <array>
#include <cmath>

namespace orb {
namespace {

// π as the times have always been computed with; the four angle constants are held in single
// precision, so FacDegRad / FacHeureRad is close to, not exactly, 1/15.
constexpr double kPi = 3.14159265358979;
constexpr float kFacDegRad = static_cast<float>(kPi / 180);                           // degrees to radians
constexpr float kFacHeureRad = static_cast<float>(kPi / 12);                          // hours to radians
constexpr float kHautLever = static_cast<float>(double(kFacDegRad) * (-50.0 / 60.0)); // -0°50'
constexpr float kHautCrepCivil = static_cast<float>(double(kFacDegRad) * -6.0);       // -6°

constexpr double kRadiansPerDay = 0.0172024;
constexpr double kObliquityRad = 0.4091;

struct Crossing {
    double morningH;
    double eveningH;
};

// The two times at which the sun's centre passes the altitude `altitudeRad`, or none when it
// stays above or below it all day (or a divisor is zero: an exact pole).
std::optional<Crossing> crossing(double altitudeRad, double latitudeRad, double sinDeclination,
                                 double cosDeclination, double noonH, double equationOfTimeRad) {
    const double cosLatitude = std::cos(latitudeRad);
    if (cosLatitude == 0 || cosDeclination == 0) {
        return std::nullopt;
    }
    const double x =
        (std::sin(altitudeRad) - std::sin(latitudeRad) * sinDeclination) / cosLatitude / cosDeclination;
    if (!(x >= -1 && x <= 1)) {
        return std::nullopt;
    }
    double hourAngle = kPi / 2;
    if (x != 0) {
        hourAngle = std::atan(std::sqrt(1 - x * x) / x);
        if (x < 0) {
            hourAngle += kPi;
        }
    }
    return Crossing{noonH + (equationOfTimeRad - hourAngle) / kFacHeureRad,
                    noonH + (equationOfTimeRad + hourAngle) / kFacHeureRad};
}

double morningInRange(double h) {
    return h < 0 ? h + 24 : h;
}
double eveningInRange(double h) {
    return h > 24 ? h - 24 : h;
}

constexpr std::array<const char*, 12> kMonths = {"Janvier",   "Février", "Mars",     "Avril",
                                                 "Mai",       "Juin",    "Juillet",  "Août",
                                                 "Septembre", "Octobre", "Novembre", "Décembre"};

} // namespace

std::optional<double> SunDayTimes::nightEndH(NightRule rule) const {
    return rule == NightRule::sixDegrees ? civilDawnH : nightEndByOffsetH;
}

std::optional<double> SunDayTimes::nightStartH(NightRule rule) const {
    return rule == NightRule::sixDegrees ? civilDuskH : nightStartByOffsetH;
}

SunDayTimes sunDayTimes(int day, int month, double westLongitudeDeg, double latitudeDeg) {
    SunDayTimes t;
    t.fixedOffsetHours = std::fabs(latitudeDeg) <= 30 ? 0.25 : 0.5;
    const double latitudeRad = kFacDegRad * latitudeDeg;
    const double westLongitudeRad = kFacDegRad * westLongitudeDeg;
    // January and February count as months 13 and 14 of the year that began on 1 March.
    const int shiftedMonth = month < 3 ? month + 12 : month;
    const double noonH = 12 + westLongitudeRad / kFacHeureRad; // mean local noon, UTC
    // Days since 0 h of 1 March (1 January gives 306 and the noon fraction).
    const double dayCount = std::trunc(30.61 * (shiftedMonth + 1)) + day + noonH / 24 - 123;
    const double meanAnomaly = kRadiansPerDay * (dayCount - 308.67);
    const double meanLongitude = kRadiansPerDay * (dayCount - 21.55);
    const double eclipticLongitude =
        meanLongitude + 0.0334 * std::sin(meanAnomaly) + 0.0003486125 * std::sin(2 * meanAnomaly);
    const double x = std::cos(eclipticLongitude);
    const double y = std::cos(kObliquityRad) * std::sin(eclipticLongitude);
    const double sinDeclination = std::sin(kObliquityRad) * std::sin(eclipticLongitude);

    // Equation of time, the principal value of the arc tangent. The divisor is about
    // cos(eclipticLongitude - meanLongitude), never near zero; the guard keeps it defined.
    const double eotNumerator = y * std::cos(meanLongitude) - x * std::sin(meanLongitude);
    const double eotDenominator = x * std::cos(meanLongitude) + y * std::sin(meanLongitude);
    double equationOfTimeRad = 0;
    if (eotDenominator != 0) {
        equationOfTimeRad = std::atan(eotNumerator / eotDenominator);
    } else if (eotNumerator != 0) {
        equationOfTimeRad = std::copysign(kPi / 2, eotNumerator);
    }
    // The declination itself is not needed: its sine and cosine are (cos >= 0, never 0 here).
    const double cosDeclination = std::sqrt(1 - sinDeclination * sinDeclination);

    if (const auto rise =
            crossing(kHautLever, latitudeRad, sinDeclination, cosDeclination, noonH, equationOfTimeRad)) {
        t.sunriseH = morningInRange(rise->morningH);
        t.nightEndByOffsetH = morningInRange(*t.sunriseH - t.fixedOffsetHours);
        t.sunsetH = eveningInRange(rise->eveningH);
        t.nightStartByOffsetH = eveningInRange(*t.sunsetH + t.fixedOffsetHours);
    }
    if (const auto civil =
            crossing(kHautCrepCivil, latitudeRad, sinDeclination, cosDeclination, noonH, equationOfTimeRad)) {
        t.civilDawnH = morningInRange(civil->morningH);
        t.civilDuskH = eveningInRange(civil->eveningH);
    }
    return t;
}

namespace {

// The "00" format of a whole number, fast enough for a year of rows: 7 "07", 24 "24", -6 "-06".
std::string atLeastTwoDigits(long value) {
    if (value < 0) {
        return "-" + atLeastTwoDigits(-value);
    }
    return (value < 10 ? "0" : "") + std::to_string(value);
}

} // namespace

std::string sunTimeText(std::optional<double> hoursUtc) {
    if (!hoursUtc) {
        return "---";
    }
    double hours = std::trunc(*hoursUtc);
    double minutes = std::floor((*hoursUtc - hours) * 60 + 0.5);
    if (minutes == 60) {
        minutes = 0;
        hours += 1;
    }
    return atLeastTwoDigits(static_cast<long>(hours)) + ":" + atLeastTwoDigits(static_cast<long>(minutes));
}

std::string frenchMonthName(int month) {
    return month >= 1 && month <= 12 ? kMonths[static_cast<std::size_t>(month - 1)] : std::string();
}

std::string sunTimesHtmlCells(const SunDayTimes& times, NightRule rule) {
    return "<TD style='text-align: center; background-color: rgb(180, 180, 180);'>" +
           sunTimeText(times.nightEndH(rule)) +
           "</TD><TD style='text-align: center; background-color: rgb(255, 204, 0);'>" +
           sunTimeText(times.sunriseH) +
           "</TD><TD style='text-align: center; background-color: rgb(255, 204, 0);'>" +
           sunTimeText(times.sunsetH) +
           "</TD><TD style='text-align: center; background-color: rgb(180, 180, 190);'>" +
           sunTimeText(times.nightStartH(rule)) + "</TD>";
}

std::string sunTimesText(const SunDayTimes& times, NightRule rule, int day, int month,
                         std::string_view icao) {
    return "Le " + formatNumber(day, "00") + " " + frenchMonthName(month) + " à " + std::string(icao) +
           ", Horaires UTC:\r\n" + "Fin nuit aéronautique à " + sunTimeText(times.nightEndH(rule)) + "\r\n" +
           "Lever du soleil à " + sunTimeText(times.sunriseH) + "\r\n" + "Coucher du soleil à " +
           sunTimeText(times.sunsetH) + "\r\n" + "Début nuit aéronautique à " +
           sunTimeText(times.nightStartH(rule)) + ".";
}

std::string CalculeSoleil(int day, int month, double westLongitudeDeg, double latitudeDeg, bool asHtml,
                          NightRule rule, std::string_view icao) {
    const SunDayTimes times = sunDayTimes(day, month, westLongitudeDeg, latitudeDeg);
    return asHtml ? sunTimesHtmlCells(times, rule) : sunTimesText(times, rule, day, month, icao);
}

} // namespace orb
