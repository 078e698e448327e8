/*
 * Builds the company-info XML: each non-blank status record becomes an AirportInfo element whose
 * colours, security item, remark and fleet items follow from its fleet fields and the aerodrome's
 * security level. Statuses travel as raw fields such as "-1" until statusWords turns them into
 * words, so tests on raw values must come before it. The finished blocks and the outside-Manex
 * markup are joined, then reduced to ASCII in one last pass.
 */
#include "reports/CompanyInfo.h"

#include "common/TextReplace.h"
#include "common/VbText.h"
#include "reports/FleetStatusFields.h"
#include "reports/MarkupText.h"

#include <utility>

namespace orb {
namespace {

constexpr const char* kEnd = "\r\n";
constexpr const char* kEuropeanZone = "-DA-DT-ED-EG-EH-EI-EL-EB-EK-EN-EP-ES-EY-GM-KM-LB-LD-LE-LF-LG-LH-LI-LK-LL-LO-LP-"
                                      "LR-LS-LT-LY-MT-OL-SO-TF-UD-UK-UL-UU-";

std::string lastChar(const std::string& field) {
    return field.empty() ? std::string() : field.substr(field.size() - 1);
}

// Neither argument is escaped. The exact form text='-0' written here is what statusWords and the
// "Famille 320" test search for.
std::string item(const char* label, const std::string& field) {
    return std::string("<Text label='") + label + "' text='" + field + "' />" + kEnd;
}

// Table S: the status codes in words (markup text, references already ASCII).
std::string statusWords(std::string text) {
    // The rules run in turn over the finished items. Each written text has a blank after its dash,
    // so no later rule matches it. The "-0" rule takes the whole attribute because it also adds a
    // colour: text='-0' becomes text=' 0- Emergency' textColor='120,120,120'.
    constexpr std::pair<const char*, const char*> kWords[] = {
        {"-3", " 3- Destination"},
        {"-2", " 2- D&#233;gagement"},
        {"-1", " 1- Ad&#233;quat"},
        {"text='-0'", "text=' 0- Emergency' textColor='120,120,120' "},
        {"-E", " 2- D&#233;gagement ERA"},
        {"-R", " 3- Destination RCF"},
    };
    for (const auto& [found, written] : kWords) {
        text = Replace(text, found, written);
    }
    return text;
}

} // namespace

std::string companyInfoArchiveName(std::string_view cycle) {
    return "XML" + std::string(cycle) + ".Zip";
}

bool companyInfoEuropean(std::string_view icao) {
    // The dashes on both sides make the match a whole two-letter entry: "LFPG" looks up "-LF-". A
    // code shorter than two letters is not European.
    return icao.size() >= 2 && std::string_view(kEuropeanZone).find("-" + std::string(icao.substr(0, 2)) + "-") !=
                                   std::string_view::npos;
}

std::string companyInfoRemark(std::string_view statusLine) {
    const std::vector<std::string> fields = Split(statusLine, "|");
    std::string remark;
    if (!fields.empty() && fields.back().rfind("REM", 0) == 0) {
        remark = fields.back().substr(3);
    } else if (fields.size() >= 2 && fields[fields.size() - 2].rfind("REM", 0) == 0) {
        remark = fields[fields.size() - 2].substr(3);
    }
    std::string cleaned;
    for (const char c : remark) {
        // Without the cast, where char is signed, the bytes of UTF-8 letters would be negative,
        // count as below 32 and be blanked.
        cleaned += static_cast<unsigned char>(c) < 32 ? ' ' : c;
    }
    // No-break spaces must become blanks before cleanRemarkText, which deletes them and would join
    // the words on either side.
    cleaned = Replace(Replace(cleaned, "\u00A0", " "), "œ", "oe");
    return std::string(trim(cleanRemarkText(cleaned)));
}

std::string cleanRemarkText(std::string text) {
    // Order matters: the "etudiee" rule needs its no-break space, so it precedes the rule that
    // drops them. "27° & 09" becomes "27Deg et 09".
    constexpr std::pair<const char*, const char*> kCleaning[] = {
        {"&", "et"}, {"£", " "}, {"°", "Deg"}, {"î", "i"}, {" \u2013 ", " - "},
        {"'", "´"},  {"\u2019", " "}, {"etudiee\u00A0", "etudiée"}, {"\u00A0", ""},
    };
    for (const auto& [found, written] : kCleaning) {
        text = Replace(text, found, written);
    }
    return text;
}

std::string companyInfoBlock(const StatusRecord& record, const SecurityList& security) {
    const std::string_view statusLine = record.line;
    if (trim(statusLine).empty()) {
        return {};
    }
    const std::string icao = Left(statusLine, 4);
    const FleetFields f = fleetFields(record);
    const SecurityLevel level = security.levelOf(icao);

    bool anyPositive = false;
    for (std::size_t p : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14}) {
        anyPositive = anyPositive || positiveStatus(f[p]);
    }
    const bool symbol = positiveStatus(f[9]) || positiveStatus(f[11]);

    // Short haul: the 320 family.
    std::string shortHaul;
    // Four equal codes share one item: "-1" in positions 2 to 5 gives a single "Famille 320:".
    // Position 2 must be present, otherwise four missing statuses would also compare equal.
    if (!f[2].empty() && lastChar(f[3]) == lastChar(f[2]) && lastChar(f[4]) == lastChar(f[2]) && lastChar(f[5]) == lastChar(f[2])) {
        shortHaul = item("Famille 320:", f[2]);
    } else if (f[2] == "-0" && f[3] == "-0" && f[5] == "-0") {
        shortHaul = item("Statut A320:", f[4]);
    } else {
        const std::pair<const char*, std::size_t> kShort[] = {
            {"Statut A318:", 2}, {"Statut A319:", 3}, {"Statut A320:", 4}, {"Statut A321:", 5}};
        for (const auto& [label, p] : kShort) {
            if (!f[p].empty()) {
                shortHaul += item(label, f[p]);
            }
        }
    }
    // Long haul.
    std::string longHaul;
    bool allLikeA330 = true;
    for (std::size_t p : {7, 8, 9, 10, 11, 13, 14}) {
        allLikeA330 = allLikeA330 && lastChar(f[p]) == lastChar(f[6]);
    }
    const auto add = [&longHaul, &f](const char* label, std::size_t p) {
        if (!f[p].empty()) {
            longHaul += item(label, f[p]);
        }
    };
    // Without the test on f[6], a record lacking all these statuses would look uniform and get an
    // item with an empty text.
    if (allLikeA330 && !f[6].empty()) {
        longHaul = item("Statut LC:", f[6]);
    } else {
        add("Statut A330:", 6);
        add("Statut A350:", 8);
        if (!f[10].empty() && f[11] == f[10] && f[13] == f[10]) {
            longHaul += item("Famille 777:", f[10]);
        } else {
            add("Statut B772:", 10);
            add("Statut B773:", 11);
            add("Statut B77F:", 13);
        }
        add("Statut B787:", 14);
    }

    // Colours and the security item.
    std::string colours = "  dayColor='1,121,111' nightColor='58,137,35'";
    if (symbol) {
        colours += " daySymbol='ADQALLVERT' nightSymbol='ADQALLVERTNUIT'";
    }
    std::string securityItem;
    if (level == SecurityLevel::Orange) {
        colours = "  dayColor='244,102,27' nightColor='254,163,71'";
        if (symbol) {
            colours += " daySymbol='ADQALLORA' nightSymbol='ADQALLORANUIT'";
        }
        securityItem = "<Text label='Suret&#233;:' labelColor='254,163,71' textColor='254,163,71' text='Level Orange'/>";
    }

    std::string status;
    if (companyInfoEuropean(icao)) {
        status = shortHaul + longHaul;
    } else {
        // Outside the European zone, a 320 family wholly at "-0" is not mentioned. The search
        // needs the raw "-0", so it runs before statusWords.
        if (shortHaul.find("Famille 320:' text='-0'") != std::string::npos) {
            shortHaul.clear();
        }
        status = longHaul + shortHaul;
    }
    status = statusWords(status);
    // With no positive status, the colours and fleet items chosen so far are replaced, but an
    // orange security item stays.
    if (!anyPositive) {
        colours = "  dayColor='219,23,2' nightColor='165,38,10'";
        status = std::string("<Text label='Tous avions' textColor='255,50,50' text='Emergency' />") + kEnd;
    }
    // Tested last so that Red overrides the colours of the earlier cases; the fleet items are
    // kept.
    if (level == SecurityLevel::Red) {
        colours = "  dayColor='219,23,2' nightColor='165,38,10' daySymbol='RED_SUR' nightSymbol='RED_SUR'";
        securityItem = "<Text label='Suret&#233;:' labelColor='255,50,50' textColor='255,50,50' text='Level Red'/>";
    }

    std::string block = "<AirportInfo icao='" + xmlEscapeAscii(icao) + "'" + colours + ">";
    if (!securityItem.empty()) {
        block += kEnd + securityItem;
    }
    const std::string remark = companyInfoRemark(statusLine);
    if (!remark.empty()) {
        block += std::string(kEnd) + "<Text label='Remarques:' text='" + xmlEscapeAscii(remark) + "'/>";
    }
    if (!status.empty()) {
        block += kEnd + status;
    }
    block += std::string("</AirportInfo>") + kEnd;
    return block;
}

std::string companyInfoXml(const std::vector<const StatusRecord*>& records, const SecurityList& security,
                           std::string_view outsideManex) {
    std::string xml = "<?xml version='1.0' encoding='UTF-8'?>\r\n"
                      "<CompanyInfo xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance' "
                      "xsi:noNamespaceSchemaLocation='company_info.xsd'>\r\n";
    for (const StatusRecord* record : records) {
        xml += companyInfoBlock(*record, security);
    }
    xml += kEnd;
    xml += outsideManex;
    xml += kEnd;
    xml += "</CompanyInfo>\r\n";
    // This pass leaves markup characters alone, so the tags and references such as &#233; already
    // in the text survive.
    return asciiWithReferences(xml);
}

} // namespace orb
