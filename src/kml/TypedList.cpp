/*
 * Both readers keep the codes in input order, duplicates included. The typed list is first cut
 * into lines and each line judged as a whole, while the leave-out list is split into words in a
 * single pass. The two share one upper-casing helper, so their results can be compared character
 * for character.
 */
#include "kml/TypedList.h"

namespace orb::kml {
namespace {

// Only a to z change; the bytes of accented letters pass through as they are.
std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return out;
}

std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            line += c;
        }
    }
    // The text after the last line end counts as a line too, so an empty text gives one empty
    // line, which typedListCodes then drops as blank.
    lines.push_back(line);
    return lines;
}

} // namespace

std::vector<std::string> typedListCodes(std::string_view text) {
    std::vector<std::string> codes;
    for (const std::string& raw : linesOf(text)) {
        const std::string line = upper(raw);
        const std::string first = line.substr(0, 4);
        // A line of four characters or fewer is its own ending. In a longer one the two pieces may
        // overlap: "ABCDE" compares "ABCD" with "BCDE" and is skipped, "AAAAA" is taken as "AAAA".
        const std::string last = line.size() > 4 ? line.substr(line.size() - 4) : line;
        if (first == last && first.find_first_not_of(' ') != std::string::npos) {
            codes.push_back(first);
        }
    }
    return codes;
}

std::vector<std::string> leaveOutCodes(std::string_view text) {
    std::vector<std::string> codes;
    std::string word;
    // The loop goes one step past the end, where a blank stands in for the missing character and
    // closes the last word.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : ' ';
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            if (!word.empty()) {
                codes.push_back(upper(word));
                word.clear();
            }
        } else {
            word += c;
        }
    }
    return codes;
}

ListedText LookupErrors::message() const { return listedOnOneLine(std::to_string(codes.size()) + " Erreurs", codes); }

} // namespace orb::kml
