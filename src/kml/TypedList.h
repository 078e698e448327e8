#pragma once
// The code lists typed by the user (or handed over by the binder report and the programme
// window) that the list KML exports turn into placemarks, and the count of codes not found.
#include "common/ListedText.h"

#include <string>
#include <string_view>
#include <vector>

namespace orb::kml {

// The codes of a typed list, in order. The text is cut into lines (CR LF, LF or CR); each line
// is upper-cased and taken when its first four characters equal its last four and are not all
// blanks; its code is then its first four characters. "abcd" gives "ABCD"; "ABCD " (a trailing
// blank), an empty line and "ABCD-EFGH" are skipped; "XYZ" is taken (and will not be found);
// "ABCDABCD" gives "ABCD".
std::vector<std::string> typedListCodes(std::string_view text);

// The codes of the leave-out list of the binder export: its words (split at blanks, tabs and
// line ends), upper-cased.
std::vector<std::string> leaveOutCodes(std::string_view text);

// The codes taken but not found, in list order.
struct LookupErrors {
    std::vector<std::string> codes;
    bool empty() const { return codes.empty(); }
    // "2 Erreurs ABCD WXY": the first 20 codes, then how many more, every code in the details.
    ListedText message() const;
};

} // namespace orb::kml
