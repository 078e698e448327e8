/*
 * Finds the time zone of an aerodrome in two independent steps. The first turns the aerodrome code
 * into a country text, strips the trailing number, letter or use word, and looks the rest up in a
 * fixed table to get a two-letter country code. The second takes zones that the caller has already
 * gathered for a country and narrows them by standard offset, then by daylight saving, then by
 * distance. Nothing is kept between calls, and both steps report failure by an empty result
 * instead of an error.
 */
#include "aerodromeinfo/AerodromeZone.h"

#include "aerodromes/CountryTable.h"
#include "common/Geodesy.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

namespace orb {
namespace {

// Both views point at string literals, so the entries stay valid for the whole run. The lookup
// compares `country` exactly, case and punctuation included, so a new entry must be spelled as
// withoutNumber leaves the text.
struct CountryCode {
    std::string_view country; // the country text of the code table, without its number
    // Several texts may share one code: "Alaska", "USA" and "United States" all give "US".
    std::string_view iso;
};

// Every country text the code table gives, numbered entries folded ("Brazil 03" is "Brazil",
// "Germany Civil" is "Germany"). Entries spanning several countries ("Eastern Caribbean",
// "French Antilles", "Dutch Caribbean", "Tadj-Turk-Uzbek-kistan", "South America") have none.
constexpr CountryCode kCountryCodes[] = {
    {"Afghanistan", "AF"},
    {"Alaska", "US"},
    {"Albania", "AL"},
    {"Algeria", "DZ"},
    {"Angola", "AO"},
    {"Argentina", "AR"},
    {"Armenia", "AM"},
    {"Australia", "AU"},
    {"Austria", "AT"},
    {"Azerbaijan", "AZ"},
    {"Bahamas", "BS"},
    {"Bahrain", "BH"},
    {"Bangladesh", "BD"},
    {"Barbados", "BB"},
    {"Belarus", "BY"},
    {"Belgium", "BE"},
    {"Belize", "BZ"},
    {"Benin", "BJ"},
    {"Bermuda", "BM"},
    {"Bhutan", "BT"},
    {"Bolivia", "BO"},
    {"Bosnia and Herzegovina", "BA"},
    {"Botswana", "BW"},
    {"Brazil", "BR"},
    {"Brunei", "BN"},
    {"Bulgaria", "BG"},
    {"Burkina Faso", "BF"},
    {"Burundi", "BI"},
    {"Cambodia", "KH"},
    {"Cameroon", "CM"},
    {"Canada", "CA"},
    {"Cape Verde", "CV"},
    {"Cayman Islands", "KY"},
    {"Central African Republic", "CF"},
    {"Chad", "TD"},
    {"Chile", "CL"},
    {"China", "CN"},
    {"Colombia", "CO"},
    {"Comoros", "KM"},
    {"Congo, Democratic Republic of the", "CD"},
    {"Congo, Republic of the", "CG"},
    {"Cook Islands", "CK"},
    {"Costa Rica", "CR"},
    {"Croatia", "HR"},
    {"Cuba", "CU"},
    {"Cyprus", "CY"},
    {"Czech Republic", "CZ"},
    {"Denmark", "DK"},
    {"Djibouti", "DJ"},
    {"Dominican Republic", "DO"},
    {"East Timor", "TL"},
    {"Ecuador", "EC"},
    {"Egypt", "EG"},
    {"El Salvador", "SV"},
    {"Equatorial Guinea", "GQ"},
    {"Eritrea", "ER"},
    {"Estonia", "EE"},
    {"Ethiopia", "ET"},
    {"Faroe Island", "FO"},
    {"Fiji", "FJ"},
    {"Finland", "FI"},
    {"France", "FR"},
    {"French Guiana", "GF"},
    {"French Polynesia", "PF"},
    {"Gabon", "GA"},
    {"Gambia", "GM"},
    {"Georgia", "GE"},
    {"Germany", "DE"},
    {"Ghana", "GH"},
    {"Greece", "GR"},
    {"Greenland", "GL"},
    {"Guatemala", "GT"},
    {"Guinea", "GN"},
    {"Guinea-Bissau", "GW"},
    {"Guyana", "GY"},
    {"Haiti", "HT"},
    {"Honduras", "HN"},
    {"Hong Kong", "HK"},
    {"Hungary", "HU"},
    {"Iceland", "IS"},
    {"India", "IN"},
    {"Indonesia", "ID"},
    {"Iran", "IR"},
    {"Iraq", "IQ"},
    {"Ireland", "IE"},
    {"Israel", "IL"},
    {"Italy", "IT"},
    {"Ivory Coast", "CI"},
    {"Jamaica", "JM"},
    {"Japan", "JP"},
    {"Jordan", "JO"},
    {"Kazakhstan", "KZ"},
    {"Kenya", "KE"},
    {"Kiribati", "KI"},
    {"Korea north", "KP"},
    {"Korea, South", "KR"},
    {"Kosovo", "XK"},
    {"Kuwait", "KW"},
    {"Kyrgyzstan", "KG"},
    {"Laos", "LA"},
    {"Latvia", "LV"},
    {"Lebanon", "LB"},
    {"Lesotho", "LS"},
    {"Liberia", "LR"},
    {"Libya", "LY"},
    {"Lithuania", "LT"},
    {"Luxembourg", "LU"},
    {"Macao", "MO"},
    {"Macedonia", "MK"},
    {"Madagascar", "MG"},
    {"Malawi", "MW"},
    {"Malaysia", "MY"},
    {"Maldives", "MV"},
    {"Mali", "ML"},
    {"Malta", "MT"},
    {"Mauritania", "MR"},
    {"Mauritius", "MU"},
    {"Mexico", "MX"},
    {"Moldova", "MD"},
    {"Mongolia", "MN"},
    {"Morocco", "MA"},
    {"Mozambique", "MZ"},
    {"Myanmar", "MM"},
    {"Namibia", "NA"},
    {"Nauru", "NR"},
    {"Nepal", "NP"},
    {"Netherlands", "NL"},
    {"New Caledonia & Wallis and Futuna", "NC"},
    {"New Zealand", "NZ"},
    {"Nicaragua", "NI"},
    {"Niger", "NE"},
    {"Nigeria", "NG"},
    {"Niue", "NU"},
    {"Norway", "NO"},
    {"Oman", "OM"},
    {"Pakistan", "PK"},
    {"Panama", "PA"},
    {"Papua New Guinea", "PG"},
    {"Paraguay", "PY"},
    {"Peru", "PE"},
    {"Philippines", "PH"},
    {"Poland", "PL"},
    {"Portugal", "PT"},
    {"Qatar", "QA"},
    {"Reunion - Mayotte", "RE"},
    {"Romania", "RO"},
    {"Russian Fed", "RU"},
    {"Russian Federation", "RU"},
    {"Rwanda", "RW"},
    {"Samoa", "WS"},
    {"Sao Tome and Principe", "ST"},
    {"Saudi Arabia", "SA"},
    {"Senegal", "SN"},
    {"Serbia and Montenegro", "RS"},
    {"Seychelles", "SC"},
    {"Sierra Leone", "SL"},
    {"Singapore", "SG"},
    {"Slovakia", "SK"},
    {"Slovenia", "SI"},
    {"Solomon Islands", "SB"},
    {"Somalia", "SO"},
    {"South Africa", "ZA"},
    {"Spain", "ES"},
    {"Sri Lanka", "LK"},
    {"St Helena", "SH"},
    {"Sudan", "SD"},
    {"Suriname", "SR"},
    {"Swaziland", "SZ"},
    {"Sweden", "SE"},
    {"Switzerland", "CH"},
    {"Syria", "SY"},
    {"Taiwan", "TW"},
    {"Tajikistan", "TJ"},
    {"Tanzania", "TZ"},
    {"Thailand", "TH"},
    {"Togo", "TG"},
    {"Tonga", "TO"},
    {"Tunisia", "TN"},
    {"Turkey", "TR"},
    {"Turkmenistan", "TM"},
    {"Turks and Caicos Islands", "TC"},
    {"Tuvalu", "TV"},
    {"USA", "US"},
    {"Uganda", "UG"},
    {"Ukraine", "UA"},
    {"United Arab Emirates", "AE"},
    {"United Kingdom", "GB"},
    {"United States", "US"},
    {"Uruguay", "UY"},
    {"Vanuatu", "VU"},
    {"Venezuela", "VE"},
    {"Vietnam", "VN"},
    {"Yemen", "YE"},
    {"Zambia", "ZM"},
    {"Zimbabwe", "ZW"},
};

// "Brazil 03" -> "Brazil", "United States K" -> "United States", "Germany Civil" -> "Germany".
std::string_view withoutNumber(std::string_view country) {
    // The use words are tested before the last-word rule below, which accepts only digits or a
    // single capital and would leave "Germany Civil" whole. Only one ending is removed per call.
    for (std::string_view suffix : {" Civil", " Military"}) {
        if (country.ends_with(suffix)) {
            return country.substr(0, country.size() - suffix.size());
        }
    }
    // Only the word after the last blank can be dropped, so names of several words survive: for
    // "Papua New Guinea" the tail is "Guinea", neither a number nor a single letter, and the text
    // comes back unchanged.
    const std::size_t blank = country.rfind(' ');
    if (blank == std::string_view::npos) {
        return country;
    }
    const std::string_view last = country.substr(blank + 1);
    // An empty tail also counts as a number, because all_of is true on an empty range; a text
    // ending in a blank therefore just loses that blank.
    const bool number =
        std::all_of(last.begin(), last.end(), [](unsigned char c) { return std::isdigit(c); });
    // Exactly one capital letter, as in "United States K"; a lower-case letter or a longer word
    // belongs to the name. The cast keeps isupper defined for characters above 127.
    const bool letter = last.size() == 1 && std::isupper(static_cast<unsigned char>(last[0]));
    return number || letter ? country.substr(0, blank) : country;
}

// Angle between two positions on the sphere, radians: enough to rank distances.
double angleBetween(double lat1Deg, double lon1Deg, double lat2Deg, double lon2Deg) {
    // The longitude difference needs no wrapping at 180 degrees, since only its cosine is used:
    // 179 and -179 differ by 358 degrees, whose cosine equals that of 2 degrees.
    const double lat1 = Deg2Rad(lat1Deg), lat2 = Deg2Rad(lat2Deg), dLon = Deg2Rad(lon2Deg - lon1Deg);
    const double c = std::sin(lat1) * std::sin(lat2) + std::cos(lat1) * std::cos(lat2) * std::cos(dLon);
    // Rounding can push the cosine slightly beyond 1 for two nearly equal positions. Without the
    // clamp acos would then return NaN, which fails each comparison in the ranking.
    return std::acos(std::clamp(c, -1.0, 1.0));
}

} // namespace

std::string isoCountryOfAerodrome(std::string_view icao) {
    const std::string country = PaysOACI(icao);
    // `name` is a view into `country`, so the string must stay a named local until the loop is
    // done.
    const std::string_view name = withoutNumber(country);
    for (const CountryCode& entry : kCountryCodes) {
        if (entry.country == name) {
            return std::string(entry.iso);
        }
    }
    return {};
}

// The filters run from strict to loose: the offset must match, daylight saving is a preference,
// and distance only decides among what remains. The list holds pointers into `countryZones`, which
// is neither copied nor changed.
std::optional<std::string> chooseAerodromeZone(const std::vector<ZoneCandidate>& countryZones,
                                               int standardOffsetSeconds, double latDeg, double lonDeg) {
    std::vector<const ZoneCandidate*> matching;
    for (const ZoneCandidate& zone : countryZones) {
        // The standard offset is compared, not the one in force, so summer time does not alter the
        // match: a zone at UTC-6 is -21600 in July as in January. Whole seconds allow an exact
        // comparison.
        if (zone.standardOffsetSeconds == standardOffsetSeconds) {
            matching.push_back(&zone);
        }
    }
    // The filter runs before distance counts: with an offset of -25200, an aerodrome next to
    // Phoenix still gets Denver, because Phoenix keeps no daylight saving. When no candidate keeps
    // it, the list stays as it is instead of becoming empty.
    if (std::any_of(matching.begin(), matching.end(),
                    [](const ZoneCandidate* z) { return z->keepsDaylightSaving; })) {
        std::erase_if(matching, [](const ZoneCandidate* z) { return !z->keepsDaylightSaving; });
    }
    const ZoneCandidate* nearest = nullptr;
    double nearestAngle = std::numeric_limits<double>::infinity();
    for (const ZoneCandidate* zone : matching) {
        // The largest finite double ranks a zone without position behind each real angle, which is
        // at most pi, yet below the infinity the search starts from.
        const double angle = zone->hasPosition ? angleBetween(latDeg, lonDeg, zone->latDeg, zone->lonDeg)
                                               : std::numeric_limits<double>::max();
        // The strict comparison keeps the earlier zone on a tie, so when none has a position the
        // first in the caller's order is chosen.
        if (!nearest || angle < nearestAngle) {
            nearest = zone;
            nearestAngle = angle;
        }
    }
    if (!nearest) {
        return std::nullopt;
    }
    return nearest->id;
}

} // namespace orb
