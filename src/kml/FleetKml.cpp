/*
 * Turns the status colours of aerodromes into the KML text of one file per fleet. fleetColours
 * fills an array indexed by token slot, fleetPlacemark keeps it beside a head and a tail, and
 * fleetFileText writes head, style reference and tail for the one slot its row asks for. The same
 * placemarks can also pass through fleetTokenDocument and then CouleursFlotteKML, which reach a
 * fleet's text by replacing tokens. Both paths share styleReference and rowLabel, but each spells
 * out the table cell markup itself, so a change to that markup must be made in both.
 */
#include "kml/FleetKml.h"

#include "common/TextReplace.h"
#include "kml/KmlBuilder.h"
#include "kml/KmlText.h"
#include "kml/MapLayers.h"

namespace orb::kml {
namespace {

using namespace statuscolour;

// Slots follow the order of kTokenTypes; inserting a type there shifts these positions and the
// label table below.
constexpr std::size_t kManSlot = 0;
constexpr std::size_t kKivoSlot = 11;
// labAvion index of the fleet slots 1..10.
constexpr std::array<std::size_t, 10> kFleetLabels = {7, 9, 3, 10, 5, 0, 2, 12, 13, 14};

// Indexed by the value of FleetColour, so the order must stay that of the enum: Amber is 2 and
// gives AMB.
constexpr std::array<const char*, 5> kColourCodes = {"RED", "JAU", "AMB", "BLE", "VER"};
constexpr std::array<FleetColour, 5> kColourOrder = {FleetColour::Red, FleetColour::Yellow, FleetColour::Amber,
                                                     FleetColour::Blue, FleetColour::Green};

const char* colourCode(FleetColour colour) { return kColourCodes[static_cast<std::size_t>(colour)]; }

std::string styleReference(FleetColour colour, bool amberIsPink) {
    const char* style = "red";
    switch (colour) {
    case FleetColour::Red: style = "red"; break;
    case FleetColour::Yellow: style = "yellow"; break;
    case FleetColour::Amber: style = amberIsPink ? "pink" : "orange"; break;
    case FleetColour::Blue: style = "blue"; break;
    case FleetColour::Green: style = "green"; break;
    }
    return "<styleUrl>#placemark-" + std::string(style) + "</styleUrl>";
}

// The status table's row label of a token type; empty for MAN and types without a row.
std::string rowLabel(std::string_view type) {
    static constexpr std::array<std::pair<const char*, const char*>, 12> kLabels = {{
        {"318", "A318"}, {"319", "A319"}, {"320", "A320"}, {"321", "A321"}, {"330", "A330"}, {"340", "A340"},
        {"380", "A380"}, {"350", "A350"}, {"787", "B787"}, {"772", "B772"}, {"773", "B773"}, {"77F", "B77F"},
    }};
    for (const auto& [code, label] : kLabels) {
        if (type == code) {
            return label;
        }
    }
    return {};
}

// Does by replacement what fleetFileText does while copying, and must give the same cell.
std::string highlighted(std::string text, std::string_view type) {
    const std::string label = rowLabel(type);
    if (label.empty()) {
        return text;
    }
    return Replace(text, "<TD><div align='center'>" + label + "</div></TD>",
                      "<TD bgcolor='#00FFFF'><div align='center'>" + label + "</div></TD>");
}

// The index is also valid in FleetColours, which has the size of kTokenTypes. 340 and 380 have a
// table label but no slot, so they give nullopt.
std::optional<std::size_t> slotOf(std::string_view type) {
    for (std::size_t i = 0; i < kTokenTypes.size(); ++i) {
        if (type == kTokenTypes[i]) {
            return i;
        }
    }
    return std::nullopt;
}

// Strips blanks only; tabs and line ends stay. Without the early return, substr would throw on a
// text of blanks.
std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

} // namespace

// Slots left unassigned stay nullopt, which later means no token and no style reference.
FleetColours fleetColours(const StatusPanelView& status, bool simplified, bool adequateRose) {
    FleetColours colours{};
    switch (levelCharacter(status)) {
    case '0': colours[kManSlot] = FleetColour::Red; break;
    case '1': colours[kManSlot] = FleetColour::Amber; break;
    case '2': colours[kManSlot] = FleetColour::Yellow; break;
    case '3': colours[kManSlot] = FleetColour::Blue; break;
    default: break;
    }
    colours[kKivoSlot] = status.amm[3].shown ? FleetColour::Green : FleetColour::Red;
    // Fleet f fills slot f + 1: f = 0 is type 318 and reads label 7.
    for (std::size_t f = 0; f < kFleetLabels.size(); ++f) {
        const int colour = status.fleets[kFleetLabels[f]].backColour;
        auto& slot = colours[f + 1];
        // The kAdequate colour is treated like kOrange only when adequateRose is set.
        const bool adequate = adequateRose && colour == kAdequate;
        // Red is tested before the mode, so simplified colours never hide it.
        if (colour == kRed) {
            slot = FleetColour::Red;
        } else if (simplified) {
            if (colour == kOrange || adequate || colour == kYellow || colour == kTeal) {
                slot = FleetColour::Green;
            }
        } else if (colour == kOrange || adequate) {
            slot = FleetColour::Amber;
        } else if (colour == kYellow) {
            slot = FleetColour::Yellow;
        } else if (colour == kTeal) {
            slot = FleetColour::Blue;
        }
    }
    // Runs after the loop because it rewrites finished greens. It starts at 1 to spare MAN but
    // reaches the KIVO slot, so a green KIVO turns amber too.
    if (simplified && adequateRose && status.security == SecurityLevel::Orange) {
        for (std::size_t i = 1; i < colours.size(); ++i) {
            if (colours[i] == FleetColour::Green) {
                colours[i] = FleetColour::Amber;
            }
        }
    }
    return colours;
}

// Slot 1 in red gives COUL318RED; empty slots add nothing.
std::string tokenText(const FleetColours& colours) {
    std::string out;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        if (colours[i]) {
            out += "COUL" + std::string(kTokenTypes[i]) + colourCode(*colours[i]);
        }
    }
    return out;
}

// Moves the known support phrases out of the remark into a short list, then prints the parts that
// are not blank.
std::string programmeText(const FleetProgramme& programme) {
    struct Support {
        const char* lookedFor;
        const char* removed;
        const char* added;
    };
    static constexpr std::array<Support, 3> kSupports = {{
        {"Appui ETOPS", "Appui ETOPS.", "ETOPS, "},
        {"Fuel ERA - RCF", "Fuel ERA - RCF", "ERA, RCF, "},
        {"Appui Panne Pressu / Moteur", "Appui Panne Pressu / Moteur", "Panne O2, "},
    }};
    std::string remark = programme.remark;
    std::string supports;
    for (const Support& support : kSupports) {
        if (remark.find(support.lookedFor) != std::string::npos) {
            remark = Replace(remark, support.removed, "");
            supports += support.added;
        }
    }
    // This copy only decides whether a remark is left to print; the output below uses the remark
    // with its stops and line ends. "Fuel ERA - RCF." leaves ".", which is empty here, so the
    // support line shows "ERA, RCF, " and no remark follows.
    std::string clean;
    for (char c : remark) {
        if (c != '\t' && c != '\r' && c != '\n' && c != '.') {
            clean += c;
        }
    }
    std::string out;
    if (!trimmed(supports).empty()) {
        out += "<B>Appuis :</B> " + supports;
    }
    if (!trimmed(programme.destinationTypes).empty()) {
        out += "<br><B>Destination :</B> " + escapeHtml(programme.destinationTypes);
    }
    if (!trimmed(programme.alternateRoles).empty()) {
        out += "<br><B>Degagements :</B> " + escapeHtml(programme.alternateRoles);
    }
    if (!trimmed(programme.destinationNames).empty()) {
        out += " de " + escapeHtml(programme.destinationNames);
    }
    if (!trimmed(clean).empty()) {
        out += "<br><B>Remarques :</B> " + escapeHtml(remark);
    }
    return out;
}

// Only the radius is escaped here: the other pieces are already HTML, and escaping them would show
// their tags as text.
std::string fleetDescription(const FleetBalloon& balloon) {
    std::string out = balloon.runwayLines + balloon.links + balloon.programme + balloon.frequencies + balloon.statusTable;
    if (!balloon.radiusText.empty()) {
        out += "Cercle:" + escapeHtml(balloon.radiusText) + "Nm";
    }
    return out;
}

// The head stops just before the style, so one placemark can serve several files that each insert
// their own.
FleetPlacemark fleetPlacemark(std::string_view name, const FleetBalloon& balloon, const FleetColours& colours,
                              std::string_view coordinates, std::string_view end) {
    FleetPlacemark placemark;
    placemark.head = "<Placemark><name>" + escapeText(name) + "</name><BR/><description>" +
                     cdata(fleetDescription(balloon)) + "</description><BR/>";
    placemark.colours = colours;
    placemark.tail = "<Point><coordinates>" + std::string(coordinates) + "</coordinates></Point>" +
                     std::string(end) + "<BR/>" + std::string(kCrlf);
    return placemark;
}

// Each type listed here is also in kTokenTypes, which slotOf needs to find its colour; a type
// missing there would give placemarks without a style.
std::vector<FleetFileRow> fleetFiles(char category) {
    if (category == 'C') {
        return {{"MANEX", "MAN", true},  {"A318", "318", false}, {"A319", "319", false}, {"A320", "320", false},
                {"A321", "321", false},  {"A330", "330", false}, {"B772", "772", false}, {"A350", "350", false}};
    }
    return {{"B787", "787", false}, {"B77F", "77F", false}, {"B773", "773", false}};
}

std::string fleetFileText(const FleetFileRow& row, std::string_view documentName, std::string_view styles,
                          const std::vector<FleetPlacemark>& placemarks) {
    const auto slot = slotOf(row.type);
    const std::string label = rowLabel(row.type);
    // MAN has no table row, so its cell text stays empty and the search below is skipped.
    const std::string plainCell = label.empty() ? std::string() : "<TD><div align='center'>" + label + "</div></TD>";
    const std::string litCell = "<TD bgcolor='#00FFFF'><div align='center'>" + label + "</div></TD>";
    // The document around an empty body, then the placemarks written straight into it.
    const std::string frame = mapDocument(documentName, documentName, styles, "");
    // Cuts off the last 17 characters, so mapDocument must end with exactly this closing text;
    // otherwise the placemarks would land in the wrong place.
    const std::size_t bodyAt = frame.size() - std::string_view("</Document></kml>").size();
    std::size_t size = frame.size();
    for (const FleetPlacemark& placemark : placemarks) {
        // The 64 covers the longest style reference (38 characters) plus the 18 that one
        // highlighted cell adds, so the text normally grows without a new allocation.
        size += placemark.head.size() + placemark.tail.size() + 64;
    }
    std::string out;
    out.reserve(size);
    out.append(frame, 0, bodyAt);
    for (const FleetPlacemark& placemark : placemarks) {
        std::size_t from = 0;
        // An empty search text would match at once without moving forward, and the loop would
        // never end.
        if (!plainCell.empty()) {
            for (auto at = placemark.head.find(plainCell); at != std::string::npos;
                 at = placemark.head.find(plainCell, from)) {
                out.append(placemark.head, from, at - from);
                out += litCell;
                from = at + plainCell.size();
            }
        }
        // Copies what follows the last match, or the whole head when there was none.
        out.append(placemark.head, from);
        if (slot && placemark.colours[*slot]) {
            out += styleReference(*placemark.colours[*slot], row.amberIsPink);
        }
        out += placemark.tail;
    }
    out.append(frame, bodyAt);
    return out;
}

// One shared text for the run: a token for each filled slot stands where a fleet's file has its
// single style.
std::string fleetTokenDocument(std::string_view styles, const std::vector<FleetPlacemark>& placemarks) {
    std::string body;
    for (const FleetPlacemark& placemark : placemarks) {
        body += placemark.head + tokenText(placemark.colours) + placemark.tail;
    }
    return mapDocument("NOMENGOOG", "NOMENGOOG", styles, body);
}

std::string CouleursFlotteKML(std::string text, std::string_view type, bool amberIsPink) {
    // The wanted type is resolved first, because the list below contains it too and would delete
    // its tokens. With type 330, COUL330AMB becomes the orange style here and COUL772VER is
    // removed afterwards.
    for (FleetColour colour : kColourOrder) {
        text = Replace(text, "COUL" + std::string(type) + colourCode(colour), styleReference(colour, amberIsPink));
    }
    static constexpr std::array<const char*, 13> kTypes = {"MAN", "318", "319", "320", "321", "330", "340",
                                                          "350", "380", "772", "773", "77F", "787"};
    for (const char* each : kTypes) {
        for (const char* code : kColourCodes) {
            text = Replace(text, "COUL" + std::string(each) + code, "");
        }
    }
    // Red, green and, after the orange security step, amber are the only colours fleetColours
    // gives KIVO.
    for (const char* token : {"COULKIVORED", "COULKIVOVER", "COULKIVOAMB"}) {
        text = Replace(text, token, "");
    }
    return highlighted(std::move(text), type);
}

} // namespace orb::kml
