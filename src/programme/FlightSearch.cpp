#include "programme/FlightSearch.h"

#include "common/FrenchDate.h"
#include "common/VbText.h"

#include <algorithm>

namespace orb {
namespace {

using namespace std::chrono;

const std::vector<std::size_t>& lookup(const std::unordered_map<std::string, std::vector<std::size_t>>& map,
                                       std::string_view key) {
    static const std::vector<std::size_t> kNone;
    const auto it = map.find(std::string(key));
    return it == map.end() ? kNone : it->second;
}

const std::string kBlank = " ";

// Two digits of a number from 0 to 99.
std::string twoDigits(int value) { return {static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)}; }

std::string numberKey(std::string_view flightNumber) { return std::string(trim(flightNumber)); }

struct TypeFilter {
    std::size_t length = 3;
    std::string first;
    std::string second;
    bool sisterOnly = false;

    bool accepts(const FlightLeg& leg) const {
        const std::string_view head = std::string_view(leg.aircraftType).substr(0, length);
        if (head != first && head != second) {
            return false;
        }
        return !sisterOnly || leg.owner == "QJ";
    }
};

TypeFilter typeFilterOf(std::string_view choice) {
    if (choice == "FAM320") {
        return {2, "31", "32"};
    }
    if (choice == "FAM777") {
        return {2, "77", ""};
    }
    if (choice == "**ALL**") {
        return {0, "", ""};
    }
    if (choice == "KivO") {
        return {0, "", "", true};
    }
    return {3, std::string(choice), ""};
}

std::string captionOf(const FlightSearchQuery& query, double total) {
    const std::string n = formatNumber(total, "0");
    const std::string typeEnding = query.typeChoice == "**ALL**" ? std::string() : " en " + query.typeChoice;
    switch (query.mode) {
    case SearchMode::Arrivals:
        return n + " vols à destination de " + query.station + typeEnding;
    case SearchMode::Departures:
        return n + " vols au départ de " + query.station + typeEnding;
    case SearchMode::Network:
        return n + " vols à destination de " + query.station;
    case SearchMode::FromOrigin:
        return n + " vols de " + query.origin + " vers " + query.station;
    case SearchMode::Number:
        return n + " vols ZQ" + query.flightNumber + ". (Approx).";
    }
    return {};
}

void markEarliest(EarliestFlight& earliest, const FlightLeg& leg, const std::string& key, const FlightSearchQuery& query) {
    const sys_days first{leg.firstDate};
    const auto now = sys_seconds{query.now.time_since_epoch()};
    if (query.twoMonthsOnly && first >= now + days{60}) {
        if (earliest.key.empty()) {
            earliest.key = "x";
        }
        return;
    }
    if (earliest.key.empty() || earliest.key == "x" || key < earliest.key) {
        earliest.key = key;
        earliest.dateNote = " (" + frenchShortDate(leg.firstDate) + ")";
    }
}

} // namespace

ScheduleIndex::ScheduleIndex(std::vector<FlightLeg> legs) : legs_(std::move(legs)) {
    for (std::size_t i = 0; i < legs_.size(); ++i) {
        byArrival_[legs_[i].arrival].push_back(i);
        byDeparture_[legs_[i].departure].push_back(i);
        if (legs_[i].airline == "ZQ" && Mid(legs_[i].record, 5, 1) == " ") {
            byNumber_.emplace_back(numberKey(legs_[i].flightNumber), i);
        }
    }
    std::sort(byNumber_.begin(), byNumber_.end());
}

const std::vector<std::size_t>& ScheduleIndex::arrivingAt(std::string_view station) const {
    return lookup(byArrival_, station);
}

const std::vector<std::size_t>& ScheduleIndex::departingFrom(std::string_view station) const {
    return lookup(byDeparture_, station);
}

std::vector<std::size_t> ScheduleIndex::withNumberPrefix(std::string_view prefix) const {
    std::vector<std::size_t> out;
    const std::string wanted = numberKey(prefix);
    if (wanted.empty()) {
        return out;
    }
    auto it = std::lower_bound(byNumber_.begin(), byNumber_.end(), std::pair<std::string, std::size_t>(wanted, 0));
    for (; it != byNumber_.end() && it->first.starts_with(wanted); ++it) {
        out.push_back(it->second);
    }
    std::sort(out.begin(), out.end());
    return out;
}

int countedTypeIndex(std::string_view type) {
    for (std::size_t i = 0; i < kCountedTypes.size(); ++i) {
        if (type == kCountedTypes[i]) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::string flightSortKey(const FlightLeg& leg) {
    const auto serial = (sys_days{leg.firstDate} - sys_days{year{1899} / December / 30}).count();
    return std::to_string(serial) + leg.departureTime; // five digits for any date of this century
}

std::string localTimeText(std::string_view utcHhmm, int variationMin) {
    int t = static_cast<int>(Val(utcHhmm.substr(0, 2))) * 60 +
            static_cast<int>(Val(utcHhmm.size() > 2 ? utcHhmm.substr(2, 2) : std::string_view())) + variationMin;
    std::string suffix = ")  ";
    if (t < 0) {
        t += 1440;
        suffix = ")-1";
    } else if (t > 1440) {
        t -= 1440;
        suffix = ")+1";
    }
    return twoDigits(t / 60) + twoDigits(t % 60) + suffix;
}

std::string flightDisplayLine(const FlightLeg& leg) {
    std::string line;
    line.reserve(96);
    const std::string_view record(leg.record);
    line += record.size() > 2 ? record.substr(2, 2) : std::string_view();
    for (const std::string* piece : {&leg.flightNumber, &kBlank, &leg.firstDateText, &kBlank, &leg.lastDateText}) {
        line += *piece;
    }
    line += '(';
    line += formatNumber(leg.approximateFlights(), "000");
    line += ')';
    line += leg.daysOfOperation;
    line += ' ';
    line += leg.departureTime;
    line += '(';
    line += localTimeText(leg.departureTime, leg.departureVariationMin);
    line += leg.departure;
    line += '-';
    line += leg.arrival;
    line += ' ';
    line += leg.arrivalTime;
    line += '(';
    line += localTimeText(leg.arrivalTime, leg.arrivalVariationMin);
    line += ' ';
    line += leg.aircraftType;
    return line;
}

FlightSearchResult searchFlights(const ScheduleIndex& schedule, const FlightSearchQuery& query) {
    FlightSearchResult result;
    result.earliest = query.earliest;
    result.runningTotal = query.runningTotal;
    const TypeFilter filter = typeFilterOf(query.typeChoice);
    const auto& legs = schedule.legs();
    switch (query.mode) {
    case SearchMode::Arrivals:
    case SearchMode::Departures: {
        const auto& candidates = query.mode == SearchMode::Arrivals ? schedule.arrivingAt(query.station)
                                                                    : schedule.departingFrom(query.station);
        for (std::size_t i : candidates) {
            if (filter.accepts(legs[i])) {
                result.records.push_back(i);
            }
        }
        break;
    }
    case SearchMode::Network:
        if (!query.station.empty()) {
            result.records = schedule.arrivingAt(query.station);
        }
        break;
    case SearchMode::FromOrigin:
        for (std::size_t i : schedule.arrivingAt(query.station)) {
            if (legs[i].departure == trim(query.origin)) {
                result.records.push_back(i);
            }
        }
        break;
    case SearchMode::Number:
        result.records = schedule.withNumberPrefix(query.flightNumber);
        break;
    }
    result.sortedEntries.reserve(result.records.size());
    for (std::size_t i : result.records) {
        const FlightLeg& leg = legs[i];
        std::string key = flightSortKey(leg);
        markEarliest(result.earliest, leg, key, query);
        key += " |";
        key += flightDisplayLine(leg);
        result.sortedEntries.push_back(std::move(key));
        const double flights = leg.approximateFlights();
        result.total = roundHalfEven(result.total + flights);
        if (const int t = countedTypeIndex(leg.aircraftType); t >= 0) {
            result.perType[static_cast<std::size_t>(t)] = roundHalfEven(result.perType[static_cast<std::size_t>(t)] + flights);
        }
        result.runningTotal = roundHalfEven(result.runningTotal + flights);
    }
    sortListBox(result.sortedEntries);
    result.chronologicalLines.reserve(result.sortedEntries.size());
    for (const std::string& entry : result.sortedEntries) {
        result.chronologicalLines.push_back(entry.substr(entry.find('|') + 1));
    }
    result.caption = captionOf(query, result.total);
    return result;
}

} // namespace orb
