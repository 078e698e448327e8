#pragma once
// The IATA code a fleet status line may carry as its field 1 ("LIRA|CIA|ST320-3|CI150"), read the
// same way by the status file reader and by the lists built from the file's lines.
#include <string>
#include <string_view>

namespace orb {

// The IATA code a field of a status line holds: three capitals or digits that are no tag (an
// influence circle "CI5" or an empty remark "REM"), alone or followed by the one-star mark "(*)"
// ("CDG(*)" holds "CDG"); empty for any other field ("---" included).
std::string statusIataOf(std::string_view field);

// The IATA code of a status line's field 1 (statusIataOf of the text between the "|" after the
// four-character code and the next "|"); empty in the layout without it.
std::string statusLineIata(std::string_view line);

} // namespace orb
