#pragma once
// The landing-distance comparison of two runway exports (PISTES<cycle>.csv): per runway, keyed
// by aerodrome and normalised designator, the aircraft types for which it opens or closes, and
// the runways that only one export holds.
#include "common/JobRunner.h"

#include <string>
#include <string_view>
#include <vector>

namespace orb {

// "9" gives "09", "9L" gives "09L"; "09", "09L" and "27R" stay as they are.
std::string normaliseRunwayDesignator(std::string_view designator);

// The verdict words of the positions whose verdicts differ: " Ferme <type>" when the compared
// verdict is "NO" or "Pas de calcul" (or anything but "-"), " Ouvre <type>" when it is "-".
// Both arguments hold the thirteen verdicts, each preceded by "|".
std::string CompareLDAsCycles(std::string_view reference, std::string_view compared);

struct LdaComparisonResult {
    std::vector<std::string> lines; // the result lines, without line ends
    JobResult outcome = JobResult::Finished;
};

// Compares the two exports' texts (lines cut at CR LF; the title line and the text after the last
// line break are not rows). Pass 1 lists changed verdicts, pass 2 the reference's runways the
// comparison lacks (" QFU supprimé"), pass 3 the comparison's new ones (" Nouveau QFU"). Only
// aerodromes whose PPV level (plus 1 with `includeStatus0`) is above 0 are listed, the level of the
// row the line is written from deciding. Progress runs over the three passes; a stop ends the run.
LdaComparisonResult compareLdas(std::string_view referenceText, std::string_view comparedText, bool includeStatus0,
                                ProgressSink& sink);

// Whether an export's text holds a runway row (a line after the title holding a ";"): an empty
// file, a title alone or a file read as nothing holds none, and is not compared.
bool ldaExportHasRows(std::string_view text);

// The CSV form of the result text: pairs of blanks folded into one, every blank made ";", one
// line break added at the end.
std::string ldaComparisonCsv(std::string_view resultText);

} // namespace orb
