#include "platform/NotesStore.h"

#include "common/VbText.h"

#include <sqlite3.h>

#include <array>
#include <set>
#include <thread>

namespace orb {
namespace {

using Clock = std::chrono::steady_clock;

// The columns of ARP the program uses: the aerodrome's code, then the note of each role number.
constexpr std::array<const char*, 1 + kNoteRoleCount> kColumns = {
    "OACI", "InfoDUVUZU", "InfoDELEGUE", "InfoIRIA", "InfoSIAR", "InfoDISPATCH", "InfoPERFO"};

const char* roleColumn(int role) {
    return kColumns[static_cast<std::size_t>(1 + role)];
}

// kColumns as a statement lists them: "OACI, InfoDUVUZU, …, InfoPERFO".
const std::string& columnList() {
    static const std::string list = [] {
        std::string out;
        for (const char* column : kColumns) {
            out += (out.empty() ? "" : ", ") + std::string(column);
        }
        return out;
    }();
    return list;
}

// SQLite's progress handler, every thousand steps of a statement: a statement past its deadline
// is interrupted.
int pastDeadline(void* deadline) {
    return Clock::now() > *static_cast<const Clock::time_point*>(deadline) ? 1 : 0;
}

// SQLite's busy handler: another user's lock is waited for, in short sleeps, until the deadline.
int waitForLock(void* deadline, int /*attempts*/) {
    if (Clock::now() >= *static_cast<const Clock::time_point*>(deadline)) {
        return 0;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return 1;
}

class Statement {
  public:
    Statement(sqlite3* db, const std::string& sql) {
        sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt_, nullptr);
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool ok() const { return stmt_ != nullptr; }
    void bind(int index, const std::string& text) {
        sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    void bind(int index, sqlite3_int64 value) { sqlite3_bind_int64(stmt_, index, value); }
    int step() { return sqlite3_step(stmt_); }
    std::string text(int column) const {
        const auto* value = sqlite3_column_text(stmt_, column);
        return value ? std::string(reinterpret_cast<const char*>(value),
                                   static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)))
                     : std::string();
    }
    sqlite3_int64 integer(int column) const { return sqlite3_column_int64(stmt_, column); }
    // The six notes from `first` on, in the order of the roles.
    RoleNoteTexts notes(int first) const {
        RoleNoteTexts out;
        for (int i = 0; i < kNoteRoleCount; ++i) {
            out[static_cast<std::size_t>(i)] = text(first + i);
        }
        return out;
    }

  private:
    sqlite3_stmt* stmt_ = nullptr;
};

// `what`, and why: a lock or a slow statement ended by the time limit says so in plain words.
std::string failure(sqlite3* db, const std::string& what) {
    const int code = sqlite3_extended_errcode(db) & 0xFF;
    if (code == SQLITE_INTERRUPT || code == SQLITE_BUSY || code == SQLITE_LOCKED) {
        return what +
               " : la base des notes ne répond pas à temps (occupée par un autre poste, ou trop lente)";
    }
    return what + " (" + sqlite3_errmsg(db) + ")";
}

bool execute(sqlite3* db, const char* sql, std::string& error, const char* what) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        error = failure(db, what);
        return false;
    }
    return true;
}

// Why `db`'s ARP cannot hold the notes: not there, a view or a virtual table, a column missing
// or computed, no row numbers. Empty when it is an ordinary table with the seven columns.
std::string tableProblem(sqlite3* db) {
    // A trigger may bear a table's name: only tables and views can be what ARP names.
    Statement kind(db, "SELECT type, sql FROM sqlite_schema WHERE name = 'ARP' COLLATE NOCASE "
                       "AND type IN ('table', 'view')");
    if (!kind.ok()) {
        return failure(db, "sa structure est illisible");
    }
    const int rc = kind.step();
    if (rc == SQLITE_DONE) {
        return "elle n'a pas de table ARP";
    }
    if (rc != SQLITE_ROW) {
        return failure(db, "sa structure est illisible");
    }
    if (kind.text(0) != "table") {
        return "ARP y est une vue, pas une table";
    }
    if (toLowerAscii(kind.text(1)).starts_with("create virtual")) {
        return "ARP y est une table virtuelle, pas une table";
    }
    std::set<std::string> missing;
    for (const char* column : kColumns) {
        missing.insert(toLowerAscii(column));
    }
    Statement columns(db, "PRAGMA table_xinfo(ARP)");
    if (!columns.ok()) {
        return failure(db, "les colonnes de la table ARP sont illisibles");
    }
    int step = SQLITE_ROW;
    while ((step = columns.step()) == SQLITE_ROW) {
        const std::string name = toLowerAscii(columns.text(1));
        if (missing.count(name) != 0 && columns.integer(6) != 0) {
            return "la colonne " + columns.text(1) + " de la table ARP est calculée";
        }
        missing.erase(name);
    }
    if (step != SQLITE_DONE) {
        return failure(db, "les colonnes de la table ARP sont illisibles");
    }
    if (!missing.empty()) {
        std::string names;
        for (const char* column : kColumns) {
            if (missing.count(toLowerAscii(column)) != 0) {
                names += (names.empty() ? "" : ", ") + std::string(column);
            }
        }
        return "il manque à la table ARP " +
               std::string(missing.size() > 1 ? "les colonnes " : "la colonne ") + names;
    }
    if (!Statement(db, "SELECT rowid FROM ARP LIMIT 0").ok()) {
        return "la table ARP n'a pas de numéros de ligne (WITHOUT ROWID)";
    }
    return {};
}

} // namespace

std::unique_ptr<NotesStore> NotesStore::open(const std::filesystem::path& folder, std::string& error) {
    error.clear();
    const std::filesystem::path file = folder / kFileName;
    std::error_code ec;
    if (std::filesystem::status(file, ec).type() == std::filesystem::file_type::not_found) {
        return nullptr; // the notes are absent, never created here
    }
    const std::string path = file.string();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        error = "La base des notes " + path + " ne peut pas être ouverte" +
                (db ? " (" + std::string(sqlite3_errmsg(db)) + ")" : std::string()) +
                " : les notes restent fermées.";
        sqlite3_close(db);
        return nullptr;
    }
    // The file's own schema (views, triggers, default values) runs no function that could reach
    // outside the database, and no statement may change the database's structure or corrupt it.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    auto deadline = std::make_unique<Deadline>();
    sqlite3_progress_handler(db, 1000, pastDeadline, deadline.get());
    sqlite3_busy_handler(db, waitForLock, deadline.get());
    std::unique_ptr<NotesStore> store(new NotesStore(db, std::move(deadline)));
    store->startClock();
    if (const std::string problem = tableProblem(db); !problem.empty()) {
        error = "La base des notes " + path + " est refusée : " + problem + ". Les notes restent fermées.";
        return nullptr;
    }
    return store;
}

NotesStore::~NotesStore() {
    sqlite3_close(db_);
}

void NotesStore::startClock() const {
    *deadline_ = Clock::now() + kStatementLimit;
}

bool NotesStore::find(const std::string& icao, std::optional<RoleNoteTexts>& notes,
                      std::string& error) const {
    startClock();
    notes.reset();
    Statement select(db_, "SELECT " + columnList() + " FROM ARP WHERE OACI = ?1 ORDER BY rowid LIMIT 1");
    if (!select.ok()) {
        error = failure(db_, "Lecture des notes impossible");
        return false;
    }
    select.bind(1, icao);
    const int rc = select.step();
    if (rc == SQLITE_ROW) {
        notes = select.notes(1);
    } else if (rc != SQLITE_DONE) {
        error = failure(db_, "Lecture des notes impossible");
        return false;
    }
    return true;
}

bool NotesStore::all(std::vector<AerodromeNotes>& rows, std::string& error) const {
    startClock();
    rows.clear();
    // Rows of one code in the order they were added, the first being the one find and save use.
    Statement select(db_, "SELECT " + columnList() + " FROM ARP ORDER BY OACI, rowid");
    if (!select.ok()) {
        error = failure(db_, "Lecture des notes impossible");
        return false;
    }
    int rc = SQLITE_ROW;
    while ((rc = select.step()) == SQLITE_ROW) {
        rows.push_back({select.text(0), select.notes(1)});
    }
    if (rc != SQLITE_DONE) {
        rows.clear();
        error = failure(db_, "Lecture des notes impossible");
        return false;
    }
    return true;
}

bool NotesStore::save(const std::string& icao, int role, const std::string& text, std::string& error) {
    if (role < 0 || role >= kNoteRoleCount) {
        return false;
    }
    startClock();
    if (!execute(db_, "BEGIN IMMEDIATE", error, "La note n'a pas pu être enregistrée")) {
        return false;
    }
    const auto rollback = [&](const char* what) {
        error = failure(db_, what);
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    };
    // The first row of the aerodrome, read again inside the transaction.
    std::optional<sqlite3_int64> row;
    RoleNoteTexts notes{};
    {
        Statement select(db_, "SELECT rowid, " + columnList() +
                                  " FROM ARP WHERE OACI = ?1 ORDER BY rowid LIMIT 1");
        if (!select.ok()) {
            return rollback("Lecture des notes impossible");
        }
        select.bind(1, icao);
        const int rc = select.step();
        if (rc == SQLITE_ROW) {
            row = select.integer(0);
            notes = select.notes(2);
        } else if (rc != SQLITE_DONE) {
            return rollback("Lecture des notes impossible");
        }
    }
    notes[static_cast<std::size_t>(role)] = text;
    bool empty = true;
    for (const std::string& note : notes) {
        empty = empty && noteToStore(note).empty();
    }
    const auto run = [&](Statement& change) { return change.ok() && change.step() == SQLITE_DONE; };
    if (empty && row) {
        Statement remove(db_, "DELETE FROM ARP WHERE rowid = ?1");
        remove.bind(1, *row);
        if (!run(remove)) {
            return rollback("Enregistrement de la note impossible");
        }
    } else if (!empty && row) {
        Statement update(db_, std::string("UPDATE ARP SET ") + roleColumn(role) + " = ?1 WHERE rowid = ?2");
        update.bind(1, text);
        update.bind(2, *row);
        if (!run(update)) {
            return rollback("Enregistrement de la note impossible");
        }
    } else if (!empty) {
        static_assert(kColumns.size() == 7, "one value bound for each column");
        Statement insert(db_, "INSERT INTO ARP(" + columnList() + ") VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)");
        insert.bind(1, icao);
        for (int i = 0; i < kNoteRoleCount; ++i) {
            insert.bind(2 + i, notes[static_cast<std::size_t>(i)]);
        }
        if (!run(insert)) {
            return rollback("Enregistrement de la note impossible");
        }
    }
    if (!execute(db_, "COMMIT", error, "Enregistrement de la note impossible")) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    return true;
}

} // namespace orb
