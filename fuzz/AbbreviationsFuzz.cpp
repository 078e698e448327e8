// The abbreviations glossary (abrev.csv): any text gives a glossary, and a search for a text from
// the input gives matches that are listed lines; an abbreviation in capitals finds its own line.
#include "FuzzSupport.h"

#include "aerodromes/Abbreviations.h"
#include "common/TextFile.h"
#include "common/Windows1252.h"

namespace {

// True when the search's upper-casing leaves the text as it is: no lower-case ASCII letter and
// nothing beyond ASCII.
bool searchedAsWritten(std::string_view text) {
    for (char c : text) {
        if ((c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orb;
    // readAbbreviations decodes the file from Windows-1252 and splits it into lines.
    const std::vector<std::string> lines = splitLines(decodeWindows1252(fuzz::asText(data, size)));
    const AbbreviationGlossary glossary = parseAbbreviations(lines);
    ORB_FUZZ_CHECK(glossary.lines.size() <= kAbbreviationMaxLines);
    for (const ListedAbbreviation& listed : glossary.listed) {
        ORB_FUZZ_CHECK(listed.lineIndex < glossary.lines.size());
        ORB_FUZZ_CHECK(abbreviationAt(glossary, listed.lineIndex).abbreviation == listed.abbreviation);
    }
    abbreviationAt(glossary, glossary.lines.size());

    // Typed texts: the first line as it is, its first field, the first characters of every line.
    std::vector<std::string> typed{""};
    if (!lines.empty()) {
        typed.push_back(lines.front());
        typed.push_back(lines.front().substr(0, lines.front().find(';')));
    }
    for (std::size_t i = 1; i < lines.size() && i < 8; ++i) {
        typed.push_back(lines[i].substr(0, 2));
    }
    for (const std::string& text : typed) {
        const AbbreviationSearch search = searchAbbreviations(glossary, text);
        ORB_FUZZ_CHECK(search.selectsSingleMatch == (search.matches.size() == 1));
        for (const ListedAbbreviation& match : search.matches) {
            ORB_FUZZ_CHECK(match.lineIndex < glossary.lines.size());
            ORB_FUZZ_CHECK(!match.abbreviation.empty());
            ORB_FUZZ_CHECK(glossary.lines[match.lineIndex].abbreviation == match.abbreviation);
        }
    }

    for (std::size_t i = 0; i < glossary.lines.size() && i < 8; ++i) {
        const Abbreviation& entry = glossary.lines[i];
        if (entry.abbreviation.empty() || !searchedAsWritten(entry.abbreviation)) {
            continue;
        }
        const AbbreviationSearch search = searchAbbreviations(glossary, entry.abbreviation);
        bool found = false;
        for (const ListedAbbreviation& match : search.matches) {
            found = found || match.lineIndex == i;
        }
        ORB_FUZZ_CHECK(found);
    }
    return 0;
}
