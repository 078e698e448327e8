#pragma once
// Finding an aerodrome: by the start of a code in a sorted list (as the user types), in the
// aerodrome file when the list does not hold it, and by part of its name, one match at a time.
#include "aerodromes/AerodromeFile.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

// Index of the first entry of `list` whose first characters equal `typed`; -1 when none, or
// when `typed` is shorter than `minimumLength` (4 for ICAO codes, 3 for IATA codes).
int firstEntryStartingWith(const std::vector<std::string>& list, std::string_view typed, std::size_t minimumLength);

// An aerodrome of the file shown in the result frame: "LFPG (CDG)" and its name.
struct FoundAerodrome {
    std::string icao;
    std::string codeLine; // Label25(1)
    std::string name;     // Label25(2)
};

FoundAerodrome foundAerodrome(const AerodromeRecord& record);
// The aerodrome of the file with that ICAO code or IATA code, for the result frame.
std::optional<FoundAerodrome> findInFileByIcao(const AerodromeIndex& index, std::string_view icao);
std::optional<FoundAerodrome> findInFileByIata(const AerodromeIndex& index, std::string_view iata);

// The name search, one match per call. `shown` holds the codes already shown ("CODE|CODE|");
// a match is the first aerodrome in file order whose name contains `text` (in capitals) and
// whose code is not in `shown`; it is appended to `shown`. When every match has been shown,
// `shown` is emptied and the first match comes again. nullopt when no name contains the text.
std::optional<std::string> nextNameMatch(const AerodromeIndex& index, std::string_view text, std::string& shown);

// Where the free search box sends its text (already trimmed and in capitals): 3 characters to
// the IATA box, 4 to the ICAO box, more to the name box; 1 or 2 go nowhere.
enum class SearchBox { None, Icao, Iata, Name };
SearchBox routeFreeText(std::string_view text);

// The text as the search boxes hold it: trimmed and in capitals (Latin letters included).
std::string searchCapitals(std::string_view text);

} // namespace orb
