#pragma once
// Aerodrome records written for the chart tests: runway lines placed at chosen positions, turned
// into the display object by the aerodrome display itself.
#include "aerodromeinfo/AerodromeDisplay.h"
#include "common/Geodesy.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace orb::charttest {

// "N60000000E010030000": the ARINC 424 text of a position, to the hundredth of a second.
inline std::string arinc(double latDeg, double lonDeg) {
    const auto field = [](double deg, char plus, char minus, int degreeDigits) {
        const long hundredths = std::lround(std::fabs(deg) * 360000.0);
        char text[64];
        std::snprintf(text, sizeof text, "%c%0*ld%02ld%02ld%02ld", deg < 0 ? minus : plus, degreeDigits,
                      hundredths / 360000, hundredths / 6000 % 60, hundredths / 100 % 60, hundredths % 100);
        return std::string(text);
    };
    return field(latDeg, 'N', 'S', 2) + field(lonDeg, 'E', 'W', 3);
}

struct Runway {
    Runway(std::string designator_, GeoPoint threshold_, int bearingDeg_ = 90, int lengthM_ = 3000,
           int widthM_ = 45, std::string ilsClass_ = "", int displacedFt_ = 0,
           std::string surface_ = "ASPHALT", std::string pcn_ = "80/F/A/W/T")
        : designator(std::move(designator_)), threshold(threshold_), bearingDeg(bearingDeg_),
          lengthM(lengthM_), widthM(widthM_), ilsClass(std::move(ilsClass_)), displacedFt(displacedFt_),
          surface(std::move(surface_)), pcn(std::move(pcn_)) {}

    std::string designator; // "09L", "27"
    GeoPoint threshold;
    int bearingDeg;
    int lengthM;
    int widthM;
    std::string ilsClass; // "", "ILSC1".."ILSC3", "ILSC" (no category)
    int displacedFt;
    std::string surface;
    std::string pcn;
};

// "RW09L 3000X45ILSC2poN..E..[090°]sd0revtASPHALTpcn80/F/A/W/T"
inline std::string runwayLine(const Runway& r) {
    char bearing[8];
    std::snprintf(bearing, sizeof bearing, "%03d", r.bearingDeg);
    std::string designator = r.designator.size() == 2 ? r.designator + " " : r.designator;
    std::string ils = r.ilsClass.size() == 4 ? r.ilsClass + " " : r.ilsClass; // always 5 characters
    return "RW" + designator + " " + std::to_string(r.lengthM) + "X" + std::to_string(r.widthM) + ils + "po" +
           arinc(r.threshold.latDeg, r.threshold.lonDeg) + "[" + bearing + "°]sd" +
           std::to_string(r.displacedFt) + "revt" + r.surface + "pcn" + r.pcn;
}

// "[ils RW09L|IABC|090|3.00|110.10"
inline std::string ilsRecordLine(const std::string& designator, int courseDeg) {
    char course[8];
    std::snprintf(course, sizeof course, "%03d", courseDeg);
    return "[ils RW" + designator + "|IABC|" + course + "|3.00|110.10";
}

// A record "LFXX" with its reference point, variation text and further lines (runways, "[ils",
// "ap"...), as the aerodrome file holds it.
inline std::string recordText(const GeoPoint& reference, const std::string& variation,
                              const std::vector<std::string>& lines, const std::string& icao = "LFXX") {
    std::string text = "li" + icao + "cy2612noTEST@" + variation + "al100'hoCA00Ylr9000po" +
                       arinc(reference.latDeg, reference.lonDeg) + "\r\n";
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

inline AerodromeDisplay displayOf(const std::string& text) {
    DisplayInputs in;
    in.now = makeLocalDateTime(2026, 7, 15, 12, 0);
    return computeDisplay(text, NavaidIndex{}, in);
}

} // namespace orb::charttest
