/*
 * Turns the loaded schedule into the programme CSV and saves it. programmeText collects the
 * arrival stations, then for each one searches its flights, lists its types and alternates, and
 * appends one row per type. It can end early with partial text flagged as stopped, and
 * writeProgrammeFile checks that flag before it touches the disk. Station codes pass from IATA to
 * ICAO and back through the caller's lookups, so those two must agree for a station's legs to be
 * found.
 */
#include "programme/ProgrammeWriter.h"

#include "common/AtomicFile.h"
#include "common/CsvField.h"
#include "common/DataFiles.h"
#include "common/VbText.h"
#include "common/Windows1252.h"
#include "programme/ProgrammeFile.h"

#include <algorithm>
#include <set>

namespace orb {
namespace {

std::string sisterStations(const ScheduleIndex& schedule, const ProgrammeWriterInputs& in) {
    std::string stations;
    for (const FlightLeg& leg : schedule.legs()) {
        if (leg.owner != "QJ") {
            continue;
        }
        for (const std::string& end : {leg.arrival, leg.departure}) {
            // The leading bar marks where a code starts; programmeText searches with the same bar,
            // so a match cannot begin in the middle of a code.
            const std::string code = "|" + in.icaoOf(end);
            if (stations.find(code) == std::string::npos) {
                stations += code;
            }
        }
    }
    return stations;
}

std::string firstFlightDate(const std::vector<std::string>& lines, std::string_view type) {
    // The first line that ends with the type wins, so the result is the earliest flight only while
    // the lines stay in chronological order. The date is the seven characters from position 8.
    for (const std::string& line : lines) {
        if (Right(line, 3) == type) {
            return Mid(line, 8, 7);
        }
    }
    return {};
}

} // namespace

ProgrammeText programmeText(const ScheduleIndex& schedule, const ProgrammeWriterInputs& in) {
    ProgrammeText out;
    out.text = "Destination;" + in.period + ";D1;D2;D3;D4;D5;D6;D7;D8;D9;D10;;;Nb vols;Types avion;;;;;;;;;;;;;;\r\n";
    std::vector<std::string> stations;
    std::set<std::string> seen;
    for (const FlightLeg& leg : schedule.legs()) {
        const std::string icao = in.icaoOf(leg.arrival);
        // Arrival stations without a known ICAO code get no row. The set only filters repeats; the
        // order comes from the sort below.
        if (!icao.empty() && seen.insert(icao).second) {
            stations.push_back(icao);
        }
    }
    sortListBox(stations);
    const std::string sister = sisterStations(schedule, in);
    const std::string origin(trim(in.origin));
    // The answer latches: once stopAsked has returned true it is not called again, and each later
    // check also reports a stop.
    const auto stop = [&in, &out] {
        out.stopped = out.stopped || (in.stopAsked && in.stopAsked());
        return out.stopped;
    };
    if (stop()) {
        return out;
    }
    for (std::size_t station = 0; station < stations.size(); ++station) {
        const std::string& icao = stations[station];
        if (in.progress) {
            in.progress(station, stations.size());
        }
        FlightSearchQuery query;
        query.station = in.iataOf(icao);
        query.mode = origin.empty() || origin == "*" ? SearchMode::Network : SearchMode::FromOrigin;
        query.origin = origin;
        const FlightSearchResult found = searchFlights(schedule, query);
        if (stop()) {
            return out;
        }
        std::vector<std::string> types;
        // The types come from the legs arriving at the station whatever the origin; the origin is
        // given only to the search that supplies the counts and dates.
        for (std::size_t i : schedule.arrivingAt(query.station)) {
            const std::string& type = schedule.legs()[i].aircraftType;
            if (std::find(types.begin(), types.end(), type) == types.end()) {
                types.push_back(type);
            }
        }
        sortListBox(types);
        std::vector<std::string> alternates = in.alternatesOf ? in.alternatesOf(icao) : std::vector<std::string>{};
        // Besides reporting the cut, this limit keeps the unsigned subtraction that pads the block
        // from wrapping.
        if (alternates.size() > kProgrammeAlternateSlots) {
            alternates.resize(kProgrammeAlternateSlots);
            out.stationsCut.push_back(icao);
        }
        std::string block;
        for (const std::string& alternate : alternates) {
            block += spreadsheetCsvField(Left(alternate, 4)) + ";";
        }
        // The block always holds twelve separators: three alternates bring three, and nine more
        // are added here. It is built once and shared by all rows of the station.
        block += std::string(kProgrammeAlternateSlots - alternates.size(), ';');
        const std::string mark = sister.find("|" + icao) != std::string::npos ? ";DestiKivo" : ";";
        for (const std::string& type : types) {
            if (stop()) {
                return out;
            }
            // A type outside the counted ones has a negative index; its row is still written, with
            // an empty count.
            const int counted = countedTypeIndex(type);
            const std::string count =
                counted >= 0 ? formatNumber(found.perType[static_cast<std::size_t>(counted)], "0") : std::string();
            // Counting from 0, the type is field 15 and the seven separators after it put the
            // first flight's date in field 22, where programmeRoles reads it. Changing their
            // number would shift that date.
            out.text += spreadsheetCsvField(icao) + ";" + spreadsheetCsvField(query.station) + ";" + block + count +
                        ";" + spreadsheetCsvField(type) + ";;;;;;;" +
                        firstFlightDate(found.chronologicalLines, type) + mark + "\r\n";
        }
    }
    out.text += "\r\n";
    return out;
}

ProgrammeWriteResult writeProgrammeFile(const std::filesystem::path& folder, std::string_view cycle,
                                        const ScheduleIndex& schedule, const ProgrammeWriterInputs& in) {
    ProgrammeWriteResult result;
    const std::string name = programmeFileName(cycle);
    if (schedule.legs().empty()) {
        result.message = "Aucun programme des vols n'est chargé : " + name + " n'est pas réécrit.";
        return result;
    }
    const ProgrammeText text = programmeText(schedule, in);
    // A stopped text lacks rows, so it is dropped here, before the existing file can be replaced.
    if (text.stopped) {
        result.message = "L'écriture de " + name + " a été arrêtée : le fichier n'est pas réécrit.";
        return result;
    }
    std::string error;
    if (!writeFileAtomically(dataFilePath(folder, name), encodeWindows1252(text.text), &error)) {
        result.message = name + " n'a pas pu être écrit : " + error;
        return result;
    }
    // Cut stations are reported only after a successful write; on failure the message carries the
    // error instead.
    result.written = true;
    if (!text.stationsCut.empty()) {
        result.message = "Seuls les " + std::to_string(kProgrammeAlternateSlots) +
                         " premiers dégagements du catalogue sont écrits pour :";
        result.stationsCut = text.stationsCut;
    }
    return result;
}

} // namespace orb
