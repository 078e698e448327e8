#pragma once
// The EGPWS/RAAS cross-check: the runways the aircraft's terrain database knows per aerodrome
// (EGPWS.csv) held against the paved runways of at least 1500 m of the aerodrome data ("A424").
// Runway lists are compared as sets of whole designators ("27" is not "27R").
#include "aerodromeinfo/RunwayLabels.h"
#include "aerodromes/AerodromeFile.h"
#include "common/JobRunner.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orb {

inline constexpr const char* kEgpwsFile = "EGPWS.csv";

// "ResultatDeltaEGPWS" + cycle + ".txt".
std::string egpwsReportFileName(std::string_view cycle);

// EGPWS.csv: per line the aerodrome code (characters 1 to 4), one separator, then one runway or
// several joined by "-". Several lines of one aerodrome add up in file order; the last line
// counts without a line end; a header or an empty line matches no aerodrome.
class RaasRunways {
  public:
    static RaasRunways parse(std::string_view text);
    // The aerodrome's runways in file order, one-digit designators written with a leading 0
    // ("9" is "09"); empty when the file has none for it.
    const std::vector<std::string>& runwaysOf(std::string_view icao) const;
    // No runway read (an empty file, a header alone, a file read as nothing): no list to check. A
    // runway is a designator that starts with a digit, so that a header's words are none.
    bool empty() const { return !anyRunway_; }
    // The aerodromes the list gives runways for; 0 for a list that is no list (empty()).
    std::size_t aerodromeCount() const { return anyRunway_ ? byIcao_.size() : 0; }

  private:
    std::unordered_map<std::string, std::vector<std::string>> byIcao_;
    bool anyRunway_ = false;
};

// The A424 runways: the designators of the first 20 runways that are at least 1500 m long and
// whose surface names none of LATERITE, GRASS, TURF, GRAVEL (any letter case), in record order.
std::vector<std::string> a424Runways(const std::vector<RunwayDescriptor>& runways);

struct EgpwsCheck {
    bool flagged = false;           // an A424 runway is missing from the RAAS list
    std::string report;             // the result block, empty when there is nothing to report
    std::vector<std::string> marks; // per runway label: "GREEN" (known to RAAS) or "RED"
};

// The check of one aerodrome. `level` is its infrastructure level (none counts as 0).
// Interactive: a flagged aerodrome is reported whatever its level. Batch: only at levels 1 to 4.
// Report: CR LF, code " " level caption CR LF, "Pistes au RAAS : " list CR LF, "Pistes en
// A424 : " list CR LF, lists written "08L-26R" or "Aucune".
EgpwsCheck checkEgpws(std::string_view icao, std::optional<int> level,
                      const std::vector<RunwayDescriptor>& runways, const RaasRunways& raas,
                      bool interactive);

// The runway data text SD(i) with its surface replaced by `mark`: up to and including the first
// "revt" (the first three characters without one), the mark, then from the first "pcn" on.
std::string markedRunwayData(std::string_view runwayData, std::string_view mark);

// The batch over the aerodromes of `icaoCodes`: the reports of those flagged at levels 1 to 4,
// in list order, joined, then one CR LF. nullopt when the job was stopped (or refused).
std::optional<std::string>
egpwsBatchReport(const std::vector<std::string>& icaoCodes, const AerodromeIndex& aerodromes,
                 const RaasRunways& raas,
                 const std::function<std::optional<int>(const std::string&)>& levelOf, JobRunner& runner,
                 ProgressSink& sink);

// The runway descriptors of one record of the aerodrome file.
std::vector<RunwayDescriptor> recordRunways(const AerodromeIndex& aerodromes, const AerodromeRecord& record);

} // namespace orb
