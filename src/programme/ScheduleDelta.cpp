#include "programme/ScheduleDelta.h"

#include "common/TextLines.h"
#include "common/VbText.h"
#include "programme/ScheduleLeg.h"

#include <unordered_set>

namespace orb {
namespace {

// A flight leg of any airline whose columns read (the leg reader's checks): a record whose
// columns moved or whose period runs backwards gives no pair.
bool isLeg(std::string_view line) { return line.size() >= 75 && line[0] == '3' && readFlightLeg(line).leg; }

std::string keyOf(std::string_view line, bool group) {
    return Mid(line, 37, 3) + Mid(line, 55, 3) + foldDeltaType(Mid(line, 73, 3), group);
}

} // namespace

std::string foldDeltaType(std::string_view type, bool groupA320Family) {
    if (groupA320Family && (type == "318" || type == "319" || type == "321" || type == "32A")) {
        return "320";
    }
    return std::string(type);
}

std::vector<std::string> schedulePairKeys(std::string_view text, bool groupA320Family) {
    std::vector<std::string> keys;
    std::unordered_set<std::string> seen;
    forEachLine(text, [&](std::size_t, std::string_view line) {
        if (isLeg(line)) {
            std::string key = keyOf(line, groupA320Family);
            if (seen.insert(key).second) {
                keys.push_back(std::move(key));
            }
        }
        return true;
    });
    return keys;
}

std::string scheduleCreationText(std::string_view text) {
    std::string date;
    forEachLine(text, [&](std::size_t, std::string_view line) {
        if (!line.empty() && line[0] == '2') {
            date = trim(Mid(line, 29, 7));
            return false;
        }
        return true;
    });
    return date.empty() ? "date inconnue" : date;
}

ScheduleDelta scheduleDelta(std::string_view newText, std::string_view oldText, bool groupA320Family) {
    const std::vector<std::string> oldKeys = schedulePairKeys(oldText, groupA320Family);
    const std::unordered_set<std::string> old(oldKeys.begin(), oldKeys.end());
    ScheduleDelta out;
    for (const std::string& key : schedulePairKeys(newText, groupA320Family)) {
        if (!old.contains(key)) {
            out.rows.push_back(key.substr(0, 3) + " " + key.substr(3, 3) + " en " + key.substr(6));
        }
    }
    sortListBox(out.rows);
    const std::string newDate = scheduleCreationText(newText);
    const std::string oldDate = scheduleCreationText(oldText);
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
    forEachLine(text, [&](std::size_t, std::string_view line) {
        if (isLeg(line) && keyOf(line, groupA320Family) == wanted) {
            const std::string first = Mid(line, 15, 7);
            const std::string last = Mid(line, 22, 7);
            const std::string period = first == last ? "Le " + first
                                                     : "Du " + first + " au " + last + " (Jours:" + Mid(line, 29, 8) + ")";
            out.lastType = Mid(line, 73, 3);
            out.lastArrival = Mid(line, 55, 3);
            out.rows.push_back(Mid(line, 3, 7) + " " + Mid(line, 37, 3) + "->" + out.lastArrival + " " + period + " en " +
                               out.lastType);
        }
        return true;
    });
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
