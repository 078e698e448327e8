#pragma once
// Writing an output file whole or not at all, and clearing away what an interrupted write left.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace orb {

// When a written file reaches the disk.
enum class FileFlush {
    Now,      // before the rename: the file survives a system crash as soon as the call returns
    Deferred, // by the caller's flushFolder once a batch is written: thousands of files a walk
              // would otherwise wait on the disk one by one
};

// Writes `bytes` to a temporary file ".<target name>.tmpXXXXXX" in the target's folder, flushes it
// to disk (or leaves that to a later flushFolder), then renames it over `target`. Readers, and a
// folder left by a stopped or killed process, only ever see the old file or the whole new one.
// On any failure the temporary file is removed, the previous target is left as it was, false is
// returned and `error` (when given) says in French what failed and why, without naming the file:
// the caller's message names it, once.
// A process killed mid-write cannot remove its temporary file: the first write of this process
// into a folder therefore sweeps the stale temporaries found there first (see below).
bool writeFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         std::string* error = nullptr, FileFlush flush = FileFlush::Now);

// Makes the folder `name` of `dataFolder` ready to hold output files: creates it (with the folders
// above it) when missing. False, with `error` (when given) saying why in French, when it cannot be
// created, or when the name is a symbolic link or no folder: files written through a link planted
// there would land wherever it leads, outside the data folder. Only the last element is examined,
// "" and "." left out ("EXP/" and "EXP/." are "EXP"): the data folder itself may well be reached
// through a link, and through "..". A `name` holding a ".." element, or not relative, is refused:
// after a link, ".." leads beside the link's target ("EXPlink/../EXPlink" is a folder outside).
bool makeOutputFolder(const std::filesystem::path& dataFolder, const std::filesystem::path& name,
                      std::string* error = nullptr);

// When `file` was last written, when it is a plain file under its own name: an output kept from an
// earlier run. A link planted at the name is no output (the next write replaces it), nor is a
// missing file or a folder: nullopt.
std::optional<std::filesystem::file_time_type> keptOutputTime(const std::filesystem::path& file);

// Creates, exclusively (never an existing file, whatever another thread or process draws), a new
// empty file ".<target name>.tmpXXXXXX" beside `target` for writing, named as writeFileAtomically
// names its temporaries so that a sweep finds it when a killed process leaves it. Returns its
// descriptor (to be closed by the caller) and fills `temporary`; -1 with errno set on failure.
int createTemporaryBeside(const std::filesystem::path& target, std::filesystem::path& temporary);

// Puts on disk every file written into the file system that holds `folder` (after a batch of
// FileFlush::Deferred writes). False, with `error` set, when the folder cannot be opened or the
// flush fails.
bool flushFolder(const std::filesystem::path& folder, std::string* error = nullptr);

// The staging folders in which archives are unpacked before their files are moved into place are
// named with this prefix and six letters or digits, as the temporary files are.
inline constexpr std::string_view kStagingFolderPrefix = ".unzip.tmp";

// How old a temporary must be before a sweep takes it for one left by a process that was killed:
// a write, a download or an unpacking under way (in this process or in another program started on
// the same folder) touches its temporary far more often than that.
inline constexpr std::chrono::minutes kStaleTemporaryAge{5};

// Removes from `folder` what writes, downloads and unpackings killed mid-way left behind: regular
// files named ".<name>.tmp" followed by six letters or digits, and staging folders
// (kStagingFolderPrefix) with what they hold, when neither they nor anything directly in them
// changed for `olderThan`. A link, or another folder, is never removed. Returns how many were
// removed; a folder that is missing or cannot be read gives 0.
std::size_t removeStaleTemporaries(const std::filesystem::path& folder,
                                   std::chrono::seconds olderThan = kStaleTemporaryAge);

// removeStaleTemporaries, once per folder and process: the start-up, the first write into a
// folder and the first unpacking into it all call it; only the first call sweeps.
void sweepStaleTemporariesOnce(const std::filesystem::path& folder);

// True for a name that writeFileAtomically gives its temporary files.
bool isAtomicWriteTemporaryName(std::string_view fileName);

} // namespace orb
