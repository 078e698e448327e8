#pragma once
// What the user is told about a cycle's aerodrome file that the comparison reads with faults:
// the records its reader left out or found incomplete, and a file whose lines mix UTF-8 and
// Windows-1252 (each line read in its own, as the status file's comparison says it).
#include "aerodromes/AerodromeFile.h"
#include "common/ListedText.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace orb {

// The notes on `file` (read into `index`, which holds records) and that the cycle is compared
// all the same, the records left out bounded as skippedRecordsMessage bounds them (every one in
// the details); empty when the file was read whole and its lines in one encoding.
ListedText comparedFileNotes(const std::filesystem::path& file, const AerodromeIndex& index,
                              std::string_view cycle);

} // namespace orb
