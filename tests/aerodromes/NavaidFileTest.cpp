/*
 * Parses one text of bar-separated navaid lines into an index, asks it for the lines near a
 * position, and boils the answer down to identifiers so that one string compare covers content and
 * order. The class code test needs no index: it runs a table of codes through two free functions.
 */
#include "aerodromes/NavaidFile.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

// One navaid in each square named by its identifier.
const char* kNavaids = "N47|N47000000|E001000000|110.00|VD|x|y\r\n"
                       "N48|N48300000|E002300000|115.00|V|x|y\r\n"
                       "N49|N49590000|E003590000|300|H|x|y\r\n"
                       "N50|N50000000|E002000000|112.00|VD|x|y\r\n"
                       "E04|N48000000|E004000000|112.00|VD|x|y\r\n"
                       "N00|N00300000|E000300000|112.00|VD|x|y\r\n"
                       "S00|S00300000|W000300000|112.00|VD|x|y\r\n"
                       "N01|N01300000|E000300000|112.00|VD|x|y\r\n"
                       "S01|S01300000|E000300000|112.00|VD|x|y\r\n"
                       "S02|S02300000|E000300000|112.00|VD|x|y\r\n"
                       "E179|S17300000|E179300000|112.00|VD|x|y\r\n"
                       "W179|S17300000|W179300000|112.00|VD|x|y\r\n"
                       "E178|S17300000|E178300000|112.00|VD|x|y\r\n"
                       "SHORT|N48000000\r\n"
                       "BAD|X48000000|E002000000|112.00|VD|x|y\r\n"
                       "\r\n"
                       "TAIL|N48100000|E002100000|113.00|T|x|y";

// The identifier ends at the first bar; a line without one would be taken whole, since substr
// accepts npos as a length. A space follows each identifier, the last included, so the expected
// strings end in one.
std::string idsOf(const std::vector<std::string_view>& lines) {
    std::string ids;
    for (auto l : lines) {
        ids += std::string(l.substr(0, l.find('|'))) + " ";
    }
    return ids;
}

TEST(NavaidFile, NearbySquaresInFileOrder) {
    const auto index = NavaidIndex::parse(kNavaids);
    EXPECT_EQ(index.size(), 14u);
    EXPECT_EQ(index.skipped().size(), 2u);
    struct Case {
        const char* position;
        const char* ids;
    };
    // A position finds its own one-degree square and the eight around it. N48°43' E002°22' is in
    // square 48/2, so latitudes 47 to 49 and longitudes 1 to 3 count, and N50 and E04 lie one
    // square too far. Squares round down: S01°10' is in square -2, which reaches S00, S01 and S02.
    const Case cases[] = {
        {"N48433500E002225600", "N47 N48 N49 TAIL "},
        {"N00100000E000100000", "N00 S00 N01 "},
        {"S01100000E000100000", "S00 S01 S02 "},
        {"S17451500E179263000", "E179 W179 E178 "}, // across the date line
        {"S17451500W179263000", "E179 W179 "},
        {"", "N00 S00 N01 "},
        {"GARBAGE", "N00 S00 N01 "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(idsOf(index.nearby(c.position)), c.ids) << c.position;
    }
}

TEST(NavaidFile, ClassCodes) {
    struct Case {
        const char* code;
        const char* type;
        bool labelled;
    };
    // In this table the flag is true when the first letter is V, T, H, S or M. An X adds no text
    // in either place, so HX reads as NDB with its trailing space and XD as DME.
    const Case cases[] = {
        {"VD", "VOR DME", true},
        {"V", "VOR ", true},
        {"D", "DME", false},
        {"T", "VORTAC", true},
        {"TD", "DMEVORTAC", true},
        {"ID", "DMEILS/DME", false},
        {"N", "MLS/DME N", false},
        {"P", "MLS/DME P", false},
        {"HO", "NDB Outer Marker", true},
        {"SM", "SABH Middle Marker", true},
        {"MB", "Marine Beacon Back Marker", true},
        {"HX", "NDB ", true},
        {"XD", "DME", false},
        {"", "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TypeNavaid(c.code), c.type) << c.code;
        EXPECT_EQ(DecodeClasseNavaid(c.code), c.labelled) << c.code;
    }
}

} // namespace
} // namespace orb
