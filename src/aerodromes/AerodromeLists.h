#pragma once
// The aerodrome lists of a cycle: every aerodrome of the file that passes the category filter,
// or the aerodromes of the company documentation.
#include "aerodromes/AerodromeFile.h"
#include "session/Options.h"

#include <string>
#include <string_view>
#include <vector>

namespace orb {

// The aerodrome lists of the current cycle.
struct AerodromeListsState {
    std::vector<std::string> List1;    // ICAO codes, sorted
    std::vector<std::string> List2;    // IATA codes, sorted
    std::vector<std::string> ListeExc; // aerodromes the category filter leaves out
    std::vector<std::string> List16;   // weight and code, sorted
    std::vector<std::string> List17;
    std::string Text3;                 // where the lists come from (the file's header lines)
    int count = 0;                     // entries added to List1
    bool countOrange = false;          // the filter leaves aerodromes out
    bool companyMode = false;          // lists of the company documentation ("Manex")
};

// The lists of every aerodrome of the file that passes the category filter.
AerodromeListsState buildAllAerodromeLists(const AerodromeIndex& index, const Options& options);

// The lists of the company documentation, from the lines of StatusPPV<cycle>.txt.
AerodromeListsState buildCompanyLists(const std::vector<std::string>& statusLines);

// Longest runway in metres as the lists count it: the "lr" feet times 0.31, whole part.
long listRunwayMetres(const AerodromeRecord& record);

// The List1 entry to show again: the first beginning with `lastCode`, else the first entry;
// -1 when the list is empty.
int entryToRestore(const std::vector<std::string>& list1, std::string_view lastCode);

} // namespace orb
