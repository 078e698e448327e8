#include "programme/SsimFile.h"

#include "common/FrenchDate.h"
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
    LoadedSchedule out;
    std::vector<FlightLeg> legs;
    std::unordered_set<std::string> typesSeen;
    std::unordered_set<std::string> sisterSeen;
    std::unordered_map<std::string, std::string> icaoCache;
    // One pass over the records; a line with several faults is named once, its reasons joined.
    out.lineCount = forEachLine(text, [&](std::size_t number, std::string_view line) {
        if (line.empty()) {
            return;
        }
        std::string problem;
        const auto note = [&problem](std::string reason) {
            problem += problem.empty() ? std::move(reason) : "; " + reason;
        };
        const bool leg = isGroupFlightLeg(line);
        if (line.size() != kSsimRecordLength && !leg) {
            note("enregistrement de " + std::to_string(line.size()) + " caractères au lieu de 200");
        }
        if (line[0] == '2') {
            const std::string created = Mid(line, 29, 7);
            const std::string validTo = Mid(line, 22, 7);
            const auto start = parseSsimDate(created);
            const auto end = parseSsimDate(validTo);
            if (!start || !end) {
                note("date de l'enregistrement transporteur illisible: " + decodeWindows1252(created) + " " +
                     decodeWindows1252(validTo));
            }
            if (start && (!out.periodStart || *start < *out.periodStart)) {
                out.periodStart = start;
            }
            if (end && (!out.periodEnd || *end > *out.periodEnd)) {
                out.periodEnd = end;
            }
        } else if (leg) {
            LegRead read = readFlightLeg(line);
            if (!read.leg) {
                note(std::move(read.problem));
            } else {
                if (line.size() != kSsimRecordLength) {
                    note("enregistrement de " + std::to_string(line.size()) + " caractères au lieu de 200");
                }
                const FlightLeg& kept = *read.leg;
                if (typesSeen.insert(kept.aircraftType).second) {
                    out.types.push_back(kept.aircraftType);
                }
                if (kept.owner == "QJ" && icaoOf) {
                    for (const std::string* station : {&kept.arrival, &kept.departure}) {
                        auto [it, added] = icaoCache.try_emplace(*station);
                        if (added) {
                            it->second = icaoOf(*station);
                        }
                        if (!it->second.empty() && sisterSeen.insert(it->second).second) {
                            out.sisterStations.push_back(it->second);
                        }
                    }
                }
                legs.push_back(std::move(*read.leg));
            }
        }
        if (!problem.empty()) {
            out.problems.push_back({number, std::move(problem)});
        }
    });
    out.index = ScheduleIndex(std::move(legs));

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
    CleanedSchedule out;
    const LocalDateTime limit = options.now - days{5};
    forEachLine(text, [&](std::size_t, std::string_view line) {
        const char kind = line.empty() ? ' ' : line[0];
        if (kind != '1' && kind != '2' && kind != '3') {
            return;
        }
        bool keep = !options.airlineTypesOnly || kind != '3' || isAirlineType(Mid(line, 73, 3));
        if (keep && options.dropPastFlights && kind == '3') {
            const auto last = parseSsimDate(Mid(line, 22, 7));
            keep = !last || local_seconds{local_days{*last}.time_since_epoch()} >= limit;
        }
        if (kind == '2') {
            out.hasCarrierRecord = true;
        }
        if (keep) {
            out.text.append(line);
            out.text.append("\r\n");
            ++out.keptRecords;
        }
    });
    return out;
}

} // namespace orb
