#pragma once
// The category lists of an FMS content file as its editor shows them: one list per section, in
// file order, of the codes the profile lookup finds coded ("1") in that section, sorted as a
// sorted list box; and the text the editor writes back ("[key]" lines, "CODE = 1" lines, CR LF,
// one more CR LF at the end). Lines that code nothing (comments, other values, later repeats)
// are kept and written back after their section's entries, so a save loses no line.
#include <string>
#include <string_view>
#include <vector>

namespace orb {

struct FmsCategory {
    std::string key;                     // the section name
    std::vector<std::string> codes;      // coded aerodromes, sorted (case ignored), duplicates kept
    std::vector<std::string> otherLines; // the section's lines that code nothing, as written
    bool shadowed = false;               // an earlier section has this name: lookups never read it
};

struct FmsLists {
    std::vector<FmsCategory> categories;
    std::vector<std::string> allCodes;     // every entry key of the file once (case ignored), sorted
    std::vector<std::string> leadingLines; // lines before the first section
};

// The lists of a file's text (decoded to UTF-8).
FmsLists loadFmsLists(std::string_view text);

// The text of the file the editor writes (UTF-8; the caller encodes it).
std::string writeFmsLists(const FmsLists& lists);

// The type of each category: the text before the first "-" of its key; a key without "-" takes
// the type of the category before it (empty for the first).
std::vector<std::string> fmsCategoryTypes(const std::vector<FmsCategory>& categories);

// Adds `code` to a category's list at its sorted place (a second copy when already there).
void addFmsCode(FmsCategory& category, const std::string& code);
// Removes the first entry equal to `code`; false when there is none.
bool removeFmsCode(FmsCategory& category, std::string_view code);

} // namespace orb
