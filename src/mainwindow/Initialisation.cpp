/*
 * Decides which cycle's aerodrome file to use, turns stored settings into options and builds the
 * sorted code lists for the window. Nothing is kept here between calls: results go back as return
 * values or into the Options passed in. Order matters, because buildAllAerodromeLists filters by
 * the Check8 boxes and the TextLR length that readInitialisationSettings fills. The company lists
 * come from status lines instead and apply none of these filters.
 */
#include "mainwindow/Initialisation.h"

#include "aerodromes/CycleFiles.h"
#include "common/DataFiles.h"
#include "common/VbText.h"

namespace orb {
namespace {

bool hasAerodromeFile(const std::filesystem::path& dataFolder, std::string_view cycle) {
    // The code is checked first, so no file is looked for under a text that isCycleCode rejects.
    return isCycleCode(cycle) && FileExiste(dataFolder / aerodromeFileName(cycle));
}

bool hasDigit(std::string_view code) {
    for (char c : code) {
        if (c >= '0' && c <= '9') {
            return true;
        }
    }
    return false;
}

// Maps a record's type letter to its check box. Only the value 1 keeps a category, and a letter
// not named here is left out. Boxes 5, 6 and 8 have no letter: 5 concerns codes containing digits,
// 6 is the runway filter and 8 is read at start-up.
bool categoryKept(char type, const std::array<int, 9>& check8) {
    switch (type) {
    case 'C': return check8[0] == 1;
    case 'M': return check8[1] == 1;
    case 'P': return check8[2] == 1;
    case ' ':
    case 'U': return check8[3] == 1;
    case 'B':
    case 'J': return check8[4] == 1;
    case 'A': return check8[7] == 1;
    default: return false;
    }
}

} // namespace

CycleChoice chooseCycle(const std::filesystem::path& dataFolder, const CycleCodes& state, bool swap,
                        LocalDateTime now) {
    CycleChoice choice;
    if (swap) {
        choice.cycles = state;
        std::swap(choice.cycles.current, choice.cycles.next);
    } else {
        choice.cycles = CalculeCycles(now);
    }
    // Mostly for a swap: when the cycle just moved into current has no file, the exchange is
    // dropped and the calendar's cycles return.
    if (!hasAerodromeFile(dataFolder, choice.cycles.current)) {
        choice.cycles = CalculeCycles(now);
    }
    // Set before the fallback below, so the caption follows the neighbours of the calendar or
    // swapped cycle. With 2401 current and 2402 next, a swap makes 2402 current and offers "Voir
    // 2401", the way back. The next cycle takes precedence over the previous one, and only it
    // shows button 43.
    if (hasAerodromeFile(dataFolder, choice.cycles.next)) {
        choice.btn7Caption = "Voir " + choice.cycles.next;
        choice.btn43Visible = true;
    } else if (hasAerodromeFile(dataFolder, choice.cycles.previous)) {
        choice.btn7Caption = "Voir " + choice.cycles.previous;
    }
    if (!hasAerodromeFile(dataFolder, choice.cycles.current)) {
        // Only the current code is replaced; previous and next keep their values and need not be
        // its neighbours.
        choice.cycles.current = newestAerodromeCycle(dataFolder);
        choice.fellBack = true;
    }
    // Checked again because the folder may hold no usable file at all: fellBack is then true while
    // found is false.
    choice.found = hasAerodromeFile(dataFolder, choice.cycles.current);
    return choice;
}

// A check-box value: `fallback` when the key is absent; a text that is not a whole number leaves
// the box as it was.
static void readBox(const Settings& settings, std::string_view section, std::string_view key, int fallback, int& box) {
    box = settings.value(section, key) ? settings.readInt(section, key, box) : fallback;
}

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
        // Box 6 is left out because it is the runway filter, not a category; its effect on the
        // colour comes through countOrange when the lists are built.
        orange = orange || (i != 6 && options.Check8[i] == 0);
    }
    // Read a second time because an absent key means 0 for this box, whereas the loop's fallback
    // is 1.
    readBox(settings, "Data", "Terrains6", 0, options.Check8[6]);
    if (!anyKept) {
        options.Check8.fill(1);
    }
    return orange;
}

void readStartupSettings(const Settings& settings, Options& options, bool companyNetwork) {
    options.Check17 = 1;
    // Without the company network the stored value is not read and the box stays at 1.
    if (companyNetwork) {
        readBox(settings, "Data", "C17", 1, options.Check17);
    }
    options.Check1 = 1;
    options.Check9[0] = 1;
    readBox(settings, "Data", "C9", 0, options.Check[9]);
    readBox(settings, "data", "C91", 0, options.Check9[1]);
    // saveExitSettings writes 1 under this key, so the fallback 0 serves only until a first exit
    // has been saved.
    readBox(settings, "Data", "Terrains8", 0, options.Check8[8]);
    readBox(settings, "data", "C15", 0, options.Check[15]);
    options.Kelmora = settings.read("Data", "Kelmora");
}

// Writes only part of what the two readers load: Minipiste, Couloir, C17, Kelmora, the Export
// boxes and Terrains0 to 7 are not saved here.
void saveExitSettings(Settings& settings, const SessionState& state) {
    const Options& o = state.options;
    settings.save("data", "last", state.shownIcao);
    settings.save("data", "LR", o.TextLR);
    settings.saveInt("data", "C19", o.Check19);
    // An entry missing from Check is saved as 0; the count test is needed because at() throws for
    // an absent key.
    settings.saveInt("data", "C9", o.Check.count(9) ? o.Check.at(9) : 0);
    settings.saveInt("data", "C91", o.Check9[1]);
    settings.saveInt("data", "C15", o.Check.count(15) ? o.Check.at(15) : 0);
    settings.save("Data", "Terrains8", "1"); // the company mode always starts on the documentation list
}

long listRunwayMetres(const AerodromeRecord& record) {
    // With the default limit of 1800, 5900 ft gives 1829 and passes, while 5800 ft gives 1798 and
    // does not.
    return static_cast<long>(Val(trim(record.longestRunwayFt)) * 0.31);
}

AerodromeListsState buildAllAerodromeLists(const AerodromeIndex& index, const Options& options) {
    AerodromeListsState lists;
    for (std::string_view line : index.headerLines()) {
        lists.Text3.append(line);
        lists.Text3 += "\r\n";
    }
    const double minimumM = Val(options.TextLR);
    const auto& check8 = options.Check8;
    std::string previousCode;
    lists.List1.reserve(index.size());
    lists.List2.reserve(index.size());
    lists.List16.reserve(index.size());
    for (const AerodromeRecord& r : index.records()) {
        // A line without "ho" has no type: the original read the line's "i" there, kept here so
        // that such a record is always left out, under the same letter.
        const char type = r.ho.empty() ? 'i' : r.ho[0];
        const long runwayM = listRunwayMetres(r);
        bool listed = false;
        // The length must exceed the limit, not just equal it; box 6 at 0 switches this filter
        // off.
        if (runwayM > minimumM || check8[6] == 0) {
            listed = categoryKept(type, check8);
            if (!listed) {
                lists.ListeExc.push_back(std::string(1, type) + " - " + r.icao);
            }
            // Applied on top of the category: a code containing a digit is refused even when its
            // letter is kept.
            if (check8[5] == 0 && hasDigit(r.icao)) {
                listed = false;
                lists.ListeExc.push_back(std::string(1, type) + " - " + r.icao);
            }
        } else {
            lists.ListeExc.push_back(" " + formatNumber(static_cast<double>(runwayM), "0000") + " m " + r.icao);
            lists.countOrange = true;
        }
        // Among neighbouring records with the same code only the first can be listed, because
        // previousCode is updated even for a record that was left out. Equal codes further apart
        // are not caught.
        if (listed && !trim(r.icao).empty() && r.icao != previousCode) {
            ++lists.count;
            lists.List1.push_back(r.icao);
            // The weight comes first, padded to four digits, so that sorting the texts orders the
            // codes by weight: weight 12 gives "0012" and then the code.
            lists.List16.push_back(formatNumber(Val(r.weight), "0000") + r.icao);
            // An IATA field that reads as a non-zero number, such as "123", is not taken as a
            // code.
            if (!r.iata.empty() && Val(r.iata) == 0) {
                lists.List2.push_back(r.iata);
            }
        }
        previousCode = r.icao;
    }
    // Each list is sorted on its own, so the same position in List1 and List2 does not mean the
    // same aerodrome.
    sortListBox(lists.List1);
    sortListBox(lists.List2);
    sortListBox(lists.ListeExc);
    sortListBox(lists.List16);
    return lists;
}

AerodromeListsState buildCompanyLists(const std::vector<std::string>& statusLines) {
    AerodromeListsState lists;
    lists.companyMode = true;
    lists.Text3 = "Orbelins présents dans la documentation compagnie.";
    for (const std::string& line : statusLines) {
        if (line.empty()) {
            continue;
        }
        // Fixed columns: characters 1 to 4 are the code and 6 to 8 the IATA code, with "---" for
        // none. "ABCD XYZ" gives "ABCD" and "XYZ".
        lists.List1.push_back(Left(line, 4));
        const std::string iata = Mid(line, 6, 3);
        if (iata != "---") {
            lists.List2.push_back(iata);
        }
        ++lists.count;
    }
    sortListBox(lists.List1);
    sortListBox(lists.List2);
    return lists;
}

int entryToRestore(const std::vector<std::string>& list1, std::string_view lastCode) {
    if (list1.empty()) {
        return -1;
    }
    if (!lastCode.empty()) {
        for (std::size_t i = 0; i < list1.size(); ++i) {
            // Compares beginnings, so a partial code finds its first match in list order; an entry
            // shorter than lastCode cannot match.
            if (std::string_view(list1[i]).substr(0, lastCode.size()) == lastCode) {
                return static_cast<int>(i);
            }
        }
    }
    return 0;
}

// Only builds the name: neither the form of the cycle code nor the presence of the file is
// checked.
std::filesystem::path fmsContentPath(const std::filesystem::path& dataFolder, std::string_view cycle) {
    return dataFolder / ("ZQ" + std::string(cycle) + ".ini");
}

std::string splashText(std::string_view programVersion, std::string_view dataVersion) {
    return "Orbelins V." + std::string(programVersion) + "\r\nCycle: " + std::string(dataVersion);
}

} // namespace orb
