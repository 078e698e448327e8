#pragma once
// Names of FMS content files: the name filter the editor opens with, the cycle of a loaded
// file, and the file a save answer names.
#include <optional>
#include <string>
#include <string_view>

namespace orb {

// "ZQ" and the two year digits of `currentCycle`; with "1" added from the year's cycle 11 on,
// so that late in the year the list shows cycles 10 and later. "ZQ" for a cycle that is not four
// digits.
std::string fmsFileFilter(std::string_view currentCycle);

// Characters 3 to 6 of a file name ("ZQ2612.ini" -> "2612").
std::string fmsFileCycle(std::string_view fileName);

// The cycle of a file named as a cycle's file, "ZQ<4 digits>.ini" in any letter case
// ("zq2612.INI" -> "2612"); nullopt for any other name ("Copie de ZQ2611.ini", "essai.ini").
std::optional<std::string> fmsFileNamedCycle(std::string_view fileName);

// "ZQ<cycle>.ini" when the answer is exactly four digits, else nullopt.
std::optional<std::string> fmsSaveFileName(std::string_view cycleAnswer);

} // namespace orb
