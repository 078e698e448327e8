/*
 * Translates the background colours of a status panel into the cells of an HTML table. statusTable
 * walks kRows in order; for each row, statusCell reads the fleet's colour and fmsCell the colour
 * of the database the type uses. The two treat an unknown colour differently: statusCell gives a
 * white "?" cell, fmsCell an empty string that statusTable replaces with an empty cell.
 */
#include "kml/BalloonStatusTable.h"

#include <array>

namespace orb::kml {
namespace {

struct Row {
    const char* type;      // "A318"
    std::size_t fleet;     // labAvion index
    const char* greenCode; // "STS318"
    const char* fmsKey;
};

// Types can share a database key: A318 to A321 use "A320", A330 uses "A340" and B77F uses "B773".
// The fleet indexes reach 14, so the panel must hold at least 15 fleets.
constexpr std::array<Row, 10> kRows = {{
    {"A318", 7, "STS318", "A320"},
    {"A319", 9, "STS319", "A320"},
    {"A320", 3, "STS320", "A320"},
    {"A321", 10, "STS321", "A320"},
    {"A330", 5, "STS330", "A340"},
    {"B772", 0, "STS772", "B772"},
    {"B773", 2, "STS773", "B773"},
    {"B77F", 12, "STS77F", "B773"},
    {"B787", 13, "STS787", "B787"},
    {"A350", 14, "STS350", "A350"},
}};

std::string cell(const std::string& colour, const std::string& word) {
    return "<TD bgcolor='" + colour + "'><div align='center'>" + word + "</div></TD>";
}

// The row matters only for the green cell, which shows its code, and adequateRose only for the
// kAdequate colour.
std::string statusCell(int colour, const Row& row, bool adequateRose) {
    switch (colour) {
    case 49152: return cell("#00FF00", row.greenCode);
    case 12632064: return cell("#00CCCC", "Destination");
    case 65535: return cell("#FFFF00", "Degagement");
    case statuscolour::kAdequate: return cell(adequateRose ? "#FF00FF" : "#FF9900", "Adequat");
    case 255: return cell("#FF0000", "Emergency");
    default: return cell("#FFFFFF", "?");
    }
}

std::string fmsWord(const char* colour, const char* word) {
    return "<TD bgcolor='" + std::string(colour) + "'><div align='center'><B>" + word + "</B></div></TD>";
}

} // namespace

// One colour can mean different things by key: 33023 is "No Sid/Star" for the two B77x keys and
// "Pistes only" for the others. A new key needs a label index here and a look at each case below.
std::string fmsCell(const StatusPanelView& status, std::string_view key) {
    const bool b777 = key == "B772" || key == "B773";
    const bool wide = key == "B787" || key == "A350";
    const bool a340 = key == "A340";
    const bool a320 = key == "A320";
    std::size_t label = 0;
    if (key == "B772") label = 0;
    else if (key == "B773") label = 2;
    else if (key == "B787") label = 6;
    else if (key == "A350") label = 7;
    else if (a340) label = 5;
    else if (a320) label = 3;
    else return {};
    // The same word "Complet" is shown in two colours, "#00CCCC" for the B77x, B787 and A350 keys
    // and "#00FF00" for A340 and A320.
    const char* complete = b777 || wide ? "#00CCCC" : "#00FF00";
    switch (status.fms[label].backColour) {
    case 255: return fmsWord("#FF0000", "RIEN");
    case 49152: return fmsWord(complete, "Complet");
    case 12632064: return b777 || wide ? fmsWord("#00CCCC", "Complet") : std::string();
    case 12582912: return b777 ? fmsWord("#00CCCC", "Complet") : std::string();
    case 65280: return wide ? fmsWord("#00CCCC", "Complet+AR") : std::string();
    // The A320 key has no entry for this colour and falls back to the empty string.
    case 65535: return a320 ? std::string() : fmsWord("#FFFF00", "No Sid");
    case 33023: return fmsWord("#FF9900", b777 ? "No Sid/Star" : "Pistes only");
    case 16512: return b777 ? fmsWord("#FF9900", "No Sid/Star") : std::string();
    case 16728319: return b777 ? fmsWord("#FF9900", "Pistes only") : std::string();
    default: return {};
    }
}

std::string statusTable(const StatusPanelView& status, bool adequateRose) {
    std::string table =
        "<Table {border-collapse: collapse; border = 1;} ><TR><TD width = '30%'><div align='center'>Avion</div></TD>"
        "<TD  width = '40%'><div align='center'>Statut Infra</div></TD><TD width = '30%'><div align='center'>"
        "Donn&eacute;es FMS</div></TD></TR>\r\n";
    // For the B77F row, the status comes from fleets[12] and the FMS cell from fms[2] through key
    // "B773"; colour 49152 in both gives "STS77F" on green and "Complet" on "#00CCCC".
    for (const Row& row : kRows) {
        std::string fms = fmsCell(status, row.fmsKey);
        if (fms.empty()) {
            fms = "<TD></TD>";
        }
        table += "<TR><TD><div align='center'>" + std::string(row.type) + "</div></TD>" +
                 statusCell(status.fleets[row.fleet].backColour, row, adequateRose) + fms + "</TR>\r\n";
    }
    return table + "</Table>\r\n";
}

} // namespace orb::kml
