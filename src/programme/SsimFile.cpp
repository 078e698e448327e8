#include "programme/SsimFile.h"

#include "common/FrenchDate.h"
#include "common/TextLines.h"
#include "common/VbText.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <set>
#include <unordered_set>

namespace orb {
namespace {

using namespace std::chrono;

constexpr std::array<std::string_view, 3> kKeptPrefixes = {"3 ZQ", "3 QX", "3 Z7"};
constexpr std::array<std::string_view, 4> kGroupChoices = {"FAM320", "FAM777", "**ALL**", "KivO"};
constexpr std::array<std::string_view, 15> kAirlineTypes = {"318", "319", "320", "321", "359", "772", "773", "77W",
                                                            "77X", "32A", "332", "343", "789", "74Y", "388"};

bool isKeptLeg(std::string_view line) {
    for (std::string_view prefix : kKeptPrefixes) {
        if (line.starts_with(prefix)) {
            return true;
        }
    }
    return false;
}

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
    std::set<std::size_t> legProblemLines;
    std::unordered_set<std::string> typesSeen;
    std::unordered_set<std::string> sisterSeen;
    auto report = [&](std::size_t line, std::string reason) {
        if (out.problems.empty() || out.problems.back().lineNumber != line) {
            out.problems.push_back({line, std::move(reason)});
        }
    };
    out.lineCount = forEachLine(text, [&](std::size_t number, std::string_view line) {
        if (line.empty()) {
            return;
        }
        if (line.size() != kSsimRecordLength) {
            report(number, "enregistrement de " + std::to_string(line.size()) + " caractères au lieu de 200");
        }
        if (line[0] == '2') {
            const std::string created = Mid(line, 29, 7);
            const std::string validTo = Mid(line, 22, 7);
            const auto start = parseSsimDate(created);
            const auto end = parseSsimDate(validTo);
            if (!start || !end) {
                report(number, "date de l'enregistrement transporteur illisible: " + created + " " + validTo);
            }
            if (start && (!out.periodStart || *start < *out.periodStart)) {
                out.periodStart = start;
            }
            if (end && (!out.periodEnd || *end > *out.periodEnd)) {
                out.periodEnd = end;
            }
            return;
        }
        if (!isKeptLeg(line)) {
            return;
        }
        if (line.size() < 75) {
            report(number, "vol trop court (type avion en colonnes 73-75 absent)");
            legProblemLines.insert(number);
            return;
        }
        std::string type = Mid(line, 73, 3);
        if (typesSeen.insert(type).second) {
            out.types.push_back(type);
        }
        if (Mid(line, 129, 2) == "QJ") {
            for (long column : {55L, 37L}) {
                const std::string icao = icaoOf ? icaoOf(Mid(line, column, 3)) : std::string();
                if (!icao.empty() && sisterSeen.insert(icao).second) {
                    out.sisterStations.push_back(icao);
                }
            }
        }
    });

    // The legs themselves come from the one leg reader; a leg it skips for its dates is reported
    // here unless the line was already named.
    ScheduleRead read = readScheduleLegs(text);
    std::vector<FlightLeg> legs;
    legs.reserve(read.legs.size());
    for (FlightLeg& leg : read.legs) {
        if (leg.record.size() >= 75) {
            legs.push_back(std::move(leg));
        }
    }
    for (const SkippedLine& skipped : read.skipped) {
        if (!legProblemLines.contains(skipped.lineNumber)) {
            out.problems.push_back(skipped);
        }
    }
    std::stable_sort(out.problems.begin(), out.problems.end(),
                     [](const SkippedLine& a, const SkippedLine& b) { return a.lineNumber < b.lineNumber; });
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
