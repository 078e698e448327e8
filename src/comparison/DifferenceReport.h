#pragma once
// The per-aerodrome difference report: the text of one field of one aerodrome in each cycle,
// rewritten for reading (positions in degrees, minutes and seconds, runway blocks with one line
// per item, lists one entry a line), ready for the two-column view.
#include "comparison/RecordFields.h"

#include <string>
#include <string_view>

namespace orb {

// A tagged ARINC position ("poN48432400E002221100") for reading: "N48° 43' 24.00'' E 002° 22'
// 11.00'' ". Pure slicing; characters past the end of the text give empty pieces.
std::string FormateDMS(std::string_view taggedPosition);

// The word for the first letter of a type field: "M" Militaire, "C" Civil, "B"/"J"
// Militaire/Civil, "U" or blank Inconnu, "A" Abandonné, "P" Privé; anything else, empty.
std::string typeWord(std::string_view typeField);

// "Piste la plus longue: <metres> m" from a length in feet (its leading number), metres rounded
// half to even.
std::string longestRunwayText(std::string_view longestRunwayFt);

// A runway block (runway lines, each followed by CR LF) rewritten: threshold positions on lines
// of their own in FormateDMS form, displaced thresholds, surfaces and PCN spelt out, runways
// separated by a dashed line.
std::string rewriteRunwayBlock(std::string_view runwayBlock);

// The text of `field` on one side (0 or 1) of the report, lines separated by CR LF.
std::string reportFieldText(int field, const RecordFields& fields, int side);

} // namespace orb
