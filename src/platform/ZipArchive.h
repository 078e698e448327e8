#pragma once
// Zip archives: a new archive built in memory and written whole (a temporary file renamed into
// place), its files at the archive's root; and the unpacking of a downloaded archive into a folder.
#include <cstdint>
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

// What an archive may unpack to, before anything is written.
struct UnzipLimits {
    std::uint64_t maxTotalBytes = 2ull << 30; // all entries together, as declared and as read
    std::uint64_t maxRatio = 1000;           // unpacked size over packed size, for entries past 64 KiB
    std::size_t maxEntries = 20000;
};

// Unpacks `archive` into the existing folder `folder`, replacing files of the same name. Every
// entry is checked first: a name that is absolute, holds a drive, a backslash or a ".." part, a
// link or other special file, an encrypted entry, or sizes past `limits` refuse the whole archive
// and nothing is written. Every file is then read whole into a temporary file beside its place,
// and only when all were read (sizes and checksums right) are they renamed into place. Returns
// false with a French reason in `error` when the archive was refused or could not be read; the
// folder then holds what it held before (at most an empty sub-folder made for the archive).
bool extractZipArchive(const std::filesystem::path& archive, const std::filesystem::path& folder, std::string* error,
                       const UnzipLimits& limits = {});

} // namespace orb
