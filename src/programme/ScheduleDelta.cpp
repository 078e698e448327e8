#include "programme/ScheduleDelta.h"

#include "common/VbText.h"
#include "common/Windows1252.h"
#include "programme/ScheduleLeg.h"

#include <unordered_set>

namespace orb {
namespace {

// The keys of a file's flight legs, any airline: a record whose columns moved or whose period
// runs backwards is refused by the reader and gives no pair.
std::vector<std::string> pairKeys(const ScheduleFile& file, bool group) {
    std::vector<std::string> keys;
    std::unordered_set<std::string> seen;
    for (const FlightLeg& leg : file.legs) {
        std::string key = leg.departure + leg.arrival + foldDeltaType(leg.aircraftType, group);
        if (seen.insert(key).second) {
            keys.push_back(std::move(key));
        }
    }
    return keys;
}

std::string creationText(const ScheduleFile& file) {
    const std::string date = file.carriers.empty() ? std::string() : decodeWindows1252(trim(file.carriers.front().creationText));
    return date.empty() ? "date inconnue" : date;
}

} // namespace

std::string foldDeltaType(std::string_view type, bool groupA320Family) {
    if (groupA320Family && (type == "318" || type == "319" || type == "321" || type == "32A")) {
        return "320";
    }
    return std::string(type);
}

std::vector<std::string> schedulePairKeys(std::string_view text, bool groupA320Family) {
    return pairKeys(readScheduleFile(text), groupA320Family);
}

std::string scheduleCreationText(std::string_view text) { return creationText(readScheduleFile(text)); }

ScheduleDelta scheduleDelta(std::string_view newText, std::string_view oldText, bool groupA320Family) {
    const ScheduleFile newFile = readScheduleFile(newText);
    const ScheduleFile oldFile = readScheduleFile(oldText);
    const std::vector<std::string> oldKeys = pairKeys(oldFile, groupA320Family);
    const std::unordered_set<std::string> old(oldKeys.begin(), oldKeys.end());
    ScheduleDelta out;
    for (const std::string& key : pairKeys(newFile, groupA320Family)) {
        if (!old.contains(key)) {
            out.rows.push_back(key.substr(0, 3) + " " + key.substr(3, 3) + " en " + key.substr(6));
        }
    }
    sortListBox(out.rows);
    const std::string newDate = creationText(newFile);
    const std::string oldDate = creationText(oldFile);
    const std::size_t n = out.rows.size();
    if (n == 0) {
        out.summary = "Pas de vol supplémentaire depuis le  " + oldDate;
    } else if (n == 1) {
        out.summary = "1 Vol présent au " + newDate + " qui n'était pas au programme du " + oldDate;
    } else {
        out.summary = std::to_string(n) + " Vols présents au " + newDate + " qui n'étaient pas au programme du " + oldDate;
    }
    return out;
}

PairFlights deltaPairFlights(std::string_view text, std::string_view row, bool groupA320Family) {
    PairFlights out;
    if (row.size() < 7) {
        return out;
    }
    const std::string wanted = std::string(row.substr(0, 3)) + std::string(row.substr(4, 3)) +
                               std::string(row.substr(row.size() - 3));
    for (const FlightLeg& leg : readScheduleFile(text).legs) {
        if (leg.departure + leg.arrival + foldDeltaType(leg.aircraftType, groupA320Family) != wanted) {
            continue;
        }
        const std::string& line = leg.record;
        const std::string period = leg.firstDateText == leg.lastDateText
                                       ? "Le " + leg.firstDateText
                                       : "Du " + leg.firstDateText + " au " + leg.lastDateText + " (Jours:" +
                                             decodeWindows1252(Mid(line, 29, 8)) + ")";
        out.lastType = leg.aircraftType;
        out.lastArrival = leg.arrival;
        out.rows.push_back(decodeWindows1252(Mid(line, 3, 7)) + " " + leg.departure + "->" + leg.arrival + " " + period + " en " +
                           leg.aircraftType);
    }
    return out;
}

std::string deltaExportText(const std::vector<std::string>& rows, const std::vector<std::string>& testRows) {
    std::string text;
    for (const std::string& row : rows) {
        text += row + "\r\n";
    }
    text += "--- Vols causant des soucis --- :\r\n";
    for (const std::string& row : testRows) {
        text += row + "\r\n";
    }
    return text + "\r\n";
}

} // namespace orb
