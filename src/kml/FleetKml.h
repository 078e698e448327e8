#pragma once
// The fleet KML files: one walk over the aerodromes keeps, per aerodrome, its placemark pieces and
// the colour it has for each fleet (from the fleet-status panel); each fleet's file is then written
// in one pass with that fleet's style and its row of the balloon's status table highlighted.
// The token chain (COUL<type><colour> tokens resolved by text replacement) is kept as the
// reference the one-pass files are checked against.
#include "aerodromeinfo/StatusPanelView.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orb::kml {

// RED red, JAU yellow, AMB orange (pink in the MANEX file), BLE blue, VER green.
enum class FleetColour { Red, Yellow, Amber, Blue, Green };

// The token slots in placemark order: MAN (the aerodrome manual level), ten fleets, KIVO.
inline constexpr std::array<const char*, 12> kTokenTypes = {"MAN", "318", "319", "320", "321", "330",
                                                            "772", "773", "77F", "787", "350", "KIVO"};
using FleetColours = std::array<std::optional<FleetColour>, kTokenTypes.size()>;

// The colour of each slot for an aerodrome: MAN from the level (0 red, 1 amber, 2 yellow, 3 blue,
// none for 4 or unknown); each fleet red on a red label, then by `simplified` colours (green for
// statuses 1, 2, 3; amber instead at an orange security level with `adequateRose`) or the detailed
// ones (1 amber, 2 yellow, 3 blue); a white label (a line without status) gives no colour. KIVO
// green when in the sister airline's database, else red.
FleetColours fleetColours(const StatusPanelView& status, bool simplified, bool adequateRose = true);

// "COUL" + type + colour code for every filled slot, in slot order.
std::string tokenText(const FleetColours& colours);

// One aerodrome of the walk: its placemark up to the style, its colours, and its end.
struct FleetPlacemark {
    std::string head; // "<Placemark><name>…</name><BR/><description>…</description><BR/>"
    FleetColours colours;
    std::string tail; // "<Point><coordinates>…</coordinates></Point>" + end + "<BR/>" CR LF
};

// The programme summary of an aerodrome and its status remark, as the balloon shows them.
struct FleetProgramme {
    std::string destinationTypes;
    std::string alternateRoles;
    std::string destinationNames;
    std::string remark;
};
// The balloon's programme text: the support phrases found in the remark ("Appuis :"), the
// destination and alternate roles and the remark itself when something is left of it.
std::string programmeText(const FleetProgramme& programme);

// The pieces of a fleet placemark's balloon, already HTML.
struct FleetBalloon {
    std::string runwayLines;
    std::string links;
    std::string programme;
    std::string frequencies;
    std::string statusTable;
    std::string radiusText; // T(14); empty: no "Cercle:"
};
std::string fleetDescription(const FleetBalloon& balloon);

// The placemark of an aerodrome: `name` is "<code> <short name>", `coordinates` the lon,lat pair.
FleetPlacemark fleetPlacemark(std::string_view name, const FleetBalloon& balloon, const FleetColours& colours,
                              std::string_view coordinates, std::string_view end);

// A file of a fleet run: the key (name prefix), the token type, and whether AMB is pink.
struct FleetFileRow {
    const char* key;
    const char* type;
    bool amberIsPink;
};
// Category 'C': MANEX, A318, A319, A320, A321, A330, B772, A350; any other letter: B787, B77F, B773.
std::vector<FleetFileRow> fleetFiles(char category);

// One fleet's file text in one pass: the document named `documentName` (both names), the styles,
// each placemark with that fleet's style reference (none without a colour) and its table row
// highlighted, the end.
std::string fleetFileText(const FleetFileRow& row, std::string_view documentName, std::string_view styles,
                          const std::vector<FleetPlacemark>& placemarks);

// The reference: the shared document with NOMENGOOG names and the tokens in place of styles…
std::string fleetTokenDocument(std::string_view styles, const std::vector<FleetPlacemark>& placemarks);
// …and the replace chain that turns it into one fleet's file (after NOMENGOOG is replaced).
std::string CouleursFlotteKML(std::string text, std::string_view type, bool amberIsPink);

} // namespace orb::kml
