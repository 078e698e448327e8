#include "suitability/AircraftPavement.h"

#include "common/TextFile.h"
#include "common/VbText.h"

namespace orb {
namespace {

PavementRow rowFrom(const std::vector<std::string>& fields) {
    PavementRow row;
    row.massT = fieldAt(fields, 3);
    for (std::size_t i = 0; i < 8; ++i) {
        row.acn[i] = fieldAt(fields, 4 + i);
    }
    return row;
}

bool isBlank(std::string_view line) { return trim(line).empty(); }

// A number of the file: digits with at most one "." or "," among them; no sign, no exponent.
bool isFileNumber(std::string_view text) {
    bool digit = false;
    bool separator = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if ((c == '.' || c == ',') && !separator) {
            separator = true;
        } else {
            return false;
        }
    }
    return digit;
}

// The first field of `indexes` that holds text but no number, as "ligne 5 : valeur «7O» illisible".
std::string unreadableNumber(const std::vector<std::string>& fields, const std::vector<std::size_t>& indexes,
                             std::size_t lineNumber, bool massList = false) {
    for (std::size_t index : indexes) {
        const std::string value(trim(fieldAt(fields, index)));
        if (value.empty()) {
            continue;
        }
        const std::vector<std::string> parts = massList && index == 3 ? Split(value, "|") : std::vector{value};
        for (const std::string& part : parts) {
            if (!isFileNumber(trim(part))) {
                return "ligne " + std::to_string(lineNumber) + " : valeur «" + value + "» illisible";
            }
        }
    }
    return {};
}

const std::vector<std::size_t> kRowNumbers = {3, 4, 5, 6, 7, 8, 9, 10, 11};

void noteUnreadable(AircraftPavement& aircraft, std::string reason) {
    if (aircraft.unreadable.empty() && !reason.empty()) {
        aircraft.unreadable = std::move(reason);
    }
}

void checkSecondRow(AircraftPavement* aircraft, int rowsRead) {
    if (aircraft && rowsRead == 1) {
        noteUnreadable(*aircraft, "ligne " + std::to_string(aircraft->lineNumber) +
                                      " : pas de deuxième ligne (masse de référence et ACN)");
    }
}

} // namespace

AircraftPavementFile parseAircraftPavement(std::string_view fileBytes) {
    AircraftPavementFile file;
    const std::vector<std::string> lines = splitLines(decodeTextFile(fileBytes));
    // Rows of the block being read: 1 after an aircraft line, 2 after its second row, 3 when full.
    int rowsRead = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (isBlank(line)) {
            continue;
        }
        const std::vector<std::string> fields = Split(line, ";");
        const std::string first = fieldAt(fields, 0);
        const std::size_t lineNumber = i + 1;
        AircraftPavement* current = file.aircraft.empty() ? nullptr : &file.aircraft.back();
        if (first == "Avion") {
            checkSecondRow(current, rowsRead);
            rowsRead = 0;
            continue;
        }
        if (!first.empty()) {
            checkSecondRow(current, rowsRead);
            AircraftPavement aircraft;
            aircraft.name = first;
            aircraft.mrwT = fieldAt(fields, 1);
            aircraft.tyrePressureMpa = fieldAt(fields, 2);
            aircraft.row1 = rowFrom(fields);
            aircraft.oewT = fieldAt(fields, 12);
            aircraft.lineNumber = lineNumber;
            aircraft.unreadable = unreadableNumber(fields, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, lineNumber);
            file.aircraft.push_back(std::move(aircraft));
            rowsRead = 1;
            continue;
        }
        if (rowsRead == 1) {
            current->row2 = rowFrom(fields);
            noteUnreadable(*current, unreadableNumber(fields, kRowNumbers, lineNumber, true));
            rowsRead = 2;
        } else if (rowsRead == 2 && fieldAt(fields, 1) == "A") {
            current->row3 = rowFrom(fields);
            current->threeRows = true;
            noteUnreadable(*current, unreadableNumber(fields, kRowNumbers, lineNumber));
            rowsRead = 3;
        } else {
            file.skipped.push_back(SkippedLine{i + 1, rowsRead == 0 ? "continuation line without an aircraft"
                                                                    : "continuation line beyond the block"});
        }
    }
    checkSecondRow(file.aircraft.empty() ? nullptr : &file.aircraft.back(), rowsRead);
    return file;
}

std::optional<AircraftPavementFile> loadAircraftPavement(const std::filesystem::path& file) {
    const auto bytes = readTextBytes(file);
    if (!bytes) {
        return std::nullopt;
    }
    return parseAircraftPavement(*bytes);
}

const std::string& acnAt(const AircraftPavement& aircraft, int row, int pavement, int subgrade) {
    static const std::string kEmpty;
    if (pavement < 0 || pavement > 1 || subgrade < 0 || subgrade > 3) {
        return kEmpty;
    }
    const std::size_t column = static_cast<std::size_t>(4 * pavement + subgrade);
    switch (row) {
    case 1: return aircraft.row1.acn[column];
    case 2: return aircraft.row2.acn[column];
    case 3: return aircraft.row3.acn[column];
    default: return kEmpty;
    }
}

} // namespace orb
