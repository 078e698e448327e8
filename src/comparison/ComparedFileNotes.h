#pragma once
// What the user is told about a cycle's aerodrome file that the comparison reads with faults:
// the records its reader left out or found incomplete, and a file in UTF-8 without a byte order
// mark, whose accented texts differ from those of a Windows-1252 file.
#include "aerodromes/AerodromeFile.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace orb {

// The notes on `file` (read into `index`, which holds records) and that the cycle is compared
// all the same; empty when the file was read whole and as Windows-1252 or ASCII.
std::string comparedFileNotes(const std::filesystem::path& file, const AerodromeIndex& index, std::string_view cycle);

} // namespace orb
