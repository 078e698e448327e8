/*
 * Reads a glossary from lines split at semicolons and searches it by abbreviation. One entry is
 * kept for each line read, blank ones included, so an entry's index is also its line number
 * counted from 0. The listed entries and the search matches carry that index, and abbreviationAt
 * turns it back into the full entry. A search puts the typed text in capitals and compares it with
 * the abbreviations as they stand in the file.
 */
#include "aerodromes/Abbreviations.h"

#include "common/DataFiles.h"
#include "common/TextFile.h"
#include "common/VbText.h"

#include <algorithm>

namespace orb {
namespace {

// Upper case of the ASCII and Windows-1252 Latin letters in UTF-8 text, as the search box's text is
// compared in capitals ("réf" looks for "RÉF"). Other characters pass unchanged.
std::string upperCaseLatin(std::string_view text) {
    std::string out(text);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto b0 = static_cast<unsigned char>(out[i]);
        if (b0 >= 'a' && b0 <= 'z') {
            out[i] = static_cast<char>(b0 - 'a' + 'A');
        } else if ((b0 == 0xC3 || b0 == 0xC5) && i + 1 < out.size()) {
            const auto b1 = static_cast<unsigned char>(out[i + 1]);
            if (b0 == 0xC3 && b1 >= 0xA0 && b1 <= 0xBE && b1 != 0xB7) {
                out[i + 1] = static_cast<char>(b1 - 0x20); // à..þ but the division sign
            } else if (b0 == 0xC3 && b1 == 0xBF) {
                out[i] = static_cast<char>(0xC5); // ÿ -> Ÿ (U+0178)
                out[i + 1] = static_cast<char>(0xB8);
            } else if (b0 == 0xC5 && (b1 == 0x93 || b1 == 0xA1 || b1 == 0xBE)) {
                out[i + 1] = static_cast<char>(b1 - 1); // œ, š, ž
            }
            // Steps over the second byte, which has been dealt with together with the first.
            ++i;
        }
    }
    return out;
}

} // namespace

AbbreviationGlossary parseAbbreviations(const std::vector<std::string>& lines) {
    AbbreviationGlossary glossary;
    const std::size_t count = std::min(lines.size(), kAbbreviationMaxLines);
    glossary.lines.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (lines[i].empty()) {
            // The entry stays in place but empty and is not listed, which keeps the later indexes
            // in step with the lines.
            continue;
        }
        // Fields 0 to 2, split at ";" (a missing one is empty).
        std::string_view rest = lines[i];
        std::string* const fields[] = {&glossary.lines[i].abbreviation, &glossary.lines[i].meaning,
                                       &glossary.lines[i].source};
        for (std::string* field : fields) {
            const std::size_t end = rest.find(';');
            field->assign(rest.substr(0, end));
            // The last field takes all that is left: "ABC;text" fills the first two and leaves the
            // source empty. Whatever follows a third semicolon is ignored.
            if (end == std::string_view::npos) {
                break;
            }
            rest.remove_prefix(end + 1);
        }
        const Abbreviation& entry = glossary.lines[i];
        glossary.listed.push_back({i, entry.abbreviation});
    }
    return glossary;
}

AbbreviationGlossary readAbbreviations(const std::filesystem::path& dataFolder) {
    const auto file = resolveDataFile(dataFolder, "abrev.csv");
    if (!file) {
        return {};
    }
    const auto lines = readTextLines(*file);
    // A file that cannot be read gives an empty glossary, just as a missing one does, and no error
    // is reported.
    return lines ? parseAbbreviations(*lines) : AbbreviationGlossary{};
}

AbbreviationSearch searchAbbreviations(const AbbreviationGlossary& glossary, std::string_view typed) {
    AbbreviationSearch result;
    const std::string key = upperCaseLatin(typed);
    for (std::size_t i = 0; i < glossary.lines.size(); ++i) {
        const Abbreviation& entry = glossary.lines[i];
        // An empty key is found in any text, so an empty search box matches every entry that has
        // an abbreviation.
        if (entry.abbreviation.empty() || entry.abbreviation.find(key) == std::string::npos) {
            continue;
        }
        result.matches.push_back({i, entry.abbreviation});
        // An exact match gives its meaning even among several matches; when an abbreviation occurs
        // twice, the later line wins.
        if (entry.abbreviation == key) {
            result.meaning = entry.meaning;
            result.source = entry.source;
        }
    }
    // A lone match gives its meaning even if typed in part: "AB" is enough when only "ABC"
    // contains it.
    if (result.matches.size() == 1) {
        const Abbreviation& only = glossary.lines[result.matches.front().lineIndex];
        result.meaning = only.meaning;
        result.source = only.source;
        result.selectsSingleMatch = true;
    }
    return result;
}

Abbreviation abbreviationAt(const AbbreviationGlossary& glossary, std::size_t lineIndex) {
    return lineIndex < glossary.lines.size() ? glossary.lines[lineIndex] : Abbreviation{};
}

} // namespace orb
