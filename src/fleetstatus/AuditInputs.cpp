/*
 * Cuts catalogue text into rows made of fields 0, 2, 3 and 5, leaving out the first line and
 * whatever follows the last line end.
 */
#include "fleetstatus/AuditInputs.h"

#include "common/VbText.h"

namespace orb {

std::vector<CatalogueRow> parseCatalogueRows(std::string_view text) {
    std::vector<CatalogueRow> rows;
    std::vector<std::string> lines = Split(text, "\n");
    if (!lines.empty()) {
        lines.pop_back(); // the piece after the last line end
    }
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::string line = lines[i];
        // Lines are cut at LF alone, so a CR would otherwise stay in the last field.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const std::vector<std::string> fields = Split(line, ";");
        rows.push_back({fieldAt(fields, 0), fieldAt(fields, 2), fieldAt(fields, 3), fieldAt(fields, 5)});
    }
    return rows;
}

} // namespace orb
