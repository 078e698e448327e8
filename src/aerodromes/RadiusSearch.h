#pragma once
// The aerodromes within a great-circle distance of a reference point, nearest first, optionally
// in one quadrant of true course or among a set of codes; and the texts the radius panel shows.
#include "aerodromes/PositionIndex.h"

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace orb {

// Option2(0..4): every direction, or the aerodromes whose initial true course lies strictly
// inside a quadrant (North 315..45, East 45..135, South 135..225, West 225..315): a course of
// exactly 45, 135, 225 or 315 is in no quadrant.
enum class Quadrant { All = 0, North = 1, East = 2, South = 3, West = 4 };
bool inQuadrant(Quadrant quadrant, double courseDeg);

// Radii above half the earth's circumference read as 11800 NM, which takes every aerodrome
// (the ring is then drawn 1000 NM around the antipode).
inline constexpr double kRadiusBoxLimitNm = 10800.0;
inline constexpr double kWholeEarthRadiusNm = 11800.0;

// The radius the search uses for the number typed in Text10 (nautical miles).
double searchRadiusNm(double typedNm);

struct RadiusQuery {
    double latDeg = 0; // the reference, North and East positive
    double lonDeg = 0;
    double radiusNm = 0; // an aerodrome exactly on the circle is not listed; 0 or less lists none
    Quadrant quadrant = Quadrant::All;
    // When set, only these codes are listed (the company documentation's point list).
    const std::unordered_set<std::string>* onlyCodes = nullptr;
};

struct RadiusResult {
    std::string icao;
    long distanceNm = 0; // whole nautical miles, rounded half away from zero
    int courseDeg = 0;   // initial true course from the reference, whole degrees 0..360
    // List19: "00000123 |045| LFPG", the entry the results are sorted by.
    std::string sortKey() const;
    // List20: "LFPG 123 Nm".
    std::string listEntry() const;
    // Label28: " Cap Vrai: 045°".
    std::string courseCaption() const;
};

// The aerodromes of the index within the radius, ordered as their sort keys (whole NM, course,
// then code). An aerodrome at the reference itself (distance 0) has no course: it is listed, with
// course 000, only when every direction is asked for.
std::vector<RadiusResult> searchRadius(const PositionIndex& index, const RadiusQuery& query);

} // namespace orb
