#pragma once
// The one reader of an SSIM schedule file: its flight legs (record type 3) as typed values, its
// header and carrier records, and the lines it could not read. The load starts from what it
// returns; the delta and the cleaner walk the records themselves and keep a flight leg by the
// same rule (isReadableFlightLeg).
#include "aerodromes/AerodromeFile.h" // SkippedLine

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

// An SSIM date DDMMMYY (month JAN..DEC in capitals, year 20YY) as a number that orders as the
// dates do (year << 9 | month << 5 | day); 0 when the text makes no date. A number, not a date,
// for the checks every record of a schedule goes through.
unsigned ssimDateNumber(std::string_view ddmmmyy);

// The date of a number ssimDateNumber made (not 0).
inline std::chrono::year_month_day ssimDateOfNumber(unsigned number) {
    return std::chrono::year_month_day{std::chrono::year{static_cast<int>(number >> 9)},
                                       std::chrono::month{(number >> 5) & 15}, std::chrono::day{number & 31}};
}

// The same as a date; nullopt when the text makes no date. Made where it is read (the date built
// in registers, not handed back through memory).
inline std::optional<std::chrono::year_month_day> parseSsimDate(std::string_view ddmmmyy) {
    const unsigned number = ssimDateNumber(ddmmmyy);
    if (number == 0) {
        return std::nullopt;
    }
    return ssimDateOfNumber(number);
}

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
    std::size_t lineNumber = 0;  // in the file, from 1 (0 when read alone)
    bool groupLeg = false;       // "3 ZQ", "3 QX" or "3 Z7": a leg of the airline or its group

    int operatingDays() const;          // day digits, blanks not counted
    double approximateFlights() const;  // operating days x days of period / 7 + 1
};

// Whether a flight-leg record reads. The record is taken one byte per column, as the schedule's
// readers give it (forEachColumnLine: a line the text reader's rule reads as UTF-8 is written in
// Windows-1252 first); a record holding a byte above 127 that is not 200 bytes long is refused (a
// character read as several has moved the columns after it). Refused too: a record
// shorter than column 75, period dates that make no date, a period that ends before it starts,
// stations that are not three capital letters, a type that is not three capitals or digits, a
// flight number that is not digits after blanks, days of operation where position k holds
// neither the digit k nor a blank, times that are not HHMM of a day (0000 to 2400) and UTC
// offsets that are not a sign and HHMM within 14 hours. readScheduleFile names the reason of a
// refusal in French with the value ("dates de période illisibles: 05MAI24 26OCT24") and gives
// the texts of a kept leg in UTF-8 (columnText).
bool isReadableFlightLeg(std::string_view record);

// Whether a record is a flight leg of the airline or its group ("3 ZQ", "3 QX", "3 Z7").
bool isGroupFlightLeg(std::string_view record);

inline constexpr std::size_t kSsimRecordLength = 200;

// A record kept as read, without its line end.
struct ScheduleLine {
    std::size_t lineNumber = 0;
    std::string text;
};

// A carrier record (type 2): the last day of the schedule's validity (columns 22-28) and the
// creation date of its data (columns 29-35), as written and as dates (nullopt when no date).
struct CarrierRecord {
    std::size_t lineNumber = 0;
    std::string text;
    std::string validToText;
    std::string creationText;
    std::optional<std::chrono::year_month_day> validTo;
    std::optional<std::chrono::year_month_day> creation;
};

struct ScheduleFile {
    std::vector<FlightLeg> legs;             // every flight leg that reads, any airline, in file order
    std::vector<ScheduleLine> headers;       // the header records (type 1)
    std::vector<CarrierRecord> carriers;     // the carrier records (type 2)
    std::vector<ScheduleLine> refusedLegs;   // type-3 records that do not read (isReadableFlightLeg)
    std::vector<SkippedLine> problems;       // the faulty lines, once each, by line number
    std::size_t lineCount = 0;
};

// Reads a schedule's bytes in one pass, one byte per column; lines end with CR LF, LF or a lone CR
// and a UTF-8 byte order mark in front is skipped. Every type-3 record goes through
// isReadableFlightLeg; other record types (0 filler, 4, 5) are passed over. Named in `problems`, once
// per line with several reasons joined by "; ": a record of the airline's group that
// isReadableFlightLeg refuses, any other record that is not 200 characters long (a kept group leg
// too), and a carrier record whose dates are not DDMMMYY. Empty lines are neither read nor named.
ScheduleFile readScheduleFile(std::string_view bytes);

} // namespace orb
