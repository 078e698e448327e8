// The shared notes database: one row per aerodrome with a note, one note changed per save; a file
// that is missing is never created, and one that is hostile, locked or slow is refused or ends
// with a message within the time limit.
#include "platform/NotesStore.h"
#include "support/NotesDatabase.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

namespace orb {
namespace {

// The notes of an aerodrome, every one of them read.
std::optional<RoleNoteTexts> notesOf(const NotesStore& store, const std::string& icao) {
    std::optional<StoredNotes> notes;
    std::string error;
    EXPECT_TRUE(store.find(icao, notes, error)) << error;
    if (!notes) {
        return std::nullopt;
    }
    EXPECT_FALSE(notes->anyRefused());
    return notes->texts;
}

TEST(NotesStore, InsertUpdateDeleteWhenAllEmpty) {
    test::TempDir tmp;
    test::makeNotesDatabase(tmp.path());
    std::string error;
    auto store = NotesStore::open(tmp.path(), error);
    ASSERT_TRUE(store) << error;
    EXPECT_FALSE(notesOf(*store, "LFPG").has_value());

    ASSERT_TRUE(store->save("LFPG", 5, "", "Limitation de masse", error)) << error;
    auto notes = notesOf(*store, "LFPG");
    ASSERT_TRUE(notes);
    EXPECT_EQ((*notes)[5], "Limitation de masse");
    EXPECT_EQ((*notes)[0], "");

    // A second handle on the same file, as another user's: both roles' notes stay.
    auto other = NotesStore::open(tmp.path(), error);
    ASSERT_TRUE(other) << error;
    ASSERT_TRUE(other->save("LFPG", 1, "", "Contact escale", error)) << error;
    ASSERT_TRUE(store->save("LFPG", 5, "Limitation de masse", "Masse revue", error)) << error;
    notes = notesOf(*other, "LFPG");
    ASSERT_TRUE(notes);
    EXPECT_EQ((*notes)[1], "Contact escale");
    EXPECT_EQ((*notes)[5], "Masse revue");

    ASSERT_TRUE(store->save("LFPG", 5, "Masse revue", "", error));
    EXPECT_TRUE(notesOf(*store, "LFPG").has_value());
    ASSERT_TRUE(store->save("LFPG", 1, "Contact escale", "", error));
    EXPECT_FALSE(notesOf(*store, "LFPG").has_value()); // the last note emptied removes the row

    // Codes and notes are values, never statement text.
    ASSERT_TRUE(store->save("L'X'", 0, "", "a'); DROP TABLE ARP; --", error)) << error;
    ASSERT_TRUE(notesOf(*store, "L'X'").has_value());
    EXPECT_EQ((*notesOf(*store, "L'X'"))[0], "a'); DROP TABLE ARP; --");
    EXPECT_FALSE(notesOf(*store, "L%").has_value()); // no wildcard match
    NotesStore::Listing listing;
    ASSERT_TRUE(store->list({}, listing, error));
    EXPECT_EQ(listing.codes, std::vector<std::string>{"L'X'"});

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((tmp.path() / NotesStore::kFileName).string().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* check = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
    ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
    sqlite3_finalize(check);
    sqlite3_close(db);
}

// The airline's file as it may come: columns in another order and letter case, empty notes as
// NULL, two rows for one code (the first one found is read and changed, and listed first even
// where an index of the file orders them otherwise).
TEST(NotesStore, TheAirlinesOwnFileIsReadAsItIs) {
    test::TempDir tmp;
    test::makeNotesDatabase(tmp.path(),
                            "CREATE TABLE arp(infoperfo TEXT, OACI TEXT, InfoDELEGUE TEXT, InfoIRIA TEXT,"
                            " InfoDUVUZU TEXT, InfoSIAR TEXT, InfoDISPATCH TEXT, Remarque TEXT);"
                            "CREATE INDEX byCode ON arp(OACI, InfoIRIA DESC);"
                            "INSERT INTO arp(OACI, InfoIRIA) VALUES('LFPO', 'premier');"
                            "INSERT INTO arp(OACI, InfoIRIA) VALUES('LFPO', 'second');");
    std::string error;
    auto store = NotesStore::open(tmp.path(), error);
    ASSERT_TRUE(store) << error;
    auto notes = notesOf(*store, "LFPO");
    ASSERT_TRUE(notes);
    EXPECT_EQ((*notes)[2], "premier");
    EXPECT_EQ((*notes)[5], "");
    ASSERT_TRUE(store->save("LFPO", 5, "", "Masse", error)) << error;
    notes = notesOf(*store, "LFPO");
    ASSERT_TRUE(notes);
    EXPECT_EQ((*notes)[2], "premier");
    EXPECT_EQ((*notes)[5], "Masse");
    // Both rows listed, the first added first; the second's notes read as they are.
    NotesStore::Listing listing;
    std::vector<RoleNoteTexts> seen;
    ASSERT_TRUE(store->list([&seen](const StoredNotes& notes) { seen.push_back(notes.texts); return true; },
                            listing, error))
        << error;
    EXPECT_EQ(listing.codes, (std::vector<std::string>{"LFPO", "LFPO"}));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1][2], "second");
    EXPECT_EQ(seen[1][5], "");
}

// SQLite lets a trigger bear a table's name: a trigger named ARP, written before the table, is
// no obstacle to the table of the notes.
TEST(NotesStore, ATriggerNamedArpIsNotTheTable) {
    test::TempDir tmp;
    test::makeNotesDatabase(tmp.path(),
                            "CREATE TABLE Journal(x TEXT);"
                            "CREATE TRIGGER ARP AFTER INSERT ON Journal BEGIN SELECT 1; END;"
                            "CREATE TABLE ARP(OACI TEXT, InfoDELEGUE TEXT, InfoIRIA TEXT, InfoDUVUZU TEXT,"
                            " InfoSIAR TEXT, InfoDISPATCH TEXT, InfoPERFO TEXT);"
                            "INSERT INTO ARP(OACI, InfoSIAR) VALUES('LFPG', 'Piste 09L fermée');");
    std::string error;
    auto store = NotesStore::open(tmp.path(), error);
    ASSERT_TRUE(store) << error;
    const auto notes = notesOf(*store, "LFPG");
    ASSERT_TRUE(notes);
    EXPECT_EQ((*notes)[3], "Piste 09L fermée");
}

TEST(NotesStore, AMissingFileIsNeverCreated) {
    test::TempDir tmp;
    std::string error = "before";
    EXPECT_FALSE(NotesStore::open(tmp.path(), error));
    EXPECT_TRUE(error.empty()) << "the notes are simply absent: " << error;
    EXPECT_FALSE(std::filesystem::exists(tmp.path() / NotesStore::kFileName));
    EXPECT_EQ(test::fileCount(tmp.path()), 0u);
    EXPECT_FALSE(NotesStore::open("/nonexistent/folder", error));
    EXPECT_TRUE(error.empty()) << error;

    // There but not a database: told, by the file's name.
    tmp.write(NotesStore::kFileName, "not a database, only text");
    EXPECT_FALSE(NotesStore::open(tmp.path(), error));
    EXPECT_NE(error.find("DuvuzU.db"), std::string::npos) << error;
}

// A file shared by every computer of the folder is outside input: an ARP that is not the table of
// the notes is refused at once, before anything reads it, and the reason is told.
TEST(NotesStore, AnArpThatIsNotTheNotesTableIsRefused) {
    const std::string endless = "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n) ";
    struct Case {
        const char* what;
        std::string statements;
        const char* why;
    };
    const Case cases[] = {
        {"endless view",
         "CREATE VIEW ARP AS " + endless +
             "SELECT 'LFPO' AS OACI, '' AS InfoDELEGUE, '' AS InfoIRIA, '' AS InfoDUVUZU, '' AS InfoSIAR,"
             " '' AS InfoDISPATCH, '' AS InfoPERFO FROM n",
         "une vue"},
        {"no table", "CREATE TABLE Autre(x TEXT)", "pas de table ARP"},
        {"an index named ARP", "CREATE TABLE Autre(x TEXT); CREATE INDEX ARP ON Autre(x)",
         "pas de table ARP"},
        {"columns missing", "CREATE TABLE ARP(OACI TEXT, InfoDELEGUE TEXT, InfoIRIA TEXT, InfoDUVUZU TEXT)",
         "les colonnes InfoSIAR, InfoDISPATCH, InfoPERFO"},
        {"virtual table",
         "CREATE VIRTUAL TABLE ARP USING fts5(OACI, InfoDELEGUE, InfoIRIA, InfoDUVUZU, InfoSIAR, "
         "InfoDISPATCH, InfoPERFO)",
         "table virtuelle"},
        {"computed column",
         "CREATE TABLE ARP(OACI TEXT, InfoDELEGUE TEXT, InfoIRIA TEXT, InfoDUVUZU TEXT, InfoSIAR TEXT,"
         " InfoDISPATCH TEXT, InfoPERFO TEXT GENERATED ALWAYS AS (hex(zeroblob(100000000))))",
         "InfoPERFO de la table ARP est calculée"},
        {"without row numbers",
         "CREATE TABLE ARP(OACI TEXT PRIMARY KEY, InfoDELEGUE TEXT, InfoIRIA TEXT, InfoDUVUZU TEXT, InfoSIAR "
         "TEXT,"
         " InfoDISPATCH TEXT, InfoPERFO TEXT) WITHOUT ROWID",
         "WITHOUT ROWID"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir tmp;
        test::makeNotesDatabase(tmp.path(), c.statements);
        std::string error;
        EXPECT_FALSE(NotesStore::open(tmp.path(), error));
        EXPECT_NE(error.find("DuvuzU.db est refusée"), std::string::npos) << error;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
}

// Another computer holds the file locked, or the file's own trigger never ends: the statement
// ends with a message at the time limit, and a save changes nothing.
TEST(NotesStore, ALockOrAnEndlessStatementEndsWithAMessage) {
    test::TempDir tmp;
    test::makeNotesDatabase(tmp.path(), std::string(test::kNotesTable) +
                                            "; INSERT INTO ARP VALUES('LFPO', '', 'note', '', '', '', '')");
    std::string error;
    auto store = NotesStore::open(tmp.path(), error);
    ASSERT_TRUE(store) << error;

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((tmp.path() / NotesStore::kFileName).string().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE; UPDATE ARP SET InfoIRIA = 'autre poste'", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    std::optional<StoredNotes> notes;
    EXPECT_FALSE(store->find("LFPO", notes, error));
    EXPECT_NE(error.find("ne répond pas à temps"), std::string::npos) << error;
    EXPECT_FALSE(store->save("LFPO", 5, "", "Masse", error));
    EXPECT_NE(error.find("ne répond pas à temps"), std::string::npos) << error;
    NotesStore::Listing listing;
    EXPECT_FALSE(store->list([](const StoredNotes&) { return true; }, listing, error));
    EXPECT_NE(error.find("ne répond pas à temps"), std::string::npos) << error;
    EXPECT_TRUE(listing.codes.empty());
    std::string opening;
    EXPECT_FALSE(NotesStore::open(tmp.path(), opening));
    EXPECT_NE(opening.find("ne répond pas à temps"), std::string::npos) << opening;
    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    ASSERT_TRUE(notesOf(*store, "LFPO").has_value());
    EXPECT_EQ((*notesOf(*store, "LFPO"))[2], "note");
    EXPECT_EQ((*notesOf(*store, "LFPO"))[5], "");

    // A trigger of the file that never ends.
    ASSERT_EQ(
        sqlite3_exec(other,
                     "CREATE TRIGGER endless AFTER UPDATE ON ARP BEGIN SELECT count(*) FROM "
                     "(WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n) SELECT x FROM n); END",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(other);
    store = NotesStore::open(tmp.path(), error);
    ASSERT_TRUE(store) << error;
    EXPECT_FALSE(store->save("LFPO", 5, "", "Masse", error));
    EXPECT_NE(error.find("ne répond pas à temps"), std::string::npos) << error;
    EXPECT_EQ((*notesOf(*store, "LFPO"))[5], "") << "nothing of the save stays";
}

// The file is shared with other programs: one note far past what the program writes (a whole
// document pasted) is refused before it is read, by the note's role and why; no part of it is
// handed over, and the other notes of its aerodrome are. Another role saves its note of that
// aerodrome; the refused note cannot be replaced unseen. The other aerodromes read and list as
// before.
TEST(NotesStore, OneLargeNoteIsRefusedAloneAndNeverReplacedUnseen) {
    struct Case {
        const char* what;
        const char* column;
        int role;
        std::string value; // an SQL expression
        const char* why;
    };
    const Case cases[] = {
        {"1 MB", "InfoIRIA", 2, "printf('%.*c', 1000000, 'x')", "note illisible : plus de 46 096 octets"},
        {"20 MB", "InfoDUVUZU", 0, "printf('%.*c', 20000000, 'x')", "note illisible : plus de 46 096 octets"},
        {"20 MB stored as bytes", "InfoSIAR", 3, "zeroblob(20000000)", "note illisible : plus de 46 096 octets"},
        {"5,000 characters", "InfoSIAR", 3, "printf('%.*c', 5000, 's')", "note illisible : 5 000 caractères"},
        {"one character past the cap", "InfoDISPATCH", 4, "printf('%.*c', 2001, 'p')",
         "note illisible : 2 001 caractères"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir tmp;
        test::makeNotesDatabase(tmp.path(), std::string(test::kNotesTable) + "; INSERT INTO ARP(OACI, InfoPERFO, " +
                                                c.column + ") VALUES('LFPG', 'Piste 06 fermée la nuit', " + c.value +
                                                "); INSERT INTO ARP(OACI, InfoIRIA) VALUES('LFPO', 'court')");
        std::string error;
        auto store = NotesStore::open(tmp.path(), error);
        ASSERT_TRUE(store) << error;

        std::optional<StoredNotes> notes;
        ASSERT_TRUE(store->find("LFPG", notes, error)) << error;
        ASSERT_TRUE(notes.has_value());
        EXPECT_EQ(notes->refusals[static_cast<std::size_t>(c.role)], c.why);
        EXPECT_EQ(notes->texts[static_cast<std::size_t>(c.role)], "");
        EXPECT_EQ(notes->texts[5], "Piste 06 fermée la nuit");
        for (int role : {1, 5}) {
            EXPECT_FALSE(notes->refused(role)) << role;
        }
        ASSERT_TRUE(notesOf(*store, "LFPO").has_value());

        // Another role's save keeps both, unless the refused note is past what the database hands
        // over: its row cannot be written again, and the save is refused with why. The refused note
        // is replaced by nobody who did not see it.
        const bool tooBigForTheRow = std::string(c.why).find("octets") != std::string::npos;
        EXPECT_EQ(store->save("LFPG", 1, "", "Contact escale", error), !tooBigForTheRow) << error;
        if (tooBigForTheRow) {
            EXPECT_NE(error.find("ne peut pas être réécrite"), std::string::npos) << error;
        }
        EXPECT_FALSE(store->save("LFPG", c.role, "", "Nouvelle consigne", error));
        EXPECT_NE(error.find("a changé depuis qu'elle est affichée"), std::string::npos) << error;
        ASSERT_TRUE(store->find("LFPG", notes, error)) << error;
        EXPECT_EQ(notes->texts[1], tooBigForTheRow ? "" : "Contact escale");
        EXPECT_EQ(notes->texts[5], "Piste 06 fermée la nuit");
        EXPECT_EQ(notes->refusals[static_cast<std::size_t>(c.role)], c.why);
        if (!tooBigForTheRow) {
            // Emptied, the last readable note leaves the row: the refused one is a note.
            ASSERT_TRUE(store->save("LFPG", 1, "Contact escale", "", error)) << error;
            ASSERT_TRUE(store->save("LFPG", 5, "Piste 06 fermée la nuit", "", error)) << error;
            ASSERT_TRUE(store->find("LFPG", notes, error)) << error;
            ASSERT_TRUE(notes.has_value());
        }

        // Listed by "Tous", which reads no note, and by every filter that takes it; named.
        NotesStore::Listing listing;
        ASSERT_TRUE(store->list({}, listing, error)) << error;
        EXPECT_EQ(listing.codes, (std::vector<std::string>{"LFPG", "LFPO"}));
        ASSERT_TRUE(store->list([](const StoredNotes&) { return true; }, listing, error)) << error;
        EXPECT_EQ(listing.codes, (std::vector<std::string>{"LFPG", "LFPO"}));
        EXPECT_EQ(listing.unreadable, std::vector<std::string>{"LFPG"});
    }
}

// A listing stops as soon as it holds more codes than it may: it says so, hands no code over,
// and has read no row past the first one too many. Up to the most, the codes come in their order.
TEST(NotesStore, AListingStopsAtTheFirstCodePastTheMost) {
    test::TempDir tmp;
    test::makeNotesDatabase(tmp.path(), std::string(test::kNotesTable) +
                                            "; INSERT INTO ARP(OACI, InfoIRIA) VALUES('LFPO', 'a');"
                                            "INSERT INTO ARP(OACI, InfoSIAR) VALUES('EGLL', 'b');"
                                            "INSERT INTO ARP(OACI, InfoIRIA) VALUES('LFPG', 'c');"
                                            "INSERT INTO ARP(OACI, InfoIRIA) VALUES('KJFK', 'd');"
                                            "INSERT INTO ARP(OACI, InfoSIAR) VALUES('LFPB', 'e');");
    std::string error;
    auto store = NotesStore::open(tmp.path(), error);
    ASSERT_TRUE(store) << error;
    const NotesStore::NotesFilter iria = [](const StoredNotes& notes) { return !notes.texts[2].empty(); };
    struct Case {
        const char* what;
        bool iriaOnly;
        std::size_t most;
        bool past;
        std::vector<std::string> codes;
        std::size_t rowsRead;
    };
    const Case cases[] = {
        {"every row, five at most", false, 5, false, {"EGLL", "KJFK", "LFPB", "LFPG", "LFPO"}, 5},
        {"every row, four at most", false, 4, true, {}, 5},
        {"every row, two at most", false, 2, true, {}, 3},
        {"IRIA notes, three at most", true, 3, false, {"KJFK", "LFPG", "LFPO"}, 5},
        {"IRIA notes, two at most", true, 2, true, {}, 4}, // the third IRIA note is in row 4
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NotesStore::Listing listing;
        ASSERT_TRUE(store->list(c.iriaOnly ? iria : NotesStore::NotesFilter{}, listing, error, c.most))
            << error;
        EXPECT_EQ(listing.pastMost, c.past);
        EXPECT_EQ(listing.codes, c.codes);
        EXPECT_EQ(listing.rows, c.rowsRead);
    }
}

// A save replaces only the note the user saw: a note saved by another computer since is kept,
// and so is a note removed since (its row gone); with the note seen, the save goes through.
TEST(NotesStore, ASaveReplacesOnlyTheNoteTheUserSaw) {
    test::TempDir tmp;
    test::makeNotesDatabase(tmp.path(), std::string(test::kNotesTable) +
                                            "; INSERT INTO ARP(OACI, InfoPERFO) VALUES('LFPO', 'Piste 06 fermée la nuit')");
    std::string error;
    auto store = NotesStore::open(tmp.path(), error);
    ASSERT_TRUE(store) << error;
    auto other = NotesStore::open(tmp.path(), error);
    ASSERT_TRUE(other) << error;
    struct Case {
        const char* what;
        std::string seen;
        bool saved;
    };
    const Case cases[] = {
        {"an empty box over a note", "", false},
        {"another text than the stored one", "Piste 06 fermée", false},
        {"the note seen", "Piste 06 fermée la nuit", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool saved = store->save("LFPO", 5, c.seen, "Nouvelle consigne", error);
        EXPECT_EQ(saved, c.saved) << error;
        EXPECT_EQ((*notesOf(*store, "LFPO"))[5], c.saved ? "Nouvelle consigne" : "Piste 06 fermée la nuit");
    }
    // The row removed by another computer: a box filled before is not saved as new.
    ASSERT_TRUE(other->save("LFPO", 5, "Nouvelle consigne", "", error)) << error;
    EXPECT_FALSE(store->save("LFPO", 5, "Nouvelle consigne", "Encore", error));
    EXPECT_FALSE(notesOf(*store, "LFPO").has_value());
}

// A row whose code is far past what a code is (another program's mistake), before LFPO's: it is
// passed over and named by its row number; finding, listing and saving LFPO work.
TEST(NotesStore, ARowWithAnUnreadableCodeIsPassedOver) {
    for (const bool indexed : {false, true}) {
        SCOPED_TRACE(indexed ? "codes indexed" : "no index");
        test::TempDir tmp;
        test::makeNotesDatabase(tmp.path(),
                                std::string(test::kNotesTable) + (indexed ? "; CREATE INDEX byCode ON ARP(OACI)" : "") +
                                    "; INSERT INTO ARP(OACI, InfoIRIA) VALUES('LFPG', 'avant');"
                                    "INSERT INTO ARP(OACI, InfoIRIA) VALUES(printf('%.*c', 60000, 'K'), 'long');"
                                    "INSERT INTO ARP(OACI, InfoPERFO) VALUES('LFPO', 'Piste 06 fermée la nuit');");
        std::string error;
        auto store = NotesStore::open(tmp.path(), error);
        ASSERT_TRUE(store) << error;
        auto notes = notesOf(*store, "LFPO");
        ASSERT_TRUE(notes.has_value());
        EXPECT_EQ((*notes)[5], "Piste 06 fermée la nuit");
        EXPECT_FALSE(notesOf(*store, "LFXX").has_value());

        for (const bool filtered : {false, true}) {
            NotesStore::Listing listing;
            NotesStore::NotesFilter keep;
            if (filtered) {
                keep = [](const StoredNotes&) { return true; };
            }
            ASSERT_TRUE(store->list(keep, listing, error)) << error;
            EXPECT_EQ(listing.codes, (std::vector<std::string>{"LFPG", "LFPO"})) << filtered;
            EXPECT_EQ(listing.unreadableCodeRows, std::vector<long long>{2}) << filtered;
            EXPECT_EQ(listing.rows, 3u);
        }
        ASSERT_TRUE(store->save("LFPO", 1, "", "Contact escale", error)) << error;
        ASSERT_TRUE(store->save("LFQA", 1, "", "Nouvelle", error)) << error;
        EXPECT_EQ((*notesOf(*store, "LFPO"))[1], "Contact escale");
        EXPECT_EQ((*notesOf(*store, "LFQA"))[1], "Nouvelle");
    }
}

// The longest row the program itself writes, six notes of the most characters in the widest
// letters, goes in and reads back whole under the same limits.
TEST(NotesStore, TheLongestNotesTheProgramWritesReadBack) {
    test::TempDir tmp;
    test::makeNotesDatabase(tmp.path());
    std::string error;
    auto store = NotesStore::open(tmp.path(), error);
    ASSERT_TRUE(store) << error;
    std::string widest;
    for (int i = 0; i < kMaxNoteCharacters; ++i) {
        widest += "\xE2\x82\xAC"; // "€", three bytes
    }
    for (int role = 0; role < kNoteRoleCount; ++role) {
        ASSERT_TRUE(store->save("LFPG", role, "", widest, error)) << error;
    }
    const auto notes = notesOf(*store, "LFPG");
    ASSERT_TRUE(notes.has_value());
    for (const std::string& note : *notes) {
        EXPECT_EQ(note, widest);
    }
}

// A save the store cannot make whole is refused and changes nothing: a note past the cap, which
// every reader would refuse, and a value past what the database takes (here the code), which
// SQLite refuses as it is given and which must not be stored as an empty value.
TEST(NotesStore, ASaveOfATextTooLongChangesNothing) {
    struct Case {
        const char* what;
        std::string icao;
        std::string text;
        const char* why;
    };
    std::string euros;
    for (int i = 0; i <= kMaxNoteCharacters; ++i) {
        euros += "\xE2\x82\xAC";
    }
    const Case cases[] = {
        {"one character past the cap", "LFPG", euros, "elle compte 2 001 caractères, plus que les 2 000 permis"},
        {"far past the database's limit", "LFPG", std::string(100000, 'x'),
         "elle compte 100 000 caractères, plus que les 2 000 permis"},
        {"a code past the database's limit", std::string(NotesStore::kValueLimitBytes + 1, 'K'), "Note",
         "une valeur de la base dépasse"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir tmp;
        test::makeNotesDatabase(tmp.path(), std::string(test::kNotesTable) +
                                                "; INSERT INTO ARP(OACI, InfoSIAR) VALUES('LFPG', 'Piste 06 fermée')");
        std::string error;
        auto store = NotesStore::open(tmp.path(), error);
        ASSERT_TRUE(store) << error;
        const std::string expected = c.icao == "LFPG" ? "Piste 06 fermée" : "";
        EXPECT_FALSE(store->save(c.icao, 3, expected, c.text, error));
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
        EXPECT_EQ((*notesOf(*store, "LFPG"))[3], "Piste 06 fermée");
        NotesStore::Listing listing;
        ASSERT_TRUE(store->list({}, listing, error)) << error;
        EXPECT_EQ(listing.rows, 1u) << "no row added";
    }
}

// SQLite says why in English: the notes' messages say it in French.
TEST(NotesStore, TheDatabasesRefusalsAreSaidInFrench) {
    const auto english = [](const std::string& text) {
        for (const char* word : {"database", "attempt", "error", "unable", "readonly", "malformed"}) {
            if (text.find(word) != std::string::npos) {
                return true;
            }
        }
        return false;
    };
    test::TempDir tmp;
    std::string error;
    tmp.write(NotesStore::kFileName, std::string(4096, 'x'));
    EXPECT_FALSE(NotesStore::open(tmp.path(), error));
    EXPECT_NE(error.find("le fichier n'est pas une base de données SQLite"), std::string::npos) << error;
    EXPECT_FALSE(english(error)) << error;

    // Another computer replaced the file after it was opened here: the save is refused.
    std::filesystem::remove(tmp.path() / NotesStore::kFileName);
    test::makeNotesDatabase(tmp.path());
    auto store = NotesStore::open(tmp.path(), error);
    ASSERT_TRUE(store) << error;
    std::filesystem::rename(tmp.path() / NotesStore::kFileName, tmp.path() / "ancienne.db");
    test::makeNotesDatabase(tmp.path());
    EXPECT_FALSE(store->save("LFPG", 0, "", "Note", error));
    EXPECT_NE(error.find("ne peut pas être modifiée"), std::string::npos) << error;
    EXPECT_NE(error.find("LFPG"), std::string::npos) << error;
    EXPECT_FALSE(english(error)) << error;

    // Its journal cannot be written: a folder stands in its place.
    store = NotesStore::open(tmp.path(), error);
    ASSERT_TRUE(store) << error;
    std::filesystem::create_directory(tmp.path() / "DuvuzU.db-journal");
    EXPECT_FALSE(store->save("LFPG", 0, "", "Note", error));
    EXPECT_NE(error.find("erreur de lecture ou d'écriture sur le disque"), std::string::npos) << error;
    EXPECT_NE(error.find("LFPG"), std::string::npos) << error;
    EXPECT_FALSE(english(error)) << error;
}

} // namespace
} // namespace orb
