#pragma once
// FMS coverage of an aerodrome: a colour and a level word per aircraft type, a level word per
// fleet family, from the categories of the FMS content file. Each table lists the categories of
// a type in order; every category that holds the aerodrome overwrites the result, so the last
// one in the order decides (not the richest coding).
#include "fmscontent/FmsContent.h"

#include <string>
#include <string_view>

namespace orb {

namespace fmscolour {
inline constexpr int kNone = 255;           // red: in none of the type's categories
inline constexpr int kFull = 49152;         // -Des, -Desti, -All, Kivo
inline constexpr int kDestiAr = 65280;      // -DestiAR
inline constexpr int kFirstDeg = 12632064;  // -De1, -DestiRCF
inline constexpr int kLastDeg = 65535;      // -De4, 340-DIV
inline constexpr int kTecDiv1 = 33023;      // -TecDiv1, -Rwy
inline constexpr int kTecDiv2 = 16512;      // -TecDiv2
inline constexpr int kTecDiv3 = 16728319;   // -TecDiv3
inline constexpr int kSpeNeed1 = 12582912;  // -SpeNeed1
} // namespace fmscolour

// Level word of an aerodrome in none of the categories.
inline constexpr const char* kNoFmsLevel = "RIEN";

// Colour of `code` for the aircraft type ("B772", "A320", "Kivo"...; exact text); 255 for a type
// without categories.
int fmsCoverageColour(const FmsContent& content, std::string_view code, std::string_view aircraftType);

// Level word of `code` for the aircraft type ("Complet", "TecDiv1"...), "RIEN" when in none of
// its categories or for a type without level table ("A332", "A359", "Kivo").
std::string fmsCoverageLevel(const FmsContent& content, std::string_view code, std::string_view aircraftType);

// The level note of the programme window: empty when its "Poids FMS" box is unticked, else
// "(" level ") " and the aerodrome's line count text (empty when unknown).
std::string fmsLevelNote(const FmsContent& content, std::string_view code, std::string_view aircraftType,
                         bool weightShown, std::string_view lineCount);

// Level word of `code` for a fleet family key ("77277W77X", "318319320321", "332343", "388",
// "789", "359"): "OK" for the full categories, else the word of the type table; "RIEN" when in
// none, or for any other text.
std::string fmsFamilyLevel(const FmsContent& content, std::string_view code, std::string_view family);

} // namespace orb
