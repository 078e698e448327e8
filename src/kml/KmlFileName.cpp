/*
 * Decides whether a name can serve as a single file name.
 */
#include "kml/KmlFileName.h"

namespace orb::kml {

bool isPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") {
        return false;
    }
    for (char c : name) {
        // Where char is signed, bytes from 0x80 would be negative and count as control characters.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) {
            return false;
        }
    }
    return true;
}

} // namespace orb::kml
