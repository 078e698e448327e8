#include "programme/SsimFile.h"

#include "common/FrenchDate.h"
#include "common/TextLines.h"
#include "common/VbText.h"
#include "common/Windows1252.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>
#include <unordered_map>
#include <unordered_set>

namespace orb {
namespace {

using namespace std::chrono;

constexpr std::array<std::string_view, 4> kGroupChoices = {"FAM320", "FAM777", "**ALL**", "KivO"};
constexpr std::array<std::string_view, 15> kAirlineTypes = {"318", "319", "320", "321", "359", "772", "773", "77W",
                                                            "77X", "32A", "332", "343", "789", "74Y", "388"};

std::string slashDate(year_month_day d) {
    char text[16];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d", static_cast<unsigned>(d.day()), static_cast<unsigned>(d.month()),
                  static_cast<int>(d.year()));
    return text;
}

} // namespace

bool isAirlineType(std::string_view type) {
    for (std::string_view t : kAirlineTypes) {
        if (t == type) {
            return true;
        }
    }
    return false;
}

LoadedSchedule loadSchedule(std::string_view text, const std::function<std::string(std::string_view)>& icaoOf) {
    ScheduleFile file = readScheduleFile(text);
    LoadedSchedule out;
    out.problems = std::move(file.problems);
    out.lineCount = file.lineCount;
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
    std::unordered_set<std::string> typesSeen;
    std::unordered_set<std::string> sisterSeen;
    std::unordered_map<std::string, std::string> icaoCache;
    for (const FlightLeg& leg : file.legs) {
        if (typesSeen.insert(leg.aircraftType).second) {
            out.types.push_back(leg.aircraftType);
        }
        if (leg.owner == "QJ" && icaoOf) {
            for (const std::string* station : {&leg.arrival, &leg.departure}) {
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
    return now - startMidnight > days{10};
}

CleanedSchedule cleanSchedule(std::string_view text, const CleanOptions& options) {
    const ScheduleFile file = readScheduleFile(text);
    CleanedSchedule out;
    out.hasCarrierRecord = !file.carriers.empty();
    const LocalDateTime limit = options.now - days{5};
    const auto keepRecord = [&out](std::string_view record) {
        out.text.append(record);
        out.text.append("\r\n");
        ++out.keptRecords;
    };
    const auto keepLeg = [&](std::string_view type, std::optional<year_month_day> lastDay) {
        if (options.airlineTypesOnly && !isAirlineType(type)) {
            return false;
        }
        return !options.dropPastFlights || !lastDay || local_seconds{local_days{*lastDay}.time_since_epoch()} >= limit;
    };
    // The records of types 1 to 3 in file order: four lists, each in file order, merged by line.
    std::size_t h = 0, c = 0, l = 0, r = 0;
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
            const FlightLeg& kept = file.legs[l++];
            if (keepLeg(kept.aircraftType, kept.lastDate)) {
                keepRecord(kept.record);
            }
        } else {
            // A leg the reader refused still goes through by its raw columns; an unreadable last
            // day keeps it.
            const std::string& record = file.refusedLegs[r++].text;
            if (keepLeg(Mid(record, 73, 3), parseSsimDate(Mid(record, 22, 7)))) {
                keepRecord(record);
            }
        }
    }
    return out;
}

} // namespace orb
