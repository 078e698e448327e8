#pragma once
// The files the FMS content window writes from its category lists: the status tables side by
// side as a whole HTML page with coloured cells or as CSV (two columns per category), and the
// type list, every category of one type as a block of its aerodromes, with the report of the
// aerodromes listed twice among the type's categories.
#include "fleetstatus/FmsFleetStatus.h"
#include "fmscontent/FmsLists.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

// The tables in category order, one column per non-empty table; rows until the first row where
// every column has run out (that blank row included), then the table ends. Keys, codes and marks
// are escaped; the heading shows each "-" of its key as a line break. `title` names the page.
std::string statusTablesHtml(const std::map<int, StatusColumn>& tables, std::string_view title);
// The same rows as CSV: per column the text (code, "-->" mark, suffixes; the heading key and
// ";Statut" in level mode) and the status, each followed by ";"; CR LF after every row and one
// more at the end.
std::string statusTablesCsv(const std::map<int, StatusColumn>& tables);

// "ZQ2612.htm" / "ZQ2612.csv" from the loaded file's name ("ZQ2612.ini", ".ini" in any case).
std::string statusTableFileName(std::string_view loadedFileName, bool html);

// "<type>.csv" ("772" writes "777.csv"); nullopt unless the type is letters and digits only.
std::optional<std::string> typeListFileName(std::string_view typeText);

// The repeats among the categories whose key contains the type and does not begin with "AMM",
// each occurrence after the first, in list order: " LFPG LFPO" (empty: none).
std::vector<std::string> typeListRepeats(const std::vector<FmsCategory>& categories, std::string_view typeText);

// Every category whose key contains the type ("AMM" ones included): an empty line, "**** " caption
// " ****" (the key itself when `caption` gives none), then one line per code, or its `name` when
// given. CR LF line ends.
std::string typeListText(const std::vector<FmsCategory>& categories, std::string_view typeText,
                         const std::function<std::string(const std::string& key)>& caption,
                         const std::function<std::string(const std::string& code)>& name);

} // namespace orb
