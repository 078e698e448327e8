/*
 * Builds each report as one HTML string from top to bottom: head() opens the page and its first
 * cell, the report function adds the title, the filter line and the linked rows, and
 * thumbnailPages() closes that cell and adds the legend and the images. The links rest on row
 * indexes: row i points to '#i', and a thumbnail's anchor is the index of the row that ends with
 * the same code. Text that comes from the run goes through escapeHtml, while the fixed French
 * wording already carries its entities.
 */
#include "corridor/CorridorReport.h"

#include "common/VbText.h"
#include "kml/KmlText.h"

namespace orb {
namespace {

constexpr const char* kCrlf = "\r\n";
constexpr const char* kFont = "<div align='center'><font face='Arial, Helvetica, sans-serif' color='#000033'>";

// Takes the code off the end of a list key or of a padded row; a shorter text is returned whole.
std::string lastFour(const std::string& text) { return text.size() >= 4 ? text.substr(text.size() - 4) : text; }

// The page is written as UTF-8 bytes; it says so before any text, so names with accents read right.
std::string head() {
    std::string out = "<HTML><meta charset='utf-8'>";
    out += kCrlf;
    for (const char* line : {"<style type='text/css' media='print'>", "#bobo{", "page-break-after : always;", "}",
                             "</style>", "<style>"}) {
        out += line;
        out += kCrlf;
    }
    out += "Table{caption-side: bottom;}Table td, tr, th{border : 1px solid black;border-collapse : collapse;"
           "padding : 0px;}";
    for (const char* line : {"</style><TABLE >", "  <TR>", "    <TD>"}) {
        out += line;
        out += kCrlf;
    }
    // The target of the '#0' links on the thumbnails. It is also where the link of row 0 leads,
    // the row runCorridor fills with the distance.
    out += "<a name='0'>";
    return out;
}

// The legend cell, the first page mark and the thumbnail pages; the anchor of each thumbnail is
// the index of its code's line in the result list, and every thumbnail links back to the top.
std::string thumbnailPages(const CorridorResult& result) {
    std::string out = "</font></div></TD>";
    out += kCrlf;
    out += "    <TD><img src='legende.jpg'></TD>";
    out += kCrlf;
    out += "     </TR>";
    out += kCrlf;
    out += "</table><p id='bobo'>Page 1</p><Table>";
    // Returns the first row whose last four characters match the code, or rows.size() when none
    // does, an index no row link uses.
    auto anchorOf = [&](const std::string& key) {
        const std::string code = lastFour(key);
        for (std::size_t j = 0; j < result.rows.size(); ++j) {
            if (lastFour(result.rows[j].left) == code) {
                return j;
            }
        }
        return result.rows.size();
    };
    const std::size_t count = result.keys.size();
    int rowCount = 0;
    int page = 1;
    // Takes the keys two by two, with an empty text standing for a key past the end. As k may
    // equal count, an even number of keys gives one last row without cells.
    for (std::size_t k = 0; k <= count; k += 2) {
        const std::string p = k < count ? result.keys[k] : std::string();
        const std::string q = k + 1 < count ? result.keys[k + 1] : std::string();
        out += "  <TR>";
        // A full key has 12 characters, 8 digits and a four-character code; anything else gets no
        // cell.
        if (p.size() == 12) {
            out += "    <TD><a name='" + std::to_string(anchorOf(p)) + "' href='#0'><img border = '0' src='" +
                   kml::escapeHtml(lastFour(p)) + ".jpg'></TD>";
        }
        if (q.size() == 12) {
            out += "    <TD><a name='" + std::to_string(anchorOf(q)) + "' href='#0'><img  border = '0' src='" +
                   kml::escapeHtml(lastFour(q)) + ".jpg'></TD>";
        }
        out += "  </TR>";
        ++rowCount;
        // A page mark follows every second row while keys were read. With 5 keys, k runs 0, 2, 4:
        // "Page 2" comes after the second row and holds the fifth thumbnail.
        if (k < count && rowCount % 2 == 0) {
            ++page;
            out += "</table><p id='bobo'>Page " + std::to_string(page) + "</p><Table>";
        }
    }
    out += " </TABLE></HTML>";
    return out;
}

// Case matters here: the "<BR>" that closes the filter line matches, the "<br>" after a result row
// does not.
bool endsWithBr(const std::string& text) { return text.size() >= 3 && text.compare(text.size() - 3, 3, "BR>") == 0; }

} // namespace

std::string reportFilterText(const CorridorOptions& options, bool flightPlanWording, bool tubeWording) {
    std::string f = options.companyOnly ? "Terrains Manex, " : "Tous les terrains, ";
    const std::string ppv = tubeWording ? "Status 1,2 ou 3, "
                                        : (flightPlanWording ? "Statut PPV positif, " : "Statut PPV 1, 2, ou 3, ");
    // The order of this table, not the box number, is the order of the printed items. Boxes
    // missing from it add nothing, and box 8 adds an empty text outside the tube wording.
    const std::pair<int, std::string> items[] = {
        {11, "Ad&eacute;quat B772, "}, {12, "Ad&eacute;quat B773, "}, {2, ppv},
        {3, "Ad&eacute;quat A320, "},  {4, "Ad&eacute;quat B787, "},  {10, "Ad&eacute;quat A340, "},
        {9, "Ad&eacute;quat A330, "},  {8, tubeWording ? "Ad&eacute;quat A380, " : ""}};
    for (const auto& [box, text] : items) {
        if (options.fleetBoxes[box]) {
            f += text;
        }
    }
    // The text ends with ", " at this point whatever was ticked, since the opening words do too.
    // With box 3 alone and all aerodromes it becomes "Tous les terrains, Ad&eacute;quat A320."
    return f.substr(0, f.size() - 2) + ".";
}

std::string corridorReportHtml(const CorridorResult& result, const CorridorOptions& options) {
    std::string out = head();
    // Criteria still ticked at the end are tested first; nextWidth clears them when the walk
    // passes the last ETOPS stage, and the second title then applies if a point had nothing within
    // the largest radius.
    if (result.etopsCriteriaAtEnd) {
        const std::string r =
            result.etopsPrevious < 1 ? "route non Etops<br>" : "route " + kml::escapeHtml(result.etopsCaption) + "<br>";
        out += std::string(kFont) + "Terrains disponibles sur la " + r + "autour de l'orthodromie reliant ";
    } else if (result.etopsExitReached) {
        out += std::string(kFont) +
               "Terrains disponibles dans le couloir <br><b><font color = red>SANS AEROPORT ADEQUAT ETOPS</font><br></B>"
               " autour de l'orthodromie reliant ";
    } else {
        out += std::string(kFont) + "Terrains disponibles dans le couloir autour de<br>l'orthodromie reliant ";
    }
    out += "<B>" + kml::escapeHtml(result.departure) + "</b> &agrave; <B>" + kml::escapeHtml(result.destination) +
           "</B><BR>";
    out += std::string(kFont) + "Filtre appliqu&eacute; : <br>" +
           reportFilterText(options, options.track == CorridorTrack::FlightPlan) + "<BR>";
    for (std::size_t i = 0; i < result.rows.size(); ++i) {
        const std::string a = kml::escapeHtml(trim(result.rows[i].left));
        const std::string b = kml::escapeHtml(result.rows[i].right);
        // True for the first row only, which follows the "<BR>" of the filter line; that row ends
        // with a line break, so later rows take the other form.
        if (endsWithBr(out)) {
            out += "<a href='#" + std::to_string(i) + "'>" + a + " " + b + "</A><br>" + kCrlf;
        } else {
            out += "<a href='#" + std::to_string(i) + "'> " + a + " " + b + "</a><br>";
        }
    }
    out += thumbnailPages(result);
    return out;
}

std::string tubeReportHtml(const CorridorResult& result, const CorridorOptions& options,
                           const std::function<std::string(const std::string&)>& describe) {
    std::string out = head();
    out += std::string(kFont) + "Terrains dans le tube de la route <B>" + kml::escapeHtml(result.departure) +
           "</b> &agrave; <B>" + kml::escapeHtml(result.destination) + "</B><BR>";
    out += std::string(kFont) + "Filtre appliqu&eacute; : <br>" + reportFilterText(options, false, true) + "<BR>";
    for (std::size_t i = 0; i < result.rows.size(); ++i) {
        // The first row shows its left text as it stands. The following ones pass their trimmed
        // right text to describe, so in a tube result that column has to hold what describe
        // expects.
        if (endsWithBr(out)) {
            out += "<a href='#" + std::to_string(i) + "'>" + kml::escapeHtml(trim(result.rows[i].left)) + "</A><br>" +
                   kCrlf;
        } else {
            out += "<a href='#" + std::to_string(i) + "'> " +
                   kml::escapeHtml(describe(std::string(trim(result.rows[i].right)))) + "</a><br>";
        }
    }
    out += thumbnailPages(result);
    return out;
}

} // namespace orb
