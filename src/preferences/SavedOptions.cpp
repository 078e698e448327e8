/*
 * Copies options between the settings and the fields of Options, check boxes as whole numbers,
 * lengths and widths as text. The start-up and initialisation reads cover different keys, so a
 * session needs both. Numbered boxes have one key each, built from a prefix and the index, such as
 * "Export3".
 */
#include "preferences/SavedOptions.h"

namespace orb {
namespace {

// A check-box value: `fallback` when the key is absent; a text that is not a whole number leaves
// the box as it was.
void readBox(const Settings& settings, std::string_view section, std::string_view key, int fallback,
             int& box) {
    box = settings.value(section, key) ? settings.readInt(section, key, box) : fallback;
}

} // namespace

bool readInitialisationSettings(const Settings& settings, Options& options) {
    options.shortRunwayThresholdM = settings.read("data", "Minipiste", "2000");
    options.corridorWidthNm = settings.read("data", "Couloir", "420");
    options.filterMinRunwayM = settings.read("data", "LR", "1800");
    readBox(settings, "data", "C19", 0, options.corridorToGoogleEarth);
    for (std::size_t i = 0; i < options.briefingSections.size(); ++i) {
        readBox(settings, "Data", "Export" + std::to_string(i), 1, options.briefingSections[i]);
    }
    bool orange = false;
    bool anyKept = false;
    // Stops at 7: entry 8 comes from readStartupSettings. Entry 6 is left out of the orange test
    // because it is off by default, as its own read below shows.
    for (std::size_t i = 0; i <= 7; ++i) {
        readBox(settings, "Data", "Terrains" + std::to_string(i), 1, options.categoryFilter[i]);
        anyKept = anyKept || options.categoryFilter[i] != 0;
        orange = orange || (i != 6 && options.categoryFilter[i] == 0);
    }
    readBox(settings, "Data", "Terrains6", 0, options.categoryFilter[6]);
    if (!anyKept) {
        options.categoryFilter.fill(1);
    }
    return orange;
}

void readNetworkOptions(const Settings& settings, Options& options, bool companyNetwork) {
    // Set before the test so that 1 holds without the company network, whatever C17 says, and is
    // also what remains when C17 is not a number.
    options.openWrittenKml = 1;
    if (companyNetwork) {
        readBox(settings, "Data", "C17", 1, options.openWrittenKml);
    }
}

void readStartupSettings(const Settings& settings, Options& options, bool companyNetwork) {
    readNetworkOptions(settings, options, companyNetwork);
    options.companyNetworkMode = 1;
    options.companyInfoBoxes[0] = 1;
    // optionBoxes is a map: the index creates a missing entry at 0, so an unreadable text leaves 0
    // there at the first read.
    readBox(settings, "Data", "C9", 0, options.optionBoxes[kOnlyAuthorisedStudiesBox]);
    readBox(settings, "data", "C91", 0, options.companyInfoBoxes[1]);
    readBox(settings, "Data", "Terrains8", 0, options.categoryFilter[8]);
    readBox(settings, "data", "C15", 0, options.optionBoxes[kStudiesOnMainWindowBox]);
    options.companyDocumentsFolder = settings.read("Data", "Kelmora");
}

// Writes only part of the options: the corridor width, short-runway threshold and export boxes are
// stored by the preferences panel when it is left.
void saveExitSettings(Settings& settings, const SessionState& state) {
    const Options& o = state.options;
    settings.save("data", "last", state.shownIcao);
    settings.save("data", "LR", o.filterMinRunwayM);
    settings.saveInt("data", "C19", o.corridorToGoogleEarth);
    // A box that was never set has no entry in the map and is saved as 0. The map is const here,
    // so it is searched rather than indexed.
    const auto box = [&o](int number) {
        const auto found = o.optionBoxes.find(number);
        return found == o.optionBoxes.end() ? 0 : found->second;
    };
    settings.saveInt("data", "C9", box(kOnlyAuthorisedStudiesBox));
    settings.saveInt("data", "C91", o.companyInfoBoxes[1]);
    settings.saveInt("data", "C15", box(kStudiesOnMainWindowBox));
    // The box's present value is ignored. The default of 0 in readStartupSettings therefore serves
    // only until this key has first been saved.
    settings.save("Data", "Terrains8", "1"); // the company mode always starts on the documentation list
}

} // namespace orb
