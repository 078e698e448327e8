/*
 * Turns a list of aerodrome codes into a printable HTML page of thumbnails. destinationFolderCodes
 * splits and normalises the list; destinationFolderHtml lays the codes out in tables, one per
 * printed page, with a single index running on from the optional plot page to the pages of four.
 */
#include "reports/DestinationFolder.h"

#include "common/TextReplace.h"
#include "common/VbText.h"
#include "reports/MarkupText.h"

namespace orb {
namespace {

constexpr const char* kEnd = "\r\n";

// The lookup in `missing` uses the code as given, while the markup uses its escaped form. The
// picture is expected beside the page as "<code>.jpg".
std::string cell(const std::string& code, const std::set<std::string>& missing) {
    const std::string name = escapeHtml(code);
    if (missing.contains(code)) {
        return "<td class=\"absent\">" + name + " : absent du cycle</td>";
    }
    return "<td><a name=\"" + name + "\"></a><img border=\"0\" src=\"" + name + ".jpg\" alt=\"" + name + "\"></td>";
}

} // namespace

std::vector<std::string> destinationFolderCodes(std::string_view list) {
    std::vector<std::string> codes;
    // Line ends become separators first, so "lfpg|\r\nlfpo" gives LFPG and LFPO. Order and
    // duplicates are kept.
    for (const std::string& part : Split(Replace(Replace(list, "\r\n", "|"), "\n", "|"), "|")) {
        const std::string code = toUpperAscii(trim(part));
        if (!code.empty()) {
            codes.push_back(code);
        }
    }
    return codes;
}

std::string destinationFolderHtml(const std::vector<std::string>& codes, std::string_view title, bool withPlot,
                                  const std::set<std::string>& missing) {
    std::string html =
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" \"http://www.w3.org/TR/html4/loose.dtd\">";
    html += kEnd;
    html += "<html lang=\"fr\"><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">";
    html += "<title>" + escapeHtml(title) + "</title>";
    html += kEnd;
    html += "<style type=\"text/css\" media=\"print\">\r\n.saut {\r\npage-break-after: always;\r\n}\r\n</style>\r\n";
    html += "<style type=\"text/css\">\r\ntable { caption-side: bottom; border-collapse: collapse; }\r\n"
            "td, tr, th { border: 1px solid black; padding: 0px; }\r\n.absent { font-family: Arial; padding: 20px; }\r\n"
            "</style>\r\n";
    html += "</head><body><table>";
    html += kEnd;
    html += "<tr><td colspan=\"2\"><div align=\"center\"><font face=\"Arial, Helvetica, sans-serif\" color=\"#000033\">" +
            escapeHtml(title) + "</font></div></td></tr>";
    html += kEnd;
    int page = 0;
    std::size_t next = 0;
    // A page break before more pictures: the table ends, the page paragraph, a new table.
    const auto pageBreak = [&html, &page] {
        // The number belongs to the page being closed, so the first break writes "Page 1" and the
        // last page carries no number.
        ++page;
        html += "</table><p class=\"saut\">Page " + std::to_string(page) + "</p><table>";
        html += kEnd;
    };
    if (withPlot) {
        html += "<tr><td colspan=\"2\"><div align=\"center\"><img border=\"0\" src=\"Destination.jpg\" "
                "alt=\"Destination\"></div></td></tr>";
        html += kEnd;
        if (!codes.empty()) {
            html += "<tr>";
            for (; next < codes.size() && next < 2; ++next) {
                html += cell(codes[next], missing);
            }
            html += "</tr>";
            html += kEnd;
        }
        // Breaking just when codes remain avoids an empty table after the plot page.
        if (next < codes.size()) {
            pageBreak();
        }
    }
    // Seven codes with the plot give two under it, "Page 1", four in two rows, "Page 2", then one
    // alone in its row. Without the plot, `next` starts at 0 and the first page takes four.
    while (next < codes.size()) {
        for (int row = 0; row < 2 && next < codes.size(); ++row) {
            html += "<tr>";
            for (int column = 0; column < 2 && next < codes.size(); ++column, ++next) {
                html += cell(codes[next], missing);
            }
            html += "</tr>";
            html += kEnd;
        }
        if (next < codes.size()) {
            pageBreak();
        }
    }
    html += "</table></body></html>";
    html += kEnd;
    return html;
}

} // namespace orb
