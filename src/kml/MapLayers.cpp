/*
 * Turns an aerodrome's display values and status panel into a KML placemark for a chosen layer,
 * and supplies the style blocks and the document around it. layerPlacemark leads: it tests
 * membership with inLayer, reads the coordinates, asks layerChoice for style and texts, then
 * builds one of two balloon forms. The style references have to match the ids written by
 * placemarkStyles; both put "placemark-" before a colour word from the tables here. mapDocument
 * finally joins names, styles and finished placemarks.
 */
#include "kml/MapLayers.h"

#include "common/Arinc.h"
#include "common/VbText.h"
#include "kml/KmlBuilder.h"
#include "kml/KmlText.h"

#include <array>
#include <initializer_list>

namespace orb::kml {
namespace {

using namespace statuscolour;

constexpr int kDarkBlue = 0xC00000;
constexpr int kBrown = 16512;

struct StyleRow {
    const char* colour;
    const char* picture; // desktop-globe picture; nullptr: the map application's address
};

// The rows are written out in this order, and placemarkStyles indents the first one differently,
// so moving a row changes the text of the file. Each colour word becomes part of a style id, and a
// style named in the tables below needs its row here.
constexpr std::array<StyleRow, 8> kStyles = {{
    {"blue", "PTB.bmp"},
    {"brown", "PTG.bmp"},
    {"green", "PTV.bmp"},
    {"orange", "PTA.bmp"},
    {"pink", "PTM.bmp"},
    {"purple", nullptr},
    {"red", "PTR.bmp"},
    {"yellow", "PTJ.bmp"},
}};

bool oneOf(int colour, std::initializer_list<int> colours) {
    for (int c : colours) {
        if (c == colour) {
            return true;
        }
    }
    return false;
}

std::string trimmedBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

struct FmsLevel {
    int colour;
    const char* style;
    const char* text;
};

// layerChoice looks a status cell's background colour up in this table. Several colours do not
// share their name with the style: teal is shown as "blue", and dark blue as "green" with a text
// of its own. A colour without a row leaves both style and text unset.
constexpr std::array<FmsLevel, 7> kFmsLevels = {{
    {kGreen, "green", "Toutes Procedures (Desti)"},
    {kTeal, "blue", "Toutes Procedures sauf loc only (Degagement)"},
    {kOrange, "orange", "1 PA + 1 NPA/QFU No Sid No Star (Degagement en route ou Technique)"},
    {kYellow, "yellow", "Toutes PA / 1 NPA par QFU No Sid No Star (Dégagement rare)"},
    {kBrown, "brown", "1 PA / QFU. No Sid No Star (Emergency)"},
    {kPink, "pink", "Pistes only (Emergency)"},
    {kDarkBlue, "green", "Toutes Procedures (Simu)"},
}};

// One row per infrastructure level. The text, with its markup, goes into the balloons of layer 7;
// the bare word serves the shorter balloon form.
struct LevelRow {
    char level;
    const char* style;
    const char* text;
    const char* word;
};

constexpr std::array<LevelRow, 4> kLevels = {{
    {'0', "red", "<font color='#FF0000'>(0) Emergency uniquement</font>", "Emergency uniquement"},
    {'1', "orange", "<font color='#006400'>(1) Adequat</font>", "Adequat"},
    {'2', "yellow", "<font color='#006400'>(2) Degagement</font>", "Degagement"},
    {'3', "blue", "<font color='#006400'>(3) Destination</font>", "Destination"},
}};

// Returns nullptr for a character without a row, such as '4' or the '\0' of an empty caption, so
// the result must be tested. The pointer leads into the constant table and stays valid.
const LevelRow* levelRow(char level) {
    for (const LevelRow& row : kLevels) {
        if (row.level == level) {
            return &row;
        }
    }
    return nullptr;
}

// The limits are exclusive: 3500 gives "blue" and 3501 "green". Anything up to 1500, 0 included,
// is "red".
std::string runwayStyle(int lengthM) {
    if (lengthM > 3500) return "green";
    if (lengthM > 3000) return "blue";
    if (lengthM > 2500) return "yellow";
    if (lengthM > 2000) return "pink";
    if (lengthM > 1500) return "orange";
    return "red";
}

std::string longestRunwayTag(const AerodromeDisplay& display) {
    return display.header.longestRunway ? display.header.longestRunway->tag : std::string();
}

// Both remarks are escaped here because they are plain data, unlike the runway lines and
// frequencies, which arrive as HTML. When both are empty the heading is left out as well.
std::string remarksBlock(const LayerAerodrome& aerodrome) {
    std::string remarks;
    for (const std::string* text : {&aerodrome.remarks0, &aerodrome.remarks1}) {
        if (!text->empty()) {
            remarks += escapeHtml(*text) + std::string(kCrlf);
        }
    }
    if (remarks.empty()) {
        return {};
    }
    return "<BR/><B><font color='#041038'>Remarques :</font><BR/><font color='#FF6600'>" + remarks + "</font></B>";
}

// Builds the shorter balloon, used by the layers other than 7 and 12. The options decide which
// pieces appear, while the status line is written in any case, even with nothing after its label.
std::string firstFormBalloon(int layer, const AerodromeDisplay& display, const LayerChoice& choice,
                             const NameOptions& options, char level) {
    const auto t = display.T();
    std::string balloon;
    if (options.fullName) {
        balloon = escapeHtml(t[2]);
    }
    if (options.iata) {
        // The separator is written only behind a full name; with that option off the balloon
        // starts directly with the code.
        balloon += (balloon.empty() ? "" : " - ") + escapeHtml(t[1]);
    }
    std::string statusText = choice.statusText;
    if (options.longestRunwayAndLevel) {
        balloon += "<BR/>Piste la plus longue: " + escapeHtml(longestRunwayTag(display)) + "m <BR/>";
        // For the layers that come here layerChoice leaves the status text empty, so the level's
        // word fills it, but only while this option is on. A level of '2' gives "Degagement".
        if (statusText.empty()) {
            if (const LevelRow* row = levelRow(level)) {
                statusText = row->word;
            }
        }
    }
    if (options.ilsCount) {
        const std::size_t ils = display.ilsLines.size();
        const std::size_t ends = display.runways.size();
        // The two forms have different conditions: the ILS count alone is dropped when it is 0,
        // but next to runway ends it is kept, as in "0 ILS, 2 QFUs". The runway end count never
        // appears without the ILS option.
        if (!options.runwayEndCount && ils > 0) {
            balloon += std::to_string(ils) + " ILS";
        } else if (options.runwayEndCount && ends > 0) {
            balloon += std::to_string(ils) + " ILS, " + std::to_string(ends) + " QFUs";
        }
    }
    balloon += "<BR/><B>Statut PPV : " + statusText + "</B>";
    if (layer == 13 || layer == 6) {
        balloon += kCrlf;
    }
    if (layer == 9 || layer == 13 || layer == 10) {
        // The text goes in unescaped because layerChoice takes it from the constant table, and for
        // layer 13 it carries a "<BR/>" of its own.
        balloon += "<BR/>" + choice.fmsText + "<BR/>";
    }
    return balloon;
}

} // namespace

std::string placemarkStyles(MapFlavour flavour, const PictureHref& picture, const MapHosts& hosts,
                            bool purpleAsPink) {
    std::string out;
    for (std::size_t i = 0; i < kStyles.size(); ++i) {
        const StyleRow& row = kStyles[i];
        // Only purple lacks a picture, so purpleAsPink affects that row alone.
        const char* file = row.picture ? row.picture : (purpleAsPink ? "PTM.bmp" : nullptr);
        // The picture function is tested as well as the flavour and file, since calling an empty
        // std::function throws. If one of the three is missing, the icon address is built from
        // hosts.iconBase.
        const std::string href = flavour == MapFlavour::DesktopGlobe && file && picture
                                     ? picture(file)
                                     : hosts.iconBase + "/placemarks/placemark-" + row.colour + ".png";
        out += "<Style id='placemark-" + std::string(row.colour) + "'>" + std::string(kCrlf);
        out += (i == 0 ? "    <IconStyle>" : "<IconStyle>") + std::string(kCrlf);
        out += (i == 0 ? "      <Icon>" : "<Icon>") + std::string(kCrlf);
        out += "<href>" + escapeText(href) + "</href>" + std::string(kCrlf);
        out += "</Icon>" + std::string(kCrlf);
        out += "</IconStyle>" + std::string(kCrlf);
        out += "</Style>" + std::string(kCrlf);
    }
    return out;
}

std::string placemarkEnd(MapFlavour flavour, const MapHosts& hosts) {
    if (flavour == MapFlavour::DesktopGlobe) {
        return "</Placemark>";
    }
    // The namespace stands between single quotes, so it needs the escape that also covers quotes.
    // The mwm prefix is declared on this element itself, so the kml tag does not have to declare
    // it.
    return "<ExtendedData xmlns:mwm='" + escapeAttribute(hosts.mapNamespace) +
           "'><scale>10</scale></ExtendedData></Placemark>";
}

// The "&" between query parameters can stay bare in the addresses because layerPlacemark wraps the
// balloon in CDATA. The code is escaped once and used in each link. The centring tags are added
// only if at least one host gave a link.
std::string weatherLinks(std::string_view icao, const MapHosts& hosts) {
    const std::string code = escapeAttribute(icao);
    std::string links;
    if (!hosts.weatherHost.empty()) {
        links += "<a Target='_parent' href='" + escapeAttribute(hosts.weatherHost) + "/adds/metars/?station_ids=" +
                 code + "&std_trans=standard&chk_metars=on&hoursStr=past+2+hours&chk_tafs=on&submitmet=Submit'>"
                        "<b>Meteo</b></a>&nbsp;";
    }
    if (!hosts.notamQueryHost.empty()) {
        links += "&nbsp;<a Target='_parent' href='" + escapeAttribute(hosts.notamQueryHost) +
                 "/PilotWeb/notamRetrievalByICAOAction.do?method=displayByICAOs&reportType=RAW&formatType=DOMESTIC"
                 "&retrieveLocId=" +
                 code + "&actionType=notamRetrievalByICAOs'><b>DINS</b></a>&nbsp;&nbsp;";
    }
    if (!hosts.notamPageHost.empty()) {
        links += "&nbsp;<a Target='_parent' href='" + escapeAttribute(hosts.notamPageHost) + "/notam.php?oaci=" +
                 code + "'><b>Notams</b></a>";
    }
    if (links.empty()) {
        return {};
    }
    return "<center>" + links + "<BR/></center>";
}

bool layerWantsFullBalloon(int layer) { return layer == kLayerStatus || layer == kLayerNoStatus; }

// The empty caption is tested first because back() on an empty string is undefined. "Inconnu"
// gives 'u', which has no level row.
char levelCharacter(const StatusPanelView& status) {
    return status.infrastructure.empty() ? '\0' : status.infrastructure.back();
}

// Without a hyphen find gives npos and substr takes the whole name. "ABC - DEF" is cut to "ABC "
// and then trimmed to "ABC".
std::string shortName(std::string_view name) {
    return trimmedBlanks(name.substr(0, name.find('-')));
}

bool inLayer(int layer, const StatusPanelView& status) {
    const auto fms = [&status](std::size_t i) { return status.fms[i].backColour; };
    switch (layer) {
    case 0:
        // Either cell is enough: a listed colour in cell 1 or in cell 0 lets the aerodrome in, and
        // the two lists differ.
        return oneOf(fms(1), {kGreen, kTeal, kSilver, kYellow}) || oneOf(fms(0), {kGreen, kTeal, kBrown, kYellow, kDarkBlue});
    case 1: return oneOf(fms(1), {kGreen, kTeal});
    case 4: return fms(3) == kGreen;
    case 5: return oneOf(fms(5), {kGreen, kYellow});
    // Layer 7 leaves an aerodrome out only if the infrastructure is "Inconnu" and docOnBoard is
    // red. One with "Inconnu" and another docOnBoard colour therefore appears both here and in
    // layer 12.
    case kLayerStatus: return status.infrastructure != "Inconnu" || status.docOnBoard.colour != kRed;
    case 8: return status.etops.shown;
    // Any colour but red passes, so an aerodrome can be in the layer without having a row in
    // kFmsLevels; its placemark then has no style reference.
    case 9: return fms(0) != kRed;
    case kLayerRunway: return true;
    case kLayerNoStatus: return status.infrastructure == "Inconnu";
    case 13: return fms(2) != kRed;
    default: return false; // 2, 3, 6 and 10: no test of their own, no aerodrome
    }
}

// Does not test membership; layerPlacemark calls it after inLayer has accepted the aerodrome.
LayerChoice layerChoice(int layer, const AerodromeDisplay& display, const StatusPanelView& status) {
    LayerChoice choice;
    if (layer == 9 || layer == 13) {
        // These must be the cells that inLayer tests for the same layers: 0 for layer 9 and 2 for
        // layer 13.
        const int colour = status.fms[layer == 9 ? 0 : 2].backColour;
        for (const FmsLevel& row : kFmsLevels) {
            if (row.colour == colour) {
                choice.style = std::string("placemark-") + row.style;
                choice.fmsText = std::string(layer == 9 ? "777-200: " : "<BR/>777-300: ") + row.text;
            }
        }
    } else if (layer == kLayerRunway) {
        // A display without a longest runway gives an empty tag, which counts as 0 and so ends up
        // "red".
        choice.style = "placemark-" + runwayStyle(static_cast<int>(Val(longestRunwayTag(display))));
    } else if (layer == kLayerStatus) {
        if (const LevelRow* row = levelRow(levelCharacter(status))) {
            choice.style = std::string("placemark-") + row->style;
            choice.statusText = row->text;
        }
    } else if (layer == kLayerNoStatus) {
        choice.style = "placemark-brown";
        choice.statusText = "<font color='#FF0000'>Inconnu Manex</font>";
    } else {
        // The remaining layers, such as 0, 1, 4, 5 and 8, need only one colour, since membership
        // is all they show.
        choice.style = "placemark-green";
    }
    return choice;
}

std::optional<std::string> displayCoordinates(const AerodromeDisplay& display) {
    const auto position = readArincPosition(display.position.arinc);
    if (!position) {
        return std::nullopt;
    }
    return arincCoordinates(position->latitude, position->longitude);
}

std::optional<std::string> layerPlacemark(int layer, const LayerAerodrome& aerodrome, const NameOptions& options,
                                          const MapHosts& hosts, std::string_view end) {
    const AerodromeDisplay& display = aerodrome.display;
    // Both refusals come before any text is built, so the caller gets either a whole placemark or
    // nothing.
    if (!inLayer(layer, aerodrome.status)) {
        return std::nullopt;
    }
    const auto coordinates = displayCoordinates(display);
    if (!coordinates) {
        return std::nullopt;
    }
    const LayerChoice choice = layerChoice(layer, display, aerodrome.status);
    const auto t = display.T();
    std::string balloon;
    if (layerWantsFullBalloon(layer)) {
        // Only the code is escaped on the way, inside weatherLinks; the runway lines and
        // frequencies must already be HTML, and the status text is constant markup.
        balloon = weatherLinks(t[0], hosts) + aerodrome.runwayLines + "<BR/><B>Statut PPV : " + choice.statusText +
                  "</B><BR/>" + aerodrome.frequencies;
        if (layer == kLayerStatus) {
            balloon += remarksBlock(aerodrome);
        }
    } else {
        balloon = firstFormBalloon(layer, display, choice, options, levelCharacter(aerodrome.status));
    }
    // With the option off the name element is still written, but empty.
    const std::string name = options.icaoName ? t[0] + " " + shortName(t[2]) : std::string();
    std::string out = "<Placemark><name>" + escapeText(name) + "</name><BR/><description>" + cdata(balloon) +
                      "</description><BR/>";
    // Without a style the reference is left out, so the placemark does not point to an id that no
    // style block defines.
    if (choice.style) {
        out += "<styleUrl>#" + *choice.style + "</styleUrl>";
    }
    // The caller's end text has to close the Placemark element, as placemarkEnd does; nothing here
    // closes it.
    out += "<Point><coordinates>" + *coordinates + "</coordinates></Point>" + std::string(end) + "<BR/>" +
           std::string(kCrlf);
    return out;
}

// The two names are escaped here, while styles and placemarks go in unchanged and must be finished
// markup.
std::string mapDocument(std::string_view firstName, std::string_view secondName, std::string_view styles,
                        std::string_view placemarks) {
    std::string out = "<?xml version='1.0' encoding='UTF-8'?><kml xmlns='" + std::string(kNamespace) + "'>";
    out += "<Document><name>" + escapeText(firstName) + "</name>";
    out += styles;
    out += "<name>" + escapeText(secondName) + "</name><visibility>1</visibility>";
    out += placemarks;
    out += "</Document></kml>";
    return out;
}

} // namespace orb::kml
