/*
 * Finds a user's role in the role file and turns it into note rights, and prepares role notes for
 * storing, display and filtering. A role is an index from 0 to kNoteRoleCount - 1, shared by the
 * rights, the note texts and the headings, so their orders must stay the same.
 */
#include "updates/RoleNotes.h"

#include "common/Numbers.h"
#include "common/TextFile.h"

#include <cctype>

namespace orb {
namespace {

// Bytes from 0x80 up count as part of a name, since they belong to accented letters in UTF-8. The
// cast matters: isalnum() is undefined for negative values.
bool continuesName(char c) {
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || c == '.' || c == '_' || c == '-' || u >= 0x80;
}

bool entryStart(std::string_view text, std::size_t at) {
    if (at == 0) {
        return true;
    }
    const char before = text[at - 1];
    return before == '|' || before == '\r' || before == '\n' || before == ' ' || before == '\t';
}

} // namespace

// Exact, case-sensitive match. "ALL" grants every role, a known code its own index only, and an
// unknown code gives no value rather than empty rights.
std::optional<RoleRights> rightsOfRole(std::string_view role) {
    static constexpr std::array<std::string_view, kNoteRoleCount> kCodes = {"DUVUZU", "DELEGUE", "IRIA",
                                                                         "SIAR",   "DISPATCH", "PERFO"};
    if (role == "ALL") {
        RoleRights all{};
        all.fill(true);
        return all;
    }
    for (int i = 0; i < kNoteRoleCount; ++i) {
        if (role == kCodes[static_cast<std::size_t>(i)]) {
            RoleRights one{};
            one[static_cast<std::size_t>(i)] = true;
            return one;
        }
    }
    return std::nullopt;
}

// The first whole-name match decides. For "USER1" in "USER12:PERFO|USER1:IRIA|", the hit at 0 is
// rejected because "2" continues the name; the one at 13 follows a "|" and yields IRIA. An entry
// without a closing "|" is listed but gets no rights from its text.
UserRoleLookup lookUpUserRole(std::string_view bytes, std::string_view user) {
    const std::string text = decodeTextBytes(bytes); // no byte order mark: its first entry starts the file
    const std::string_view roleFile = text;
    UserRoleLookup result;
    if (user.empty()) {
        return result;
    }
    for (std::size_t at = roleFile.find(user); at != std::string_view::npos; at = roleFile.find(user, at + 1)) {
        const std::size_t separator = at + user.size();
        if (!entryStart(roleFile, at) || separator >= roleFile.size() || continuesName(roleFile[separator])) {
            continue;
        }
        result.listed = true;
        const std::size_t end = roleFile.find('|', separator + 1);
        if (end != std::string_view::npos) {
            result.rights = rightsOfRole(roleFile.substr(separator + 1, end - separator - 1));
        }
        return result;
    }
    return result;
}

// Trims spaces only; tabs and line breaks at the ends stay. A box of nothing but spaces gives an
// empty text, which counts as no note.
std::string noteToStore(std::string_view boxText) {
    const std::size_t first = boxText.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = boxText.find_last_not_of(' ');
    return std::string(boxText.substr(first, last - first + 1));
}

std::string_view roleHeading(int role) {
    static constexpr std::array<std::string_view, kNoteRoleCount> kHeadings = {
        "Manex C", "D\xC3\xA9l\xC3\xA9gu\xC3\xA9s", "IRIA", "SIAR", "Dispatch", "Perfos"};
    return role >= 0 && role < kNoteRoleCount ? kHeadings[static_cast<std::size_t>(role)] : std::string_view{};
}

// 59 characters give 250, 60 to 120 give 550, 121 to 180 give 850, and anything longer stays at
// 1100.
int noteBoxHeightTwips(std::size_t characters) {
    if (characters < 60) {
        return 250;
    }
    if (characters <= 120) {
        return 550;
    }
    if (characters <= 180) {
        return 850;
    }
    return 1100;
}

bool listedByRoleCommand(int command, const RoleNoteTexts& notes, std::string_view search) {
    const auto has = [&](int role) { return !notes[static_cast<std::size_t>(role)].empty(); };
    switch (command) {
    case 73: return has(0);
    case 74: return has(1);
    case 75: return has(2);
    case 76: return has(3);
    case 77: return has(4);
    case 81: return has(5);
    case 78: return true;
    case 80: {
        std::string joined;
        for (const std::string& note : notes) {
            joined += note;
        }
        // Case is ignored on both sides; an empty search matches every entry.
        return toLowerLatin(joined).find(toLowerLatin(search)) != std::string::npos;
    }
    default: return false;
    }
}

bool StoredNotes::anyRefused() const {
    for (int role = 0; role < kNoteRoleCount; ++role) {
        if (refused(role)) {
            return true;
        }
    }
    return false;
}

// A refused note has no readable text but must still count as present, so a copy gets a
// placeholder. Command 80 searches the real texts, where the placeholder could give false hits.
bool listedByRoleCommand(int command, const StoredNotes& notes, std::string_view search) {
    if (command != 80 && command != 78) {
        RoleNoteTexts present = notes.texts;
        for (int role = 0; role < kNoteRoleCount; ++role) {
            if (notes.refused(role)) {
                present[static_cast<std::size_t>(role)] = "?"; // a note, though unread
            }
        }
        return listedByRoleCommand(command, present, search);
    }
    return listedByRoleCommand(command, notes.texts, search);
}

// Puts a space wherever a multiple of three digits remains: 1234567 becomes "1 234 567". The i > 0
// test keeps 123 from starting with one.
std::string groupedCount(std::size_t count) {
    const std::string digits = std::to_string(count);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            out += ' ';
        }
        out += digits[i];
    }
    return out;
}

} // namespace orb
