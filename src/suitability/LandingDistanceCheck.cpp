/*
 * Compares one row of required lengths, type by type, with the distance available. landingVerdict
 * and landingDisplay look the row up in the same way, so export marks and window colours agree for
 * equal arguments. A figure of 0 or less means no result: the marks keep it apart from a refusal,
 * the colours do not.
 */
#include "suitability/LandingDistanceCheck.h"

namespace orb {

std::string LandingVerdict::text() const {
    std::string out;
    for (const std::string& mark : marks) {
        out += mark;
        out += ';';
    }
    return out + allOk;
}

// Written as a negation so that a missing figure (0 or less) counts as too short: against 1800 m,
// 1800 passes while 1801 and 0 do not.
bool tooShort(int requiredM, double ldaM) { return !(requiredM > 0 && requiredM <= ldaM); }

LandingVerdict landingVerdict(LengthTable table, double altitudeFt, double ldaM) {
    const RequiredLengths row = requiredLengths(table, altitudeFt + kLookupMarginFt);
    LandingVerdict verdict;
    bool judged = false;
    bool refused = false;
    for (std::size_t i = 0; i < kLengthTypeCount; ++i) {
        if (row[i] <= 0) {
            verdict.marks[i] = "Pas de calcul";
            continue;
        }
        judged = true;
        const bool longEnough = row[i] <= ldaM;
        refused = refused || !longEnough;
        verdict.marks[i] = longEnough ? "-" : "NO";
    }
    // The judged flag keeps a row without figures from passing merely because nothing refused it.
    verdict.allOk = judged && !refused ? "X" : "-";
    return verdict;
}

std::array<TypeDisplay, kLengthTypeCount> landingDisplay(LengthTable table, double altitudeFt, double ldaM) {
    const RequiredLengths row = requiredLengths(table, altitudeFt + kLookupMarginFt);
    std::array<TypeDisplay, kLengthTypeCount> types;
    for (std::size_t i = 0; i < kLengthTypeCount; ++i) {
        types[i].colour = tooShort(row[i], ldaM) ? ldacolour::kTooShort : ldacolour::kLongEnough;
        types[i].toolTip = row[i] > 0 ? "mini " + std::to_string(row[i]) + "m" : "LDA non determinée";
    }
    return types;
}

FamilyCaptions familyCaptions(LengthTable table) {
    FamilyCaptions f;
    if (table == LengthTable::Algo2016) {
        f.captions = {"LDA", "LDA", "LDA", "LDA", "", "LDA", "LDA", "LDA", "LDA"};
        return f;
    }
    f.captions = {"LDA", "19", "LDA", "2019", "", "2019", "LDA", "LDA", "2019"};
    // The other entries stay 0, which AffLDA reads as leaving the colour alone.
    for (std::size_t i : {0u, 1u, 2u, 3u, 5u}) {
        f.colours[i] = ldacolour::kMixed;
    }
    return f;
}

} // namespace orb
