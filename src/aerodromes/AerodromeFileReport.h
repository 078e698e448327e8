#pragma once
// What the user is told about an aerodrome file that holds no aerodrome: which file, and what
// its reader found in it instead.
#include "aerodromes/AerodromeFile.h"

#include <filesystem>
#include <string>

namespace orb {

// "Le fichier <file> ne contient aucun terrain" and why: it could not be read, it is empty, its
// lines start no record, or its records were skipped (how many, and the first few with their
// line numbers). Meant for an index with no record; `file` is the path read.
std::string noAerodromeMessage(const std::filesystem::path& file, const AerodromeIndex& index);

} // namespace orb
