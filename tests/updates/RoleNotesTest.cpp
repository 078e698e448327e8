// The user-role file lookup and the rules of the role notes.
#include "updates/RoleNotes.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

RoleRights only(int role) {
    RoleRights r{};
    r[static_cast<std::size_t>(role)] = true;
    return r;
}

TEST(UserRoles, EntriesAreExactUserAndRolePairs) {
    RoleRights all{};
    all.fill(true);
    const std::string file = "MARTINEZ;DISPATCH|\r\nDUPONTA;ALL|\r\nDUPONT;PERFO|\r\nLEROY;perfo|\r\nBLANC; IRIA|\r\n"
                             "DUPONT;ALL|\r\nNOBAR;SIAR\r\nBOSS,ALL|";
    struct Case {
        const char* user;
        bool listed;
        std::optional<RoleRights> rights;
    };
    const Case cases[] = {
        {"DUPONT", true, only(5)},      // not inside DUPONTA; the first of its two entries counts
        {"MARTINEZ", true, only(4)},
        {"martinez", false, {}},        // letter case kept
        {"LEROY", true, {}},            // a lower-case role gives no right
        {"BLANC", true, {}},            // nor one with a blank before it
        {"NOBAR", true, {}},            // no "|" after the role: listed, no right taken
        {"BOSS", true, all},            // any one separator
        {"DUPON", false, {}},           // a prefix of a listed name is not that name
        {"", false, {}},                // an empty name never matches
        {"ROY", false, {}},             // nor does the end of another name
    };
    for (const Case& c : cases) {
        const UserRoleLookup found = lookUpUserRole(file, c.user);
        EXPECT_EQ(found.listed, c.listed) << c.user;
        EXPECT_EQ(found.rights, c.rights) << c.user;
    }
}

TEST(UserRoles, RoleCodes) {
    EXPECT_EQ(rightsOfRole("DUVUZU"), only(0));
    EXPECT_EQ(rightsOfRole("DELEGUE"), only(1));
    EXPECT_EQ(rightsOfRole("PERFO"), only(5));
    EXPECT_FALSE(rightsOfRole("").has_value());
    EXPECT_FALSE(rightsOfRole("ALL ").has_value());
}

TEST(RoleNotes, StoredTextHeightsAndListRules) {
    EXPECT_EQ(noteToStore("  Piste 09: fermée la nuit \n suite  "), "Piste 09: fermée la nuit \n suite");
    EXPECT_EQ(noteToStore("    "), "");
    const std::pair<std::size_t, int> heights[] = {{59, 250}, {60, 550}, {120, 550}, {121, 850}, {180, 850}, {181, 1100}};
    for (const auto& [characters, twips] : heights) {
        EXPECT_EQ(noteBoxHeightTwips(characters), twips) << characters;
    }

    RoleNoteTexts notes{};
    notes[5] = "Limitation de masse";
    notes[1] = "Contact escale";
    EXPECT_TRUE(listedByRoleCommand(81, notes, ""));
    EXPECT_TRUE(listedByRoleCommand(74, notes, ""));
    EXPECT_FALSE(listedByRoleCommand(73, notes, ""));
    EXPECT_TRUE(listedByRoleCommand(78, RoleNoteTexts{}, ""));
    EXPECT_TRUE(listedByRoleCommand(80, notes, "ESCALE")); // any letter case
    EXPECT_TRUE(listedByRoleCommand(80, notes, "masse"));
    EXPECT_FALSE(listedByRoleCommand(80, notes, "carburant"));
    EXPECT_FALSE(listedByRoleCommand(79, notes, ""));
}

} // namespace
} // namespace orb
