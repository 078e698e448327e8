#pragma once
// The flight legs of an SSIM schedule (record type 3), read once into typed values.
#include "aerodromes/AerodromeFile.h" // SkippedLine

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

// An SSIM date DDMMMYY (month JAN..DEC in capitals, year 20YY); nullopt when it makes no date.
std::optional<std::chrono::year_month_day> parseSsimDate(std::string_view ddmmmyy);

// Days of a period, both ends counted (a one-day period gives 1).
int periodDays(std::chrono::year_month_day first, std::chrono::year_month_day last);

struct FlightLeg {
    std::string record;          // the line as read
    std::string airline;         // columns 3-4
    std::string flightNumber;    // columns 6-9, right-aligned, blanks kept
    std::string firstDateText;   // columns 15-21, DDMMMYY
    std::string lastDateText;    // columns 22-28
    std::chrono::year_month_day firstDate{};
    std::chrono::year_month_day lastDate{};
    std::string daysOfOperation; // columns 29-35, blanks kept
    std::string departure;       // columns 37-39
    std::string departureTime;   // columns 40-43, HHMM UTC
    int departureVariationMin = 0;
    std::string arrival;         // columns 55-57
    std::string arrivalTime;     // columns 58-61
    int arrivalVariationMin = 0;
    std::string aircraftType;    // columns 73-75
    std::string owner;           // columns 129-130

    int operatingDays() const;          // day digits, blanks not counted
    double approximateFlights() const;  // operating days x days of period / 7 + 1
};

// One flight-leg record read, or why it cannot be: the French reason names the value ("dates de
// période illisibles: 05MAI24 26OCT24"). The record is taken byte by byte, one byte per column as
// in Windows-1252; a record holding a byte above 127 that is not 200 bytes long is refused (a
// character written on several bytes has moved the columns after it). Refused too: a record
// shorter than column 75, period dates that make no date, a period that ends before it starts,
// stations that are not three capital letters and a type that is not three capitals or digits.
// The texts of a kept leg are UTF-8 (decoded from Windows-1252).
struct LegRead {
    std::optional<FlightLeg> leg;
    std::string problem;
};
LegRead readFlightLeg(std::string_view record);

// Whether a record is a flight leg of the airline or its group ("3 ZQ", "3 QX", "3 Z7").
bool isGroupFlightLeg(std::string_view record);

struct ScheduleRead {
    std::vector<FlightLeg> legs;       // in file order
    std::vector<SkippedLine> skipped;  // legs refused, with the reason
};

// Keeps the type-3 records of the airline and its group ("3 ZQ", "3 QX", "3 Z7"); every other line
// is ignored. A leg `readFlightLeg` refuses is reported with its line number and left out. Lines
// end with LF or CR LF.
ScheduleRead readScheduleLegs(std::string_view text);

} // namespace orb
