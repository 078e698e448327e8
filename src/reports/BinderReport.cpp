/*
 * Reads the binder contents file into Binder values and writes BinderTable values out as one HTML
 * page. The two halves do not call each other: the caller turns each binder's codes into lines
 * with names before asking for the page. The link, the anchor and the picture name of a table all
 * come from binderFileStem, so whoever saves the pictures must name them with it too. No state is
 * kept between calls.
 */
#include "reports/BinderReport.h"

#include "common/TextFile.h"
#include "common/TextReplace.h"
#include "common/VbText.h"
#include "reports/MarkupText.h"

#include <cctype>

namespace orb {
namespace {

constexpr const char* kEnd = "\r\n";

constexpr const char* kStyle =
    "<style type=\"text/css\">\r\n"
    "table { border-collapse: collapse; empty-cells: show; }\r\n"
    "td.a { padding: 0px; text-align: center; }\r\n"
    "td.b { padding: 1px; text-align: left; }\r\n"
    "body { font-family: Courier New; }\r\n"
    "a:link, a:visited { font-size: 11px; font-weight: normal; font-family: Courier New; color: #000066; "
    "text-decoration: none; }\r\n"
    "a:hover { font-size: 11px; font-weight: bold; font-family: Courier New; color: #FF0000; "
    "text-decoration: underline; }\r\n"
    "a:active { font-size: 11px; font-weight: normal; font-family: Courier New; color: #0067CE; "
    "text-decoration: none; }\r\n"
    "</style>\r\n";

} // namespace

// Binders and codes keep the order of the file, and duplicates stay. A line such as ";LFPG" still
// gives a binder, with an empty name and one code.
std::vector<Binder> readBinderFile(std::string_view text) {
    std::vector<Binder> binders;
    for (const std::string& line : splitLines(text)) {
        if (trim(line).empty()) {
            continue;
        }
        const std::vector<std::string> fields = Split(line, ";");
        Binder binder;
        binder.name = std::string(trim(fieldAt(fields, 0)));
        for (std::size_t i = 1; i < fields.size(); ++i) {
            // Codes are upper-cased here so that "lfpg" and "LFPG" come out the same.
            const std::string code = toUpperAscii(trim(fields[i]));
            if (!code.empty()) {
                binder.codes.push_back(code);
            }
        }
        binders.push_back(std::move(binder));
    }
    return binders;
}

// Tries each "listing" in turn until one is followed by four digits: "listing-old-listing2612.csv"
// fails at the first and gives "2612" at the second. The search runs on the upper-cased copy,
// hence the capitals, but the digits are cut from fileName at the same index, so both must have
// the same length.
std::optional<std::string> binderFileCycle(std::string_view fileName) {
    const std::string lower = toUpperAscii(fileName);
    for (std::size_t at = lower.find("LISTING"); at != std::string::npos; at = lower.find("LISTING", at + 1)) {
        const std::size_t digits = at + 7;
        // Four characters must remain after the word (7 letters), or the cut would come out short
        // and could pass the digit test. Digits after the fourth are ignored: "listing26123" gives
        // "2612".
        if (digits + 4 <= lower.size()) {
            const std::string_view cycle = fileName.substr(digits, 4);
            bool allDigits = true;
            for (const char c : cycle) {
                allDigits = allDigits && std::isdigit(static_cast<unsigned char>(c));
            }
            if (allDigits) {
                return std::string(cycle);
            }
        }
    }
    return std::nullopt;
}

// Works byte by byte, so a UTF-8 letter outside ASCII becomes one "_" per byte: "Orly é" gives
// "Orly __". The test below 0x80 keeps this true whatever the locale's isalnum accepts.
std::string binderFileStem(std::string_view name) {
    std::string stem;
    for (const char c : trim(name)) {
        const auto u = static_cast<unsigned char>(c);
        stem += (std::isalnum(u) && u < 0x80) || c == ' ' || c == '-' || c == '_' ? c : '_';
    }
    stem = std::string(trim(stem));
    return stem.empty() ? std::string("Orbelins") : stem;
}

std::string binderAerodromeName(std::string_view name, bool shortNames) {
    std::string text(trim(name));
    if (shortNames) {
        // "Paris - Orly" is cut to "Paris " and trimmed below to "Paris". A hyphen inside a word
        // cuts as well, so "Saint-Denis" gives "Saint", and a name that starts with one gives an
        // empty text.
        if (const std::size_t dash = text.find('-'); dash != std::string::npos) {
            text.resize(dash);
        }
        text = std::string(trim(Replace(text, "-", "")));
    }
    return text;
}

// Builds the page from top to bottom: head and style, the cycle, the links, then the tables in the
// order given. Names and codes are escaped as they are written, so the caller passes them raw.
std::string binderPageHtml(std::string_view cycle, const std::vector<BinderTable>& tables, const BinderOptions& options) {
    std::string html =
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" \"http://www.w3.org/TR/html4/loose.dtd\">";
    html += kEnd;
    html += "<html lang=\"fr\"><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">";
    html += "<title>Classeurs " + escapeHtml(cycle) + "</title>";
    html += kEnd;
    html += kStyle;
    html += "</head><body bgcolor=\"#FFFFFF\" text=\"#000066\" link=\"#0000CC\" vlink=\"#0000CC\" alink=\"#0000CC\">";
    html += kEnd;
    html += "<a name=\"home\"></a><font size=\"+1\" color=\"#CC0000\"><b>Cycle : " + escapeHtml(cycle) + "</b></font><br>";
    html += kEnd;
    // The table of contents: every binder, linked to its table.
    for (const BinderTable& table : tables) {
        // Must be built exactly as the anchor of the table below, or the link leads nowhere.
        const std::string anchor = escapeHtml(binderFileStem(table.name));
        html += "&nbsp;|&nbsp;<a href=\"#" + anchor + "\">" + escapeHtml(table.name) + " </a> ";
    }
    html += kEnd;
    for (const BinderTable& table : tables) {
        const std::string stem = escapeHtml(binderFileStem(table.name));
        html += "<table border=\"1\"><tr><td width=\"260\"><a name=\"" + stem + "\"></a><font size=\"+2\"><b>" +
                escapeHtml(table.name) + "</b></font><br>";
        html += kEnd;
        for (const BinderLine& line : table.lines) {
            html += "<font color=\"#990000\"><b>" + escapeHtml(line.icao) + "</b></font>(" + escapeHtml(line.iata) +
                    ") <font size=\"-1\">" + escapeHtml(binderAerodromeName(line.name, options.shortNames)) +
                    "</font><br>";
            html += kEnd;
        }
        html += "<a href=\"#home\"><img src=\"vide.gif\" border=\"0\" alt=\"Haut de page\"></a></td>";
        if (options.pictures) {
            // The page only names the picture; the file must lie beside it as the stem plus
            // ".jpg".
            html += "<td><img src=\"" + stem + ".jpg\" alt=\"" + escapeHtml(table.name) + "\"";
            if (options.shrink) {
                const double percent = Val(options.widthPercent);
                // The range is tested on the double, before the conversion to int, so a huge
                // number never reaches the cast. Decimals are dropped: 60.7 gives "60%", while 0,
                // 0.5 and 250 all give "100%".
                html += " width=\"" + std::to_string(percent >= 1 && percent <= 100 ? static_cast<int>(percent) : 100) +
                        "%\"";
            }
            html += "></td>";
        }
        html += "</tr></table>";
        html += kEnd;
    }
    html += "</body></html>";
    html += kEnd;
    return html;
}

} // namespace orb
