#pragma once
// The office roles' notes per aerodrome and the user-role file that says who may change which
// note. Roles by number: 0 Manex C, 1 Délégués, 2 IRIA, 3 SIAR, 4 Dispatch, 5 Perfos.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace orb {

inline constexpr int kNoteRoleCount = 6;

// One aerodrome's six notes, by role number; an empty text is no note.
using RoleNoteTexts = std::array<std::string, kNoteRoleCount>;

// One aerodrome's notes as the database hands them over: each role's note or, for a note that is
// not handed over (longer than a note may be), why, in French ("note illisible : 5 000
// caractères"), its text then empty.
struct StoredNotes {
    RoleNoteTexts texts{};
    std::array<std::string, kNoteRoleCount> refusals{};

    bool refused(int role) const { return !refusals[static_cast<std::size_t>(role)].empty(); }
    bool anyRefused() const;
};

// Edit rights by role number.
using RoleRights = std::array<bool, kNoteRoleCount>;

// The user-role file: entries "<user><one separator><role>|", whatever lies between entries.
struct UserRoleLookup {
    bool listed = false;               // the user has an entry
    std::optional<RoleRights> rights;  // set when that entry's role is one of the codes
};

// The first entry whose user is exactly `user` (letter case kept) in the role file's bytes, read by
// the text reader's line rule (a name with an accent matches whether the file was saved in
// Windows-1252 or in UTF-8). The user name must be followed
// by one separator that cannot continue a name (not a letter, digit, '.', '_' or '-'), so a name
// never matches inside a longer one; an empty name matches nothing.
UserRoleLookup lookUpUserRole(std::string_view roleFile, std::string_view user);

// The rights of a role code ("ALL", "DUVUZU", "DELEGUE", "IRIA", "SIAR", "DISPATCH", "PERFO",
// compared exactly); nothing for any other text.
std::optional<RoleRights> rightsOfRole(std::string_view role);

// The text stored for a note box: its blanks at both ends removed (spaces only, line breaks stay).
std::string noteToStore(std::string_view boxText);

// The longest note saved, in characters: a longer text is refused with a message.
inline constexpr int kMaxNoteCharacters = 2000;

// The most aerodromes a role list shows: a longer list (a table filled by another program) is
// refused with a message rather than hold the window while it fills.
inline constexpr std::size_t kMaxNotesListed = 50000;

// The role headings, "Manex C" … "Perfos".
std::string_view roleHeading(int role);

// The height, in twips, of a note box whose heading and note together hold `characters`.
int noteBoxHeightTwips(std::size_t characters);

// Role-list commands: 73..77 and 81 one role's notes, 78 every record, 80 the records whose
// notes hold `search`, in any letter case. Whether a record is listed.
bool listedByRoleCommand(int command, const RoleNoteTexts& notes, std::string_view search);
// The same for notes as stored: a note not handed over is a note of its role (it is not empty),
// and the search reads only the notes handed over.
bool listedByRoleCommand(int command, const StoredNotes& notes, std::string_view search);

// A count as French text groups its digits: 5000 gives "5 000".
std::string groupedCount(std::size_t count);

} // namespace orb
