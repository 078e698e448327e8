#pragma once
// The pavement batch export Export_PCN.csv: for every aerodrome of a list, every runway that
// passes the size filter and every ticked aircraft, the weight limit with ICAO margin and its
// verdict, computed by the same evaluation as the pavement window's grid.
#include "aerodromes/AerodromeFile.h"
#include "suitability/AircraftPavement.h"
#include "suitability/PavementProgramme.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

inline constexpr const char* kPcnExportFileName = "Export_PCN.csv";
inline constexpr const char* kPcnExportHeader = "AIRCRAFT;OACI;IATA;RWY;Max W;Praticable;Destination;Anomalie";

// Runways shorter or narrower than these are left out; 1 by 1 when the filter is not ticked.
struct PcnExportFilter {
    double minLengthM = 1;
    double minWidthM = 1;
};

// The filter of the window: when ticked, the numbers at the start of the two texts (a full
// stop as decimal point; no number reads 0).
PcnExportFilter pcnExportFilter(bool ticked, std::string_view lengthText, std::string_view widthText);

struct PcnExportTotals {
    std::size_t lines = 0;             // aircraft lines written
    std::size_t aerodromes = 0;        // aerodromes of the list gone through
    std::size_t absentAerodromes = 0;  // not in the cycle's aerodrome file
    std::size_t filteredRunways = 0;   // left out by the size filter (or no readable size)
    std::size_t unreadablePcn = 0;     // passed the filter but have no complete classification
    // Runways whose figures are refused, not judged: their log lines ("LFXX RW09 : longueur … :
    // piste non jugée"), in export order.
    std::vector<std::string> refusedRunways;
    bool stopped = false;
};

class PcnExportBuilder {
public:
    // `ticked[r]` says whether aircraft r is exported (missing entries count as not ticked).
    PcnExportBuilder(const AerodromeIndex& index, const ProgrammeTypes& programme,
                     const std::vector<AircraftPavement>& aircraft, std::vector<bool> ticked, PcnExportFilter filter,
                     char decimalSeparator);

    // Adds the lines of one aerodrome: its runways in the order of the window's designator list.
    void addAerodrome(const std::string& icao);
    void markStopped() { totals_.stopped = true; }

    // The file's text (UTF-8): the header and every line, each ended by CR LF.
    std::string text() const;
    const PcnExportTotals& totals() const { return totals_; }

private:
    const AerodromeIndex& index_;
    const ProgrammeTypes& programme_;
    const std::vector<AircraftPavement>& aircraft_;
    std::vector<bool> ticked_;
    PcnExportFilter filter_;
    char decimalSeparator_;
    std::string body_;
    PcnExportTotals totals_;
};

// The closing summary shown to the user, in French: a line of counts, then, when runways were
// refused, their count and a line for each, every one of them.
std::string pcnExportSummary(const PcnExportTotals& totals);

} // namespace orb
