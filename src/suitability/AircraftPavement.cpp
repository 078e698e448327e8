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

// What field i of a block line holds, for the messages.
std::string fieldName(std::size_t index) {
    static const char* const kNames[] = {"", "MRW", "pression des roues", "masse de référence"};
    if (index < 4) {
        return kNames[index];
    }
    if (index < 12) {
        return std::string(index < 8 ? "ACN souple " : "ACN rigide ") +
               static_cast<char>('A' + (index - 4) % 4);
    }
    return "OEW";
}

// The fields of one block line that the computation reads, in field order.
const std::vector<std::size_t> kAircraftLineNumbers = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
const std::vector<std::size_t> kRowNumbers = {3, 4, 5, 6, 7, 8, 9, 10, 11};

// The first field of `indexes` that is empty or holds no number, as "ligne 5 : valeur «7O»
// illisible" or "ligne 5 : ACN souple B vide". With `massCount`, field 3 is a list of that many
// masses joined by "|" ("ligne 12 : 2 masses au lieu de 8").
std::string unreadableField(const std::vector<std::string>& fields, const std::vector<std::size_t>& indexes,
                            std::size_t lineNumber, std::size_t massCount = 1) {
    const std::string line = "ligne " + std::to_string(lineNumber) + " : ";
    for (std::size_t index : indexes) {
        const std::string value(trim(fieldAt(fields, index)));
        if (value.empty()) {
            return line + fieldName(index) + " vide";
        }
        const std::size_t expected = index == 3 ? massCount : 1;
        const std::vector<std::string> parts = index == 3 ? Split(value, "|") : std::vector{value};
        for (const std::string& part : parts) {
            if (!trim(part).empty() && !isFileNumber(trim(part))) {
                return line + "valeur «" + value + "» illisible";
            }
        }
        if (parts.size() != expected) {
            return line + std::to_string(parts.size()) + " masse" + (parts.size() > 1 ? "s" : "") +
                   " au lieu de " + std::to_string(expected);
        }
        for (const std::string& part : parts) {
            if (trim(part).empty()) {
                return line + "masse vide dans «" + value + "»";
            }
        }
    }
    return {};
}

// Where the rows of one aircraft block stand in the file (1-based; 0 for a row it lacks), and
// their fields.
struct BlockLines {
    std::array<std::size_t, 3> lineNumbers{};
    std::array<std::vector<std::string>, 3> fields;
};

// Why a block cannot be judged, or empty: a second row missing, or a field of the rows its form
// uses that is empty or holds no number; in the three-row form the second row's mass field holds
// exactly eight masses, in the two-row form one.
std::string unreadableBlock(const AircraftPavement& aircraft, const BlockLines& block) {
    if (block.lineNumbers[1] == 0) {
        return "ligne " + std::to_string(block.lineNumbers[0]) +
               " : pas de deuxième ligne (masse de référence et ACN)";
    }
    std::string reason = unreadableField(block.fields[0], kAircraftLineNumbers, block.lineNumbers[0]);
    if (reason.empty()) {
        reason =
            unreadableField(block.fields[1], kRowNumbers, block.lineNumbers[1], aircraft.threeRows ? 8 : 1);
    }
    if (reason.empty() && aircraft.threeRows) {
        reason = unreadableField(block.fields[2], kRowNumbers, block.lineNumbers[2]);
    }
    return reason;
}

} // namespace

AircraftPavementFile parseAircraftPavement(std::string_view fileBytes) {
    AircraftPavementFile file;
    std::vector<BlockLines> blocks; // one per aircraft, for the checks once every block is whole
    const std::vector<std::string> lines = splitLines(decodeTextFile(fileBytes));
    // Rows of the block being read: 1 after an aircraft line, 2 after its second row, 3 when full.
    int rowsRead = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (isBlank(line)) {
            continue;
        }
        std::vector<std::string> fields = Split(line, ";");
        const std::string first = fieldAt(fields, 0);
        const std::size_t lineNumber = i + 1;
        if (first == "Avion") {
            rowsRead = 0;
            continue;
        }
        if (!first.empty()) {
            AircraftPavement aircraft;
            aircraft.name = first;
            aircraft.mrwT = fieldAt(fields, 1);
            aircraft.tyrePressureMpa = fieldAt(fields, 2);
            aircraft.row1 = rowFrom(fields);
            aircraft.oewT = fieldAt(fields, 12);
            aircraft.lineNumber = lineNumber;
            file.aircraft.push_back(std::move(aircraft));
            blocks.push_back({{lineNumber, 0, 0}, {std::move(fields), {}, {}}});
            rowsRead = 1;
            continue;
        }
        if (rowsRead == 1) {
            file.aircraft.back().row2 = rowFrom(fields);
            blocks.back().lineNumbers[1] = lineNumber;
            blocks.back().fields[1] = std::move(fields);
            rowsRead = 2;
        } else if (rowsRead == 2 && fieldAt(fields, 1) == "A") {
            file.aircraft.back().row3 = rowFrom(fields);
            file.aircraft.back().threeRows = true;
            blocks.back().lineNumbers[2] = lineNumber;
            blocks.back().fields[2] = std::move(fields);
            rowsRead = 3;
        } else {
            file.skipped.push_back(SkippedLine{i + 1, rowsRead == 0 ? "continuation line without an aircraft"
                                                                    : "continuation line beyond the block"});
        }
    }
    for (std::size_t a = 0; a < file.aircraft.size(); ++a) {
        file.aircraft[a].unreadable = unreadableBlock(file.aircraft[a], blocks[a]);
    }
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
