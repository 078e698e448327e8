#include "common/ListedText.h"

namespace orb {

ListedText listedText(std::string_view head, const std::vector<std::string>& lines) {
    ListedText out{std::string(head), {}};
    for (std::size_t i = 0; i < lines.size() && i < kListedLinesShown; ++i) {
        out.text += (out.text.empty() ? "" : "\n") + lines[i];
    }
    if (lines.size() > kListedLinesShown) {
        const std::size_t others = lines.size() - kListedLinesShown;
        out.text += "\n… et " + std::to_string(others) + (others == 1 ? " autre." : " autres.");
        for (const std::string& line : lines) {
            out.details += (out.details.empty() ? "" : "\n") + line;
        }
    }
    return out;
}

} // namespace orb
