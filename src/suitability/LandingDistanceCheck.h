#pragma once
// The landing-distance check of one runway: the landing distance available (LDA) against the
// length each type of the runway-length tables needs at the aerodrome's altitude plus 500 ft,
// as the export verdict (one mark per type and a flag) or as the per-type display entries.
#include "suitability/RunwayLengthTables.h"

#include <array>
#include <string>

namespace orb {

// The tables are looked up this far above the aerodrome.
inline constexpr double kLookupMarginFt = 500;

// Colours of the display (Windows colour values &HBBGGRR).
namespace ldacolour {
inline constexpr int kLongEnough = 49152; // &HC000, green
inline constexpr int kTooShort = 255;     // red: too short, or no figure
inline constexpr int kMixed = 65535;      // &HFFFF, yellow
inline constexpr int kGrey = 0xC0C0C0;
} // namespace ldacolour

// The export verdict: per type "-" (the LDA is at least the required length), "NO" (shorter) or
// "Pas de calcul" (no figure); the flag "X" when at least one type has a figure and none is
// "NO", else "-" (a runway with nothing judged, above 9,000 ft, is not all right).
struct LandingVerdict {
    std::array<std::string, kLengthTypeCount> marks;
    std::string allOk;
    // The 14 marks and the flag, each mark followed by ";": "-;NO;...;Pas de calcul;X".
    std::string text() const;
};
LandingVerdict landingVerdict(LengthTable table, double altitudeFt, double ldaM);

// One type of the display: green when the table has a figure over 0 not above the LDA, else
// red; the tool tip "mini 1800m" or "LDA non determinée".
struct TypeDisplay {
    int colour = ldacolour::kTooShort;
    std::string toolTip;
};
std::array<TypeDisplay, kLengthTypeCount> landingDisplay(LengthTable table, double altitudeFt, double ldaM);

// What the display writes into the fleet-family labels LabFMS(0..8) for a table: a caption for
// indexes 0, 1, 2, 3, 5, 6, 7, 8 (empty: untouched, index 4), and with the 2019 table the yellow
// back colour of 0, 1, 2, 3 and 5 (0: untouched).
struct FamilyCaptions {
    std::array<std::string, 9> captions;
    std::array<int, 9> colours{};
};
FamilyCaptions familyCaptions(LengthTable table);

// Whether a type is too short for the LDA (red): no figure, or a figure above the LDA.
bool tooShort(int requiredM, double ldaM);

} // namespace orb
