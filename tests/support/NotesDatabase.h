#pragma once
// A notes database made as the airline makes it (the program never creates one), or a hostile
// one: the file DuvuzU.db of `folder` built by SQLite from the statements given.
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace orb::test {

// The table ARP as the airline's database holds it: the seven text columns, no key of its own.
inline constexpr const char* kNotesTable =
    "CREATE TABLE ARP(OACI TEXT, InfoDELEGUE TEXT, InfoIRIA TEXT, InfoDUVUZU TEXT, InfoSIAR TEXT,"
    " InfoDISPATCH TEXT, InfoPERFO TEXT)";

// Runs `statements` in a new or existing DuvuzU.db of `folder`.
inline void makeNotesDatabase(const std::filesystem::path& folder,
                              const std::string& statements = kNotesTable) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "DuvuzU.db").string().c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    const int rc = sqlite3_exec(db, statements.c_str(), nullptr, nullptr, &message);
    const std::string why = message ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << why;
}

} // namespace orb::test
