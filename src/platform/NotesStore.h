#pragma once
// The shared notes database of the office roles: the file DuvuzU.db in the company documents
// folder, one row per aerodrome with at least one note. The file is shared by every computer that
// opens the folder, so it is outside input: it is never created here, its table ARP is checked
// before use, the database's own schema is not trusted, and every operation is bounded in time so
// that a lock or a slow query ends with a message, and in size so that one huge value is refused
// unread rather than loaded into memory and a window: such a note is named and the others of its
// aerodrome are still read; a row whose code is such a value is passed over and named, and every
// other aerodrome's notes work. Every statement binds its values; the column names come from a
// fixed table. A save is one immediate transaction that reads the row again, changes one note only
// if it is still the one the user saw, and deletes the row when all six are empty, so two users
// saving different roles of one aerodrome keep both notes, and nobody overwrites a note unseen.
#include "updates/RoleNotes.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace orb {

class NotesStore {
  public:
    static constexpr const char* kFileName = "DuvuzU.db";
    // The longest any one operation (a read, a listing, a save) may run, waits for another
    // user's lock included.
    static constexpr std::chrono::milliseconds kStatementLimit{2000};
    // The limit of the operations begun from now on, in every store: kStatementLimit unless set.
    // Tests that list tables far past the list's most set a longer one, so that a slow build on a
    // busy machine is not taken for a database that does not answer.
    static void setStatementLimit(std::chrono::milliseconds limit);
    static std::chrono::milliseconds statementLimit();
    // The longest value, and the longest row, SQLite hands over or writes, in bytes: a little
    // above the longest row the program writes (a code and six notes of kMaxNoteCharacters, three
    // bytes each at most in UTF-8). A longer value is refused before it is read.
    static constexpr int kValueLimitBytes = (1 + kNoteRoleCount) * 3 * kMaxNoteCharacters + 4096;

    // Opens the existing database of `folder`. Nothing, with `error` empty, when the folder holds
    // no database file (the notes are then simply absent). Nothing, with a French reason naming
    // the file in `error`, when it cannot be opened, does not answer within kStatementLimit, or
    // its ARP is not an ordinary table with the seven columns OACI, InfoDUVUZU, InfoDELEGUE,
    // InfoIRIA, InfoSIAR, InfoDISPATCH and InfoPERFO (in any order and letter case, others beside).
    static std::unique_ptr<NotesStore> open(const std::filesystem::path& folder, std::string& error);
    ~NotesStore();
    NotesStore(const NotesStore&) = delete;
    NotesStore& operator=(const NotesStore&) = delete;

    // The notes of one aerodrome (exact code, the first row when there are several); nothing when
    // it has none. A note longer than kMaxNoteCharacters (or than kValueLimitBytes, then refused
    // unread) is not handed over: its refusal says why, and the other notes are. False, with a
    // French reason, on a read error or past the time limit.
    bool find(const std::string& icao, std::optional<StoredNotes>& notes, std::string& error) const;

    // The codes of the rows, in the order of the codes (rows of one code in the order they were
    // added). With `keep`, only the rows whose notes it accepts; a row with a note not handed
    // over (as find) also has its code in `unreadable`. Without `keep` no note is read. A row
    // whose code is too long to be read is passed over and its row number put in
    // `unreadableCodeRows`. Only the codes listed are kept in memory, and the reading stops as soon
    // as more than `most` codes are listed (`pastMost`, no code handed over): a list too long to
    // show costs the reading of `most` + 1 of its rows, whatever the table's size. False, with a
    // French reason, on a read error or past the time limit.
    struct Listing {
        std::size_t rows = 0; // read in the table: all of them unless the reading stopped
        std::vector<std::string> codes;
        std::vector<std::string> unreadable;
        std::vector<long long> unreadableCodeRows;
        bool pastMost = false;
    };
    using NotesFilter = std::function<bool(const StoredNotes&)>;
    bool list(const NotesFilter& keep, Listing& listing, std::string& error,
              std::size_t most = kMaxNotesListed) const;
    // Stores `text` as `role`'s note of `icao` (in its first row, or a new one) when the note
    // stored is still `expected` (the note the user saw, empty when there was none); the other
    // notes keep their stored values. False, with a French reason, when it could not (a text
    // longer than kMaxNoteCharacters, a value the database refuses) or when the note changed
    // meanwhile: nothing changed.
    bool save(const std::string& icao, int role, const std::string& expected, const std::string& text,
              std::string& error);

  private:
    using Deadline = std::chrono::steady_clock::time_point;
    bool outOfTime() const;
    NotesStore(sqlite3* db, std::unique_ptr<Deadline> deadline) : db_(db), deadline_(std::move(deadline)) {}
    // Starts the time of the operation begun now.
    void startClock() const;
    sqlite3* db_;
    // When the operation under way must have ended; SQLite's progress and busy handlers read it.
    std::unique_ptr<Deadline> deadline_;
};

} // namespace orb
