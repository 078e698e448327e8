#pragma once
// The alternates catalogue ("alter*.csv"): per destination and aircraft type, the planned
// alternates with their distance. The load, the destination view's types and alternates, and the
// reverse view (the destinations an aerodrome is an alternate for).
#include "aerodromes/AerodromeFile.h" // SkippedLine

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

inline constexpr std::string_view kAirlineCatalogueName = "alternateOrbelinsForZQ.csv";

struct CatalogueLine {
    std::string destination; // first 4 characters of field 0; empty when field 0 is
    std::string type;        // field 2, ICAO type designator
    std::string alternate;   // field 3
    std::optional<double> distanceNm; // field 5, "." decimal; none when absent or unreadable
};

struct AlternatesCatalogue {
    std::vector<CatalogueLine> lines;       // record lines in file order, the header left out
    std::vector<std::string> destinations;  // each once, first seen first, empty codes left out
    std::vector<std::string> alternates;    // each once, first seen first, empty codes left out
    std::vector<SkippedLine> skipped;       // non-empty lines with fewer than four fields
    // Lines kept with an unknown distance, named with the value: "distance «abc» illisible".
    std::vector<SkippedLine> unknownDistances;
    bool isDestination(std::string_view icao) const;
};

// No two aerodromes lie farther apart than half the Earth's circumference.
inline constexpr double kFarthestAlternateNm = 10800;

// A distance of the catalogue: unsigned digits, optionally a full stop and digits ("12", "8.25"),
// at most kFarthestAlternateNm; nullopt for anything else ("-12.5", "1e9", "12,5", "abc", "").
std::optional<double> catalogueDistance(std::string_view text);

// Parses the catalogue's text (UTF-8, LF or CR LF); line 1 is a header, blank lines are left
// out, and a last line without line end is a record like the others. A line with fewer than four
// fields is left out and named in `skipped`; one whose distance (field 5, blanks trimmed) is
// absent or that `catalogueDistance` refuses is kept with an unknown distance and named in
// `unknownDistances` with the value. The one reader of the format: the programme window's views
// and the fleet audits read what it returns.
AlternatesCatalogue parseAlternatesCatalogue(std::string_view text);

// The aircraft types that serve a destination, in sorted list order, A310 and B747 left out.
std::vector<std::string> catalogueTypes(const AlternatesCatalogue& catalogue, std::string_view destination);

// The alternates a destination's programme rows carry: for each of its types in
// catalogueTypes order, the planned alternates nearest first, each code once.
std::vector<std::string> programmeAlternates(const AlternatesCatalogue& catalogue, std::string_view destination);

struct PlannedAlternate {
    std::string code;
    std::optional<double> distanceNm; // none: unknown
    std::optional<long> roundedNm;    // half to even; none: unknown
};
// The alternates of a destination for a type, nearest first (equal distances in file order),
// those of unknown distance last in file order; a line given twice gives two entries.
std::vector<PlannedAlternate> plannedAlternates(const AlternatesCatalogue& catalogue, std::string_view destination,
                                                std::string_view type);
// The map's range: the largest rounded distance known, at least 1.
int alternatesRangeNm(const std::vector<PlannedAlternate>& alternates);
// "LFPO Paris Orly (123Nm)"; "LFPO Paris Orly (?Nm)" when the distance is unknown.
std::string plannedAlternateRow(const PlannedAlternate& alternate, std::string_view name);

// The reverse view: one row per distinct destination (or destination and type) whose lines name
// `alternate`, in catalogue order: "LFPG (CDG)" or, with types, "LFPG(CDG)A320". The row keeps
// its destination and type as fields, so a destination without IATA code loses nothing.
struct ReverseRow {
    std::string text;
    std::string destination;
    std::string type; // empty without types
};
std::vector<ReverseRow> destinationsServedBy(const AlternatesCatalogue& catalogue, std::string_view alternate,
                                             bool withTypes,
                                             const std::function<std::string(std::string_view icao)>& iataOf);

} // namespace orb
