#pragma once
// The SSIM schedule file as the programme window uses it: the load (kept legs, types flown,
// sister-airline stations, period of the carrier records, records that could not be read) and the
// cleaner that keeps only the header, carrier and flight-leg records.
#include "aerodromes/AerodromeFile.h" // SkippedLine
#include "common/Clock.h"
#include "programme/FlightSearch.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

struct LoadedSchedule {
    ScheduleIndex index;                      // the kept legs ("3 ZQ", "3 QX", "3 Z7")
    std::vector<std::string> types;           // types of the kept legs, each once, first seen first
    std::vector<std::string> typeChoices;     // the type list: the four groups and the types, sorted
    std::vector<std::string> sisterStations;  // ICAO codes of the sister airline's stations, arrival first
    std::optional<std::chrono::year_month_day> periodStart; // earliest creation date of the carrier records
    std::optional<std::chrono::year_month_day> periodEnd;   // latest validity end of the carrier records
    std::vector<SkippedLine> problems;        // one per faulty line, by line number
    std::size_t lineCount = 0;
};

// The schedule as `readScheduleFile` reads it, kept for the window: the group's legs, their types
// and sister stations, the period of the carrier records and the reader's `problems`; a refused
// leg is not kept and gives neither a type nor a sister station. `icaoOf` converts the sister airline's IATA stations ("" when unknown, which
// leaves the station out). A text without a single kept leg (empty, an error page) gives an
// empty index: the caller says so and keeps what it showed.
LoadedSchedule loadSchedule(std::string_view text, const std::function<std::string(std::string_view)>& icaoOf);

// "Période du 01 nov 26 au 28 mar 27 (147 jours.)"; "Période inconnue" without a carrier record.
std::string periodCaption(const LoadedSchedule& schedule);
// "DD/MM/YYYYxDD/MM/YYYY", the programme file's period tag; empty without a carrier record.
std::string periodTag(const LoadedSchedule& schedule);
// True when `now` lies more than 10 days after the midnight that starts the period.
bool scheduleUpdateDue(const LoadedSchedule& schedule, LocalDateTime now);

struct CleanOptions {
    bool airlineTypesOnly = false; // legs of a type the airline does not fly are dropped
    bool dropPastFlights = false;  // legs whose last day is more than five days before `now` are dropped
    LocalDateTime now{};
};

struct CleanedSchedule {
    std::string text;              // the kept records, CR LF after each
    bool hasCarrierRecord = false; // a carrier record (type 2) whose two dates read was kept
    std::size_t keptRecords = 0;
    std::size_t sourceLegs = 0;    // flight legs of the airline's group in the source
    std::size_t keptLegs = 0;      // of those, the legs kept
    bool keepsReadableLeg = false; // one of the legs kept reads (isReadableFlightLeg)

    // Whether the result may replace a schedule: a carrier record and a flight that reads.
    bool isSchedule() const { return hasCarrierRecord && keepsReadableLeg; }
};

// Keeps the header, carrier and flight-leg records (types 1 to 3) in file order, each written
// without CR and followed by CR LF, in one pass over the bytes; a flight leg that does not read
// is kept as written. A past flight is one whose last day began more than five days
// before `now` (during day D, D-5 goes, D-4 stays); a leg with an unreadable last day is kept.
CleanedSchedule cleanSchedule(std::string_view text, const CleanOptions& options);

// What a cleaning that is not written says: "0 vol gardé sur 2 668" (", illisible" or ", tous
// illisibles" when the legs kept do not read) and, without a carrier record, that none whose
// dates read was found.
std::string cleanedScheduleRefusal(const CleanedSchedule& cleaned);

// The first `shown` faulty lines of a schedule's bytes as readScheduleFile names them, one per line
// of text after a line break ("\nligne 3 : enregistrement de 12 caractères au lieu de 200"),
// "\n..." after them when there are more; empty when every line reads.
std::string scheduleProblemLines(std::string_view bytes, std::size_t shown = 10);

// Whether a type code is one the airline flies (the cleaner's list).
bool isAirlineType(std::string_view type);

} // namespace orb
