// The readers of the schedule, the programme file, the minima file and the aerodrome file beside
// the way they read before they took views from one pass (kept here literally, for the ratios):
// the whole file decoded, every line end rewritten CR LF, the text split again into line copies,
// the schedule read whole into legs before the cleaner or the delta looked at a record, the
// programme and minima fields copied out of their lines. Each "...Previous" benchmark beside its
// reader's own (ProgrammeBench, MinimaBench, InitialisationBench) gives the ratio in one run.
// Aims: every reader at least as fast as its previous way; the delta at least ten times faster
// than its literal key lists (BM_SampleDeltaLiteral).
//
// Reader/<file>/firstRelease and Reader/<file>/now: every reader of an outside file beside the
// reader of the first release (FirstReleaseReaders.h), on the same sample bytes in memory (the
// minima file and the abbreviations from the disk, as the program reads them); the schedule's
// cleaner and delta, which the first release did not have as readers of their own, alone.
// bench/readers-table runs them interleaved and prints the table with the ratios, and with
// --base runs the "now" ones of this program and of a base commit's build in turn. The sample's
// aerodrome file holds no byte above 127, so the rows "(hard, mixed)" read the hard twin's
// aerodrome and navaid files, whose lines mix UTF-8 and Windows-1252 (the folder
// ORBELINS_HARD_SAMPLE_DIR names, written by tools/make_sample_data.py --hard; the build's
// sample-hard without it), and the rows "(UTF-16)" the sample's files saved in UTF-16 with the
// mark, low byte first: the paths that decode.
#include "aerodromeinfo/Minima.h"
#include "aerodromes/Abbreviations.h"
#include "aerodromes/CodeConversion.h"
#include "aerodromes/NavaidFile.h"
#include "fleetstatus/StatusFile.h"
#include "fleetstatus/Studies.h"
#include "fmscontent/FmsContent.h"
#include "programme/AlternatesCatalogue.h"
#include "programme/ScheduleLeg.h"
#include "common/TextFile.h"
#include "common/TextLines.h"
#include "common/VbText.h"
#include "common/Windows1252.h"
#include "programme/ProgrammeFile.h"
#include "programme/ScheduleDelta.h"
#include "programme/SsimFile.h"

#include "FirstReleaseReaders.h"
#include "SampleData.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <unordered_map>
#include <unordered_set>

namespace {

using namespace std::chrono;
using orb::bench::kSampleDir;

// --- The text reader: decoded whole, line ends rewritten, split into copies.

std::pair<std::size_t, std::size_t> lineEndAt(std::string_view text, std::size_t start) {
    // The pair returned is the end of the line's text and the start of the next line. When no line
    // end is left both are the text's size, which ends the callers' loops.
    const std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
        return {text.size(), text.size()};
    }
    // CR LF is one end of two bytes, a lone CR or LF an end of one byte. The size is tested before
    // the next byte is read, since a CR can be the last byte: the bytes A, CR, LF give {1, 3}, and
    // A, CR alone give {1, 2}.
    const bool crLf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    return {end, end + (crLf ? 2 : 1)};
}

// Decodes first, then looks for a line end other than CR LF. A text without one is returned as
// decoded; otherwise a second pass builds a copy with each end written CR LF, so that A, LF, B
// becomes A, CR, LF, B.
std::string decodeTextFile(std::string_view bytes) {
    std::string text = orb::decodeTextBytes(bytes);
    // Each step jumps two bytes past an end, over the CR and its LF. The first lone CR or LF
    // clears the flag and stops the scan; a text with no line end at all leaves it set.
    bool crLfOnly = true;
    for (std::size_t at = text.find_first_of("\r\n"); at != std::string::npos && crLfOnly;
         at = text.find_first_of("\r\n", at + 2)) {
        crLfOnly = text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n';
    }
    if (crLfOnly) {
        return text;
    }
    std::string out;
    // Every lone CR or LF grows by one byte in the copy. The spare room of one byte in 32 is
    // enough without a new allocation as long as the lines average 32 bytes or more.
    out.reserve(text.size() + text.size() / 32);
    const std::string_view view(text);
    for (std::size_t start = 0; start < view.size();) {
        const auto [end, next] = lineEndAt(view, start);
        out.append(view.substr(start, end - start));
        // The end equals the text's size only for a last line without a line end, and none is
        // added to it.
        if (end < view.size()) {
            out.append("\r\n");
        }
        start = next;
    }
    return out;
}

// A line end closes a line and does not open another: A, CR, LF gives one line, while A, CR, LF,
// CR, LF, B gives three, the middle one empty. An empty text gives no line.
std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const auto [end, next] = lineEndAt(text, start);
        lines.emplace_back(text.substr(start, end - start));
        start = next;
    }
    return lines;
}

// --- The schedule: every record read whole into a leg before anyone looks at it.

std::optional<int> digits(std::string_view text) {
    // One character that is not a digit refuses the whole text, and so does an empty text; neither
    // is read as 0 here. variationMinutes makes that choice itself with value_or.
    if (text.empty()) {
        return std::nullopt;
    }
    int value = 0;
    for (char c : text) {
        // The cast is needed because isdigit is undefined for a negative value, which a byte above
        // 127 gives where char is signed.
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

// The sign stands in signColumn and the hours and minutes in the four columns after it. With
// signColumn 48, "-" there and "0330" in columns 49 to 52 give -(3 * 60 + 30) = -210.
int variationMinutes(std::string_view record, long signColumn) {
    const std::string hhmm = orb::Mid(record, signColumn + 1, 4);
    // Hours and minutes fall back to 0 separately, so a blank or unreadable variation does not
    // refuse the leg. A sign other than "-" counts as plus.
    const int minutes =
        digits(orb::Left(hhmm, 2)).value_or(0) * 60 + digits(orb::Mid(hhmm, 3, 2)).value_or(0);
    return orb::Mid(record, signColumn, 1) == "-" ? -minutes : minutes;
}

bool isCapital(char c) {
    return c >= 'A' && c <= 'Z';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
// Exactly three capitals are required. pairKeys joins two stations without a separator and
// scheduleDelta cuts them apart again by position, so a code of another length would shift the
// cut.
bool isStation(std::string_view code) {
    return code.size() == 3 && std::all_of(code.begin(), code.end(), isCapital);
}
// Unlike a station, an aircraft type may hold digits, as 77W does.
bool isTypeCode(std::string_view code) {
    return code.size() == 3 &&
           std::all_of(code.begin(), code.end(), [](char c) { return isCapital(c) || isDigit(c); });
}
// Without the cast a byte above 127 would compare as a negative number where char is signed, and
// would never be found.
bool hasHighByte(std::string_view record) {
    return std::any_of(record.begin(), record.end(),
                       [](char c) { return static_cast<unsigned char>(c) > 127; });
}
// Columns count from 1: columns(record, 15, 7) views the bytes at offsets 14 to 20. A field that
// starts past the end is empty and one that runs past it is cut short, so callers must check the
// length of fields they need whole. The view is valid only as long as the record.
std::string_view columns(std::string_view record, std::size_t column, std::size_t length) {
    return column - 1 < record.size() ? record.substr(column - 1, length) : std::string_view();
}

// The prefixes begin with the record type 3, so a header or carrier record never matches. This
// lets readScheduleFile ask the question of any line before it looks at the record's type.
bool isGroupFlightLeg(std::string_view record) {
    for (std::string_view prefix : {"3 ZQ", "3 QX", "3 Z7"}) {
        if (record.starts_with(prefix)) {
            return true;
        }
    }
    return false;
}

// The same date reading in both readers of the first release.
using orb::bench::firstrelease::parseSsimDate;

// A flight-leg record read, or why it cannot be.
struct LegRead {
    // readFlightLeg fills either this or the problem text, never both.
    std::optional<orb::FlightLeg> leg;
    std::string problem;
};

// The checks run in the order of the returns and the first failure is the only one reported. The
// leg is created after the last check, so a caller never sees one partly filled.
LegRead readFlightLeg(std::string_view line) {
    LegRead out;
    const bool highByte = hasHighByte(line);
    // Decodes field by field, after the columns are cut from the raw bytes. Decoding the record
    // first would turn one byte into two or three and move the columns behind it. A plain ASCII
    // record is only copied.
    const auto text = [highByte](std::string_view bytes) {
        return highByte ? orb::decodeWindows1252(bytes) : std::string(bytes);
    };
    // A byte above 127 is accepted only in a record of exactly 200 bytes, where one byte can still
    // stand for one column. At 201 bytes, for instance, a character stored as two bytes may have
    // pushed the later fields to the right.
    if (highByte && line.size() != 200) {
        out.problem = "caractère non ASCII qui décale les colonnes";
        return out;
    }
    // The aircraft type ends at column 75 and is the last field a leg must have, so from here on
    // the required fields are whole. The owner in columns 129 and 130 may be missing; it is then
    // empty.
    if (line.size() < 75) {
        out.problem = "vol trop court";
        return out;
    }
    const std::string_view firstText = columns(line, 15, 7);
    const std::string_view lastText = columns(line, 22, 7);
    const auto first = parseSsimDate(firstText);
    const auto last = parseSsimDate(lastText);
    if (!first || !last) {
        out.problem = "dates de période illisibles: " + text(firstText) + " " + text(lastText);
        return out;
    }
    // A period of a single day, with both dates equal, is accepted.
    if (sys_days{*last} < sys_days{*first}) {
        out.problem = "période à l'envers: " + text(firstText) + " " + text(lastText);
        return out;
    }
    const std::string_view departure = columns(line, 37, 3);
    const std::string_view arrival = columns(line, 55, 3);
    const std::string_view type = columns(line, 73, 3);
    if (!isStation(departure) || !isStation(arrival)) {
        out.problem = "escales illisibles: «" + text(departure) + "» «" + text(arrival) + "»";
        return out;
    }
    if (!isTypeCode(type)) {
        out.problem = "type avion illisible: «" + text(type) + "»";
        return out;
    }
    orb::FlightLeg& leg = out.leg.emplace();
    // The raw bytes are kept, not decoded text: cleanSchedule writes this record back as it was
    // read.
    leg.record = std::string(line);
    leg.airline = std::string(columns(line, 3, 2));
    leg.flightNumber = text(columns(line, 6, 4));
    leg.firstDateText = std::string(firstText);
    leg.lastDateText = std::string(lastText);
    leg.firstDate = *first;
    leg.lastDate = *last;
    leg.daysOfOperation = text(columns(line, 29, 7));
    leg.departure = std::string(departure);
    leg.departureTime = text(columns(line, 40, 4));
    leg.departureVariationMin = variationMinutes(line, 48);
    leg.arrival = std::string(arrival);
    leg.arrivalTime = text(columns(line, 58, 4));
    leg.arrivalVariationMin = variationMinutes(line, 66);
    leg.aircraftType = std::string(type);
    leg.owner = text(columns(line, 129, 2));
    leg.groupLeg = isGroupFlightLeg(line);
    return out;
}

// Sorts the lines into headers, carriers, legs read and legs refused, each entry with its line
// number. Since one pass appends to all four lists, each is in rising line order and no line
// number is in two of them; cleanSchedule merges them on that basis.
orb::ScheduleFile readScheduleFile(std::string_view bytes) {
    orb::ScheduleFile out;
    out.lineCount = orb::forEachLine(bytes, [&out](std::size_t number, std::string_view line) {
        if (line.empty()) {
            return;
        }
        // One text gathers all that is wrong with a record, joined by "; ". A carrier record can
        // have both a wrong length and an unreadable date, and still makes one entry in the
        // problems.
        std::string problem;
        const auto note = [&problem](std::string reason) {
            problem += problem.empty() ? std::move(reason) : "; " + reason;
        };
        const bool groupLeg = isGroupFlightLeg(line);
        const std::string wrongLength =
            line.size() == orb::kSsimRecordLength
                ? std::string()
                : "enregistrement de " + std::to_string(line.size()) + " caractères au lieu de 200";
        // For a group leg the length is held back until the leg has been read. If the leg is
        // refused, its own reason is reported in place of the length: a group leg of 60 bytes
        // gives only "vol trop court".
        if (!wrongLength.empty() && !groupLeg) {
            note(wrongLength);
        }
        // A record that starts with any other character enters none of the lists, so the cleaner
        // does not write it out. At most its length is noted as a problem.
        if (line[0] == '1') {
            out.headers.push_back({number, std::string(line)});
        } else if (line[0] == '2') {
            orb::CarrierRecord& carrier = out.carriers.emplace_back();
            carrier.lineNumber = number;
            carrier.text = std::string(line);
            carrier.validToText = std::string(columns(line, 22, 7));
            carrier.creationText = std::string(columns(line, 29, 7));
            // A date that cannot be read leaves its field empty but the carrier record is kept;
            // loadSchedule passes over the empty dates when it works out the period.
            carrier.validTo = parseSsimDate(carrier.validToText);
            carrier.creation = parseSsimDate(carrier.creationText);
            if (!carrier.validTo || !carrier.creation) {
                note("date de l'enregistrement transporteur illisible");
            }
        } else if (line[0] == '3') {
            // The reason for refusing a leg is noted only for the group's own flights. Legs of
            // other airlines are refused without a reason, though a wrong length has already been
            // noted for them above.
            LegRead read = readFlightLeg(line);
            if (read.leg) {
                if (groupLeg && !wrongLength.empty()) {
                    note(wrongLength);
                }
                read.leg->lineNumber = number;
                out.legs.push_back(std::move(*read.leg));
            } else {
                if (groupLeg) {
                    note(std::move(read.problem));
                }
                // The line is kept whatever its airline, because the cleaner must still decide
                // whether to write out a record that could not be read.
                out.refusedLegs.push_back({number, std::string(line)});
            }
        }
        if (!problem.empty()) {
            out.problems.push_back({number, std::move(problem)});
        }
    });
    return out;
}

// Reads every leg of the file first and only then drops those of other airlines. The types, the
// sister stations and the index therefore cover group legs alone, while the problems and the line
// count cover the whole file.
orb::LoadedSchedule loadSchedule(std::string_view text,
                                 const std::function<std::string(std::string_view)>& icaoOf) {
    orb::ScheduleFile file = readScheduleFile(text);
    orb::LoadedSchedule out;
    out.problems = std::move(file.problems);
    out.lineCount = file.lineCount;
    for (const orb::CarrierRecord& carrier : file.carriers) {
        // The period is the widest span over all carrier records: the earliest creation date and
        // the latest end of validity, which may come from two different records.
        if (carrier.creation && (!out.periodStart || *carrier.creation < *out.periodStart)) {
            out.periodStart = carrier.creation;
        }
        if (carrier.validTo && (!out.periodEnd || *carrier.validTo > *out.periodEnd)) {
            out.periodEnd = carrier.validTo;
        }
    }
    std::erase_if(file.legs, [](const orb::FlightLeg& leg) { return !leg.groupLeg; });
    std::unordered_set<std::string> typesSeen;
    std::unordered_set<std::string> sisterSeen;
    std::unordered_map<std::string, std::string> icaoCache;
    for (const orb::FlightLeg& leg : file.legs) {
        // The set's insert tells whether the type is new, so the types stay in the order of their
        // first leg. The sorted list for display is a separate copy, made at the end.
        if (typesSeen.insert(leg.aircraftType).second) {
            out.types.push_back(leg.aircraftType);
        }
        // Without a lookup function no sister station is listed. Otherwise both ends of the leg
        // are looked up, the arrival before the departure, which sets the order of the list.
        if (leg.owner == "QJ" && icaoOf) {
            for (const std::string* station : {&leg.arrival, &leg.departure}) {
                // Each three-letter code is looked up once per load. An empty answer is cached
                // too, so an unknown station is not searched again for every leg that uses it.
                auto [it, added] = icaoCache.try_emplace(*station);
                if (added) {
                    it->second = icaoOf(*station);
                }
                if (!it->second.empty() && sisterSeen.insert(it->second).second) {
                    out.sisterStations.push_back(it->second);
                }
            }
        }
    }
    // The legs are moved into the index, so this must stay after the loop above that reads them.
    out.index = orb::ScheduleIndex(std::move(file.legs));
    out.typeChoices = out.types;
    orb::sortListBox(out.typeChoices);
    return out;
}

// Writes the kept records back in file order with CR LF after each. Headers and carriers are kept
// without a test and legs go through keepLeg. Airline is not a criterion, so a leg of another
// company stays if its type and dates pass.
orb::CleanedSchedule cleanSchedule(std::string_view text, const orb::CleanOptions& options) {
    const orb::ScheduleFile file = readScheduleFile(text);
    orb::CleanedSchedule out;
    out.hasCarrierRecord = !file.carriers.empty();
    // The limit keeps the time of day of now, while a leg's last day counts from its midnight.
    // With now on 13 December at 00:00, a leg ending on the 8th is kept and one ending on the 7th
    // dropped; with now at noon, the 8th is dropped too.
    const orb::LocalDateTime limit = options.now - days{5};
    const auto keepRecord = [&out](std::string_view record) {
        out.text.append(record);
        out.text.append("\r\n");
        ++out.keptRecords;
    };
    // The type is tested first, so a leg of another type is dropped whatever its dates. A last day
    // that could not be read keeps the leg, since nothing shows that it is past.
    const auto keepLeg = [&](std::string_view type, std::optional<year_month_day> lastDay) {
        if (options.airlineTypesOnly && !orb::isAirlineType(type)) {
            return false;
        }
        return !options.dropPastFlights || !lastDay ||
               local_seconds{local_days{*lastDay}.time_since_epoch()} >= limit;
    };
    std::size_t h = 0, c = 0, l = 0, r = 0;
    // A list that is used up offers the largest possible number, so it is never the smallest while
    // another still has records. When all four offer it the merge is done.
    constexpr std::size_t kEnd = std::numeric_limits<std::size_t>::max();
    for (;;) {
        const std::size_t header = h < file.headers.size() ? file.headers[h].lineNumber : kEnd;
        const std::size_t carrier = c < file.carriers.size() ? file.carriers[c].lineNumber : kEnd;
        const std::size_t leg = l < file.legs.size() ? file.legs[l].lineNumber : kEnd;
        const std::size_t refused = r < file.refusedLegs.size() ? file.refusedLegs[r].lineNumber : kEnd;
        const std::size_t next = std::min({header, carrier, leg, refused});
        if (next == kEnd) {
            break;
        }
        if (next == header) {
            keepRecord(file.headers[h++].text);
        } else if (next == carrier) {
            keepRecord(file.carriers[c++].text);
        } else if (next == leg) {
            const orb::FlightLeg& kept = file.legs[l++];
            if (keepLeg(kept.aircraftType, kept.lastDate)) {
                keepRecord(kept.record);
            }
        } else {
            const std::string& record = file.refusedLegs[r++].text;
            // A refused record has no parsed leg, so the type and the last date are cut from the
            // raw line at the columns readFlightLeg uses, 73 to 75 and 22 to 28.
            if (keepLeg(orb::Mid(record, 73, 3), parseSsimDate(orb::Mid(record, 22, 7)))) {
                keepRecord(record);
            }
        }
    }
    return out;
}

// Gives each departure, arrival and folded type once, in the order of first appearance. The legs
// of all airlines in the file take part, not only the group's.
std::vector<std::string> pairKeys(const orb::ScheduleFile& file, bool group) {
    std::vector<std::string> keys;
    std::unordered_set<std::string> seen;
    for (const orb::FlightLeg& leg : file.legs) {
        // The type comes last because only the two stations have a fixed width; scheduleDelta
        // takes all that follows the sixth character as the type.
        std::string key =
            leg.departure + leg.arrival + std::string(orb::foldDeltaType(leg.aircraftType, group));
        if (seen.insert(key).second) {
            keys.push_back(std::move(key));
        }
    }
    return keys;
}

// Uses the first carrier record only. The text is trimmed as it stands in the file and not checked
// as a date, so "date inconnue" appears only when there is no carrier or the field is blank.
std::string creationText(const orb::ScheduleFile& file) {
    const std::string date = file.carriers.empty()
                                 ? std::string()
                                 : orb::decodeWindows1252(orb::trim(file.carriers.front().creationText));
    return date.empty() ? "date inconnue" : date;
}

// The comparison goes one way: a pair that is only in the old schedule is not reported. Both files
// are read whole into legs before the first key is compared.
orb::ScheduleDelta scheduleDelta(std::string_view newText, std::string_view oldText, bool group) {
    const orb::ScheduleFile newFile = readScheduleFile(newText);
    const orb::ScheduleFile oldFile = readScheduleFile(oldText);
    const std::vector<std::string> oldKeys = pairKeys(oldFile, group);
    const std::unordered_set<std::string> old(oldKeys.begin(), oldKeys.end());
    orb::ScheduleDelta out;
    for (const std::string& key : pairKeys(newFile, group)) {
        if (!old.contains(key)) {
            // Cuts the key back into its parts: "CDGJFK77W" gives "CDG JFK en 77W". Since pairKeys
            // has removed duplicates, no row appears twice.
            out.rows.push_back(key.substr(0, 3) + " " + key.substr(3, 3) + " en " + key.substr(6));
        }
    }
    orb::sortListBox(out.rows);
    out.summary = std::to_string(out.rows.size()) + " Vols présents au " + creationText(newFile) +
                  " qui n'étaient pas au programme du " + creationText(oldFile);
    return out;
}

// --- The programme file: every field a copy, indexed by a copy of its code.

struct ProgrammeRows {
    std::string period;
    std::vector<std::vector<std::string>> rows;
    // Maps a code to the places where it stands, each a position in rows and a field number. The
    // positions hold only while rows is neither sorted nor shortened.
    std::unordered_map<std::string, std::vector<orb::ProgrammeField>> byCode;
};

// The first line is a heading whose second field is the period; the rows begin on the second line.
// An empty file returns before lines[0] is read and before the reservation subtracts 1 from the
// line count.
ProgrammeRows parseProgramme(std::string_view bytes) {
    using namespace orb::programmefield;
    ProgrammeRows out;
    const std::vector<std::string> lines = splitLines(decodeTextFile(bytes));
    if (lines.empty()) {
        return out;
    }
    out.period = orb::fieldAt(orb::Split(lines[0], ";"), 1);
    out.rows.reserve(lines.size() - 1);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (std::all_of(lines[i].begin(), lines[i].end(), [](char c) { return c == ' ' || c == '\t'; })) {
            continue;
        }
        std::vector<std::string> fields = orb::Split(lines[i], ";");
        // A row needs a destination or an IATA code, and must reach the type column. The test on
        // the number of fields comes before fields[kIata] is read, since a short line may not have
        // that field.
        if ((fields.front().empty() && (fields.size() <= kIata || fields[kIata].empty())) ||
            fields.size() <= kType) {
            continue;
        }
        // The position is taken from the rows kept so far, not from the line number, because
        // skipped lines leave no gap in rows.
        const std::size_t row = out.rows.size();
        // Empty fields are not indexed. A code that stands in two of these fields of one row gets
        // two entries, one for each field. The loop must run before the fields are moved into rows
        // below.
        for (std::size_t f = 0; f < fields.size() && f <= 11; ++f) { // destination, IATA code, D1 to D10
            if (!fields[f].empty()) {
                out.byCode[fields[f]].push_back({row, f});
            }
        }
        out.rows.push_back(std::move(fields));
    }
    return out;
}

// --- The minima file: every line and field a copy, grouped by a copy of the code.

struct MinimaLines {
    std::string text;
    std::vector<std::string> fields;
};

// Lines shorter than the four characters of the code are dropped. The lines of one aerodrome keep
// their file order, even if lines of another stand between them.
std::unordered_map<std::string, std::vector<MinimaLines>> parseMinima(std::string_view text) {
    std::unordered_map<std::string, std::vector<MinimaLines>> byIcao;
    for (std::string& line : splitLines(text)) {
        if (line.size() < 4) {
            continue;
        }
        MinimaLines entry;
        // The fields are split off before the line is moved into the entry; after the move the
        // line could no longer be read.
        entry.fields = orb::Split(line, "|");
        entry.text = std::move(line);
        byIcao[entry.text.substr(0, 4)].push_back(std::move(entry));
    }
    return byIcao;
}

// Each file is read from the disk once, at the first call for its name. The map never moves its
// values, so readerPairs can keep pointers to them while other files are added. A file that cannot
// be read is remembered as an empty text.
const std::string& sampleBytes(const std::string& name) {
    static std::map<std::string, std::string> bytes;
    auto [it, added] = bytes.try_emplace(name);
    if (added) {
        it->second = orb::readFileBytes(kSampleDir / name).value_or("");
    }
    return it->second;
}

// The hard twin's folder (see the top of this file).
std::filesystem::path hardSampleDir() {
    // A variable that is set but empty counts as not set. The default lies two levels above the
    // sample folder, under build.
    if (const char* dir = std::getenv("ORBELINS_HARD_SAMPLE_DIR"); dir != nullptr && *dir != '\0') {
        return dir;
    }
    return kSampleDir.parent_path().parent_path() / "build" / "sample-hard";
}

// The cache is separate from that of sampleBytes because the two folders hold files of the same
// names; with one shared map the first file read would stand for both.
const std::string& hardSampleBytes(const std::string& name) {
    static std::map<std::string, std::string> bytes;
    auto [it, added] = bytes.try_emplace(name);
    if (added) {
        it->second = orb::readFileBytes(hardSampleDir() / name).value_or("");
    }
    return it->second;
}

// A sample file saved in UTF-16 with its mark, low byte first: its text (Windows-1252, every
// character below U+0100 or one of the code page's) as units.
const std::string& utf16SampleBytes(const std::string& name) {
    static std::map<std::string, std::string> bytes;
    auto [it, added] = bytes.try_emplace(name);
    if (added) {
        // The decoded text is UTF-8, so the loop below rebuilds each character from one to three
        // bytes before writing it as a single 16-bit unit.
        const std::string text = orb::decodeTextBytes(sampleBytes(name));
        std::string& out = it->second;
        out = "\xFF\xFE";
        for (std::size_t i = 0; i < text.size();) {
            const auto lead = static_cast<unsigned char>(text[i]);
            const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : 3; // no character past U+FFFF
            // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for
            // three. Each following byte adds six bits, so C3 A9 gives (3 << 6) | 0x29 = 0xE9,
            // written out as E9 00.
            char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
            for (std::size_t k = 1; k < length; ++k) {
                cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
            }
            i += length;
            out += static_cast<char>(cp & 0xFF);
            out += static_cast<char>(cp >> 8);
        }
    }
    return it->second;
}

void BM_ScheduleLoadPrevious(benchmark::State& state) {
    // Called once before the loop, so that a schedule made on first use is not counted in the
    // first timed load.
    orb::bench::syntheticSchedule();
    const auto& aerodromes = orb::bench::sampleAerodromes();
    const auto icaoOf = [&aerodromes](std::string_view iata) { return orb::IATA2OACI(aerodromes, iata); };
    for (auto _ : state) {
        benchmark::DoNotOptimize(::loadSchedule(orb::bench::syntheticSchedule(), icaoOf));
    }
}
BENCHMARK(BM_ScheduleLoadPrevious)->Unit(benchmark::kMillisecond);

void BM_SampleSsimLoadPrevious(benchmark::State& state) {
    const auto& aerodromes = orb::bench::sampleAerodromes();
    const std::string text = orb::bench::sampleText("SSIM.txt");
    for (auto _ : state) {
        // The leading :: picks the copy kept in this file and not the reader of the same name in
        // orb.
        benchmark::DoNotOptimize(::loadSchedule(
            text, [&aerodromes](std::string_view iata) { return orb::IATA2OACI(aerodromes, iata); }));
    }
}
BENCHMARK(BM_SampleSsimLoadPrevious)->Unit(benchmark::kMillisecond);

void BM_SampleSsimCleanPrevious(benchmark::State& state) {
    const orb::CleanOptions options{true, true, orb::makeLocalDateTime(2026, 12, 13)};
    const std::string text = orb::bench::sampleText("SSIM-export.txt");
    for (auto _ : state) {
        // Without the leading :: the call would also find orb::cleanSchedule through the type of
        // the options, which belongs to orb.
        benchmark::DoNotOptimize(::cleanSchedule(text, options));
    }
}
BENCHMARK(BM_SampleSsimCleanPrevious)->Unit(benchmark::kMillisecond);

void BM_SampleDeltaPrevious(benchmark::State& state) {
    const std::string fresh = orb::bench::sampleText("SSIM.txt");
    const std::string old = orb::bench::sampleText("SSIMOLD.txt");
    for (auto _ : state) {
        benchmark::DoNotOptimize(::scheduleDelta(fresh, old, false));
    }
}
BENCHMARK(BM_SampleDeltaPrevious)->Unit(benchmark::kMillisecond);

void BM_ProgrammeFileParsePrevious(benchmark::State& state) {
    const std::string& bytes = sampleBytes("Programme2612.csv");
    for (auto _ : state) {
        benchmark::DoNotOptimize(::parseProgramme(bytes));
    }
}
BENCHMARK(BM_ProgrammeFileParsePrevious)->Unit(benchmark::kMicrosecond);

void BM_MinimaIndexParsePrevious(benchmark::State& state) {
    // The text is decoded before the loop, so only the splitting and grouping are timed. The next
    // benchmark times the whole way from the disk.
    const std::string text = decodeTextFile(sampleBytes(orb::minimaFileName("2612", 'C')));
    for (auto _ : state) {
        benchmark::DoNotOptimize(::parseMinima(text));
    }
}
BENCHMARK(BM_MinimaIndexParsePrevious)->Unit(benchmark::kMillisecond);

// Read, decoded and indexed, as a change of cycle did it (the file's bytes from the disk).
void BM_MinimaFileLoadPrevious(benchmark::State& state) {
    const std::filesystem::path file = kSampleDir / orb::minimaFileName("2612", 'C');
    for (auto _ : state) {
        benchmark::DoNotOptimize(::parseMinima(decodeTextFile(orb::readFileBytes(file).value_or(""))));
    }
}
BENCHMARK(BM_MinimaFileLoadPrevious)->Unit(benchmark::kMillisecond);

// The aerodrome file's text and lines, the first step of its reader: the text reader of today
// (one pass, views, the bytes not copied) beside the previous way (decoded, rewritten, split).
void BM_AerodromeFileText(benchmark::State& state) {
    const std::string& bytes = sampleBytes("APT2612.txt");
    for (auto _ : state) {
        benchmark::DoNotOptimize(orb::TextFile::ofBytes(bytes).lineCount());
    }
}
BENCHMARK(BM_AerodromeFileText)->Unit(benchmark::kMillisecond);

void BM_AerodromeFileTextPrevious(benchmark::State& state) {
    const std::string& bytes = sampleBytes("APT2612.txt");
    for (auto _ : state) {
        benchmark::DoNotOptimize(::splitLines(decodeTextFile(bytes)).size());
    }
}
BENCHMARK(BM_AerodromeFileTextPrevious)->Unit(benchmark::kMillisecond);

// --- Every reader beside the first release's.

struct ReaderPair {
    const char* name;
    // readerPairs leaves this empty where there is nothing to compare with, and the registration
    // below then skips that row.
    std::function<std::size_t()> firstRelease; // empty for a reader the first release did not have
    std::function<std::size_t()> now;
};

namespace first = orb::bench::firstrelease;

// Lists what each row runs. The lambdas copy pointers to texts held in static maps, so they stay
// usable after this function returns. Each returns a count taken from the result, which gives the
// benchmark a value to keep.
std::vector<ReaderPair> readerPairs() {
    const auto bytes = [](const char* name) { return &sampleBytes(name); };
    const std::string* aerodromes = bytes("APT2612.txt");
    const std::string* navaids = bytes("Navaids2612.txt");
    const std::string* minima = bytes("MINIMA2612-C-.txt");
    const std::string* status = bytes("StatusPPV2612.txt");
    const std::string* schedule = bytes("SSIM.txt");
    const std::string* oldSchedule = bytes("SSIMOLD.txt");
    const std::string* scheduleExport = bytes("SSIM-export.txt");
    const std::string* programme = bytes("Programme2612.csv");
    const std::string* content = bytes("ZQ2612.ini");
    const std::string* studies = bytes("IGO34.csv");
    const std::string* catalogue = bytes(std::string(orb::kAirlineCatalogueName).c_str());
    // Static because the lambdas use it without capturing it, long after this function has
    // returned. The decoding happens once here and is not part of the row's time.
    static const std::string minimaText = orb::decodeTextFile(*minima); // the index takes UTF-8 text
    const std::string* hardAerodromes = &hardSampleBytes("APT2612.txt");
    const std::string* hardNavaids = &hardSampleBytes("Navaids2612.txt");
    const std::string* utf16Aerodromes = &utf16SampleBytes("APT2612.txt");
    const std::string* utf16Content = &utf16SampleBytes("ZQ2612.ini");
    return {
        {"text reader APT2612.txt (hard, mixed)", [=] { return first::splitLines(first::decodeWindows1252(*hardAerodromes)).size(); },
         [=] { return orb::TextFile::ofBytes(*hardAerodromes).lineCount(); }},
        {"aerodromes APT2612.txt (hard, mixed)", [=] { return first::AerodromeIndex::parse(*hardAerodromes).records.size(); },
         [=] { return orb::AerodromeIndex::parse(*hardAerodromes).size(); }},
        {"navaids Navaids2612.txt (hard, mixed)", [=] { return first::NavaidIndex::parse(*hardNavaids).lines.size(); },
         [=] { return orb::NavaidIndex::parse(*hardNavaids).size(); }},
        {"aerodromes APT2612.txt (UTF-16)", {}, [=] { return orb::AerodromeIndex::parse(*utf16Aerodromes).size(); }},
        {"FMS content ZQ2612.ini (UTF-16)", {},
         [=] { return orb::FmsContent(orb::decodeTextFile(*utf16Content)).profile().sections().size(); }},
        {"text reader APT2612.txt", [=] { return first::splitLines(first::decodeWindows1252(*aerodromes)).size(); },
         [=] { return orb::TextFile::ofBytes(*aerodromes).lineCount(); }},
        {"aerodromes APT2612.txt", [=] { return first::AerodromeIndex::parse(*aerodromes).records.size(); },
         [=] { return orb::AerodromeIndex::parse(*aerodromes).size(); }},
        {"aerodromes APT2612.txt (disk)",
         [] { return first::AerodromeIndex::parse(*first::readFileBytes(kSampleDir / "APT2612.txt")).records.size(); },
         [] { return orb::AerodromeIndex::load(kSampleDir / "APT2612.txt").size(); }},
        {"navaids Navaids2612.txt", [=] { return first::NavaidIndex::parse(*navaids).lines.size(); },
         [=] { return orb::NavaidIndex::parse(*navaids).size(); }},
        {"minima index (text)", [] { return first::MinimaIndex::parse(minimaText).lineCount; },
         [] { return orb::MinimaIndex::parse(minimaText).lineCount(); }},
        {"minima file (disk)",
         [] {
             // A new object on every call starts without any index kept from the call before, so
             // each timed run reads and parses the file. The reader of today is treated the same
             // way below.
             first::MinimaFiles files;
             return files.index(kSampleDir, "2612", 'C')->lineCount;
         },
         [] {
             orb::MinimaFiles files;
             return files.sharedIndex(kSampleDir, "2612", 'C')->lineCount();
         }},
        {"status StatusPPV2612.txt",
         [=] { return first::StatusIndex::parse(first::decodeWindows1252(*status)).records.size(); },
         [=] { return orb::StatusFileIndex::parseBytes(*status).records().size(); }},
        {"schedule SSIM.txt", [=] { return first::readScheduleLegs(*schedule).legs.size(); },
         [=] { return orb::readScheduleFile(*schedule).legs.size(); }},
        {"schedule clean SSIM-export.txt", {},
         [=] {
             const orb::CleanOptions options{true, true, orb::makeLocalDateTime(2026, 12, 13)};
             return orb::cleanSchedule(*scheduleExport, options).keptRecords;
         }},
        {"schedule delta SSIM.txt against SSIMOLD.txt", {},
         [=] { return orb::scheduleDelta(*schedule, *oldSchedule, false).rows.size(); }},
        {"programme Programme2612.csv",
         [=] { return first::ProgrammeFile::parse(first::decodeWindows1252(*programme)).rows.size(); },
         [=] { return orb::ProgrammeFile::parseBytes(*programme).rowCount(); }},
        {"FMS content ZQ2612.ini",
         [=] { return first::IniProfile::parse(first::decodeWindows1252(*content)).sectionCount(); },
         [=] { return orb::FmsContent(orb::decodeTextFile(*content)).profile().sections().size(); }},
        {"studies IGO34.csv",
         [=] { return first::StudiesFile::parse(first::decodeWindows1252(*studies)).lines.size(); },
         [=] { return orb::StudiesFile::parseBytes(*studies).lines().size(); }},
        {"alternates catalogue",
         [=] { return first::AlternatesCatalogue::parse(first::decodeWindows1252(*catalogue)).lines.size(); },
         [=] { return orb::parseAlternatesCatalogue(orb::decodeTextFile(*catalogue)).lines.size(); }},
        {"abbreviations abrev.csv (disk)",
         [] {
             const auto file = orb::resolveDataFile(kSampleDir, "abrev.csv");
             const auto read = first::readFileBytes(*file);
             return first::parseAbbreviations(first::splitLines(first::decodeWindows1252(*read))).listed.size();
         },
         [] { return orb::readAbbreviations(kSampleDir).listed.size(); }},
    };
}

// The initialiser runs before main, as the BENCHMARK macros do, so that these rows are known when
// the benchmarks start. It also loads the in-memory sample files at that point, whichever
// benchmarks are then chosen.
const bool kReadersRegistered = [] {
    for (const ReaderPair& pair : readerPairs()) {
        for (const auto& [way, read] : {std::pair{"firstRelease", pair.firstRelease}, std::pair{"now", pair.now}}) {
            if (!read) {
                continue; // a reader the first release did not have
            }
            // The reader's name and the way make up the full name, such as "Reader/studies
            // IGO34.csv/now", so the two ways of one reader differ only in the last part.
            const std::string name = std::string("Reader/") + pair.name + "/" + way;
            benchmark::RegisterBenchmark(name.c_str(),
                                         [read](benchmark::State& state) {
                                             for (auto _ : state) {
                                                 benchmark::DoNotOptimize(read());
                                             }
                                         })
                ->Unit(benchmark::kMicrosecond);
        }
    }
    return true;
}();

} // namespace
