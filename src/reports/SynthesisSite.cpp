/*
 * Builds the pages of the framed site and of the album as strings; nothing here touches the disk.
 * A page function starts from head(), which gives the doctype and the head element, then appends
 * its body and closes with CR LF. The pages hold together by fixed names: the frameset loads
 * ouv.html, Synt.html and vide.html, and the index links aim at its frame "Main", so a name
 * changed in one function must change in the others too.
 */
#include "reports/SynthesisSite.h"

#include "common/VbText.h"
#include "reports/MarkupText.h"

namespace orb {
namespace {

constexpr const char* kEnd = "\r\n";

// The title is escaped here, but `style` goes in as it stands, so it must be ready markup or
// empty. The head declares UTF-8, so the texts given must already be in that encoding.
std::string head(std::string_view doctype, std::string_view title, std::string_view style) {
    std::string html(doctype);
    html += kEnd;
    html += "<html lang=\"fr\"><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">";
    html += "<title>" + escapeHtml(title) + "</title>";
    html += style;
    html += "</head>";
    html += kEnd;
    return html;
}

constexpr std::string_view kTransitional =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" \"http://www.w3.org/TR/html4/loose.dtd\">";

} // namespace

std::string synthesisFolderName(std::string_view cycle) {
    return "EXP" + std::string(cycle);
}

std::string walkProgressCaption(double percent) {
    return formatNumber(percent, "00.0") + " %";
}

std::string synthesisIndexHtml(const std::vector<SiteRow>& rows) {
    std::string html = head(kTransitional, "Terrains",
                            "\r\n<style type=\"text/css\">\r\ntable {\r\nborder: medium solid #000000;\r\n"
                            "border-collapse: collapse;\r\nfont-family: Arial;\r\nfont-size: 10pt;\r\n}\r\n"
                            "td, th {\r\nborder: thin solid #6495ed;\r\npadding: 5px;\r\ntext-align: center;\r\n"
                            "background-color: #ffffff;\r\n}\r\n</style>\r\n");
    html += "<body><table>";
    html += kEnd;
    for (const SiteRow& row : rows) {
        // The link is relative: "LFPG" gives LFPG.html, so the index must lie in the same folder
        // as the aerodrome pages. The target opens the page in the right-hand frame and leaves the
        // index in place.
        html += "<tr><td><a href=\"" + escapeHtml(row.icao) + ".html\" target=\"Main\">" + escapeHtml(row.icao) +
                "</a></td><td>" + escapeHtml(row.iata) + "</td><td>" + escapeHtml(row.name) + "</td></tr>";
        html += kEnd;
    }
    html += "</table></body></html>";
    html += kEnd;
    return html;
}

std::string synthesisBannerHtml() {
    std::string html = head(kTransitional, "Orbelins", "");
    html += "<body><table><tr><td><img src=\"Orbelin.gif\" width=\"40\" height=\"40\" border=\"0\" "
            "align=\"middle\" alt=\"Orbelins\"></td><td><font face=\"Arial, Helvetica, sans-serif\" size=\"1\">"
            "Les données ci dessous<br>restent la totale propriété de Velanor.</font></td></tr></table></body></html>";
    html += kEnd;
    return html;
}

std::string synthesisEmptyPageHtml() {
    std::string html = head(kTransitional, "Orbelins", "");
    html += "<body>....</body></html>";
    html += kEnd;
    return html;
}

std::string synthesisFramesetHtml(std::string_view cycle) {
    std::string html = head("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Frameset//EN\" "
                            "\"http://www.w3.org/TR/html4/frameset.dtd\">",
                            "Synthèse des terrains " + std::string(cycle), "");
    // The outer frameset cuts the window into two columns; the nested one fills the left column,
    // with the banner 60 pixels high above the index.
    html += "<frameset cols=\"30%,70%\" frameborder=\"0\" border=\"0\" framespacing=\"0\">";
    html += "<frameset rows=\"60,*\" frameborder=\"0\" border=\"0\" framespacing=\"0\">";
    html += "<frame name=\"topFrame\" scrolling=\"no\" noresize src=\"ouv.html\">";
    html += "<frame name=\"leftFrame\" scrolling=\"yes\" noresize src=\"Synt.html\">";
    html += "</frameset>";
    html += "<frame name=\"Main\" src=\"vide.html\">";
    html += "</frameset></html>";
    html += kEnd;
    return html;
}

std::string albumHtml(const std::vector<std::string>& codes) {
    std::string html = head(kTransitional, "Vignettes", "");
    html += "<body><table border=\"1\" cellspacing=\"10\"><tr><td><img src=\"legende.jpg\" alt=\"Légende\"></td>";
    // The legend already fills the first cell, so the count starts at 1 and the first row takes
    // two thumbnails. Codes A to E give the rows "legend A B" and "C D E".
    int column = 1;
    for (const std::string& code : codes) {
        // Tested before a cell is added, so a full last row is not followed by an empty one.
        if (column == 3) {
            html += "</tr>";
            html += kEnd;
            html += "<tr>";
            column = 0;
        }
        html += "<td><img src=\"" + escapeHtml(code) + ".jpg\" alt=\"" + escapeHtml(code) + "\"></td>";
        ++column;
    }
    html += "</tr></table></body></html>";
    html += kEnd;
    return html;
}

} // namespace orb
