#pragma once
// The glossary of aeronautical abbreviations (abrev.csv of the data folder) and its search as the
// user types.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

// Lines of the file that are used; later lines are ignored.
inline constexpr std::size_t kAbbreviationMaxLines = 2101;

struct Abbreviation {
    std::string abbreviation; // field 0, as written in the file (not upper-cased)
    std::string meaning;      // field 1
    std::string source;       // field 2
};

// One entry of the visible list: the abbreviation and the file line it comes from.
struct ListedAbbreviation {
    std::size_t lineIndex = 0; // 0-based line of the file
    std::string abbreviation;

    bool operator==(const ListedAbbreviation&) const = default;
};

struct AbbreviationGlossary {
    // Element i holds line i of the file; an empty line leaves an empty element.
    std::vector<Abbreviation> lines;
    // The list before any search: one entry per non-empty line, in file order.
    std::vector<ListedAbbreviation> listed;
};

// Builds the glossary from decoded lines: at most the first 2101, each cut at ";" into
// abbreviation, meaning and source (missing fields empty, further fields ignored). A non-empty
// line is listed even when its abbreviation is empty (";meaning"); an empty line adds nothing.
AbbreviationGlossary parseAbbreviations(const std::vector<std::string>& lines);

// Reads abrev.csv (any letter case) from `dataFolder` through the text reader (each line UTF-8 or
// Windows-1252), lines ending in CR LF or LF.
// A missing or unreadable file gives an empty glossary.
AbbreviationGlossary readAbbreviations(const std::filesystem::path& dataFolder);

struct AbbreviationSearch {
    std::vector<ListedAbbreviation> matches;
    // The meaning and source to show: those of the last exact match, or of the single match when
    // there is exactly one; empty otherwise.
    std::string meaning;
    std::string source;
    // True when there is exactly one match, which the list then selects.
    bool selectsSingleMatch = false;
};

// Filters the glossary on the typed text: the text is upper-cased (ASCII and Latin letters), then
// looked for anywhere in each stored abbreviation, case-sensitively, so an abbreviation stored in
// lower case is only found by a text without letters. An empty text lists every non-empty
// abbreviation; an empty abbreviation never matches. Only abbreviations are searched, not meanings.
AbbreviationSearch searchAbbreviations(const AbbreviationGlossary& glossary, std::string_view typed);

// The entry of file line `lineIndex`, or an empty entry when there is none.
Abbreviation abbreviationAt(const AbbreviationGlossary& glossary, std::size_t lineIndex);

} // namespace orb
