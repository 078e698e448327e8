// The alternates catalogue (alter*.csv), decoded from Windows-1252 as the programme window does:
// any text loads; a kept line has a distance from 0 to the farthest possible alternate, or none,
// and exactly the lines without one are named; each destination and alternate is listed once;
// the views built on it stay in their ranges, unknown distances last.
#include "FuzzSupport.h"

#include "common/Windows1252.h"
#include "programme/AlternatesCatalogue.h"

#include <set>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orb;
    const AlternatesCatalogue catalogue = parseAlternatesCatalogue(decodeWindows1252(fuzz::asText(data, size)));
    std::size_t unknown = 0;
    for (const CatalogueLine& line : catalogue.lines) {
        ORB_FUZZ_CHECK(!line.distanceNm ||
                       (*line.distanceNm >= 0 && *line.distanceNm <= kFarthestAlternateNm));
        unknown += line.distanceNm ? 0 : 1;
        ORB_FUZZ_CHECK(line.destination.size() <= 4 * 3); // four characters, each up to three UTF-8 bytes
    }
    ORB_FUZZ_CHECK(unknown == catalogue.unknownDistances.size());
    for (std::size_t i = 0; i < catalogue.unknownDistances.size(); ++i) {
        ORB_FUZZ_CHECK(catalogue.unknownDistances[i].lineNumber >= 2);
        ORB_FUZZ_CHECK(i == 0 || catalogue.unknownDistances[i - 1].lineNumber <
                                     catalogue.unknownDistances[i].lineNumber);
    }
    ORB_FUZZ_CHECK(std::set<std::string>(catalogue.destinations.begin(), catalogue.destinations.end()).size() ==
                   catalogue.destinations.size());
    ORB_FUZZ_CHECK(std::set<std::string>(catalogue.alternates.begin(), catalogue.alternates.end()).size() ==
                   catalogue.alternates.size());
    for (std::size_t i = 0; i < catalogue.skipped.size(); ++i) {
        ORB_FUZZ_CHECK(catalogue.skipped[i].lineNumber >= 2);
        ORB_FUZZ_CHECK(i == 0 || catalogue.skipped[i - 1].lineNumber < catalogue.skipped[i].lineNumber);
    }
    for (std::size_t d = 0; d < catalogue.destinations.size() && d < 4; ++d) {
        const std::string& destination = catalogue.destinations[d];
        ORB_FUZZ_CHECK(catalogue.isDestination(destination));
        for (const std::string& type : catalogueTypes(catalogue, destination)) {
            const auto planned = plannedAlternates(catalogue, destination, type);
            for (std::size_t i = 1; i < planned.size(); ++i) {
                ORB_FUZZ_CHECK(
                    !planned[i].distanceNm ||
                    (planned[i - 1].distanceNm && *planned[i - 1].distanceNm <= *planned[i].distanceNm));
            }
            const int range = alternatesRangeNm(planned);
            ORB_FUZZ_CHECK(range >= 1 && range <= kFarthestAlternateNm);
            for (const PlannedAlternate& a : planned) {
                ORB_FUZZ_CHECK(plannedAlternateRow(a, "x").ends_with(a.roundedNm ? "Nm)" : "(?Nm)"));
            }
        }
        destinationsServedBy(catalogue, destination, true, nullptr);
    }
    return 0;
}
