#pragma once
// RensDestDeg: for one fleet family, the destinations of the programme file, their planned
// alternates, and among them the aerodromes whose FMS coding for the family is not complete, by
// alternate rank. The fleet audits call it once per family.
#include "programme/ProgrammeFile.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

inline constexpr std::size_t kFamilyRanks = 10; // destinations, then alternate ranks 1 to 9

struct IncompleteCoding {
    std::string code;
    std::string level; // "Runway", "RIEN"...
};

struct FamilyDestinations {
    std::vector<std::string> destinations; // each once, file order
    std::vector<std::string> alternates;   // each once, any rank up to the rank count
    // [0]: destinations whose coding is not complete; [k]: alternates of rank k (1 to 9). An
    // aerodrome already listed at a lower alternate rank is not listed again.
    std::array<std::vector<IncompleteCoding>, kFamilyRanks> incomplete;
};

// `family` joins the family's schedule type codes ("318319320321", "77277W77X"); a row belongs
// to it when one of its types (ProgrammeFile::types) is one of those codes, a 343 type of a row
// of the sister airline (field 23 "DestiKivo") excepted. Short rows count like full ones, read by
// the same positions. `rankCount` alternate ranks are read (fields 2 to rankCount + 1, at most
// 12). `levelOf` gives the coding level of a code for the family ("OK" when complete); without it
// no incomplete coding is listed. From rank 3 on, the levels "Diverting" and "LastDeg" are not
// listed.
FamilyDestinations familyDestinations(const ProgrammeFile& file, std::string_view family, int rankCount,
                                      const std::function<std::string(std::string_view code)>& levelOf);

// Whether the row belongs to the family, as familyDestinations takes it.
bool rowOfFamily(const ProgrammeFile& file, std::size_t row, std::string_view family);

// One list as the FMS gaps report reads it: per entry its code, a blank, its level and CR LF.
std::string codingGapLines(const std::vector<IncompleteCoding>& entries);

} // namespace orb
