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
            file.aircraft.push_back(std::move(aircraft));
            rowsRead = 1;
            continue;
        }
        if (rowsRead == 1) {
            file.aircraft.back().row2 = rowFrom(fields);
            rowsRead = 2;
        } else if (rowsRead == 2 && fieldAt(fields, 1) == "A") {
            file.aircraft.back().row3 = rowFrom(fields);
            file.aircraft.back().threeRows = true;
            rowsRead = 3;
        } else {
            file.skipped.push_back(SkippedLine{i + 1, rowsRead == 0 ? "continuation line without an aircraft"
                                                                    : "continuation line beyond the block"});
        }
    }
    return file;
}

std::optional<AircraftPavementFile> loadAircraftPavement(const std::filesystem::path& file) {
    const auto bytes = readFileBytes(file);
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
