#pragma once
// Writing an output file whole or not at all, and clearing away what an interrupted write left.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace orb {

// Writes `bytes` to a temporary file ".<target name>.tmpXXXXXX" in the target's folder, flushes it
// to disk, then renames it over `target`. On any failure the temporary file is removed, the
// previous target is left as it was, false is returned and `error` (when given) says why.
// A process killed mid-write cannot remove its temporary file: the first write of this process
// into a folder therefore removes the stale temporaries found there first (see below).
bool writeFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         std::string* error = nullptr);

// Removes from `folder` the temporary files that writes killed mid-way left behind: regular files
// named ".<name>.tmp" followed by six letters or digits. Safe while no write into the folder is
// under way, which holds at start-up and, in this program, before its first write into a folder
// (a data folder is used by one running program at a time). Returns how many were removed; a
// folder that is missing or cannot be read gives 0.
std::size_t removeStaleTemporaries(const std::filesystem::path& folder);

// True for a name that writeFileAtomically gives its temporary files.
bool isAtomicWriteTemporaryName(std::string_view fileName);

} // namespace orb
