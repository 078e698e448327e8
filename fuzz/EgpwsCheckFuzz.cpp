// The RAAS runway list (EGPWS.csv) and the fleet status file (StatusPPV<cycle>.txt): any text
// is read; runway designators are never empty; a check marks every runway it is given (up to 20).
#include "FuzzSupport.h"

#include "aerodromeinfo/EgpwsCheck.h"
#include "fleetstatus/StatusFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orb;
    const std::string_view text = fuzz::asText(data, size);
    const RaasRunways raas = RaasRunways::parse(text);
    const StatusFileIndex statuses = StatusFileIndex::parse(text);
    for (std::string_view line : fuzz::firstLines(text, 8)) {
        const std::string icao(line.substr(0, 4));
        for (const std::string& runway : raas.runwaysOf(icao)) {
            ORB_FUZZ_CHECK(!runway.empty() && runway.size() != 1);
        }
        const StatusRecord* record = statuses.find(icao);
        const std::optional<int> level = record ? record->highestLevel() : std::nullopt;
        ORB_FUZZ_CHECK(!level || (*level >= 0 && *level <= 4));
        std::vector<RunwayDescriptor> runways;
        for (std::string_view part : fuzz::firstLines(text, 24)) {
            runways.push_back(describeRunway(part));
        }
        const EgpwsCheck check = checkEgpws(icao, level, runways, raas, true);
        ORB_FUZZ_CHECK(check.marks.size() == std::min<std::size_t>(runways.size(), kRunwayLabelCount));
        ORB_FUZZ_CHECK(check.flagged == !check.report.empty());
        markedRunwayData(line, "GREEN");
    }
    return 0;
}
