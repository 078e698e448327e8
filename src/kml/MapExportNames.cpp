/*
 * Builds the file names, document names and progress captions of the map exports. A layer run
 * starts from the layer's piece, the cycle code and the cycle's date, a fleet run from the code
 * and date alone; both then take the same optional limit part and the same endings. The name
 * builders insert the prefix as given, so normalising and checking it beforehand is up to the
 * caller.
 */
#include "kml/MapExportNames.h"

#include "common/Airac.h"
#include "common/FrenchDate.h"
#include "common/VbText.h"

#include <array>

namespace orb::kml {
namespace {

// Upper case of ASCII letters and of the accented small letters of Latin-1 written in UTF-8
// ("é" C3 A9 gives "É" C3 89).
std::string upperFrench(std::string_view text) {
    std::string out(text);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto c = static_cast<unsigned char>(out[i]);
        if (c >= 'a' && c <= 'z') {
            out[i] = static_cast<char>(c - 'a' + 'A');
        } else if (c == 0xC3 && i + 1 < out.size()) {
            const auto next = static_cast<unsigned char>(out[i + 1]);
            // The capital's second byte lies 0x20 below that of the small letter. 0xB7 is the
            // division sign and 0xBF is "ÿ", whose capital is outside this block, so both stay as
            // they are.
            if (next >= 0xA0 && next <= 0xBE && next != 0xB7) {
                out[i + 1] = static_cast<char>(next - 0x20);
            }
            ++i;
        }
    }
    return out;
}

// The index is the layer number, so the order must not change: 7 is "Manex ", 11 the longest
// runway and 12 "Hors Manex ".
constexpr std::array<const char*, 14> kLayerPieces = {
    "777-200_Accessible_", "777_Toutes_Procedures_", "747_Toutes_Procedures_", "747_Accessible_",
    "320_Toutes_Procedures_", "330-340_Toutes_Procedures_", "380_Toutes_Procedures_", "Manex ",
    "Etops_", "772_FMS_", "747_FMS_", "Plus_longue_piste_", "Hors Manex ", "773_FMS_"};

std::string limitPart(std::string_view prefix) {
    return prefix.empty() ? std::string() : "-Limit-" + std::string(prefix);
}

// Both endings can occur together, giving "-Incomplet-(GE)".
std::string endings(bool stopped, bool desktopGlobe) {
    return std::string(stopped ? "-Incomplet-" : "") + (desktopGlobe ? "(GE)" : "");
}

} // namespace

std::string cycleDateText(std::string_view cycle) {
    const auto start = cycleStartDate(cycle);
    if (!start) {
        return {};
    }
    const std::chrono::year_month_day date{*start};
    return formatNumber(static_cast<unsigned>(date.day()), "00") +
           upperFrench(frenchMonthAbbreviation(static_cast<unsigned>(date.month())));
}

std::string layerNamePiece(int layer) {
    return layer >= 0 && layer < static_cast<int>(kLayerPieces.size()) ? kLayerPieces[layer] : "";
}

std::string normalisedPrefix(std::string_view typed) {
    const auto first = typed.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    // A character other than a blank is known to exist here, so the second search cannot fail. For
    // " lf " first is 1 and last is 2, which gives a length of 2.
    return upperFrench(typed.substr(first, typed.find_last_not_of(' ') - first + 1));
}

bool isAcceptablePrefix(std::string_view prefix) {
    // Works byte by byte, so accented letters are refused along with dots, slashes and blanks.
    for (char c : prefix) {
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) {
            return false;
        }
    }
    return true;
}

std::string LayerExportNames::fileName(bool stopped, bool desktopGlobe) const {
    return exportName + endings(stopped, desktopGlobe);
}

LayerExportNames layerExportNames(int layer, std::string_view cycle, std::string_view prefix) {
    LayerExportNames names;
    // A cycle without a start date still leaves the hyphen, so the name then ends in "-".
    names.firstDocumentName = layerNamePiece(layer) + std::string(cycle) + "-" + cycleDateText(cycle);
    names.exportName = names.firstDocumentName + limitPart(prefix);
    return names;
}

std::string fleetExportName(std::string_view cycle, std::string_view prefix) {
    return std::string(cycle) + "_-" + cycleDateText(cycle) + limitPart(prefix);
}

std::string fleetFileName(std::string_view key, std::string_view exportName, bool stopped, bool desktopGlobe) {
    return std::string(key) + std::string(exportName) + endings(stopped, desktopGlobe);
}

std::string walkPercent(std::size_t i, std::size_t n) {
    // Multiplying before the integer division keeps the percentage: 1 of 3 gives 33, whereas
    // dividing first would give 0.
    return std::to_string(n == 0 ? 0 : i * 100 / n) + "%";
}

std::string batchPercent(std::string_view counter, std::size_t i, std::size_t n) {
    const auto slash = counter.find('/');
    // For "3/5" the total is 5. Without a slash the whole counter is read as the total, and 0
    // becomes 1 so that the divisions below hold.
    double total = Val(slash == std::string_view::npos ? counter : counter.substr(slash + 1));
    if (total == 0) {
        total = 1;
    }
    // The pass number counts from 1, so "3/5" means two passes are done. Halfway through the walk
    // that gives 2 * 100 / 5 + 50 / 5 = 50.
    double passesBefore = slash == std::string_view::npos ? -1 : Val(counter.substr(0, slash + 1)) - 1;
    if (passesBefore < 0) {
        passesBefore = 0;
    }
    const double walk = n == 0 ? 0 : static_cast<double>(i) / static_cast<double>(n) * 100;
    return formatNumber(passesBefore * 100 / total + walk / total, "00.0") + "%";
}

} // namespace orb::kml
