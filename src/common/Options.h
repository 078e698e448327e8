#pragma once
// The user's options: the preferences, the option boxes and the category filter.
#include <array>
#include <map>
#include <string>

namespace orb {

// Option boxes of the optionBoxes map that the program reads by index.
inline constexpr int kOnlyAuthorisedStudiesBox = 9;      // list only the favourable IGO34 studies
inline constexpr int kRunwayLengthAlgorithm2016Box = 14; // "Algo LDA Mini Jul 2016"
inline constexpr int kStudiesOnMainWindowBox = 15;       // show the IGO34 studies on the main window

// The user's options, as the preferences and option boxes show them (box values 0, 1, or 2 for a
// box shown half-ticked). Lengths and widths are the texts of their boxes.
struct Options {
    std::string shortRunwayThresholdM = "2000"; // runways shorter than this are short (Minipiste)
    std::string filterMinRunwayM = "1800";      // the runway filter of the lists keeps longer ones
    std::string corridorWidthNm = "420";        // width of the route corridor
    // Aerodrome categories the lists keep (Check8(i)): 0 civil, 1 military, 2 private, 3 undefined
    // use, 4 mixed, 5 codes with a digit, 6 only aerodromes whose runway is longer than
    // filterMinRunwayM, 7 abandoned, 8 the lists of the company documentation instead.
    std::array<int, 9> categoryFilter{1, 1, 1, 1, 1, 1, 0, 1, 0};
    std::array<int, 7> briefingSections{1, 1, 1, 1, 1, 1, 1}; // sections of the briefing page
    int corridorToGoogleEarth = 0;                            // corridor analyses write their KML file
    // Company information, back-office notes, single-runway list (Check9(0..2)).
    std::array<int, 3> companyInfoBoxes{0, 0, 0};
    std::map<int, int> optionBoxes;      // the numbered option boxes Check(0..15), no 6, by number
    int companyNetworkMode = 0;          // "Reseau ZQ": fleet status and programme follow the aerodrome,
                                         // the FMS content file follows the cycle
    int openWrittenKml = 1;              // open each KML file once written
    int showNavaids = 1;                 // "Navaids": list and draw the navaids around the aerodrome
    int approachTypesInRunwayLabels = 0; // approach types per runway instead of runway dimensions
    std::string companyDocumentsFolder;  // folder of the company documents
};

} // namespace orb
