// The shared notes database: one row per aerodrome with a note, one note changed per save.
#include "platform/NotesStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

namespace orb {
namespace {

std::optional<RoleNoteTexts> notesOf(const NotesStore& store, const std::string& icao) {
    std::optional<RoleNoteTexts> notes;
    std::string error;
    EXPECT_TRUE(store.find(icao, notes, error)) << error;
    return notes;
}

TEST(NotesStore, InsertUpdateDeleteWhenAllEmpty) {
    test::TempDir tmp;
    std::string error;
    auto store = NotesStore::open(tmp.path(), error);
    ASSERT_TRUE(store) << error;
    EXPECT_FALSE(notesOf(*store, "LFPG").has_value());

    ASSERT_TRUE(store->save("LFPG", 5, "Limitation de masse", error)) << error;
    auto notes = notesOf(*store, "LFPG");
    ASSERT_TRUE(notes);
    EXPECT_EQ((*notes)[5], "Limitation de masse");
    EXPECT_EQ((*notes)[0], "");

    // A second handle on the same file, as another user's: both roles' notes stay.
    auto other = NotesStore::open(tmp.path(), error);
    ASSERT_TRUE(other) << error;
    ASSERT_TRUE(other->save("LFPG", 1, "Contact escale", error)) << error;
    ASSERT_TRUE(store->save("LFPG", 5, "Masse revue", error)) << error;
    notes = notesOf(*other, "LFPG");
    EXPECT_EQ((*notes)[1], "Contact escale");
    EXPECT_EQ((*notes)[5], "Masse revue");

    ASSERT_TRUE(store->save("LFPG", 5, "", error));
    EXPECT_TRUE(notesOf(*store, "LFPG").has_value());
    ASSERT_TRUE(store->save("LFPG", 1, "", error));
    EXPECT_FALSE(notesOf(*store, "LFPG").has_value()); // the last note emptied removes the row

    // Codes and notes are values, never statement text.
    ASSERT_TRUE(store->save("L'X'", 0, "a'); DROP TABLE ARP; --", error)) << error;
    EXPECT_EQ((*notesOf(*store, "L'X'"))[0], "a'); DROP TABLE ARP; --");
    EXPECT_FALSE(notesOf(*store, "L%").has_value()); // no wildcard match
    std::vector<AerodromeNotes> rows;
    ASSERT_TRUE(store->all(rows, error));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].icao, "L'X'");

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((tmp.path() / NotesStore::kFileName).string().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* check = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
    ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
    sqlite3_finalize(check);
    sqlite3_close(db);
}

TEST(NotesStore, AFolderThatCannotHoldTheFileIsTold) {
    std::string error;
    EXPECT_FALSE(NotesStore::open("/nonexistent/folder", error));
    EXPECT_NE(error.find("DuvuzU.db"), std::string::npos) << error;
}

} // namespace
} // namespace orb
