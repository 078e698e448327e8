/*
 * Finds files whose letter case on disk may differ from the name asked for, and compares folders.
 * A lookup tries the exact path first and scans the folder only when that fails. resolveDataFile
 * is the base: dataFilePath turns its miss into a path to write, and FileExiste adds wildcards and
 * the rule on hidden files. For folders, absoluteFolder tidies the text of a path, resolvedPath
 * follows its links on the system, and sameFolder compares the results. Errors of the file system
 * go into an error_code and end as "not found" or as the path given.
 */
#include "common/DataFiles.h"

#include <algorithm>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace orb {
namespace {

char foldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// With no separator, "." or "..", the joined path can only name an entry directly in the folder. A
// NUL is refused because the system would end the path there and look at another name.
bool isPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

bool isNormalFile(const fs::directory_entry& entry) {
    std::error_code ec;
    const std::string name = entry.path().filename().string();
    return !name.empty() && name[0] != '.' && entry.is_regular_file(ec);
}

} // namespace

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return foldAscii(x) == foldAscii(y); });
}

bool globMatchIgnoreCase(std::string_view pattern, std::string_view name) {
    std::size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || foldAscii(pattern[p]) == foldAscii(name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // The star covers nothing at first; each later mismatch returns to just after it with
            // one more byte swallowed. "*.ini" on "a.x.ini": the star takes "a", "." matches, "i"
            // fails against "x", and the star grows to "a.x". Only the latest star needs to be
            // retried.
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // The name is used up, and stars left over match an empty run: "apt*" accepts "apt".
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

std::optional<fs::path> resolveDataFile(const fs::path& folder, std::string_view name) {
    if (!isPlainName(name)) {
        return std::nullopt;
    }
    std::error_code ec;
    const fs::path exact = folder / fs::path(std::string(name));
    if (fs::is_regular_file(exact, ec)) {
        return exact;
    }
    std::vector<fs::path> matches;
    // increment(ec) overwrites an error left by the check of one entry, so only a failure of the
    // walk itself ends the scan.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (equalsIgnoreCase(it->path().filename().string(), name) && it->is_regular_file(ec)) {
            matches.push_back(it->path());
        }
    }
    if (matches.empty()) {
        return std::nullopt;
    }
    // A folder is listed in no fixed order; taking the smallest path gives the same file on every
    // run.
    return *std::min_element(matches.begin(), matches.end());
}

fs::path dataFilePath(const fs::path& folder, std::string_view name) {
    if (auto found = resolveDataFile(folder, name)) {
        return *found;
    }
    return folder / fs::path(std::string(name));
}

bool FileExiste(const fs::path& path) {
    if (path.empty()) {
        return false;
    }
    const std::string last = path.filename().string();
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::error_code ec;
    if (last.find_first_of("*?") == std::string::npos) {
        // A plain name: the exact path first, then the same name in another case.
        const fs::directory_entry direct(path, ec);
        if (!ec && isNormalFile(direct)) {
            return true;
        }
        auto resolved = resolveDataFile(folder, last);
        // resolveDataFile accepts names starting with ".", so the hidden-file rule is applied
        // again to what it found.
        return resolved && isNormalFile(fs::directory_entry(*resolved, ec));
    }
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (globMatchIgnoreCase(last, it->path().filename().string()) && isNormalFile(*it)) {
            return true;
        }
    }
    return false;
}

fs::path absoluteFolder(const fs::path& folder) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(folder, ec);
    const fs::path& given = ec ? folder : absolute;
    fs::path result = given.root_path();
    // A separator at the end shows up as an empty last step: "/data/./x/" gives "data", ".", "x"
    // and "", and is rebuilt as "/data/x".
    for (const fs::path& step : given.relative_path()) {
        if (!step.empty() && step != ".") {
            result /= step;
        }
    }
    return result;
}

fs::path resolvedPath(const fs::path& path) {
    const fs::path given = absoluteFolder(path);
    std::error_code ec;
    const fs::path resolved = fs::weakly_canonical(given, ec);
    // The canonical path is tidied as well, so that sameFolder compares two paths written in one
    // form.
    return ec ? given : absoluteFolder(resolved);
}

bool sameFolder(const fs::path& a, const fs::path& b) {
    return resolvedPath(a) == resolvedPath(b);
}

std::filesystem::path fmsContentPath(const std::filesystem::path& dataFolder, std::string_view cycle) {
    return dataFolder / ("ZQ" + std::string(cycle) + ".ini");
}

} // namespace orb
