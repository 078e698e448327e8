#pragma once
// The report of the differences between two FMS content files: per category of the first file,
// the aerodromes to delete and to add to pass from its lists to the second file's, under the
// category's caption, with the "GE side", "Honeywell side" and "  AMM..." headings. Categories
// are paired by key (letter case ignored); keys only the second file has come after, as
// additions. Categories of type "773" are never reported.
#include "fmscontent/FmsCaptions.h"
#include "fmscontent/FmsLists.h"

#include <functional>
#include <string>
#include <vector>

namespace orb {

struct FmsComparisonOptions {
    bool french = false;        // "Supprimer "/"Ajouter " instead of "Delete "/"Add "
    FmsCaptionSet captions = FmsCaptionSet::Admin;
    // When set, each line ends with " (" name ")".
    std::function<std::string(const std::string& code)> nameOf;
};

struct FmsComparison {
    std::string report;             // CR LF lines
    std::vector<int> changedFirst;  // indexes of the first file's changed categories
};

// `firstName` and `secondName` are the files' names; the report's header names the second one
// first, each without ".ini".
FmsComparison compareFmsLists(const FmsLists& first, const std::string& firstName, const FmsLists& second,
                              const std::string& secondName, const FmsComparisonOptions& options);

} // namespace orb
