/*
 * Compares two schedules by departure, arrival and aircraft type, and lists what only the newer
 * one has. Each readable leg is packed into a 64-bit key, so sorting and comparing work on plain
 * numbers, and keys become text again only for output. readDeltaSchedule prepares each side as a
 * sorted set, scheduleDelta subtracts the old from the new, and deltaPairFlights takes one
 * resulting row back to the legs behind it. The same grouping flag has to be used throughout, or
 * keys for the same flights differ.
 */
#include "programme/ScheduleDelta.h"

#include "common/TextFile.h"
#include "common/TextLines.h"
#include "common/VbText.h"
#include "programme/ScheduleLeg.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <unordered_set>

namespace orb {
namespace {

// Columns `column` to `column + length - 1` (1-based) of a record.
std::string_view columns(std::string_view record, std::size_t column, std::size_t length) {
    // The start is tested first because substr throws when it lies beyond the end; a length that
    // runs past the end is merely shortened.
    return column - 1 < record.size() ? record.substr(column - 1, length) : std::string_view();
}

// Calls `each(record)` for every flight leg of a schedule's bytes that the schedule reader reads, any
// airline, in file order, the record taken as a view: a record whose columns moved or whose
// period runs backwards gives no pair.
template <typename Each> void forEachReadableLeg(std::string_view bytes, Each each) {
    forEachColumnLine(bytes, [&each](std::size_t, std::string_view line) {
        if (!line.empty() && line[0] == '3' && isReadableFlightLeg(line)) {
            each(line);
        }
    });
}

// A pair key, departure + arrival + folded type (foldDeltaType), as one number: nine characters
// of a leg that reads (capitals, and capitals or digits for the type), six bits each.
using PairKey = std::uint64_t;

// The record must have passed isReadableFlightLeg: columns up to 75 are read here without a bounds
// check, and other characters could overflow their six bits.
PairKey pairKeyOf(std::string_view record, bool group) {
    const char* r = record.data();
    // '0' becomes 0, 'A' 17 and 'Z' 42, all below 64. The first character takes the highest bits,
    // so keys sort in the same order as their texts.
    const auto bits = [](char c) { return static_cast<PairKey>(static_cast<unsigned char>(c) - '0'); };
    // Departure (columns 37-39), arrival (55-57), type (73-75).
    PairKey key = bits(r[36]) << 48 | bits(r[37]) << 42 | bits(r[38]) << 36 | bits(r[54]) << 30 |
                  bits(r[55]) << 24 | bits(r[56]) << 18;
    // The view stays valid: it points either into the record or at the literal "320".
    const std::string_view type = foldDeltaType(record.substr(72, 3), group);
    return key | bits(type[0]) << 12 | bits(type[1]) << 6 | bits(type[2]);
}

std::string pairKeyText(PairKey key) {
    std::string text(9, ' ');
    // Unpacks from the last character, which sits in the lowest six bits. The type "320" is packed
    // as 3 * 4096 + 2 * 64 + 0 = 12416; masking and shifting yields '0', then '2', then '3'.
    for (std::size_t i = 9; i-- > 0; key >>= 6) {
        text[i] = static_cast<char>('0' + (key & 0x3F));
    }
    return text;
}

// The carrier record's creation date (columns 29-35), decoded.
std::string creationColumns(std::string_view record) {
    return columnText(trim(columns(record, 29, 7)));
}

// The distinct keys of a schedule's legs, first seen first.
std::vector<PairKey> pairKeys(std::string_view bytes, bool group) {
    std::vector<PairKey> keys;
    std::unordered_set<PairKey> seen;
    forEachReadableLeg(bytes, [&](std::string_view record) {
        const PairKey key = pairKeyOf(record, group);
        if (seen.insert(key).second) {
            keys.push_back(key);
        }
    });
    return keys;
}

// The creation date (columns 29-35) of the first carrier record, decoded; "date inconnue"
// without one.
std::string creationText(std::string_view bytes) {
    std::string date;
    forEachColumnLine(bytes, [&date](std::size_t, std::string_view line) {
        // Returning true moves on to the next line and false ends the walk, so only the first
        // carrier record is consulted, even when its date is blank.
        if (line.empty() || line[0] != '2') {
            return true;
        }
        date = creationColumns(line);
        return false;
    });
    return date.empty() ? "date inconnue" : date;
}

} // namespace

DeltaSchedule readDeltaSchedule(std::string_view bytes, bool group) {
    DeltaSchedule side;
    bool carrier = false;
    forEachColumnLine(bytes, [&](std::size_t, std::string_view line) {
        if (line.empty()) {
            return;
        }
        if (line[0] == '3' && isReadableFlightLeg(line)) {
            side.pairs.push_back(pairKeyOf(line, group));
        } else if (line[0] == '2' && !carrier) {
            // A flag is used rather than a test for an empty date, so that a first carrier record
            // with a blank date still keeps later ones from supplying theirs.
            carrier = true;
            side.creation = creationColumns(line);
        }
    });
    // set_difference needs sorted input and respects repeats: a pair held twice by the new
    // schedule and once by the old would be left over once and reported as new. Sorting also
    // brings equal keys together, which unique requires.
    std::sort(side.pairs.begin(), side.pairs.end());
    side.pairs.erase(std::unique(side.pairs.begin(), side.pairs.end()), side.pairs.end());
    if (side.creation.empty()) {
        side.creation = "date inconnue";
    }
    return side;
}

std::string_view foldDeltaType(std::string_view type, bool groupA320Family) {
    if (groupA320Family && (type == "318" || type == "319" || type == "321" || type == "32A")) {
        return "320";
    }
    return type;
}

std::vector<std::string> schedulePairKeys(std::string_view text, bool groupA320Family) {
    std::vector<std::string> keys;
    for (PairKey key : pairKeys(text, groupA320Family)) {
        keys.push_back(pairKeyText(key));
    }
    return keys;
}

std::string scheduleCreationText(std::string_view text) {
    return creationText(text);
}

ScheduleDelta scheduleDelta(std::string_view newText, std::string_view oldText, bool groupA320Family) {
    // Both sides take the same flag. If only the new one were grouped, a 319 flown in both
    // schedules would become 320 there and look like an addition.
    return scheduleDelta(readDeltaSchedule(newText, groupA320Family),
                         readDeltaSchedule(oldText, groupA320Family));
}

ScheduleDelta scheduleDelta(const DeltaSchedule& fresh, const DeltaSchedule& old) {
    std::vector<PairKey> added;
    std::set_difference(fresh.pairs.begin(), fresh.pairs.end(), old.pairs.begin(), old.pairs.end(),
                        std::back_inserter(added));
    ScheduleDelta out;
    for (PairKey key : added) {
        const std::string text = pairKeyText(key);
        // "CDGJFK320" becomes "CDG JFK en 320". deltaPairFlights takes such a row apart by
        // position, so the two layouts must change together.
        out.rows.push_back(text.substr(0, 3) + " " + text.substr(3, 3) + " en " + text.substr(6));
    }
    sortListBox(out.rows);
    const std::string& newDate = fresh.creation;
    const std::string& oldDate = old.creation;
    const std::size_t n = out.rows.size();
    // Without additions only the old date is named; the other two branches differ in singular and
    // plural.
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
    // Seven characters are the least that the two station codes and the space between them need; a
    // shorter row would put the positions below out of range.
    if (row.size() < 7) {
        return out;
    }
    // Takes characters 0 to 2, 4 to 6 and the last three, so "CDG JFK en 320" gives back
    // "CDGJFK320".
    const std::string wanted = std::string(row.substr(0, 3)) + std::string(row.substr(4, 3)) +
                               std::string(row.substr(row.size() - 3));
    forEachReadableLeg(text, [&](std::string_view line) {
        const std::string_view type = columns(line, 73, 3);
        // The folded keys are compared, so with grouping a 319 leg matches a row ending in 320,
        // while the text built below still shows 319.
        if (pairKeyText(pairKeyOf(line, groupA320Family)) != wanted) {
            return;
        }
        const std::string first(columns(line, 15, 7));
        const std::string last(columns(line, 22, 7));
        // A period of one day shows just that date. Otherwise the days of operation follow, taken
        // with the column after them, hence the blank before the closing bracket in "1 3 5 7 )".
        const std::string period = first == last ? "Le " + first
                                                 : "Du " + first + " au " + last +
                                                       " (Jours:" + columnText(columns(line, 29, 8)) + ")";
        // Each match overwrites these two, which leaves the last leg's values at the end. They
        // must be set before the row is built, because the row reads them.
        out.lastType = std::string(type);
        out.lastArrival = std::string(columns(line, 55, 3));
        out.rows.push_back(columnText(columns(line, 3, 7)) + " " + std::string(columns(line, 37, 3)) + "->" +
                           out.lastArrival + " " + period + " en " + out.lastType);
    });
    return out;
}

std::string deltaExportText(const std::vector<std::string>& rows, const std::vector<std::string>& testRows) {
    std::string text;
    for (const std::string& row : rows) {
        text += row + "\r\n";
    }
    // The heading is written even when there are no test rows, and the text ends with an empty
    // line.
    text += "--- Vols causant des soucis --- :\r\n";
    for (const std::string& row : testRows) {
        text += row + "\r\n";
    }
    return text + "\r\n";
}

} // namespace orb
