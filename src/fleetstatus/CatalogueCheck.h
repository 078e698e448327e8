#pragma once
// The alternates catalogue check ("Bêtisier du catalogue de dégagements"): the catalogue's
// destinations whose status for the row's type is not that of a destination (0, 1, 2, ERA, RCF),
// then the rows whose destination is at status 3 but whose alternate is below status 2. Each
// aerodrome's status is its record by the key rule; a row whose type has no status key or that
// has no destination is counted, not matched.
#include "common/JobRunner.h"
#include "fleetstatus/StatusFile.h"
#include "programme/AlternatesCatalogue.h"

#include <optional>
#include <string>
#include <vector>

namespace orb {

inline constexpr int kCatalogueSectionCount = 6;

// "Terrains en Catadeg mais STS 0" … "Terrains dont les dégagements ne sont pas STS 2" (0-based).
const char* catalogueSectionHeading(int section);

struct CatalogueFinding {
    int section = 0;            // 0 to 5
    std::string destination;
    std::string key;            // "ST772"
    std::string alternate;      // section 5 only
    std::optional<long> distanceNm;     // section 5: nearest whole number, a half to the even
                                        // neighbour; none when the catalogue's distance is unknown
    std::optional<int> alternateStatus; // section 5: 0 or 1; nullopt without status
};

struct CatalogueCheck {
    std::vector<CatalogueFinding> findings; // in report order
    int sectionsStarted = 0;                // sections whose heading is in the report
    bool stopped = false;
    std::size_t rowsNotExamined = 0;        // no status key for the type, no destination, or too short
};

// `fleetKeys`: the status keys of the fleet boxes ticked; nullopt when every box is ticked (no
// filter). `sink` gets the progress every 100 rows (each section a band of the percentage) and
// is asked at every row whether to stop; a stop keeps what was found so far. The lines the
// catalogue's reader skipped (fewer than four fields) count among the rows not examined.
CatalogueCheck checkCatalogue(const StatusFileIndex* status, const AlternatesCatalogue& catalogue,
                              const std::optional<std::vector<std::string>>& fleetKeys, ProgressSink& sink);

// "B772" for "ST772", "A320" for "ST320", "A220" for "ST220".
std::string keyTypeLabel(const std::string& key);

// The report: each started section's heading and lines, an empty line between sections; a
// closing line counting the rows not examined. Lines end with CR LF.
std::string catalogueCheckText(const CatalogueCheck& check);

} // namespace orb
