#pragma once
// The weight limit of an aircraft on a runway of a given pavement classification (ICAO ACN-PCN
// method): the masses at which its ACN equals the PCN, the PCN with the ICAO overload margin
// (10 % flexible, 5 % rigid) and 1.5 times the PCN (tolerance), by a straight line between two
// reference rows of the aircraft's table, extrapolated and never clamped.
#include "suitability/AircraftPavement.h"

#include <optional>
#include <string>

namespace orb {

// The runway's pavement classification as the window's fields hold it: the number text and
// the four letters (pavement type "F"/"R", subgrade "A".."D", tyre category "W".."Z",
// evaluation "T"/"U"), each compared exactly.
struct PavementClassification {
    std::string number;
    std::string pavement;
    std::string subgrade;
    std::string tyre;
    std::string evaluation;
};

// The runway's tyre-pressure limit text for a category: "999" (W), "1.75" (X), "1.25" (Y),
// "0.5" (Z); nullopt for any other text.
std::optional<std::string> tyrePressureLimitText(const std::string& category);

struct WeightLimit {
    // The three masses in tonnes, rounded to one decimal (halves to even); 0 when the straight
    // line cannot be drawn (equal ACN values, an unknown pavement type or subgrade).
    double limitT = 0;
    double marginLimitT = 0;
    double toleranceT = 0;
    // The same three in the user's number format ("57,2" or "57.2", "55" for a whole value).
    std::string limitText;
    std::string marginLimitText;
    std::string toleranceText;
    // Lower mass of the segment used, single precision as the table holds it, and its text.
    double segmentLowerMassT = 0;
    std::string segmentLowerMassText;
    std::string tyreLimitText; // the runway's tyre-pressure limit after the call
    bool tyreWarning = false;  // the aircraft's tyre pressure is above it
    std::string summary;       // "Limitation à ... tonnes. ..." CR LF "OEW (Masse Mini) = ..."
    std::string notice;        // the tolerance notice
    int boldPavement = -1;     // 0 flexible, 1 rigid, -1 none: the ACN columns used
    int boldSubgrade = -1;     // 0 (A) to 3 (D) when boldPavement is set
};

// Computes the limits of `aircraft` on `runway`. `previousTyreLimit` is the limit text kept
// from before (a tyre category outside W..Z leaves it as it was; empty reads 0, so any aircraft
// tyre pressure above 0 then warns). `decimalSeparator` is the user's, used only for texts.
WeightLimit CalculeLimitePCN(const AircraftPavement& aircraft, const PavementClassification& runway,
                             const std::string& previousTyreLimit, char decimalSeparator);

// A mass rounded to one decimal, halves going to the even digit.
double roundMassT(double massT);
// A mass as the user reads it: one decimal at most, no decimals for a whole value.
std::string massText(double massT, char decimalSeparator);

} // namespace orb
