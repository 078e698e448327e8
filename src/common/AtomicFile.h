#pragma once
// Writing an output file whole or not at all, and clearing away what an interrupted write left.
#include <cstddef>
#include <filesystem>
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
// returned and `error` (when given) says why.
// A process killed mid-write cannot remove its temporary file: the first write of this process
// into a folder therefore removes the stale temporaries found there first (see below).
bool writeFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         std::string* error = nullptr, FileFlush flush = FileFlush::Now);

// Puts on disk every file written into the file system that holds `folder` (after a batch of
// FileFlush::Deferred writes). False, with `error` set, when the folder cannot be opened or the
// flush fails.
bool flushFolder(const std::filesystem::path& folder, std::string* error = nullptr);

// Removes from `folder` the temporary files that writes killed mid-way left behind: regular files
// named ".<name>.tmp" followed by six letters or digits. Safe while no write into the folder is
// under way, which holds at start-up and, in this program, before its first write into a folder
// (a data folder is used by one running program at a time). Returns how many were removed; a
// folder that is missing or cannot be read gives 0.
std::size_t removeStaleTemporaries(const std::filesystem::path& folder);

// True for a name that writeFileAtomically gives its temporary files.
bool isAtomicWriteTemporaryName(std::string_view fileName);

} // namespace orb
