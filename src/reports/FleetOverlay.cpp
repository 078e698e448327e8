/*
 * Writes the airport overlay XML in two parts: a colour and symbol for each aerodrome and fleet,
 * then the definitions of the symbols those lines refer to. fleetOverlayLines picks a symbol
 * letter from the fleet's status and the aerodrome's security level, and symbolBlock draws the
 * disc for each letter. The two halves are linked by the letters alone, so the choices in
 * fleetOverlayLines and the ids in kSymbols must change together.
 */
#include "reports/FleetOverlay.h"

#include "common/VbText.h"
#include "reports/FleetStatusFields.h"
#include "reports/MarkupText.h"

namespace orb {
namespace {

constexpr const char* kEnd = "\r\n";

// Pairs the fleet name written to the XML with the status tag key used to look it up in the
// record.
struct OverlayFleet {
    const char* name;
    const char* key;
};
// Each entry gives one line per aerodrome, in this order. ST340, ST380 and ST220 have no entry, so
// their statuses do not appear in the overlay.
constexpr OverlayFleet kFleets[] = {
    {"A318-1", "ST318"}, {"A319-1", "ST319"}, {"A320-2", "ST320"}, {"A321-1", "ST321"}, {"A330-2", "ST330"},
    {"A350-9", "ST350"}, {"B777-2", "ST772"}, {"B777F", "ST77F"},  {"B777-3", "ST773"}, {"B787-9", "ST787"},
};

// The texts are pasted into the markup unescaped, so they must already be valid XML: prettyName
// writes ">" as "&gt;".
struct Symbol {
    const char* id;
    const char* prettyName;
    const char* svgId;
    const char* docName;
    const char* defsId;
    const char* metadataId;
    const char* pathId;
    // The same colour as the auxiliaryColor of the matching lines, in hexadecimal: #007A6F is
    // 0,122,111 and #FFC000 is 255,192,0. Change both together.
    const char* fill;
};
constexpr Symbol kSymbols[] = {
    {"A", "Adequat: STS &gt; 0 + surete vert.", "svg3353", "secondary.svg", "defs3355", "metadata3358", "path3366",
     "#007A6F"},
    {"O", "Adequat: STS &gt; 0 + surete orange.", "svg3353", "class c.svg", "defs3355", "metadata3358", "path3366",
     "#FFC000"},
    {"E", "Emergency ONLY", "svg3374", "emergency.svg", "defs3376", "metadata3379", "path3387", "#FF0000"},
};

// A disc filling the 354.33071-unit view box once the layer's translation has moved it up:
// four cubic curves around the centre (177.165355, 875.197005).
constexpr const char* kDiscPath =
    "m 354.33071,875.19701 c 0,97.84784 -79.31752,177.16535 -177.16536,177.16535 "
    "C 79.317514,1052.3624 0,973.04485 0,875.19701 0,777.34916 79.317514,698.0315 177.16535,698.0315 "
    "c 97.84784,0 177.16536,79.31766 177.16536,177.16551 z";

// The last line is left without a line end; fleetOverlayXml adds it.
std::string symbolBlock(const Symbol& s) {
    std::string b;
    const auto line = [&b](const std::string& text) {
        b += text;
        b += kEnd;
    };
    line(std::string("    <AirportSymbol format=\"svg\" id=\"") + s.id + "\" prettyName=\"" + s.prettyName + "\">");
    line(std::string("      <svg xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:cc=\"http://creativecommons.org/ns#\""
                     " xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\" xmlns:svg=\"http://www.w3.org/2000/svg\""
                     " xmlns=\"http://www.w3.org/2000/svg\""
                     " xmlns:sodipodi=\"http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd\""
                     " xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\""
                     " width=\"100mm\" height=\"100mm\" viewBox=\"0 0 354.33071 354.33071\" id=\"") +
         s.svgId + "\" version=\"1.1\" inkscape:version=\"0.91 r13725\" sodipodi:docname=\"" + s.docName + "\">");
    line(std::string("  <defs id=\"") + s.defsId + "\">");
    line("    <pattern y=\"0\" x=\"0\" height=\"6\" width=\"6\" patternUnits=\"userSpaceOnUse\" id=\"EMFhbasepattern\"/>");
    line("  </defs>");
    line("  <sodipodi:namedview id=\"base\" pagecolor=\"#ffffff\" bordercolor=\"#666666\" borderopacity=\"1.0\""
         " inkscape:pageopacity=\"0.0\" inkscape:pageshadow=\"2\" inkscape:zoom=\"0.35\" inkscape:cx=\"177.16535\""
         " inkscape:cy=\"177.16535\" inkscape:document-units=\"px\" inkscape:current-layer=\"layer1\""
         " showgrid=\"false\" inkscape:window-width=\"1280\" inkscape:window-height=\"800\" inkscape:window-x=\"0\""
         " inkscape:window-y=\"0\" inkscape:window-maximized=\"1\"/>");
    line(std::string("  <metadata id=\"") + s.metadataId + "\">");
    line("    <rdf:RDF>");
    line("      <cc:Work rdf:about=\"\">");
    line("        <dc:format>image/svg+xml</dc:format>");
    line("        <dc:type rdf:resource=\"http://purl.org/dc/dcmitype/StillImage\"/>");
    line("        <dc:title/>");
    line("      </cc:Work>");
    line("    </rdf:RDF>");
    line("  </metadata>");
    // The shift brings the disc into the view box: its top at 698.0315 moves to 0 and its bottom
    // at 1052.3624 to about 354.331, the box height. Changing kDiscPath means changing this shift
    // too.
    line("  <g inkscape:label=\"Ebene 1\" inkscape:groupmode=\"layer\" id=\"layer1\" transform=\"translate(0,-698.0315)\">");
    line(std::string("    <path inkscape:connector-curvature=\"0\" id=\"") + s.pathId + "\" d=\"" + kDiscPath +
         "\" style=\"fill:" + s.fill + ";fill-opacity:1;fill-rule:nonzero;stroke:none\"/>");
    line("  </g>");
    line("</svg>");
    b += "    </AirportSymbol>";
    return b;
}

} // namespace

std::string fleetOverlayArchiveName(std::string_view cycle) {
    return "coinfo_" + std::string(cycle) + "_zq.zip";
}

std::string fleetOverlayLines(const StatusRecord& record, const SecurityList& security) {
    const std::string icao(trim(Left(record.line, 4)));
    if (icao.empty()) {
        return {};
    }
    // The level is read once per aerodrome and decides the colour of its positive fleets; it has
    // no effect on emergency lines.
    const bool orange = security.levelOf(icao) == SecurityLevel::Orange;
    const char* positiveColour = orange ? "255,192,0" : "0,122,111";
    const char* positiveSymbol = orange ? "O" : "A";
    const std::string code = xmlEscapeAscii(icao);
    std::string lines;
    for (const OverlayFleet& fleet : kFleets) {
        const auto status = fleetStatusCode(record, fleet.key);
        const bool emergency = !status || *status == '0';
        lines += std::string("    <AirportInfo auxiliaryColor=\"") + (emergency ? "255,0,0" : positiveColour) +
                 "\" fleet=\"" + fleet.name + "\" icao=\"" + code + "\" symbolId=\"" +
                 (emergency ? "E" : positiveSymbol) + "\"/>" + kEnd;
    }
    return lines;
}

std::string fleetOverlayXml(const std::vector<const StatusRecord*>& records, const SecurityList& security) {
    std::string xml = "<?xml version='1.0' encoding='UTF-8'?>\r\n<AirportOverlay>\r\n  <FleetDefinedAirports>\r\n";
    // The pointers are dereferenced unchecked, so none may be null.
    for (const StatusRecord* record : records) {
        xml += fleetOverlayLines(*record, security);
    }
    xml += "  </FleetDefinedAirports>\r\n  <Symbology>\r\n";
    for (const Symbol& symbol : kSymbols) {
        xml += symbolBlock(symbol);
        xml += kEnd;
    }
    xml += "  </Symbology>\r\n</AirportOverlay>\r\n";
    // No final ASCII pass is needed: the fixed texts are ASCII and the codes went through
    // xmlEscapeAscii.
    return xml;
}

} // namespace orb
