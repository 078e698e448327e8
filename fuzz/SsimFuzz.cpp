// The SSIM schedule (SSIM*.txt): any bytes load in one pass; a kept leg has readable stations, type
// and a period that does not run backwards; the types and the sister stations come from kept legs
// only; each faulty line is named once; the leg reader, the delta, the flight search, the period
// texts and the cleaner take whatever the load took.
#include "FuzzSupport.h"

#include "programme/FlightSearch.h"
#include "programme/ScheduleDelta.h"
#include "programme/SsimFile.h"

#include <algorithm>
#include <chrono>
#include <set>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orb;
    const std::string_view text = fuzz::asText(data, size);
    const auto icaoOf = [](std::string_view iata) { return iata.empty() ? std::string() : "K" + std::string(iata); };
    const LoadedSchedule loaded = loadSchedule(text, icaoOf);

    const auto& legs = loaded.index.legs();
    std::set<std::string> legTypes;
    std::set<std::string> legStations;
    for (const FlightLeg& leg : legs) {
        ORB_FUZZ_CHECK(leg.aircraftType.size() == 3 && leg.departure.size() == 3 && leg.arrival.size() == 3);
        ORB_FUZZ_CHECK(std::chrono::sys_days{leg.firstDate} <= std::chrono::sys_days{leg.lastDate});
        ORB_FUZZ_CHECK(leg.approximateFlights() >= 1);
        // The columns a kept leg shows read: days in their places, HHMM times, offsets.
        ORB_FUZZ_CHECK(leg.daysOfOperation.size() == 7);
        for (std::size_t k = 0; k < leg.daysOfOperation.size(); ++k) {
            ORB_FUZZ_CHECK(leg.daysOfOperation[k] == ' ' ||
                           leg.daysOfOperation[k] == static_cast<char>('1' + k));
        }
        for (const std::string& time : {leg.departureTime, leg.arrivalTime}) {
            ORB_FUZZ_CHECK(time.size() == 4 && std::all_of(time.begin(), time.end(),
                                                           [](char c) { return c >= '0' && c <= '9'; }));
            ORB_FUZZ_CHECK(time <= "2400" && time.substr(2) < "60");
        }
        for (int variation : {leg.departureVariationMin, leg.arrivalVariationMin}) {
            ORB_FUZZ_CHECK(variation >= -14 * 60 && variation <= 14 * 60);
        }
        ORB_FUZZ_CHECK(leg.flightNumber.size() == 4 &&
                       leg.flightNumber.find_first_not_of(" 0123456789") == std::string::npos &&
                       leg.flightNumber.back() != ' ');
        legTypes.insert(leg.aircraftType);
        if (leg.owner == "QJ") {
            legStations.insert("K" + leg.departure);
            legStations.insert("K" + leg.arrival);
        }
    }
    ORB_FUZZ_CHECK(std::set<std::string>(loaded.types.begin(), loaded.types.end()) == legTypes);
    ORB_FUZZ_CHECK(loaded.types.size() == legTypes.size());
    ORB_FUZZ_CHECK(loaded.typeChoices.size() == loaded.types.size() + 4);
    for (const std::string& station : loaded.sisterStations) {
        ORB_FUZZ_CHECK(legStations.contains(station));
    }
    for (std::size_t i = 0; i < loaded.problems.size(); ++i) {
        ORB_FUZZ_CHECK(loaded.problems[i].lineNumber >= 1 && loaded.problems[i].lineNumber <= loaded.lineCount);
        ORB_FUZZ_CHECK(i == 0 || loaded.problems[i - 1].lineNumber < loaded.problems[i].lineNumber);
        ORB_FUZZ_CHECK(!loaded.problems[i].reason.empty());
    }
    const ScheduleFile file = readScheduleFile(text);
    ORB_FUZZ_CHECK(static_cast<std::size_t>(std::count_if(file.legs.begin(), file.legs.end(), [](const FlightLeg& leg) {
                       return leg.groupLeg;
                   })) == legs.size());
    ORB_FUZZ_CHECK(file.lineCount == loaded.lineCount);

    // The delta walks the records itself: a schedule has nothing new against itself, and each of
    // its pairs is one of a leg the reader keeps.
    ORB_FUZZ_CHECK(scheduleDelta(text, text, true).rows.empty());
    std::set<std::string> legPairs;
    for (const FlightLeg& leg : file.legs) {
        legPairs.insert(leg.departure + leg.arrival + leg.aircraftType);
    }
    for (const std::string& key : schedulePairKeys(text, false)) {
        ORB_FUZZ_CHECK(legPairs.contains(key));
    }
    if (!file.legs.empty()) {
        const FlightLeg& leg = file.legs.front();
        const PairFlights flights =
            deltaPairFlights(text, leg.departure + " " + leg.arrival + " en " + leg.aircraftType, false);
        ORB_FUZZ_CHECK(!flights.rows.empty());
    }

    periodCaption(loaded);
    periodTag(loaded);
    scheduleUpdateDue(loaded, makeLocalDateTime(2026, 12, 13));
    if (!legs.empty()) {
        FlightSearchQuery query;
        query.station = legs.front().arrival;
        query.typeChoice = "**ALL**";
        for (SearchMode mode : {SearchMode::Arrivals, SearchMode::Network, SearchMode::Number}) {
            query.mode = mode;
            query.flightNumber = legs.front().flightNumber;
            const FlightSearchResult found = searchFlights(loaded.index, query);
            ORB_FUZZ_CHECK(found.chronologicalLines.size() == found.records.size());
        }
    }
    const CleanedSchedule cleaned = cleanSchedule(text, {true, true, makeLocalDateTime(2026, 12, 13)});
    ORB_FUZZ_CHECK(cleaned.text.find('\r') == std::string::npos || cleaned.text.ends_with("\r\n"));
    // A cleaning that may replace the schedule has a carrier record and a flight the load keeps.
    ORB_FUZZ_CHECK(cleaned.keptLegs <= cleaned.sourceLegs);
    ORB_FUZZ_CHECK(!cleaned.keepsReadableLeg || cleaned.keptLegs > 0);
    if (cleaned.isSchedule()) {
        const LoadedSchedule reloaded = loadSchedule(cleaned.text, {});
        ORB_FUZZ_CHECK(!reloaded.index.legs().empty() && reloaded.periodStart && reloaded.periodEnd);
    }
    return 0;
}
