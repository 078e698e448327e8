/*
 * Writes a KML document as text in three parts that must be joined in order. cycleKmlHeader opens
 * the document and defines the schema and styles, cyclePlacemark gives one aerodrome as a point,
 * and cycleDocument joins the parts and closes the elements the header left open. Placemarks refer
 * to "schema0" and "poi.png134" by name, so those ids must stay the same in both places. The other
 * functions each produce one piece of a placemark's description or coordinates.
 */
#include "kml/CycleKml.h"

#include "common/Arinc.h"
#include "common/TextReplace.h"
#include "kml/KmlBuilder.h"
#include "kml/KmlText.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace orb::kml {
namespace {

constexpr const char* kKml22 = "http://www.opengis.net/kml/2.2";

// Starts with a blank so that calls can be chained straight after an element name. The value is
// escaped, the name is not.
std::string attribute(const char* name, std::string_view value) {
    return std::string(" ") + name + "=\"" + escapeAttribute(value) + "\"";
}

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// Ends with "</Style>" but does not open it: the caller writes the "<Style>" line with its id
// first.
std::vector<std::string> iconStyleLines(const MapHosts& hosts) {
    return {"<IconStyle>",
            "<color>03ffffff</color>",
            "<Icon>",
            "<href>" + escapeText(hosts.infoIconHost) + "/mapfiles/kml/shapes/info-i.png</href>",
            "</Icon>",
            "</IconStyle>",
            "</Style>"};
}

} // namespace

std::string cycleKmlName(std::string_view cycle) { return "Orbelin_Data_" + std::string(cycle); }

std::string cycleKmlHeader(std::string_view cycle, const MapHosts& hosts) {
    std::vector<std::string> lines = {
        "<?xml" + attribute("version", "1.0") + attribute("encoding", "UTF-8") + "?>",
        "<kml" + attribute("xmlns", kKml22) + attribute("xmlns:gx", "http://www.google.com/kml/ext/2.2") +
            attribute("xmlns:kml", kKml22) + attribute("xmlns:atom", "http://www.w3.org/2005/Atom") + ">",
        "<Document>",
        "<name>" + escapeText(cycleKmlName(cycle)) + "</name>",
        "<open>1</open>",
        "<Schema" + attribute("name", cycleKmlName(cycle) + ".kml") + attribute("id", "schema0") + ">",
        "<SimpleField" + attribute("type", "string") + attribute("name", "Description") + "></SimpleField>",
        "<SimpleField" + attribute("type", "string") + attribute("name", "URL: metar+taf") + "></SimpleField>",
        "</Schema>",
        "<Style" + attribute("id", "poi.png135") + ">",
    };
    const auto icon = iconStyleLines(hosts);
    lines.insert(lines.end(), icon.begin(), icon.end());
    // The map "poi.png134" sends the normal state to "poi.png135" and the highlighted one to
    // "poi.png139". Both styles get the same icon lines, so the marker looks the same in either
    // state.
    for (const char* line : {"<StyleMap id=\"poi.png134\">", "<Pair>", "<key>normal</key>",
                             "<styleUrl>#poi.png135</styleUrl>", "</Pair>", "<Pair>", "<key>highlight</key>",
                             "<styleUrl>#poi.png139</styleUrl>", "</Pair>", "</StyleMap>"}) {
        lines.emplace_back(line);
    }
    lines.push_back("<Style" + attribute("id", "poi.png139") + ">");
    lines.insert(lines.end(), icon.begin(), icon.end());
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The line break goes between lines only, so the header ends right after the last
        // "</Style>".
        out += (i ? std::string(kCrlf) : std::string()) + lines[i];
    }
    return out;
}

std::string cycleRunwayText(const RunwaySummary& summary) {
    // Rounds to whole hundreds: a quotient of 24.5 gives "2400m" and 25.5 gives "2600m".
    const long hundreds = static_cast<long>(std::nearbyint(summary.retainedLdaM / 100)); // halves to even
    const int count = summary.usableRunways;
    return std::to_string(hundreds * 100) + "m  " + std::to_string(count) + " Rwy" + (count > 1 ? "s" : "") + " ";
}

std::string cycleIlsList(const std::vector<std::string>& approaches) {
    std::string list;
    for (const std::string& entry : approaches) {
        if (entry.compare(0, 3, "ILS") != 0) {
            continue;
        }
        const auto dash = entry.find('-');
        std::string text;
        // Takes the text before the dash, or the first ten characters when there is none, then
        // drops the blanks and keeps six characters: "ILS 09L-X" becomes "ILS09L".
        for (char c : entry.substr(0, dash == std::string::npos ? 10 : dash)) {
            if (c != ' ') {
                text += c;
            }
        }
        text = text.substr(0, 6);
        // Searches the list built so far, so that a text already in it is not added again.
        if (list.find(text) == std::string::npos) {
            list += " " + text;
        }
    }
    list = trimmed(list);
    return list.empty() ? "No ILS" : list;
}

std::string cycleRemark(const StatusRecord* record) {
    if (!record) {
        return {};
    }
    std::string remark = record->remark().value_or("");
    // The last entry is the pound sign in UTF-8, treated here like a line break. A CR LF pair
    // becomes two blanks, as each character is replaced on its own.
    for (const char* breakText : {"\r", "\n", "\xC2\xA3"}) {
        remark = Replace(remark, breakText, " ");
    }
    return Replace(remark, "|O2", "");
}

std::string cycleFleets(const StatusRecord* record) {
    static constexpr std::array<std::pair<const char*, const char*>, 8> kFleets = {{
        {"ST330", " A330 "}, {"ST340", " A340 "}, {"ST350", " A350 "}, {"ST380", " A380 "},
        {"ST787", " B787 "}, {"ST772", " B772 "}, {"ST773", " B773 "}, {"ST77F", " B77F "},
    }};
    if (!record) {
        return {};
    }
    std::string fleets;
    for (const auto& [key, label] : kFleets) {
        // The key has five characters and one more is skipped, so in "ST330=2" the code is the "2"
        // at offset 6. A line that ends before that offset leaves the fleet out instead of being
        // read past its end.
        const auto at = record->line.find(key);
        if (at == std::string::npos || at + 6 >= record->line.size()) {
            continue;
        }
        const char code = record->line[at + 6];
        // Codes 1 to 3, R and E list the fleet; any other character leaves it out.
        if ((code >= '1' && code <= '3') || code == 'R' || code == 'E') {
            fleets += label;
        }
    }
    return trimmed(fleets);
}

// Prints the single-precision value with up to seven significant digits and no trailing zeros.
// Very small values make %g switch to exponent form, for example 0.00005 to "5e-05"; those go
// through decimalText instead.
std::string singlePrecisionText(double degrees) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(static_cast<float>(degrees)));
    std::string text = buffer;
    if (text.find('e') != std::string::npos) {
        return decimalText(static_cast<float>(degrees));
    }
    return text;
}

std::optional<std::string> cyclePlacemark(const CycleAerodrome& aerodrome, const MapHosts& hosts) {
    const AerodromeDisplay& display = aerodrome.display;
    const auto position = readArincPosition(display.position.arinc);
    // Without a readable position there is no point to draw, so the caller gets nullopt and has to
    // skip the aerodrome.
    if (!position) {
        return std::nullopt;
    }
    const auto t = display.T();
    const std::string msa =
        display.highestMsaFt > 0 ? std::to_string(std::lround(display.highestMsaFt)) : std::string("N/A");
    // Left unescaped on purpose of the CDATA section it is put in below; escaping here as well
    // would show the entities to the reader.
    const std::string description = cycleRunwayText(aerodrome.runways) + " " + cycleRemark(aerodrome.record) +
                                    " " + cycleIlsList(display.procedures.pages[0].entries) +
                                    "  var:" + t[4] + "  " + cycleFleets(aerodrome.record);
    // An empty weather host gives an empty field, not a broken link. The bare "&" signs are
    // allowed because this text also goes into CDATA.
    const std::string weather =
        hosts.weatherHost.empty()
            ? std::string()
            : hosts.weatherHost + "/adds/metars/?station_ids=" + std::string(aerodrome.code) +
                  "&std_trans=standard&chk_metars=on&hoursStr=past+2+hours&chk_tafs=on&submitmet=Submit";
    // The name is ordinary element text and so is escaped, unlike the two CDATA fields; the
    // apostrophe is taken out of the altitude. KML wants longitude before latitude in the
    // coordinates.
    std::string out =
        "<Placemark><name>" +
        escapeText(std::string(aerodrome.code) + " " + t[2] + "  alt:" + Replace(t[5], "'", "") +
                   "  msa:" + msa) +
        "</name><styleUrl>#poi.png134</styleUrl> <ExtendedData><SchemaData schemaUrl='#schema0'>"
        "<SimpleData name='Description'>" +
        cdata(description) + "</SimpleData><SimpleData name='URL: metar+taf'>" + cdata(weather) +
        "</SimpleData></SchemaData> </ExtendedData> <Point><coordinates>" +
        singlePrecisionText(position->lonSingle) + "," + singlePrecisionText(position->latSingle) +
        " </coordinates> </Point> </Placemark>";
    return out + std::string(kCrlf);
}

// The closing tags match the "<Document>" and "<kml>" opened by cycleKmlHeader, so a header from
// elsewhere must leave the same two elements open. With no placemarks the document is still
// complete.
std::string cycleDocument(std::string_view header, std::string_view placemarks) {
    return std::string(header) + std::string(placemarks) + "</Document></kml>";
}

} // namespace orb::kml
