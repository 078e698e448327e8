/*
 * Writes the status tables as an HTML page or as CSV text, and the plain code lists of one type,
 * and derives the file names for them. Both table writers lay the categories side by side: they
 * collect the non-empty columns, take the longest as the row count and go row by row, padding
 * columns that have ended. The type lists work on the categories directly and put them one below
 * the other. Everything is returned as text; no file is written here.
 */
#include "fleetstatus/FmsTableExport.h"

#include "common/CsvField.h"
#include "common/HtmlText.h"
#include "common/TextReplace.h"
#include "common/VbText.h"

#include <algorithm>
#include <cctype>
#include <unordered_set>

namespace orb {
namespace {

constexpr const char* kCrLf = "\r\n";

// The non-empty tables in category order.
std::vector<const StatusColumn*> columnsOf(const std::map<int, StatusColumn>& tables) {
    // The pointers lead into the caller's map, which has to outlive the result.
    std::vector<const StatusColumn*> columns;
    for (const auto& [index, column] : tables) {
        if (!column.cells.empty()) {
            columns.push_back(&column);
        }
    }
    return columns;
}

// The number of rows written: every row of the longest column, and one blank row after it.
std::size_t rowCount(const std::vector<const StatusColumn*>& columns) {
    std::size_t rows = 0;
    for (const StatusColumn* column : columns) {
        rows = std::max(rows, column->cells.size());
    }
    // The extra row makes the count at least 1, so even without columns one empty row is written.
    return rows + 1;
}

std::string htmlText(const StatusCell& cell) {
    if (cell.heading) {
        // Escaping comes first; the other way round the inserted break would be escaped and shown
        // as text. "772-De1" becomes two lines, "772" and "De1".
        return Replace(escapeHtml(cell.code), "-", "<br>");
    }
    return escapeHtml(cell.code) + (cell.member.empty() ? "" : "<br>" + escapeHtml(cell.member)) +
           escapeHtml(cell.suffix);
}

// Gives the first field only; the caller appends the status, which in level mode brings its own
// ";". A row for LFPG won by A330 on E reads LFPG-->A330-ERA;2 ERA; in the line.
std::string csvText(const StatusCell& cell, StatusTableMode mode) {
    if (cell.heading) {
        return spreadsheetCsvField(cell.code) + (mode == StatusTableMode::Level ? ";Statut" : "");
    }
    return spreadsheetCsvField(cell.code + (cell.member.empty() ? "" : "-->" + cell.member) + cell.suffix);
}

} // namespace

std::string statusTablesHtml(const std::map<int, StatusColumn>& tables, std::string_view title) {
    const std::vector<const StatusColumn*> columns = columnsOf(tables);
    std::string out = "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"windows-1252\">\r\n<title>" +
                      escapeHtml(title) + "</title>\r\n</head>\r\n<body>\r\n" +
                      "<table border='1' cellpadding='1' cellspacing='1'>\r\n";
    const std::size_t rows = rowCount(columns);
    for (std::size_t r = 0; r < rows; ++r) {
        out += "<tr>\r\n";
        for (const StatusColumn* column : columns) {
            const bool has = r < column->cells.size();
            const std::string colour = has ? column->cells[r].status : "RGB(255,255,255)";
            // White fills both the cells below a column's end and a cell with an empty status,
            // such as a level-mode heading.
            out += "<td style='background-color: " + escapeHtml(colour.empty() ? "RGB(255,255,255)" : colour) +
                   "; text-align: center; width: 80px;'>" + (has ? htmlText(column->cells[r]) : "") + "</td>" +
                   kCrLf;
        }
        out += "</tr>\r\n";
    }
    out += "</table>\r\n</body>\r\n</html>\r\n";
    return out;
}

std::string statusTablesCsv(const std::map<int, StatusColumn>& tables) {
    const std::vector<const StatusColumn*> columns = columnsOf(tables);
    std::string out;
    const std::size_t rows = rowCount(columns);
    for (std::size_t r = 0; r < rows; ++r) {
        for (const StatusColumn* column : columns) {
            if (r < column->cells.size()) {
                out += csvText(column->cells[r], column->mode) + column->cells[r].status + ";";
            } else {
                // Two separators, because a level-mode cell takes two fields, code and level; with
                // fewer, the columns to the right would shift.
                out += ";;";
            }
        }
        out += kCrLf;
    }
    out += kCrLf;
    return out;
}

// Only a final ".ini" is removed, in upper or lower case: "Liste.INI" gives "Liste.csv", while a
// name with another ending keeps it and gets the new one added.
std::string statusTableFileName(std::string_view loadedFileName, bool html) {
    std::string base(loadedFileName);
    if (base.size() >= 4) {
        std::string end = base.substr(base.size() - 4);
        // The parameter is unsigned char because tolower is undefined for negative values, which
        // accented letters can have as plain char.
        std::transform(end.begin(), end.end(), end.begin(), [](unsigned char c) { return std::tolower(c); });
        if (end == ".ini") {
            base.resize(base.size() - 4);
        }
    }
    return base + (html ? ".htm" : ".csv");
}

std::optional<std::string> typeListFileName(std::string_view typeText) {
    // Only ASCII letters and digits pass, so the type text cannot bring a path separator or a dot
    // into the file name.
    if (typeText.empty() ||
        !std::all_of(typeText.begin(), typeText.end(), [](unsigned char c) { return std::isalnum(c) && c < 128; })) {
        return std::nullopt;
    }
    const std::string name = std::string(typeText) + ".csv";
    // The test looks for "772.csv" within the name, so a text merely ending in 772 also gives
    // "777.csv".
    return contains(name, "772.csv") ? std::string("777.csv") : name;
}

std::vector<std::string> typeListRepeats(const std::vector<FmsCategory>& categories, std::string_view typeText) {
    std::unordered_set<std::string> seen;
    std::vector<std::string> repeats;
    for (const FmsCategory& category : categories) {
        // Finding "AMM" at position 0 is a prefix test. These categories are left out of the
        // repeat check, though typeListText does list them.
        if (category.key.rfind("AMM", 0) == 0 || !contains(category.key, typeText)) {
            continue;
        }
        for (const std::string& code : category.codes) {
            // Each occurrence after the first is reported, within one category or across several:
            // a code found three times appears twice in the result.
            if (!seen.insert(code).second) {
                repeats.push_back(code);
            }
        }
    }
    return repeats;
}

// Categories keep their order and their repeats. `name` may be empty, in which case the code
// itself is written, but `caption` is called unconditionally and must hold a function.
std::string typeListText(const std::vector<FmsCategory>& categories, std::string_view typeText,
                         const std::function<std::string(const std::string& key)>& caption,
                         const std::function<std::string(const std::string& code)>& name) {
    std::string out;
    for (const FmsCategory& category : categories) {
        if (!contains(category.key, typeText)) {
            continue;
        }
        const std::string heading = caption(category.key);
        // An empty caption falls back to the category key, so no heading is blank.
        out += std::string(kCrLf) + "**** " + (heading.empty() ? category.key : heading) + " ****" + kCrLf;
        for (const std::string& code : category.codes) {
            out += spreadsheetCsvField(name ? name(code) : code) + kCrLf;
        }
    }
    return out;
}

} // namespace orb
