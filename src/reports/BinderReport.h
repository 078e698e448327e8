#pragma once
// The chart-binder report: from the binder contents file of the chart viewer ("listing<cycle>.csv",
// one binder a line, "name;code;code;..."), one page "Classeurs.html" with a table of contents and
// one table per binder listing its aerodromes, optionally with the binder's picture.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

struct Binder {
    std::string name;               // field 0
    std::vector<std::string> codes; // fields 1..last, blanks around them removed, empty ones left out
};

// The binders of the file's text (UTF-8, lines ended by CR LF or LF); blank lines are skipped.
std::vector<Binder> readBinderFile(std::string_view text);

// The cycle a binder file's name carries: the four digits of "listing<cycle>" (case ignored);
// none when the name has no such digits.
std::optional<std::string> binderFileCycle(std::string_view fileName);

// The binder's name made safe for a file name and a link: letters, digits, blanks, "-" and "_"
// kept, anything else "_", trimmed; "Orbelins" when nothing is left.
std::string binderFileStem(std::string_view name);

// "Paris - Orly" cut before its first "-" when short names are asked.
std::string binderAerodromeName(std::string_view name, bool shortNames);

struct BinderLine {
    std::string icao; // T(0)
    std::string iata; // T(1)
    std::string name; // T(2)
};

struct BinderTable {
    std::string name;
    std::vector<BinderLine> lines;
};

struct BinderOptions {
    bool shortNames = false;      // Check13 "Noms Courts"
    bool pictures = false;        // Check11 "Insérer les cartes."
    bool shrink = false;          // Check12 "Image rétrécie à:"
    std::string widthPercent = "100"; // Text14
};

// The page, CR LF line ends.
std::string binderPageHtml(std::string_view cycle, const std::vector<BinderTable>& tables, const BinderOptions& options);

} // namespace orb
