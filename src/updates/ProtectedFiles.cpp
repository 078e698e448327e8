/*
 * Compares the last component of a path, lower-cased, with a short fixed list of names.
 */
#include "updates/ProtectedFiles.h"

#include "common/VbText.h"

#include <array>
#include <string>

namespace orb {

bool isProgramStateFile(std::string_view path) {
    // Both separators count: "a\b/MAJ.TXT" gives "MAJ.TXT". A path ending in one leaves an empty
    // name, which matches nothing.
    const std::size_t slash = path.find_last_of("/\\");
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (name.starts_with('.')) {
        return true; // the temporaries of every write and unpacking
    }
    const std::string lower = toLowerAscii(name);
    static constexpr std::array<std::string_view, 5> kStateFiles = {"ftpsanschiffrement", "maj.txt", "majapt.txt",
                                                                   "autorusers", "yes.txt"};
    for (const std::string_view state : kStateFiles) {
        if (lower == state) {
            return true;
        }
    }
    return false;
}

} // namespace orb
