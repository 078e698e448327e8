/*
 * Makes the briefing page in two steps: briefingPageOf copies what is needed from the display into
 * a BriefingPage, and briefingPageHtml writes that value as HTML without going back to the
 * display. The first step gathers the lists whatever the boxes say; the second leaves out the
 * sections not ticked. Texts stay raw in the BriefingPage and are escaped only when written, so
 * escaping them earlier would do it twice. The pictures are only named in the page and must be put
 * beside it under the names the two picture functions give.
 */
#include "reports/BriefingPage.h"

#include "common/Arinc.h"
#include "common/TextReplace.h"
#include "common/VbText.h"
#include "kml/BalloonFrequencies.h"
#include "reports/MarkupText.h"


namespace orb {
namespace {

constexpr const char* kEnd = "\r\n";

// Writes one full-width row. `open` must open the row and its cell, since both are closed here.
// `open`, `title` and `whenEmpty` go out as markup, unescaped, so pass fixed text only; the lines
// are escaped. A null `whenEmpty` leaves an empty list with its title alone.
void section(std::string& html, const char* open, const char* title, const std::vector<std::string>& lines,
             const char* whenEmpty) {
    html += open;
    html += "<center><b>";
    html += title;
    html += "</b></center>";
    for (const std::string& line : lines) {
        html += escapeHtml(line) + "<br>";
    }
    if (lines.empty() && whenEmpty) {
        html += whenEmpty;
    }
    html += "</td></tr>";
    html += kEnd;
}

} // namespace

// The name is raw, fit for saving the file; the page escapes it when it writes the link to it.
std::string msaPictureName(std::string_view icao) {
    return "MSA-" + std::string(icao) + ".jpg";
}

std::string chartPictureName(std::string_view icao) {
    return "Carte" + std::string(icao) + ".jpg";
}

BriefingPage briefingPageOf(const AerodromeDisplay& display, const std::array<int, kBriefingSectionCount>& boxes,
                            const RunwayMinimaLookup& minimaOf) {
    BriefingPage page;
    // A copy, so replacing the position below leaves the display as it was.
    page.T = display.T();
    // The position as the panel shows it when it reads; a refused one is said so ("Position
    // illisible : « … »"), never copied as if it placed the aerodrome.
    if (!readArincPosition(display.position.arinc)) {
        page.T[10] = unreadablePositionText(display.position.arinc);
    }
    for (std::size_t i = 0; i < kBriefingSectionCount; ++i) {
        // Only the value 1 counts as ticked; 0 or 2 leaves the section out.
        page.sections[i] = boxes[i] == 1;
    }
    page.msaShown = display.visibility.msaFrames;
    for (const FrequencyEntry& entry : display.frequencies) {
        page.frequencies.push_back(entry.text);
    }
    page.navaids = display.chart.navaidLines;
    for (const RunwayLabel& label : display.runwayLabels) {
        // A label with an empty caption stands for no runway and is left out, so page.runways may
        // be shorter than the display's labels, or empty. Without a lookup the minima read "---".
        if (!label.caption.empty()) {
            page.runways.push_back({label.caption, label.toolTip, minimaOf ? minimaOf(label.caption) : "---"});
        }
    }
    for (const IlsLine& line : display.ilsLines) {
        page.ils.push_back(line.text);
    }
    // The order of the pages matters: the HTML takes 0 as approaches, 1 as STARs and 2 as SIDs.
    for (std::size_t i = 0; i < 3; ++i) {
        page.procedures[i] = display.procedures.pages[i].entries;
    }
    return page;
}

// Expects the header boxes to be filled; each ticked section then adds its own row to the single
// table, which has five columns. Every row must add up to five, counting its colspans.
std::string briefingPageHtml(const BriefingPage& page) {
    const auto& T = page.T;
    const std::string icao = escapeHtml(T[0]);
    std::string html;
    html.reserve(4096);
    html += "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
            "\"http://www.w3.org/TR/html4/loose.dtd\">";
    html += kEnd;
    html += "<html lang=\"en\">";
    html += kEnd;
    html += "  <head>";
    html += kEnd;
    html += "    <meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">";
    html += kEnd;
    html += "    <title>" + icao + "</title>";
    html += kEnd;
    for (const char* line : {"<style type=\"text/css\">", "table {", "border: medium solid #000000;",
                             "border-collapse: collapse;", "font-family: Arial;", "}", "td, th {",
                             "border: thin solid #000000;", "padding: 5px;", "background-color: #ffffff;", "}",
                             "</style>"}) {
        html += line;
        html += kEnd;
    }
    html += "  </head><body>";
    html += kEnd;
    html += "<table border=\"1\" align=\"center\">";
    html += kEnd;

    // The header table: five rows of five columns.
    html += "  <tr><td width=\"4%\"><center><b>Terrain: </b></center></td><td colspan=\"4\">" + icao + " ( " +
            escapeHtml(T[1]) + " )</td></tr>";
    html += kEnd;
    html += "<tr><td><center><b>Nom: </b></center></td><td colspan=\"4\">" + escapeHtml(T[2]);
    // The field is shown unless it is exactly "Inconnu"; an empty one would still give "(Terrain
    // )".
    if (T[9] != "Inconnu") {
        html += " (Terrain " + escapeHtml(T[9]) + ")";
    }
    html += "</td></tr>";
    html += kEnd;
    html += "<tr><td><center><b>Pays: </b></center></td><td colspan=\"4\">" + escapeHtml(T[8]) + " ( " +
            escapeHtml(T[11]) + " )";
    if (T[12] == "Oui") {
        html += " - D.S.T -";
    }
    html += "</td></tr>";
    html += kEnd;
    html += "<tr><td width=\"4%\">&nbsp;</td><td><center><b>Altitude: </b></center></td><td>" + escapeHtml(T[5]) +
            "</td><td align=\"right\"><b>Var Mag: </b></td><td>" + escapeHtml(T[4]) + "</td></tr>";
    html += kEnd;
    html += "<tr><td>&nbsp;</td><td><center><b>Position: </b></center></td><td colspan=\"2\">" + escapeHtml(T[10]) +
            "</td><td><center><b>Cycle: " + escapeHtml(T[3]) + "</b></center></td></tr>";
    html += kEnd;

    // Needs both the ticked box and an MSA centre, while the chart picture below depends on its
    // box alone.
    if (page.hasMsaPicture()) {
        html += "<tr><td><center><b>MSA</b></center></td><td colspan=\"4\"><div align=\"center\"><img src=\"" +
                escapeHtml(msaPictureName(T[0])) + "\" border=\"0\" alt=\"MSA\"></div></td></tr>";
        html += kEnd;
    }
    if (page.hasChartPicture()) {
        html += "<tr><td colspan=\"5\"><div align=\"center\"><img src=\"" + escapeHtml(chartPictureName(T[0])) +
                "\" border=\"0\" alt=\"Carte\"></div></td></tr>";
        html += kEnd;
    }
    if (page.sections[kSectionFrequencies]) {
        std::vector<std::string> named;
        for (const std::string& line : page.frequencies) {
            // The codes are replaced in the raw text, before section() escapes it, so no entity
            // such as "&amp;" can be taken for part of a word.
            named.push_back(kml::withServiceWords(line));
        }
        section(html, "<tr><td colspan=\"5\">", "Communication:", named, "Pas d'info de fréquences.<br>");
    }
    if (page.sections[kSectionNavaids]) {
        std::vector<std::string> navaids;
        for (const std::string& line : page.navaids) {
            // ILS lines are left out here, as the page has an ILS section of its own.
            if (Left(line, 3) != "ILS") {
                navaids.push_back(line);
            }
        }
        section(html, "<tr><td colspan=\"5\">", "Navaids:", navaids,
                page.navaids.empty() ? "Pas de navaids sur la carte.<br>" : nullptr);
    }
    if (page.sections[kSectionRunways]) {
        std::vector<std::string> lines;
        for (const BriefingRunway& runway : page.runways) {
            lines.push_back(runway.caption + " " + runway.toolTip + ". Minima: " + runway.minima + ".");
        }
        // Without a runway label, T[13] stands in as a single line: its line breaks become blanks
        // and a full stop is added, so "A\r\nB" gives "A B.". The list therefore has at least one
        // line, which is why no empty text is passed to section().
        if (page.runways.empty()) {
            const std::string longest = Replace(T[13], "\r\n", " ");
            lines.push_back(std::string(trim(longest)) + ".");
        }
        section(html, "<tr><td colspan=\"5\">", "Pistes:", lines, nullptr);
    }
    if (page.sections[kSectionIls]) {
        section(html, "<tr><td colspan=\"5\">", "ILS:", page.ils, "Pas d'ILS.<br>");
    }
    if (page.sections[kSectionProcedures]) {
        // Three columns here and one for each of the two cells below make up the five of the
        // table.
        html += "<tr><td colspan=\"3\" valign=\"top\"><center><b>Approches:</b></center>";
        for (const std::string& line : page.procedures[0]) {
            html += escapeHtml(line) + "<br>";
        }
        const char* titles[] = {"Stars:", "SIDs:"};
        for (std::size_t i = 1; i < 3; ++i) {
            // Each turn closes the cell before it and leaves its own open; the row end after the
            // loop closes the last. An empty list still gets its cell, so the columns stay in
            // place.
            html += "</td><td width=\"33%\" valign=\"top\"><center><b>";
            html += titles[i - 1];
            html += "</b></center>";
            for (const std::string& line : page.procedures[i]) {
                // The marker is taken off STARs and SIDs only; approaches are written as they
                // come.
                html += escapeHtml(Replace(line, "- (Conventionnelle)", "")) + "<br>";
            }
        }
        html += "</td></tr>";
        html += kEnd;
    }
    html += "</table></body>";
    html += kEnd;
    html += "</html>";
    html += kEnd;
    return html;
}

} // namespace orb
