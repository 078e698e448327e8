/*
 * Builds fixed-width records by starting from 200 spaces and overwriting fields at their 1-based
 * columns with put(). A test sets the LegSpec fields it cares about and the rest stay those of a
 * readable leg.
 */
#pragma once
// Builds SSIM flight leg records (200 columns) for the programme tests.
#include <string>
#include <string_view>

namespace orb::test {

// Designated initializers must follow the declaration order, so moving a field here breaks the
// tests that name several fields.
struct LegSpec {
    std::string number = "123"; // right-aligned in columns 6-9
    std::string first = "05MAY24";
    std::string last = "26OCT24";
    std::string days = "1234567";
    std::string from = "CDG";
    std::string departure = "0930";
    std::string departureVariation = "+0200";
    std::string to = "JFK";
    std::string arrival = "1400";
    std::string arrivalVariation = "-0400";
    std::string type = "772";
    std::string owner = "ZQ";
    std::string airline = "ZQ ";
};

// Replaces as many characters as text holds, so the record keeps its length while the text ends
// within it. Column 0 would wrap around and make replace throw.
inline void put(std::string& record, std::size_t column, std::string_view text) {
    record.replace(column - 1, text.size(), text);
}

inline std::string ssimLeg(const LegSpec& leg) {
    std::string r(200, ' ');
    put(r, 1, "3");
    put(r, 3, leg.airline);
    // "123" starts at column 7 and "7" at column 9. More than four digits would run into the
    // airline's columns.
    put(r, 10 - leg.number.size(), leg.number);
    put(r, 10, "0101J");
    put(r, 15, leg.first);
    put(r, 22, leg.last);
    put(r, 29, leg.days);
    put(r, 37, leg.from);
    // The departure and arrival times are each written in two neighbouring fields, here columns 40
    // and 44.
    put(r, 40, leg.departure);
    put(r, 44, leg.departure);
    put(r, 48, leg.departureVariation);
    put(r, 55, leg.to);
    put(r, 58, leg.arrival);
    put(r, 62, leg.arrival);
    put(r, 66, leg.arrivalVariation);
    put(r, 73, leg.type);
    put(r, 129, leg.owner);
    return r;
}

// A carrier record (type 2) with its validity end (columns 22-28) and creation date (29-35).
inline std::string ssimCarrier(std::string_view validTo, std::string_view created) {
    std::string r(200, ' ');
    put(r, 1, "2UZQ  0008S24");
    put(r, 22, validTo);
    put(r, 29, created);
    return r;
}

} // namespace orb::test
