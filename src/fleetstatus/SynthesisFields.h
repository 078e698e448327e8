#pragma once
// Two column groups of the global synthesis row: the twelve study fields of an aerodrome (its
// lines of the studies file, in slots IGO318 to IGO77X) and the fourteen programme fields
// (Utilisation and PROG 330 to PROG 32A) from its programme lines.
#include "fleetstatus/Studies.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

inline constexpr std::size_t kStudyFieldCount = 12;
inline constexpr std::size_t kProgrammeFieldCount = 14;

// The study lines as one text ";line1;line2…" cleaned in place: lines past the twelfth dropped,
// the "<IATA> <type>" prefix of a line standing in the slot of its type removed wherever it
// occurs, the leading ";" dropped, the ends trimmed, one ";" added per missing line.
std::string RetireFlottesIGO(std::string& igo, std::string_view iata);

// The twelve study fields of an aerodrome by its IATA code (empty or "---": none). Each line of
// the studies file whose code field is the IATA code, in file order, with its ";" made blanks,
// cleaned as above. Always twelve fields, empty ones included. A null file gives twelve empty.
std::array<std::string, kStudyFieldCount> studyFields(const StudiesFile* studies, std::string_view iata);

// The fourteen programme fields from the programme lines of an aerodrome ("A332" destination,
// "B772 2" second alternate): Utilisation (0 destination, else the best alternate order, else
// 99), then per type "DES-330", "DEG772-2" or empty, in the column order of the table.
std::array<std::string, kProgrammeFieldCount> programmeFields(const std::vector<std::string>& entries);

} // namespace orb
