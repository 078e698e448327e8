#pragma once
// The aerodrome layers of the map-export panel: the two output flavours with their placemark style
// sets and placemark ends, the weather and NOTAM link block, which aerodromes each of the fourteen
// layers takes in, the style each placemark gets and its balloon. Pure functions of the aerodrome's
// display values and fleet-status panel; values from the data are escaped, balloons stand in CDATA.
#include "aerodromeinfo/AerodromeDisplay.h"
#include "aerodromeinfo/StatusPanelView.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orb::kml {

// Option4(0) "Google Earth" (a desktop globe: icons are pictures of the data folder), or
// Option4(1) "Maps.Me" (a phone map application: icons and an extension of its own).
enum class MapFlavour { DesktopGlobe, MapApplication };

// The outside addresses the exports write: schemes and hosts without a final "/". An empty host
// leaves its link out; the namespace is never empty (the caller puts the default in).
struct MapHosts {
    std::string mapNamespace = "https://maps.me"; // the map application's extension namespace
    std::string iconBase;        // the map application's placemark icons ("<base>/placemarks/...")
    std::string infoIconHost;    // the "info" icon of the cycle file ("<host>/mapfiles/kml/...")
    std::string weatherHost;     // METAR/TAF query page
    std::string notamQueryHost;  // NOTAM retrieval service
    std::string notamPageHost;   // NOTAM web page
};

// The address of a picture of the data folder ("PTB.bmp" gives its path, the name matched
// without regard to case).
using PictureHref = std::function<std::string(std::string_view fileName)>;

// The eight style blocks blue, brown, green, orange, pink, purple, red, yellow (7 lines each, CR
// LF after every line). The desktop globe points to the data folder's PTx.bmp pictures, except
// purple, which keeps the map application's address; `purpleAsPink` (the fleet files) gives purple
// the pink picture instead.
std::string placemarkStyles(MapFlavour flavour, const PictureHref& picture, const MapHosts& hosts,
                            bool purpleAsPink = false);

// "</Placemark>", or the map application's ExtendedData (its namespace, scale 10) then "</Placemark>".
std::string placemarkEnd(MapFlavour flavour, const MapHosts& hosts);

// The centred "Meteo", "DINS" and "Notams" links of a code; a link whose host is empty is left
// out, and the block is empty when all three are.
std::string weatherLinks(std::string_view icao, const MapHosts& hosts);

// Option3(0..13).
inline constexpr int kLayerCount = 14;
inline constexpr int kLayerStatus = 7;     // "Statut PPV"
inline constexpr int kLayerRunway = 11;    // "Longueur de piste"
inline constexpr int kLayerNoStatus = 12;  // "Hors Manex"

// Layers 7 and 12 put the runway lines, the frequencies and the navaids of the chart in their
// balloons: their walk computes the display with the navaids and the chart.
bool layerWantsFullBalloon(int layer);

// The name options Check(0..5) of the panel.
struct NameOptions {
    bool longestRunwayAndLevel = true; // Check(0) "Plus longue piste + PPV"
    bool ilsCount = true;              // Check(1) "Nbre d'ILS"
    bool iata = true;                  // Check(2) "Code IATA"
    bool fullName = true;              // Check(3) "Nom complet"
    bool runwayEndCount = true;        // Check(4) "de QFUs"
    bool icaoName = true;              // Check(5) "OACI"
};

// What one aerodrome brings to the layer step. The balloon pieces are needed by layers 7 and 12 only.
struct LayerAerodrome {
    const AerodromeDisplay& display;
    const StatusPanelView& status;
    std::string remarks0;      // RES(0), the programme lines of the aerodrome
    std::string remarks1;      // RES(1)
    std::string runwayLines;   // the balloon's runway lines (already HTML)
    std::string frequencies;   // the balloon's frequencies (already HTML)
};

// The style a layer gives an aerodrome ("placemark-green"), or nullopt when it gives none (layer 7
// at level 4 or without a level: such a placemark has no style reference).
struct LayerChoice {
    std::optional<std::string> style;
    std::string fmsText;    // layers 9 and 13
    std::string statusText; // layers 7 and 12
};

// Whether the aerodrome belongs to the layer; layers 2, 3, 6 and 10 take no aerodrome in.
bool inLayer(int layer, const StatusPanelView& status);
// The style and texts of an aerodrome of the layer.
LayerChoice layerChoice(int layer, const AerodromeDisplay& display, const StatusPanelView& status);

// "Infra:2" gives '2'; the last character of the infrastructure caption.
char levelCharacter(const StatusPanelView& status);
// The short name: the name up to its first "-", trimmed of blanks.
std::string shortName(std::string_view name);

// The placemark of one aerodrome with a position, ending with "<BR/>" CR LF; nullopt when it is
// outside the layer or its position cannot be read.
std::optional<std::string> layerPlacemark(int layer, const LayerAerodrome& aerodrome, const NameOptions& options,
                                          const MapHosts& hosts, std::string_view end);

// The KML coordinate pair of the display's position; nullopt without a readable position.
std::optional<std::string> displayCoordinates(const AerodromeDisplay& display);

// The list document of the map exports: the XML declaration and kml tag, "<Document>", the first
// name, the styles, the second name with visibility, the placemarks, "</Document></kml>".
std::string mapDocument(std::string_view firstName, std::string_view secondName, std::string_view styles,
                        std::string_view placemarks);

} // namespace orb::kml
