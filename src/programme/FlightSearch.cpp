/*
 * Answers flight searches over a schedule that is indexed once. The ScheduleIndex constructor
 * files leg positions by station and flight number and works out the facts that no search changes.
 * searchFlights picks positions through the index, writes a sort key and display line for each
 * leg, adds up the flights, then sorts the entries and strips the keys. The earliest flight and
 * the running total come in with the query and go out with the result, so a caller can carry them
 * through several searches.
 */
#include "programme/FlightSearch.h"

#include "common/FrenchDate.h"
#include "common/VbText.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>

namespace orb {
namespace {

using namespace std::chrono;

// Up to four characters as one number, the first in the high byte and zeros after the last:
// numbers compare as the texts do, and a text's number is below those of the texts it begins.
std::optional<std::uint32_t> packedKey(std::string_view text) {
    if (text.size() > 4) {
        return std::nullopt;
    }
    // "12" becomes 0x31320000 and "123" becomes 0x31323300. The cast to unsigned char keeps a
    // character above 127 from spreading its sign over the higher bytes.
    std::uint32_t key = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        key = key << 8 | (i < text.size() ? static_cast<unsigned char>(text[i]) : 0u);
    }
    return key;
}

// Only stations of exactly three characters are looked up, although the index also files shorter
// and four-character codes. The shared empty vector lets the function return a reference when
// nothing is found.
const std::vector<std::size_t>& lookup(const std::unordered_map<std::uint32_t, std::vector<std::size_t>>& map,
                                       std::string_view station) {
    static const std::vector<std::size_t> kNone;
    const auto key = station.size() == 3 ? packedKey(station) : std::nullopt;
    const auto it = key ? map.find(*key) : map.end();
    return it == map.end() ? kNone : it->second;
}

// A whole number in decimal digits, kept for writing once its length is known.
struct Digits {
    char text[24];
    std::size_t size = 0;

    // `width` must not exceed the buffer's 24 characters; the longest long long takes 20. Value 7
    // with width 3 moves "7" to the last of three places and fills two zeros before it. The move
    // runs backwards because source and target may overlap.
    Digits(long long value, std::size_t width) {
        const char* end = std::to_chars(text, text + sizeof text, value).ptr;
        size = static_cast<std::size_t>(end - text);
        if (size < width) { // zeros before, as the "000" pattern writes them
            std::copy_backward(text, text + size, text + width);
            std::fill(text, text + (width - size), '0');
            size = width;
        }
    }
    std::string_view view() const { return {text, size}; }
};

// Returns the position after the copied text, so calls can be chained. Nothing checks the room
// left: the caller must have sized the buffer beforehand.
char* put(char* at, std::string_view text) {
    // The fields of a leg are fixed columns of two to seven characters: copies of a known size
    // become a few moves instead of a call.
    switch (text.size()) {
    case 2:
        std::memcpy(at, text.data(), 2);
        return at + 2;
    case 3:
        std::memcpy(at, text.data(), 3);
        return at + 3;
    case 4:
        std::memcpy(at, text.data(), 4);
        return at + 4;
    case 7:
        std::memcpy(at, text.data(), 7);
        return at + 7;
    default:
        return std::copy(text.begin(), text.end(), at);
    }
}

// A field of two digits read as Val reads it; the common case without Val's text copy.
int twoDigitField(std::string_view field) {
    if (field.size() == 2 && field[0] >= '0' && field[0] <= '9' && field[1] >= '0' && field[1] <= '9') {
        return (field[0] - '0') * 10 + (field[1] - '0');
    }
    return static_cast<int>(Val(field));
}

// localTimeText written at `at`: seven characters.
constexpr std::size_t kLocalTimeChars = 7;
// The suffix carries the closing bracket; the caller writes the opening one. "2330" with +120
// gives 1530, then 90, written "0130)+1"; "0030" with -60 gives -30, then 1410, written "2330)-1".
// One day at most is added or taken off.
char* putLocalTime(char* at, std::string_view utcHhmm, int variationMin) {
    int t = twoDigitField(utcHhmm.substr(0, 2)) * 60 +
            twoDigitField(utcHhmm.size() > 2 ? utcHhmm.substr(2, 2) : std::string_view()) + variationMin;
    // All three suffixes have three characters, which together with the four digits make up
    // kLocalTimeChars. A suffix of another length would break the buffers measured with that
    // constant.
    const char* suffix = ")  ";
    if (t < 0) {
        t += 1440;
        suffix = ")-1";
    } else if (t > 1440) {
        t -= 1440;
        suffix = ")+1";
    }
    const int hours = t / 60;
    const int minutes = t % 60;
    *at++ = static_cast<char>('0' + hours / 10 % 10);
    *at++ = static_cast<char>('0' + hours % 10);
    *at++ = static_cast<char>('0' + minutes / 10 % 10);
    *at++ = static_cast<char>('0' + minutes % 10);
    return put(at, suffix);
}

// 1 January 2000 gives 36526.
long long daySerial(const FlightLeg& leg) {
    return (sys_days{leg.firstDate} - sys_days{year{1899} / December / 30}).count();
}

// The sort key of flightSortKey: the first date's day number since 30/12/1899, then HHMM.
struct SortKey {
    // Written without padding. Keys compare correctly as text only while the serials have the same
    // number of digits.
    Digits serial;
    // A view into the leg, which must outlive the key.
    std::string_view time;

    SortKey(const FlightLeg& leg, long long daySerial) : serial(daySerial, 0), time(leg.departureTime) {}
    std::size_t size() const { return serial.size + time.size(); }
    char* write(char* at) const { return put(put(at, serial.view()), time); }
};

// What the search writes of `leg` that no search changes.
ScheduleIndex::LegFacts factsOf(const FlightLeg& leg) {
    // flightDays stays a whole number so that the display line can round it without floating
    // point. A leg flown on 5 days a week over 28 days has 140.
    ScheduleIndex::LegFacts facts;
    facts.daySerial = daySerial(leg);
    // approximateFlights() is flightDays / 7 + 1.
    facts.flightDays = static_cast<long long>(leg.operatingDays()) * periodDays(leg.firstDate, leg.lastDate);
    putLocalTime(facts.departureLocal.data(), leg.departureTime, leg.departureVariationMin);
    putLocalTime(facts.arrivalLocal.data(), leg.arrivalTime, leg.arrivalVariationMin);
    return facts;
}

// The display line of flightDisplayLine, measured before it is written.
//
// The flight count is written as formatNumber(approximateFlights(), "000") writes it: with n the
// leg's flightDays, n / 7 + 1
// has a fraction that is a multiple of 1/7, never one half, so rounding it is (n + 3) / 7 + 1 in
// whole numbers. A negative n (a period that ends before it starts, which the reader refuses)
// takes the general formatter.
class DisplayLine {
public:
    // Keeps references to the leg and its facts, so both must outlive the line. For 140 flight
    // days the count is (140 + 3) / 7 + 1 = 21, written "021"; for 32 it is 35 / 7 + 1 = 6, as
    // 5.57 rounds.
    DisplayLine(const FlightLeg& leg, const ScheduleIndex::LegFacts& facts)
        : leg_(leg), facts_(facts), count_(facts.flightDays < 0 ? 0 : (facts.flightDays + 3) / 7 + 1, 3),
          negativeCount_(facts.flightDays < 0 ? formatNumber(leg.approximateFlights(), "000") : std::string()) {
        // The airline shown is taken from characters 2 and 3 of the raw record; a record too short
        // for them leaves it empty.
        const std::string_view record(leg.record);
        airline_ = record.size() > 2 ? record.substr(2, 2) : std::string_view();
    }

    // Must add up exactly what write() puts down, since callers allocate this many characters and
    // write() checks nothing. A field or separator added to one has to be added to the other.
    std::size_t size() const {
        return airline_.size() + leg_.flightNumber.size() + leg_.firstDateText.size() + leg_.lastDateText.size() +
               countText().size() + leg_.daysOfOperation.size() + leg_.departureTime.size() +
               leg_.departure.size() + leg_.arrival.size() + leg_.arrivalTime.size() + leg_.aircraftType.size() +
               2 * kLocalTimeChars + 10; // the ten separators written below
    }

    char* write(char* at) const {
        at = put(at, airline_);
        at = put(at, leg_.flightNumber);
        *at++ = ' ';
        at = put(at, leg_.firstDateText);
        *at++ = ' ';
        at = put(at, leg_.lastDateText);
        *at++ = '(';
        at = put(at, countText());
        *at++ = ')';
        at = put(at, leg_.daysOfOperation);
        *at++ = ' ';
        at = put(at, leg_.departureTime);
        *at++ = '(';
        // Departure "0830" from CDG with a variation of +120 reads "0830(1030)  CDG-" here, the
        // bracket being closed by the local time text.
        at = put(at, std::string_view(facts_.departureLocal.data(), kLocalTimeChars));
        at = put(at, leg_.departure);
        *at++ = '-';
        at = put(at, leg_.arrival);
        *at++ = ' ';
        at = put(at, leg_.arrivalTime);
        *at++ = '(';
        at = put(at, std::string_view(facts_.arrivalLocal.data(), kLocalTimeChars));
        *at++ = ' ';
        return put(at, leg_.aircraftType);
    }

private:
    std::string_view countText() const { return negativeCount_.empty() ? count_.view() : negativeCount_; }

    const FlightLeg& leg_;
    const ScheduleIndex::LegFacts& facts_;
    std::string_view airline_;
    Digits count_;
    std::string negativeCount_;
};

// Compares the first `length` characters of a leg's type with either text. Length 0 makes the
// compared part empty, which equals an empty `first` and so lets every type through.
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

// The family choices compare two characters, so "FAM320" takes 318 as well as 321. "KivO" takes
// any type but only legs whose owner is QJ. Any other choice is compared as a type code of three
// characters.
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

// Only the arrivals and departures captions name the type, matching searchFlights, which applies
// the type filter in those two modes alone.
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

// Keeps the smallest key seen so far, across searches when the caller passes the result on. On
// equal keys the first leg stays.
void markEarliest(EarliestFlight& earliest, const FlightLeg& leg, std::string_view key, const FlightSearchQuery& query) {
    const sys_days first{leg.firstDate};
    const auto now = sys_seconds{query.now.time_since_epoch()};
    // The leg's date counts from midnight. With now at 1 March 10:00 the limit is 30 April 10:00,
    // so a leg starting on 30 April still counts and one starting on 1 May does not.
    if (query.twoMonthsOnly && first >= now + days{60}) {
        if (earliest.key.empty()) {
            // "x" records that flights were found, but only beyond the limit. The first leg within
            // the limit replaces it, and a key already found is left alone.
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

// Facts are stored at the same position as their leg, and the maps hold positions in legs_, so the
// legs must keep their order afterwards. Legs are visited in order, which leaves each station's
// positions ascending. A station code or flight number longer than four characters has no key and
// is not filed.
ScheduleIndex::ScheduleIndex(std::vector<FlightLeg> legs) : legs_(std::move(legs)) {
    facts_.reserve(legs_.size());
    for (std::size_t i = 0; i < legs_.size(); ++i) {
        const FlightLeg& leg = legs_[i];
        // Qualified because the class has a member factsOf that would hide the free function.
        facts_.push_back(orb::factsOf(leg));
        if (const auto arrival = packedKey(leg.arrival)) {
            byArrival_[*arrival].push_back(i);
        }
        if (const auto departure = packedKey(leg.departure)) {
            byDeparture_[*departure].push_back(i);
        }
        const auto number = packedKey(trim(leg.flightNumber));
        // Only legs of airline ZQ whose record has a blank at position 4 can be found by number.
        if (number && std::string_view(leg.airline) == "ZQ" && leg.record.size() > 4 &&
            leg.record[4] == ' ') {
            // The number fills the high half and the leg's position the low half, so one plain
            // sort orders by number, then by position.
            byNumber_.push_back(std::uint64_t{*number} << 32 | i); // legs are counted on 32 bits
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

// A blank prefix, or one longer than four characters, finds nothing.
std::vector<std::size_t> ScheduleIndex::withNumberPrefix(std::string_view prefix) const {
    std::vector<std::size_t> out;
    const std::string_view wanted = trim(prefix);
    const auto low = wanted.empty() ? std::nullopt : packedKey(wanted);
    if (!low) {
        return out;
    }
    // The numbers that begin with the prefix: from its own number to the last one with those
    // first characters (every character after them at its highest).
    const std::uint32_t rest = wanted.size() < 4 ? 0xFFFFFFFFu >> (8 * wanted.size()) : 0u;
    // Prefix "12" searches from 0x31320000 to 0x3132FFFF, which takes in "12", "123" and "1299"
    // but not "13". A full four-character prefix has no free characters; it is handled apart
    // because shifting a 32-bit value by 32 is undefined.
    const std::uint32_t high = *low | rest;
    // With the low half at zero, the search starts at the first leg of the lowest matching number.
    auto it = std::lower_bound(byNumber_.begin(), byNumber_.end(), std::uint64_t{*low} << 32);
    for (; it != byNumber_.end() && (*it >> 32) <= high; ++it) {
        out.push_back(static_cast<std::size_t>(*it & 0xFFFFFFFFu));
    }
    // The hits come out ordered by number; sorting the positions puts them back in schedule order,
    // as in the other search modes.
    std::sort(out.begin(), out.end());
    return out;
}

int countedTypeIndex(std::string_view type) {
    if (type.size() != 3) { // every counted code has three characters
        return -1;
    }
    for (std::size_t i = 0; i < kCountedTypes.size(); ++i) {
        const char* code = kCountedTypes[i];
        if (type[0] == code[0] && type[1] == code[1] && type[2] == code[2]) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// A leg of 1 January 2000 at 0830 gives "365260830".
std::string flightSortKey(const FlightLeg& leg) {
    const SortKey key(leg, daySerial(leg)); // five digits for any date of this century, then HHMM
    std::string text(key.size(), ' ');
    key.write(text.data());
    return text;
}

std::string localTimeText(std::string_view utcHhmm, int variationMin) {
    std::string text(kLocalTimeChars, ' ');
    putLocalTime(text.data(), utcHhmm, variationMin);
    return text;
}

// Works out the facts afresh for a leg outside an index; the line is built by the same DisplayLine
// as in searchFlights.
std::string flightDisplayLine(const FlightLeg& leg) {
    const ScheduleIndex::LegFacts facts = factsOf(leg);
    const DisplayLine line(leg, facts);
    std::string text(line.size(), ' ');
    line.write(text.data());
    return text;
}

// `records` stays in schedule order while sortedEntries and chronologicalLines are sorted by key,
// so the same position in them need not mean the same leg.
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
        result.records.reserve(candidates.size());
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
        // Starts from the station's arrivals and keeps those from the origin. The type choice
        // plays no part here, nor in the network and number searches.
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
        const ScheduleIndex::LegFacts& facts = schedule.factsOf(i);
        const SortKey key(leg, facts.daySerial);
        const DisplayLine line(leg, facts);
        // The two extra characters are the " |" between key and line.
        std::string entry(key.size() + 2 + line.size(), ' '); // one allocation of the exact size
        char* at = key.write(entry.data());
        // Reads the key inside `entry`, so it has to run before the entry is moved into the
        // results.
        markEarliest(result.earliest, leg, std::string_view(entry.data(), key.size()), query);
        line.write(put(at, " |"));
        result.sortedEntries.push_back(std::move(entry));
        const double flights = static_cast<double>(facts.flightDays) / 7.0 + 1.0; // approximateFlights()
        // Rounded after each leg, not once at the end, so the sum differs from a single rounding.
        // Two legs of 32 flight days, 5.57 flights each, give 6, then 11.57 and so 12, whereas
        // their plain sum of 11.14 would round to 11.
        result.total = roundHalfEven(result.total + flights);
        // Types that are not counted still go into both totals.
        if (const int t = countedTypeIndex(leg.aircraftType); t >= 0) {
            result.perType[static_cast<std::size_t>(t)] = roundHalfEven(result.perType[static_cast<std::size_t>(t)] + flights);
        }
        result.runningTotal = roundHalfEven(result.runningTotal + flights);
    }
    sortListBox(result.sortedEntries);
    result.chronologicalLines.reserve(result.sortedEntries.size());
    for (const std::string& entry : result.sortedEntries) {
        // Cuts the key, the blank and the bar, leaving the display line alone.
        result.chronologicalLines.push_back(entry.substr(entry.find('|') + 1));
    }
    // The caption shows this search's total, not the running one.
    result.caption = captionOf(query, result.total);
    return result;
}

} // namespace orb
