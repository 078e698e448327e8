#pragma once
// The aerodrome lists of a cycle: every aerodrome of the file that passes the category filter,
// or the aerodromes of the company documentation.
#include "aerodromes/AerodromeFile.h"
#include "common/Options.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

// The aerodrome lists of the current cycle.
struct AerodromeListsState {
    std::vector<std::string> icaoCodes;       // the ICAO list (List1), in list-box order
    std::vector<std::string> iataCodes;       // the IATA list (List2), in list-box order
    std::vector<std::string> leftOutByFilter; // "<type> - <code>" or " <metres> m <code>": what the
                                              // category filter leaves out (ListeExc), sorted
    std::vector<std::string> byWeight;        // "<weight, 4 digits><code>", sorted
    std::string listsSource;                  // where the lists come from (the file's header lines)
    int count = 0;                            // entries added to the ICAO list
    bool countOrange = false;                 // the filter leaves aerodromes out
    bool companyMode = false;                 // lists of the company documentation ("Manex")
};

// The lists of every aerodrome of the file that passes the category filter.
AerodromeListsState buildAllAerodromeLists(const AerodromeIndex& index, const Options& options);

// The lists of the company documentation, from the lines of StatusPPV<cycle>.txt. A line may hold
// the IATA code as its second field ("LFPG|CDG|…", statusLineIata) or go straight on with its tags
// ("LFPG|ST320-3|…", "LFPG|CI5|…"); then the code comes from `iataOf` (the aerodrome file), when
// given. "---" (no IATA code) is never listed, from either source.
AerodromeListsState buildCompanyLists(const std::vector<std::string>& statusLines,
                                      const std::function<std::string(std::string_view icao)>& iataOf = {});

// Whether a record can be listed: a record without type ("ho") is left out of the lists of the
// file's aerodromes whatever the options (its type reads "i", which no category keeps).
bool listableRecord(const AerodromeRecord& record);

// Longest runway in metres as the lists count it: the "lr" feet times 0.31, whole part.
long listRunwayMetres(const AerodromeRecord& record);

// The List1 entry to show again: the first beginning with `lastCode`, else the first entry;
// -1 when the list is empty.
int entryToRestore(const std::vector<std::string>& icaoCodes, std::string_view lastCode);

} // namespace orb
