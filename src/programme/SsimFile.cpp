/*
 * Loads a schedule for display and, separately, filters its text into a smaller schedule.
 * loadSchedule works on the typed legs of readScheduleFile and gathers types, sister stations and
 * the period, from which the caption, the tag and the update check are made. cleanSchedule walks
 * the raw records instead, so a leg that does not read can still be copied. Its counts and flags
 * feed cleanedScheduleRefusal.
 */
#include "programme/SsimFile.h"

#include "aerodromes/AerodromeFileReport.h"

#include "common/FrenchDate.h"
#include "common/TextFile.h"
#include "common/TextLines.h"
#include "common/VbText.h"
#include "common/Windows1252.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <unordered_map>
#include <unordered_set>

namespace orb {
namespace {

using namespace std::chrono;

constexpr std::array<std::string_view, 4> kGroupChoices = {"FAM320", "FAM777", "**ALL**", "KivO"};
// Each code must have three characters: isAirlineType reads three from every entry without
// checking.
constexpr std::array<std::string_view, 15> kAirlineTypes = {"318", "319", "320", "321", "359", "772", "773", "77W",
                                                            "77X", "32A", "332", "343", "789", "74Y", "388"};

std::string slashDate(year_month_day d) {
    char text[16];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d", static_cast<unsigned>(d.day()), static_cast<unsigned>(d.month()),
                  static_cast<int>(d.year()));
    return text;
}

} // namespace

std::string scheduleProblemLines(std::string_view bytes, std::size_t shown) {
    return skippedLinesText(readScheduleFile(bytes).problems, shown);
}

bool isAirlineType(std::string_view type) {
    if (type.size() != 3) {
        return false;
    }
    for (std::string_view t : kAirlineTypes) {
        if (t[0] == type[0] && t[1] == type[1] && t[2] == type[2]) { // every code has three characters
            return true;
        }
    }
    return false;
}

// The other airlines' legs are removed before types and stations are gathered, so they contribute
// to neither. The legs are moved into the index last, because the loop still reads them.
LoadedSchedule loadSchedule(std::string_view text, const std::function<std::string(std::string_view)>& icaoOf) {
    ScheduleFile file = readScheduleFile(text);
    LoadedSchedule out;
    out.problems = std::move(file.problems);
    out.lineCount = file.lineCount;
    // The period spans all carrier records: its start and its end may come from different ones,
    // and a date that did not read is passed over.
    for (const CarrierRecord& carrier : file.carriers) {
        if (carrier.creation && (!out.periodStart || *carrier.creation < *out.periodStart)) {
            out.periodStart = carrier.creation;
        }
        if (carrier.validTo && (!out.periodEnd || *carrier.validTo > *out.periodEnd)) {
            out.periodEnd = carrier.validTo;
        }
    }
    // The group's legs stay, in file order; another airline's legs leave with the file.
    std::erase_if(file.legs, [](const FlightLeg& leg) { return !leg.groupLeg; });
    std::unordered_set<std::string> sisterSeen;
    std::unordered_map<std::string, std::string> icaoCache;
    for (const FlightLeg& leg : file.legs) {
        // A schedule flies a score of types: a look along the list beats a hash of each leg's.
        const std::string_view type = leg.aircraftType;
        if (std::none_of(out.types.begin(), out.types.end(),
                         [type](std::string_view t) { return t == type; })) {
            out.types.push_back(leg.aircraftType);
        }
        if (std::string_view(leg.owner) == "QJ" && icaoOf) {
            for (const std::string* station : {&leg.arrival, &leg.departure}) {
                // An empty answer is cached too, so icaoOf runs once per distinct station, even an
                // unknown one.
                auto [it, added] = icaoCache.try_emplace(*station);
                if (added) {
                    it->second = icaoOf(*station);
                }
                // Seen by ICAO code, not by IATA station: two stations converted to the same code
                // are listed once.
                if (!it->second.empty() && sisterSeen.insert(it->second).second) {
                    out.sisterStations.push_back(it->second);
                }
            }
        }
    }
    out.index = ScheduleIndex(std::move(file.legs));

    out.typeChoices.assign(kGroupChoices.begin(), kGroupChoices.end());
    out.typeChoices.insert(out.typeChoices.end(), out.types.begin(), out.types.end());
    sortListBox(out.typeChoices);
    return out;
}

std::string periodCaption(const LoadedSchedule& schedule) {
    if (!schedule.periodStart || !schedule.periodEnd) {
        return "Période inconnue";
    }
    // A plain difference, so the first day is not counted: 01 nov 26 to 28 mar 27 gives 147, where
    // periodDays, counting both ends, would give 148.
    const auto days = (sys_days{*schedule.periodEnd} - sys_days{*schedule.periodStart}).count();
    return "Période du " + frenchShortDate(*schedule.periodStart) + " au " + frenchShortDate(*schedule.periodEnd) +
           " (" + std::to_string(days) + " jours.)";
}

std::string periodTag(const LoadedSchedule& schedule) {
    if (!schedule.periodStart || !schedule.periodEnd) {
        return {};
    }
    return slashDate(*schedule.periodStart) + "x" + slashDate(*schedule.periodEnd);
}

bool scheduleUpdateDue(const LoadedSchedule& schedule, LocalDateTime now) {
    if (!schedule.periodStart) {
        return false;
    }
    const local_seconds startMidnight{local_days{*schedule.periodStart}.time_since_epoch()};
    // Strictly more: with a start on 1 November, midnight opening 11 November is not yet due, any
    // later moment is.
    return now - startMidnight > days{10};
}

namespace {

// The first day whose midnight is not before `limit`, numbered as ssimDateNumber numbers a date
// (0 before the year 0: every date is after it).
unsigned firstDayNumberFrom(LocalDateTime limit) {
    // Rounds up to a midnight. With now at 10 May 2024 14:30 the limit is 5 May 14:30; the floor,
    // 5 May, lies before it, so 6 May is the first day kept. A limit exactly at midnight keeps its
    // own day.
    local_days day = floor<days>(limit);
    if (local_seconds{day.time_since_epoch()} < limit) {
        day += days{1};
    }
    const year_month_day date{day};
    // A negative year cast to unsigned would become a huge number and make every dated leg look
    // past.
    if (static_cast<int>(date.year()) < 0) {
        return 0;
    }
    return static_cast<unsigned>(static_cast<int>(date.year())) << 9 | static_cast<unsigned>(date.month()) << 5 |
           static_cast<unsigned>(date.day());
}

} // namespace

CleanedSchedule cleanSchedule(std::string_view text, const CleanOptions& options) {
    CleanedSchedule out;
    // The spare 1/64 leaves room for the CR added to each record when the source ends its lines
    // with LF alone: one byte in 201 for a full-length record.
    out.text.reserve(text.size() + text.size() / 64);
    // A leg is past when its last day's midnight is more than 5 days before now: dates compared
    // as numbers.
    const unsigned firstKeptDay = firstDayNumberFrom(options.now - days{5});
    forEachColumnLine(text, [&](std::size_t, std::string_view line) {
        const char kind = line.empty() ? ' ' : line[0];
        if (kind != '1' && kind != '2' && kind != '3') {
            return;
        }
        bool keep = true;
        if (kind == '3') {
            keep = !options.airlineTypesOnly ||
                   isAirlineType(line.substr(std::min<std::size_t>(72, line.size()), 3));
            if (keep && options.dropPastFlights) {
                const unsigned last = ssimDateNumber(line.substr(std::min<std::size_t>(21, line.size()), 7));
                // 0 means the date did not read, and such a leg stays. The numbers order as dates
                // do, so a plain comparison is enough.
                keep = last == 0 || last >= firstKeptDay;
            }
            // Counted once keep is settled. Other airlines' legs pass the same filters and are
            // written, but do not enter these counts.
            if (isGroupFlightLeg(line)) {
                ++out.sourceLegs;
                out.keptLegs += keep ? 1 : 0;
                // One leg that reads is enough: the others are not read here.
                out.keepsReadableLeg = out.keepsReadableLeg || (keep && isReadableFlightLeg(line));
            }
        } else if (kind == '2' && !out.hasCarrierRecord) {
            // Both dates must read in the same record. Once one has been found, later carrier
            // records are not tested, though they are still written.
            out.hasCarrierRecord = ssimDateNumber(line.substr(std::min<std::size_t>(21, line.size()), 7)) != 0 &&
                                   ssimDateNumber(line.substr(std::min<std::size_t>(28, line.size()), 7)) != 0;
        }
        if (keep) {
            out.text.append(line);
            out.text.append("\r\n");
            ++out.keptRecords;
        }
    });
    return out;
}

std::string cleanedScheduleRefusal(const CleanedSchedule& cleaned) {
    // "2 668": thousands apart by a no-break space.
    const auto number = [](std::size_t n) {
        std::string digits = std::to_string(n);
        // Works from the right, so an insertion never shifts the places still to come: 1234567 is
        // cut before 567, then before 234.
        for (std::size_t at = digits.size(); at > 3; at -= 3) {
            digits.insert(at - 3, "\u00A0");
        }
        return digits;
    };
    std::string text = number(cleaned.keptLegs) +
                       (cleaned.keptLegs > 1 ? " vols gardés sur " : " vol gardé sur ") +
                       number(cleaned.sourceLegs);
    // With no leg kept there is nothing to call unreadable, so only the count is given.
    if (cleaned.keptLegs > 0 && !cleaned.keepsReadableLeg) {
        text += cleaned.keptLegs > 1 ? ", tous illisibles" : ", illisible";
    }
    if (!cleaned.hasCarrierRecord) {
        text += ", aucun enregistrement transporteur aux dates lisibles";
    }
    return text;
}

} // namespace orb
