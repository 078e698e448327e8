#pragma once
// The country of an aerodrome from its ICAO code: a fixed table of two-letter nationality prefixes,
// and the lookup that applies per-code exceptions and regional letters before the table.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

inline constexpr std::size_t kCountryRowCount = 272;

// One row of the table cut at its bar.
struct CountryRow {
    std::string_view prefix;  // two characters, compared case-sensitively
    std::string_view country; // English country text; several prefixes of one country are numbered
};

// The rows "prefix|country" in their fixed order (index 0 is the first row). The table is fixed:
// it is built at compile time and nothing writes it. Prefixes are unique and so are country texts.
// One prefix, "Fl" (Mauritius), has a lower-case second letter and so matches no upper-case code.
const std::array<std::string_view, kCountryRowCount>& TabPays();

// Cuts a row at its first "|"; a text without a bar is all prefix, with an empty country.
CountryRow cutCountryRow(std::string_view row);

// The rows as owned texts, in table order, for a caller that keeps its own copy; every call gives
// the same rows.
std::vector<std::string> RemplitPays();

// The country text of an aerodrome code (normally four upper-case letters; only the leading
// characters count, so "LFPG - PARIS" gives "France"). Rules, the first that answers wins:
// any digit anywhere gives "XXX"; then the code exceptions ("EKVG" Faroe Island, "FMCZ" Madagascar,
// "NSTU" USA...); then the first letter K "USA", P "Alaska", C "Canada", Y "Australia"; then the
// table row whose prefix equals the first two characters, exactly; then a first letter S gives
// "South America". Anything else, the empty text and lower-case codes included, gives "".
std::string PaysOACI(std::string_view code);

} // namespace orb
