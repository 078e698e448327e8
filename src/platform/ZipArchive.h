#pragma once
// Zip archives written by the program: a new archive built in memory and written whole (a
// temporary file renamed into place), its files at the archive's root.
#include <filesystem>
#include <string>
#include <vector>

namespace orb {

struct ZipEntry {
    std::string name;  // a bare file name: no folder, no "..", not empty
    std::string bytes; // the file's content
};

// Writes a new archive at `target` holding `entries`, replacing an older file of that name. On
// any failure (a name that is not a bare file name, twice the same name, libzip or the disk
// refusing) nothing is written, an older archive stays as it was, false is returned and `error`
// says why in French.
bool writeZipArchive(const std::filesystem::path& target, const std::vector<ZipEntry>& entries, std::string* error);

} // namespace orb
