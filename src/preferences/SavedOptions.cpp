#include "preferences/SavedOptions.h"

namespace orb {
namespace {

// A check-box value: `fallback` when the key is absent; a text that is not a whole number leaves
// the box as it was.
void readBox(const Settings& settings, std::string_view section, std::string_view key, int fallback, int& box) {
    box = settings.value(section, key) ? settings.readInt(section, key, box) : fallback;
}

} // namespace

bool readInitialisationSettings(const Settings& settings, Options& options) {
    options.Minipiste = settings.read("data", "Minipiste", "2000");
    options.TCouloir = settings.read("data", "Couloir", "420");
    options.TextLR = settings.read("data", "LR", "1800");
    readBox(settings, "data", "C19", 0, options.Check19);
    for (std::size_t i = 0; i < options.Export.size(); ++i) {
        readBox(settings, "Data", "Export" + std::to_string(i), 1, options.Export[i]);
    }
    bool orange = false;
    bool anyKept = false;
    for (std::size_t i = 0; i <= 7; ++i) {
        readBox(settings, "Data", "Terrains" + std::to_string(i), 1, options.Check8[i]);
        anyKept = anyKept || options.Check8[i] != 0;
        orange = orange || (i != 6 && options.Check8[i] == 0);
    }
    readBox(settings, "Data", "Terrains6", 0, options.Check8[6]);
    if (!anyKept) {
        options.Check8.fill(1);
    }
    return orange;
}

void readStartupSettings(const Settings& settings, Options& options, bool companyNetwork) {
    options.Check17 = 1;
    if (companyNetwork) {
        readBox(settings, "Data", "C17", 1, options.Check17);
    }
    options.Check1 = 1;
    options.Check9[0] = 1;
    readBox(settings, "Data", "C9", 0, options.Check[9]);
    readBox(settings, "data", "C91", 0, options.Check9[1]);
    readBox(settings, "Data", "Terrains8", 0, options.Check8[8]);
    readBox(settings, "data", "C15", 0, options.Check[15]);
    options.Kelmora = settings.read("Data", "Kelmora");
}

void saveExitSettings(Settings& settings, const SessionState& state) {
    const Options& o = state.options;
    settings.save("data", "last", state.shownIcao);
    settings.save("data", "LR", o.TextLR);
    settings.saveInt("data", "C19", o.Check19);
    settings.saveInt("data", "C9", o.Check.count(9) ? o.Check.at(9) : 0);
    settings.saveInt("data", "C91", o.Check9[1]);
    settings.saveInt("data", "C15", o.Check.count(15) ? o.Check.at(15) : 0);
    settings.save("Data", "Terrains8", "1"); // the company mode always starts on the documentation list
}

} // namespace orb
