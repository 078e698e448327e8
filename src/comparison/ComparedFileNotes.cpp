/*
 * Joins the notices about one aerodrome file into a single text: skipped records first, then mixed
 * encodings, then a closing sentence added only when either of them gave something.
 */
#include "comparison/ComparedFileNotes.h"

#include "aerodromes/AerodromeFileReport.h"
#include "common/TextNotices.h"

namespace orb {

ListedText comparedFileNotes(const std::filesystem::path& file, const AerodromeIndex& index, std::string_view cycle) {
    ListedText skipped = skippedRecordsMessage(file, index, cycle);
    // A reference into `skipped`, so what is appended here is returned with it.
    std::string& notes = skipped.text;
    if (index.encodings().noted()) {
        notes += (notes.empty() ? "" : "\n\n") + mixedLinesNotice(file, index.encodings());
    }
    if (!notes.empty()) {
        notes += "\n\nLe cycle " + std::string(cycle) + " est comparé malgré tout.";
    }
    return skipped;
}

} // namespace orb
