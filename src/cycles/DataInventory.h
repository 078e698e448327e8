#pragma once
// Which data files are in the folder and how old they are: the age list of the current cycle's
// and fixed-name files, and the presence grid of the per-cycle files of three cycles.
#include "common/Clock.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace orb {

// "Apt2612.txt : 3 jours" or "... : Fichier manquant", one line per file, CR LF ended, an empty
// line after the per-cycle files. `updateTool` is the company update tool's path (may be empty).
std::string AgeFichiersData(const std::filesystem::path& dataFolder, const std::string& cycle, LocalDateTime now,
                            const std::filesystem::path& updateTool);

struct InventoryCell {
    std::string caption; // the file name, e.g. "APT2612.txt"
    bool present = false;
};

// Rows APT, Navaids, ZQ, StatusPPV, Programme, MINIMA -C-, MINIMA -D-; columns previous,
// current, next cycle.
std::vector<std::array<InventoryCell, 3>> EtatFichiersCycles(const std::filesystem::path& dataFolder,
                                                             const std::array<std::string, 3>& cycles);

// Whole days from `writtenAt` to `now`, rounded down (negative for a file dated in the future).
long ageInDays(LocalDateTime writtenAt, LocalDateTime now);

} // namespace orb
