#pragma once
// The country browser's lists: the countries of the country table, the aerodromes of the current
// cycle whose ICAO code starts with one country prefix (by code or by name), and the main list's
// codes ordered by weight.
#include "aerodromes/AerodromeFile.h"

#include <string>
#include <string_view>
#include <vector>

namespace orb {

// The two orders of the aerodrome lists; the values are the option indexes.
enum class CountryOrder { Code = 0, Name = 1 };

// The name as the browser shows it: cut at each single blank, every piece becomes a blank, its
// first character unchanged and the rest in lower case. "CHARLES DE GAULLE" gives
// " Charles De Gaulle"; two blanks in a row give an extra blank; an empty name gives "".
std::string countryDisplayName(std::string_view name);

// "LFPG -  Paris Charles De Gaulle" (Code) or " Paris Charles De Gaulle - LFPG" (Name).
std::string countryListEntry(std::string_view icao, std::string_view name, CountryOrder order);

// The ICAO code of a list entry: its first four characters (Code) or its last four (Name).
std::string codeOfCountryEntry(std::string_view entry, CountryOrder order);

// PrefixesStatut: the distinct first two characters of the fleet status file's lines, each
// preceded by "|", with a final "|" ("|LF|EG|KJ|"). Empty lines give nothing.
std::string ChargeStatuts(const std::vector<std::string>& statusLines);

// The country texts of the table in list-box order. In company-documentation mode only those
// whose prefix occurs in `prefixesStatut`.
std::vector<std::string> ListPAYS(bool companyMode, std::string_view prefixesStatut);

// The prefix of the first table row whose country text, trimmed, equals `country`; empty when
// none does.
std::string countryPrefix(std::string_view country);

// The aerodromes whose code starts with `prefix`, as entries of `order`, in list-box order (a
// code standing twice is listed twice). Codes holding a digit are left out. With `pointList`
// (company-documentation mode) an aerodrome is listed only when its code occurs in that text.
// An empty prefix lists nothing.
std::vector<std::string> TerrainsDuPays(const AerodromeIndex& index, std::string_view prefix, CountryOrder order,
                                        const std::string* pointList = nullptr);

// The codes of the weight list List16 ("0042LFPG": weight with at least four digits, then the
// code) by increasing weight; equal weights keep the list's order. Entries shorter than a code
// are left out.
std::vector<std::string> codesByWeight(const std::vector<std::string>& List16);

} // namespace orb
