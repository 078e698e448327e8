#pragma once
// The user's options: the preferences, the option boxes and the category filter.
#include <array>
#include <map>
#include <string>

namespace orb {

// The user's options, as the preferences and option boxes show them (check-box values 0 or 1).
struct Options {
    std::string Minipiste = "2000";     // runway length threshold, metres
    std::string TextLR = "1800";        // runway length of the category filter, metres
    std::string TCouloir = "420";       // corridor width, NM
    std::array<int, 9> Check8{1, 1, 1, 1, 1, 1, 0, 1, 0}; // aerodrome categories kept in the lists
    std::array<int, 7> Export{1, 1, 1, 1, 1, 1, 1};       // sections of the briefing page
    int Check19 = 0;                    // corridor exports to Google Earth
    std::array<int, 3> Check9{0, 0, 0}; // company information, back-office notes, single-runway list
    std::map<int, int> Check;           // Check(0..15), no 6
    int Check1 = 0;                     // "Reseau ZQ": the FMS content path follows the cycle
    int Check17 = 1;                    // open written KML files
    int Check2 = 1;                     // "Navaids": list and draw the navaids around the aerodrome
    int Check4 = 0;                     // approach types per runway instead of runway dimensions
    std::string Kelmora;                // Text2(7): folder of the company documents
};

} // namespace orb
