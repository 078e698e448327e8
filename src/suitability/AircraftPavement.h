#pragma once
// The aircraft pavement file ResPistes.csv: per aircraft its MRW, tyre pressure, OEW and its ACN
// on flexible and rigid pavement, subgrades A to D, at two or three reference masses.
#include "aerodromes/AerodromeFile.h" // SkippedLine

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

inline constexpr const char* kAircraftPavementFileName = "ResPistes.csv";

// One reference row of an aircraft: its mass as written and the eight ACN values, flexible
// A, B, C, D then rigid A, B, C, D, as written. Values stay text; readers use ValLocale, for
// which an empty or non-numeric text is 0.
struct PavementRow {
    std::string massT;
    std::array<std::string, 8> acn;
};

// One aircraft block. In the three-row form the mass of row 2 holds eight masses joined by "|"
// (flexible A to D, rigid A to D); in the two-row form it is one mass and row 3 is empty.
struct AircraftPavement {
    std::string name;            // as listed in the window
    std::string mrwT;            // maximum ramp weight, tonnes
    std::string tyrePressureMpa; // tyre pressure, MPa
    std::string oewT;            // operating empty weight, tonnes, copied as written
    PavementRow row1;
    PavementRow row2;
    PavementRow row3;
    bool threeRows = false;
    std::size_t lineNumber = 0; // 1-based number of the aircraft line
    // Empty for a whole block. Otherwise why the aircraft cannot be judged, in French, naming the
    // line and the value ("ligne 4 : pas de deuxième ligne (masse de référence et ACN)"); such an
    // aircraft stays listed but gets no mass and no verdict.
    std::string unreadable;
};

struct AircraftPavementFile {
    std::vector<AircraftPavement> aircraft; // in file order
    std::vector<SkippedLine> skipped;       // lines that carry data but belong to no block
};

// Parses the raw bytes (the text reader: each line UTF-8 or Windows-1252). A line whose field 0 is exactly
// "Avion" is a header; any other line with a field 0 starts an aircraft; the next line with an empty field 0
// is its row 2, and a further one whose field 1 is exactly "A" its row 3. Empty lines are left out without
// breaking a block. A continuation line with no aircraft above it, or one beyond the block, is reported in
// `skipped` with its 1-based number. An aircraft line not followed by its second row (another aircraft line,
// a header or the end comes first), or a block whose rows hold a number field the computation reads (MRW,
// tyre pressure, masses, ACN, OEW) that is empty or not a number (digits with at most one "." or ","), or
// whose second-row mass field does not hold exactly eight masses joined by "|" in the three-row form (one in
// the two-row form), is kept with `unreadable` saying so.
AircraftPavementFile parseAircraftPavement(std::string_view fileBytes);

// Reads the file; nullopt when it is missing or unreadable.
std::optional<AircraftPavementFile> loadAircraftPavement(const std::filesystem::path& file);

// The ACN of row 1 to 3, pavement 0 (flexible) or 1 (rigid), subgrade 0 (A) to 3 (D); empty
// outside those ranges.
const std::string& acnAt(const AircraftPavement& aircraft, int row, int pavement, int subgrade);

} // namespace orb
