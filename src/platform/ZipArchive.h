#pragma once
// Zip archives: a new archive built in memory and written whole (a temporary file renamed into
// place), its files at the archive's root; and the unpacking of a downloaded archive into a folder.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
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
    std::uint64_t maxTotalBytes = 512ull << 20; // all entries together, as declared and as read
    std::uint64_t maxRatio = 1000; // unpacked size over packed size, for entries past 64 KiB
    // The same for the whole archive (against the archive file's size) once it unpacks to more
    // than 1 MiB: many small entries that each pass add up here.
    std::uint64_t maxTotalRatio = 200;
    std::size_t maxEntries = 20000;
    // Why the archive may not write `path` (one of the program's own switches or state files, the
    // archive's own name…), in French; empty to accept it.
    std::function<std::string(std::string_view path)> refusedName = {};
};

// Unpacks `archive` into the existing folder `folder`, all or nothing. Every entry is checked
// first: a name that is absolute, holds a drive, a backslash or a ".." part, a refused name, a
// link or other special file, an encrypted entry, two names that differ only in letter case, a
// name that is both a file and a folder (in the archive or against the folder), sizes or ratios
// past `limits`, or less free space than the unpacked size refuse the whole archive. An archive
// without any file is refused too. The files are then read whole into a staging folder (sizes
// and checksums checked) and moved into place at the end; an existing file whose name differs
// only in case is replaced under its own name. Returns false with a French reason naming the
// archive (by `shownName` when given, else by its file name) in `error`; the folder then holds
// exactly what it held before.
// `stopped` (from any thread: the stop, the exit) is asked between entries and while one is read:
// a stop before the move into place ends the unpacking with nothing changed; the move itself,
// short, is never cut, so that the folder holds the old files or all the new ones; a stop before
// the call writes nothing at all. The staging folder is removed before the call returns; one left
// by a process that was killed is removed by a later run, at its first write or unpacking into
// that folder, once older than kStaleTemporaryAge (sweepStaleTemporariesOnce).
bool extractZipArchive(const std::filesystem::path& archive, const std::filesystem::path& folder,
                       std::string* error, const UnzipLimits& limits = {}, std::string_view shownName = {},
                       const std::function<bool()>& stopped = {});

// Waits, at most `bound`, until every unpacking of this process under way has ended (stopped and
// cleared its staging folder, or moved its files into place). The exit stops them first, then
// calls this, so that it never leaves a staging folder or a half-moved archive behind. False when
// the bound passed first.
bool waitForUnpackingToEnd(std::chrono::milliseconds bound);

} // namespace orb
