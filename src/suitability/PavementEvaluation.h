#pragma once
// Every aircraft of the pavement file judged on one runway: the grid of the pavement window
// (name, MRW, weight limit, weight limit with ICAO margin) with verdict colours, legend,
// programme marks, tyre-pressure marks and the colour of the programme banner. The window and
// the batch export both read this, so an exported line equals the grid.
#include "suitability/AircraftPavement.h"
#include "suitability/PavementLimit.h"

#include <array>
#include <string>
#include <vector>

namespace orb {

// Windows colour values (&HBBGGRR) of the verdicts and of the grid.
inline constexpr int kCoulVert = 0x00FF00;   // no limitation
inline constexpr int kCoulCyan = 0xFFFF00;   // mass limitation
inline constexpr int kCoulJaune = 0x00FFFF;  // limitation below the MZFW
inline constexpr int kCoulOrange = 0x0080FF; // derogation possible
inline constexpr int kCoulRouge = 0x0000FF;  // runway not usable
inline constexpr int kPavementWhite = 0xFFFFFF;
inline constexpr int kPavementBlack = 0x000000;
inline constexpr int kPavementBlue = 0xFF0000;

// Legend captions, in the order of the verdicts above.
inline constexpr std::array<const char*, 5> kPavementLegend = {
    "Pas de limitation à appliquer", "Limitation de masse à appliquer", "Limitation inférieure à la MZFW",
    "Dérogation Possible", "Piste non praticable"};

struct PavementCell {
    std::string caption;
    int backColour = kPavementWhite;
    int textColour = kPavementBlack;
    bool bold = false;
    std::string tag; // tonnes carried if a derogation is granted, on an orange cell
};

struct PavementGridRow {
    // Name, MRW, weight limit ("Masse Max"), weight limit with ICAO margin ("Marge OACI").
    std::array<PavementCell, 4> cells;
    bool tyreMark = false;         // "Limitation Pression Roues"
    int nameColour = kPavementBlack; // blue for a programme type, orange when it has a problem
    WeightLimit limit;             // the computation behind the row
};

struct RunwayEvaluation {
    std::vector<PavementGridRow> rows; // one per aircraft, in file order
    std::array<bool, 5> legend{};      // which verdict legend entries show
    int bannerColour = kPavementBlue;  // orange when a programme type has a problem here
    std::string tyreLimitText;         // the runway's tyre-pressure limit after the run
};

// True for a classification that can be judged: a number above 0 and the four letters.
bool completeClassification(const PavementClassification& runway);

// Judges every aircraft on `runway`. An aircraft whose block is unreadable gets a row with its
// name only: no mass, white cells, no mark, no effect on the legend or the banner. `banner` is the programme banner's text, empty when it is
// hidden; `tyreLimit` the limit text kept from before (see CalculeLimitePCN).
RunwayEvaluation evaluateRunway(const std::vector<AircraftPavement>& aircraft, const PavementClassification& runway,
                                const std::string& banner, const std::string& tyreLimit, char decimalSeparator);

// The verdict colour of a mass M of the grid for that aircraft and its computation.
int massVerdictColour(double massT, const AircraftPavement& aircraft, const WeightLimit& limit,
                      const std::string& evaluationMethod);

} // namespace orb
