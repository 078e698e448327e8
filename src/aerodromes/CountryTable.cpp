/*
 * Maps an aerodrome code to a country text through a fixed table of "prefix|country" rows and a
 * short list of exceptions. TabPays lends the rows and RemplitPays copies them, while
 * cutCountryRow splits a row wherever prefix and country are needed apart. PaysOACI tries its
 * rules from the most specific to the most general, so their order decides the answer. The row
 * count is fixed in the header and must follow any change to the rows: too many rows do not
 * compile, and too few leave empty rows at the end.
 */
#include "aerodromes/CountryTable.h"

#include <algorithm>

namespace orb {
namespace {

// Rows under each first letter, in the order the lookup scans them.
constexpr std::array<std::string_view, kCountryRowCount> kTabPays = {
    // A
    "AG|Solomon Islands",
    "AN|Nauru",
    "AY|Papua New Guinea",
    // B
    "BG|Greenland",
    "BI|Iceland",
    "BK|Kosovo",
    // D
    "DA|Algeria",
    "DB|Benin",
    "DF|Burkina Faso",
    "DG|Ghana",
    "DI|Ivory Coast",
    "DN|Nigeria",
    "DR|Niger",
    "DT|Tunisia",
    "DX|Togo",
    // E
    "EB|Belgium",
    "ED|Germany Civil",
    "EE|Estonia",
    "EF|Finland",
    "EG|United Kingdom",
    "EH|Netherlands",
    "EI|Ireland",
    "EK|Denmark",
    "EL|Luxembourg",
    "EN|Norway",
    "EP|Poland",
    "ES|Sweden",
    "ET|Germany Military",
    "EV|Latvia",
    "EY|Lithuania",
    // F
    "FA|South Africa",
    "FB|Botswana",
    "FC|Congo, Republic of the",
    "FD|Swaziland",
    "FE|Central African Republic",
    "FG|Equatorial Guinea",
    "FK|Cameroon",
    "Fl|Mauritius",
    "FL|Zambia",
    "FN|Angola",
    "FO|Gabon",
    "FP|Sao Tome and Principe",
    "FQ|Mozambique",
    "FS|Seychelles",
    "FT|Chad",
    "FV|Zimbabwe",
    "FW|Malawi",
    "FX|Lesotho",
    "FY|Namibia",
    "FZ|Congo, Democratic Republic of the",
    // G
    "GA|Mali",
    "GB|Gambia",
    "GC|Spain 01",
    "GE|Spain 02",
    "GF|Sierra Leone",
    "GG|Guinea-Bissau",
    "GL|Liberia",
    "GM|Morocco",
    "GO|Senegal",
    "GQ|Mauritania",
    "GU|Guinea",
    "GV|Cape Verde",
    // H
    "HA|Ethiopia",
    "HB|Burundi",
    "HC|Somalia",
    "HD|Djibouti",
    "HE|Egypt",
    "HH|Eritrea",
    "HK|Kenya",
    "HL|Libya",
    "HR|Rwanda",
    "HS|Sudan",
    "HT|Tanzania",
    "HU|Uganda",
    // L
    "LA|Albania",
    "LB|Bulgaria",
    "LC|Cyprus",
    "LD|Croatia",
    "LE|Spain",
    "LF|France",
    "LG|Greece",
    "LH|Hungary",
    "LI|Italy",
    "LJ|Slovenia",
    "LK|Czech Republic",
    "LL|Israel",
    "LM|Malta",
    "LO|Austria",
    "LP|Portugal",
    "LQ|Bosnia and Herzegovina",
    "LR|Romania",
    "LS|Switzerland",
    "LT|Turkey",
    "LU|Moldova",
    "LW|Macedonia",
    "LX|United Kingdom 01",
    "LY|Serbia and Montenegro",
    "LZ|Slovakia",
    // M
    "MB|Turks and Caicos Islands",
    "MD|Dominican Republic",
    "MG|Guatemala",
    "MH|Honduras",
    "MK|Jamaica",
    "MM|Mexico",
    "MN|Nicaragua",
    "MP|Panama",
    "MR|Costa Rica",
    "MS|El Salvador",
    "MT|Haiti",
    "MU|Cuba",
    "MW|Cayman Islands",
    "MY|Bahamas",
    "MZ|Belize",
    // N
    "NC|Cook Islands",
    "NF|Fiji",
    "NG|Kiribati 01",
    "NI|Niue",
    "NL|New Caledonia & Wallis and Futuna 01",
    "NT|French Polynesia",
    "NV|Vanuatu",
    "NW|New Caledonia & Wallis and Futuna 02",
    "NZ|New Zealand",
    // O
    "OA|Afghanistan",
    "OB|Bahrain",
    "OE|Saudi Arabia",
    "OI|Iran",
    "OJ|Jordan",
    "OK|Kuwait",
    "OL|Lebanon",
    "OM|United Arab Emirates",
    "OO|Oman",
    "OP|Pakistan",
    "OR|Iraq",
    "OS|Syria",
    "OT|Qatar",
    "OY|Yemen",
    // P
    "PA|United States 02",
    "PB|United States 03",
    "PF|United States 04",
    "PG|United States 05",
    "PH|United States 06",
    "PJ|United States 07",
    "PK|United States 08",
    "PL|Kiribati",
    "PM|United States 10",
    "PO|United States 11",
    "PP|United States 12",
    "PT|United States 13",
    "PW|United States 14",
    // R
    "RC|Taiwan",
    "RJ|Japan 01",
    "RK|Korea, South",
    "RO|Japan 02",
    "RP|Philippines",
    // S
    "SA|Argentina",
    "SB|Brazil 01",
    "SC|Chile",
    "SD|Brazil 02",
    "SE|Ecuador",
    "SG|Paraguay",
    "SH|Chile 02",
    "SI|Brazil 03",
    "SJ|Brazil 04",
    "SK|Colombia 01",
    "SL|Bolivia",
    "SM|Suriname",
    "SN|Brazil 05",
    "SO|French Guiana",
    "SP|Peru",
    "SQ|Colombia",
    "SS|Brazil 06",
    "SU|Uruguay",
    "SV|Venezuela",
    "SW|Brazil 07",
    "SY|Guyana",
    // T
    "TA|Eastern Caribbean 01",
    "TB|Barbados",
    "TD|Eastern Caribbean 02",
    "TF|French Antilles",
    "TG|Eastern Caribbean 03",
    "TI|United States 15",
    "TJ|United States 16",
    "TK|Eastern Caribbean 04",
    "TL|Eastern Caribbean 05",
    "TN|Dutch Caribbean",
    "TQ|Eastern Caribbean 06",
    "TR|Eastern Caribbean 07",
    "TT|Eastern Caribbean 08",
    "TU|Eastern Caribbean 09",
    "TV|Eastern Caribbean 10",
    "TX|Bermuda",
    // U
    "UA|Kazakhstan",
    "UB|Azerbaijan",
    "UC|Kyrgyzstan",
    "UD|Armenia",
    "UE|Russian Federation 01",
    "UG|Georgia",
    "UH|Russian Federation 02",
    "UI|Russian Federation 03",
    "UK|Ukraine",
    "UL|Russian Federation 04",
    "UM|Belarus",
    "UN|Russian Federation 06",
    "UO|Russian Federation 07",
    "UR|Russian Federation 08",
    "US|Russian Federation 09",
    "UT|Tadj-Turk-Uzbek-kistan",
    "UU|Russian Federation 10",
    "UW|Russian Federation 11",
    // V
    "VA|India 01",
    "VC|Sri Lanka",
    "VD|Cambodia",
    "VE|India 02",
    "VG|Bangladesh",
    "VH|Hong Kong",
    "VI|India 03",
    "VL|Laos",
    "VM|Macao",
    "VN|Nepal",
    "VO|India 04",
    "VQ|Bhutan",
    "VR|Maldives",
    "VT|Thailand",
    "VV|Vietnam",
    "VY|Myanmar",
    // W
    "WA|Indonesia 01",
    "WB|Malaysia 01",
    "WI|Indonesia 02",
    "WM|Malaysia 02",
    "WP|East Timor",
    "WR|Indonesia 03",
    "WS|Singapore",
    // Z
    "ZB|China 01",
    "ZG|China 02",
    "ZH|China 03",
    "ZJ|China 04",
    "ZK|Korea north",
    "ZL|China 05",
    "ZM|Mongolia",
    "ZP|China 06",
    "ZS|China 07",
    "ZT|China 08",
    "ZU|China 09",
    "ZW|China 10",
    "ZY|China 11",
    // K
    "KA|United States A",
    "KB|United States B",
    "KC|United States C",
    "KD|United States D",
    "KE|United States E",
    "KF|United States F",
    "KG|United States G",
    "KH|United States H",
    "KI|United States I",
    "KJ|United States J",
    "KK|United States K",
    "KL|United States L",
    "KM|United States M",
    "KN|United States N",
    "KO|United States O",
    "KP|United States P",
    "KQ|United States Q",
    "KR|United States R",
    "KS|United States S",
    "KT|United States T",
    "KU|United States U",
    "KV|United States V",
    "KW|United States W",
    "KX|United States X",
    "KY|United States Y",
    "KZ|United States Z",
    // C
    "CY|Canada",
};

// One exception to the country that the later rules would give. `start` is compared as a prefix,
// so three letters cover a whole group of codes ("FMEE" matches "FME") and four letters a single
// aerodrome. `country` must not be empty, because PaysOACI reads an empty text as no match.
struct CodeException {
    std::string_view start; // three or four leading characters of the code
    std::string_view country;
};

// Checked in this order, the last match winning: only "FMC" and "FMCZ" can both match.
constexpr CodeException kCodeExceptions[] = {
    {"EKVG", "Faroe Island"},
    {"FHSH", "St Helena"},
    {"FMC", "Comoros"},
    {"FMCZ", "Madagascar"},
    {"FME", "Reunion - Mayotte"},
    {"FMM", "Madagascar"},
    {"FMN", "Madagascar"},
    {"FMS", "Madagascar"},
    {"NFT", "Tonga"},
    {"NGF", "Tuvalu"},
    {"UTA", "Turkmenistan"},
    {"UTD", "Tajikistan"},
    {"NSFA", "Samoa"},
    {"NSTU", "USA"},
    {"PLPA", "USA"},
    {"UMKK", "Russian Fed"},
    {"WBSB", "Brunei"},
};

} // namespace

// Returns a reference to the constant table itself, so views taken from its rows stay valid for
// the whole run.
const std::array<std::string_view, kCountryRowCount>& TabPays() {
    return kTabPays;
}

// Both parts are views into `row` and copy nothing, so they last only as long as its text.
// "LF|France" has its bar at 2 and gives "LF" and "France".
CountryRow cutCountryRow(std::string_view row) {
    const std::size_t bar = row.find('|');
    if (bar == std::string_view::npos) {
        return {row, {}};
    }
    return {row.substr(0, bar), row.substr(bar + 1)};
}

std::vector<std::string> RemplitPays() {
    // The two iterators select the range constructor, which makes one owned string from each row.
    return {kTabPays.begin(), kTabPays.end()};
}

std::string PaysOACI(std::string_view code) {
    // This test comes first and covers the whole text, not just the leading letters: "LFPG - 07"
    // gives "XXX", and so does an exception code followed by a digit.
    if (std::any_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return "XXX";
    }
    std::string_view exception;
    for (const auto& e : kCodeExceptions) {
        if (code.starts_with(e.start)) {
            // The loop goes on after a match so that a longer start can replace a shorter one.
            // "FMCZ" first takes "Comoros" from "FMC", then "Madagascar" from its own row; "FMCH"
            // keeps "Comoros". Sorting the list differently could change this.
            exception = e.country;
        }
    }
    if (!exception.empty()) {
        return std::string(exception);
    }
    // front() below needs at least one character.
    if (code.empty()) {
        return {};
    }
    // These letters answer before the table is read, so its K, P and CY rows never decide a result
    // here; they serve the callers that walk the rows, such as the country list. "PLPA" gives
    // "USA" and not "Alaska" because the exceptions come earlier still.
    switch (code.front()) {
    case 'K':
        return "USA";
    case 'P':
        return "Alaska";
    case 'C':
        return "Canada";
    case 'Y':
        return "Australia";
    default:
        break;
    }
    // A one-letter code gives a one-letter text here, which equals no prefix. The country comes
    // back exactly as the row writes it, number included: "RJTT" gives "Japan 01".
    const std::string_view firstTwo = code.substr(0, 2);
    for (const std::string_view row : kTabPays) {
        const CountryRow cut = cutCountryRow(row);
        if (cut.prefix == firstTwo) {
            return std::string(cut.country);
        }
    }
    // Reached only when no row has the prefix: "SBGR" has already returned "Brazil 01", while
    // "SFAL" finds no "SF" row and gives "South America".
    return code.front() == 'S' ? "South America" : "";
}

} // namespace orb
