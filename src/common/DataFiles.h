#pragma once
// Finding files of the data folder without regard to letter case: the data comes from Windows,
// where APT2612.txt, apt2612.TXT and Apt2612.txt name one file.
#include <filesystem>
#include <optional>
#include <string_view>

namespace orb {

// The stamp the update tool leaves in the data folder after an update of the data.
inline constexpr const char* kUpdateStampFile = "MAJAPT.TXT";

// The existing regular file of `folder` whose name equals `name` ignoring ASCII case; an exact
// match wins, otherwise the first match in byte order. nullopt when there is none. `name` is a
// plain file name: one containing a separator or ".." is refused.
std::optional<std::filesystem::path> resolveDataFile(const std::filesystem::path& folder,
                                                     std::string_view name);

// The path to use for `name` in `folder`: the existing file whatever its case, else folder/name
// (for a file about to be written).
std::filesystem::path dataFilePath(const std::filesystem::path& folder, std::string_view name);

// True when a normal file matches `path`: a regular file, not hidden (a name starting with "."),
// not a folder. The last element may hold the wildcards "*" and "?"; it is matched without regard
// to case. Any error (missing folder, unreadable folder) gives false.
bool FileExiste(const std::filesystem::path& path);

// ASCII case-insensitive equality and glob matching ("*" any run, "?" one byte).
bool equalsIgnoreCase(std::string_view a, std::string_view b);
bool globMatchIgnoreCase(std::string_view pattern, std::string_view name);

// A folder as it was given, made absolute (a relative folder is taken from the current folder)
// and without "." steps, doubled separators or a separator at its end ("/data/", "/data/." and
// "/data" give "/data"). ".." steps are kept: after a link, ".." leads to the parent of the link's
// target, which the text alone cannot tell, so "/a/lnk/../data" stays as the system reads it.
// The folder need not exist.
std::filesystem::path absoluteFolder(const std::filesystem::path& folder);

// The path the system reaches through `path`: links followed and "." and ".." steps taken in
// order, as the kernel takes them; a part that does not exist yet is kept as written. When the
// path cannot be examined (a folder that cannot be read on the way), absoluteFolder(path).
std::filesystem::path resolvedPath(const std::filesystem::path& path);

// True when `a` and `b` name one folder on the system (the one function that decides it): "/data",
// "/data/", a link to "/data" and "/a/lnk/../data" with "lnk" a link to "/data/x" are one folder.
bool sameFolder(const std::filesystem::path& a, const std::filesystem::path& b);

// The FMS content file of a cycle: <data folder>/ZQ<cycle>.ini.
std::filesystem::path fmsContentPath(const std::filesystem::path& dataFolder, std::string_view cycle);

} // namespace orb
