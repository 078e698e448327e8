/*
 * Cuts text into lines or into records, a record ending at the line end the text uses most, so a
 * lone CR in a mostly LF text stays inside its record. mostUsedLineEnd picks that end,
 * splitRecordViews cuts by it, and splitRecords copies the views into strings of their own.
 */
#include "common/TextFile.h"

#include "common/TextByteScan.h"
#include "common/TextLines.h"

namespace orb {

using namespace textscan;

std::size_t lineEndAt(std::string_view text, std::size_t from) {
    // Keeps the pointer arithmetic below from starting past the end of the text.
    if (from >= text.size()) {
        return text.size();
    }
    return static_cast<std::size_t>(nextStop<false>(text.data() + from, text.data() + text.size()) -
                                    text.data());
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    forEachLineOfText(text, [&lines](std::size_t, std::string_view line) { lines.emplace_back(line); });
    return lines;
}

std::string_view mostUsedLineEnd(std::string_view text) {
    std::size_t crLf = 0;
    std::size_t lf = 0;
    std::size_t cr = 0;
    const char* const end = text.data() + text.size();
    for (const char* p = nextStop<false>(text.data(), end); p < end; p = nextStop<false>(p, end)) {
        if (*p == '\n') {
            ++lf;
            ++p;
        } else if (p + 1 < end && p[1] == '\n') {
            // CR LF counts once, as neither an LF nor a CR.
            ++crLf;
            p += 2;
        } else {
            ++cr;
            ++p;
        }
    }
    // Ties go to CR LF, then to LF; a text without line ends also gives CR LF.
    if (crLf >= lf && crLf >= cr) {
        return "\r\n";
    }
    return lf >= cr ? "\n" : "\r";
}

// The views point into the text, which must outlive them. A line end closing the text adds no
// empty record, but two in a row do: a, LF, LF, b, LF gives "a", "" and "b".
std::vector<std::string_view> splitRecordViews(std::string_view text) {
    const std::string_view end = mostUsedLineEnd(text);
    std::vector<std::string_view> records;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t at = text.find(end, start);
        std::size_t next = at + end.size();
        if (at == std::string_view::npos) {
            at = text.size();
            next = at;
        } else if (end.size() == 1 && end[0] == '\n' && at > start && text[at - 1] == '\r') {
            --at; // a CR LF ends an LF file's record as a whole
        } else if (end.size() == 1 && end[0] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') {
            ++next; // and a CR file's
        }
        records.push_back(text.substr(start, at - start));
        start = next;
    }
    return records;
}

std::vector<std::string> splitRecords(std::string_view text) {
    std::vector<std::string> records;
    for (std::string_view record : splitRecordViews(text)) {
        records.emplace_back(record);
    }
    return records;
}

} // namespace orb
