/*
 * Finds lines and fields in a record text by their tags. taggedLine and taggedLines accept a tag
 * only at the start of a line, whereas tagPosition, restOfTagLine and fieldUpTo take its first
 * occurrence anywhere in the text given. The functions that return string views point into the
 * caller's text, which must outlive them; the others return copies.
 */
#include "aerodromeinfo/RecordFields.h"

#include "common/VbText.h"

namespace orb {
namespace {

// 0-based end of the line that holds the 0-based index `from`: the first CR or LF at or after it.
std::size_t lineEnd(std::string_view text, std::size_t from) {
    // A lone CR or LF ends the line here, while recordTextLines splits only at the CR LF pair.
    const std::size_t end = text.find_first_of("\r\n", from);
    return end == std::string_view::npos ? text.size() : end;
}

bool startsWith(std::string_view line, std::string_view prefix) {
    return line.substr(0, prefix.size()) == prefix;
}

} // namespace

std::string_view firstRecordLine(std::string_view record) {
    return record.substr(0, lineEnd(record, 0));
}

std::vector<std::string_view> taggedLines(std::string_view record, std::string_view tag) {
    std::vector<std::string_view> out;
    for (std::string_view line : recordTextLines(record)) {
        if (startsWith(line, tag)) {
            out.push_back(line.substr(tag.size()));
        }
    }
    return out;
}

std::optional<std::string_view> taggedLine(std::string_view record, std::string_view tag) {
    const std::vector<std::string_view> lines = taggedLines(record, tag);
    if (lines.empty()) {
        return std::nullopt;
    }
    // A line that holds nothing but the tag gives an empty view, not none.
    return lines.front();
}

std::size_t tagPosition(std::string_view text, std::string_view tag) {
    return InStr(text, tag);
}

std::string restOfTagLine(std::string_view text, std::string_view tag) {
    const std::size_t at = text.find(tag);
    if (at == std::string_view::npos) {
        return {};
    }
    const std::size_t from = at + tag.size();
    return std::string(text.substr(from, lineEnd(text, from) - from));
}

std::optional<std::string> fieldUpTo(std::string_view text, std::string_view tag, std::string_view endMark) {
    const std::size_t at = text.find(tag);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t from = at + tag.size();
    // The search is confined to the tag's line, so an end mark on a later line is not taken.
    const std::string_view line = text.substr(from, lineEnd(text, from) - from);
    const std::size_t end = line.find(endMark);
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    return std::string(line.substr(0, end));
}

std::vector<std::string> barEntries(std::string_view list) {
    std::vector<std::string> parts = Split(list, "|");
    // "A|B|" splits into "A", "B" and "", and the last part goes; "A|B" therefore gives "A" alone.
    // The test is needed because pop_back on an empty vector is undefined.
    if (!parts.empty()) {
        parts.pop_back();
    }
    return parts;
}

std::vector<std::string_view> recordTextLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    // The loop ends once start reaches the end, so a final CR LF adds no empty line; blank lines
    // in between are kept.
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

} // namespace orb
