/*
 * Builds and reads names of the form ZQ<cycle>.ini, with plain text tests and no access to the
 * disk.
 */
#include "fmscontent/FmsFileNames.h"

#include "common/DataFiles.h"

#include <algorithm>

namespace orb {
namespace {

bool isFourDigits(std::string_view text) {
    return text.size() == 4 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

std::string fmsFileFilter(std::string_view currentCycle) {
    if (!isFourDigits(currentCycle)) {
        return "ZQ";
    }
    std::string filter = "ZQ" + std::string(currentCycle.substr(0, 2));
    // Two digits compare as text just as they do as numbers: 2610 gives "ZQ26" and 2611 gives
    // "ZQ261".
    if (currentCycle.substr(2) >= "11") {
        filter += "1";
    }
    return filter;
}

std::string fmsFileCycle(std::string_view fileName) {
    // The min keeps substr from throwing on a name shorter than two characters, which gives an
    // empty text.
    return std::string(fileName.substr(std::min<std::size_t>(2, fileName.size()), 4));
}

std::optional<std::string> fmsFileNamedCycle(std::string_view fileName) {
    // The length is tested first, so the fixed positions 2 and 6 exist.
    if (fileName.size() != 10 || !equalsIgnoreCase(fileName.substr(0, 2), "ZQ") ||
        !equalsIgnoreCase(fileName.substr(6), ".ini") || !isFourDigits(fileName.substr(2, 4))) {
        return std::nullopt;
    }
    return std::string(fileName.substr(2, 4));
}

std::optional<std::string> fmsSaveFileName(std::string_view cycleAnswer) {
    if (!isFourDigits(cycleAnswer)) {
        return std::nullopt;
    }
    return "ZQ" + std::string(cycleAnswer) + ".ini";
}

} // namespace orb
