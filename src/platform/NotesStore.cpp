#include "platform/NotesStore.h"

#include <sqlite3.h>

#include <array>

namespace orb {
namespace {

// Column of each role number.
constexpr std::array<const char*, kNoteRoleCount> kColumns = {"InfoDUVUZU", "InfoDELEGUE", "InfoIRIA",
                                                          "InfoSIAR",   "InfoDISPATCH", "InfoPERFO"};

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS ARP(OACI TEXT UNIQUE NOT NULL,"
    " InfoDELEGUE TEXT NOT NULL DEFAULT '', InfoIRIA TEXT NOT NULL DEFAULT '',"
    " InfoDUVUZU TEXT NOT NULL DEFAULT '', InfoSIAR TEXT NOT NULL DEFAULT '',"
    " InfoDISPATCH TEXT NOT NULL DEFAULT '', InfoPERFO TEXT NOT NULL DEFAULT '')";

constexpr const char* kSelectColumns =
    "SELECT OACI, InfoDUVUZU, InfoDELEGUE, InfoIRIA, InfoSIAR, InfoDISPATCH, InfoPERFO FROM ARP";

class Statement {
public:
    Statement(sqlite3* db, const std::string& sql) { sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool ok() const { return stmt_ != nullptr; }
    void bind(int index, const std::string& text) {
        sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    int step() { return sqlite3_step(stmt_); }
    std::string text(int column) const {
        const auto* value = sqlite3_column_text(stmt_, column);
        return value ? std::string(reinterpret_cast<const char*>(value),
                                   static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)))
                     : std::string();
    }
    AerodromeNotes row() const {
        AerodromeNotes out;
        out.icao = text(0);
        for (int i = 0; i < kNoteRoleCount; ++i) {
            out.notes[static_cast<std::size_t>(i)] = text(i + 1);
        }
        return out;
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

std::string failure(sqlite3* db, const char* what) {
    return std::string(what) + " (" + sqlite3_errmsg(db) + ")";
}

bool execute(sqlite3* db, const char* sql, std::string& error, const char* what) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        error = failure(db, what);
        return false;
    }
    return true;
}

} // namespace

std::unique_ptr<NotesStore> NotesStore::open(const std::filesystem::path& folder, std::string& error) {
    sqlite3* db = nullptr;
    const std::string path = (folder / kFileName).string();
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        error = "La base des notes " + path + " ne peut pas être ouverte" + (db ? " (" + std::string(sqlite3_errmsg(db)) + ")" : "");
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 5000);
    if (!execute(db, kSchema, error, "La table des notes ne peut pas être créée")) {
        error = path + " : " + error;
        sqlite3_close(db);
        return nullptr;
    }
    return std::unique_ptr<NotesStore>(new NotesStore(db));
}

NotesStore::~NotesStore() { sqlite3_close(db_); }

bool NotesStore::find(const std::string& icao, std::optional<RoleNoteTexts>& notes, std::string& error) const {
    notes.reset();
    Statement select(db_, std::string(kSelectColumns) + " WHERE OACI = ?1");
    if (!select.ok()) {
        error = failure(db_, "Lecture des notes impossible");
        return false;
    }
    select.bind(1, icao);
    const int rc = select.step();
    if (rc == SQLITE_ROW) {
        notes = select.row().notes;
    } else if (rc != SQLITE_DONE) {
        error = failure(db_, "Lecture des notes impossible");
        return false;
    }
    return true;
}

bool NotesStore::all(std::vector<AerodromeNotes>& rows, std::string& error) const {
    rows.clear();
    Statement select(db_, std::string(kSelectColumns) + " ORDER BY OACI");
    if (!select.ok()) {
        error = failure(db_, "Lecture des notes impossible");
        return false;
    }
    int rc = SQLITE_ROW;
    while ((rc = select.step()) == SQLITE_ROW) {
        rows.push_back(select.row());
    }
    if (rc != SQLITE_DONE) {
        error = failure(db_, "Lecture des notes impossible");
        return false;
    }
    return true;
}

bool NotesStore::save(const std::string& icao, int role, const std::string& text, std::string& error) {
    if (role < 0 || role >= kNoteRoleCount) {
        return false;
    }
    if (!execute(db_, "BEGIN IMMEDIATE", error, "La base des notes est occupée")) {
        return false;
    }
    const auto rollback = [&] {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    };
    std::optional<RoleNoteTexts> stored;
    if (!find(icao, stored, error)) {
        return rollback();
    }
    RoleNoteTexts notes = stored.value_or(RoleNoteTexts{});
    notes[static_cast<std::size_t>(role)] = text;
    bool empty = true;
    for (const std::string& note : notes) {
        empty = empty && noteToStore(note).empty();
    }
    int rc = SQLITE_DONE;
    if (empty) {
        Statement remove(db_, "DELETE FROM ARP WHERE OACI = ?1");
        if (!remove.ok()) {
            error = failure(db_, "Enregistrement de la note impossible");
            return rollback();
        }
        remove.bind(1, icao);
        rc = remove.step();
    } else {
        Statement upsert(db_, std::string("INSERT INTO ARP(OACI, ") + kColumns[static_cast<std::size_t>(role)] +
                                  ") VALUES(?1, ?2) ON CONFLICT(OACI) DO UPDATE SET " +
                                  kColumns[static_cast<std::size_t>(role)] + " = excluded." +
                                  kColumns[static_cast<std::size_t>(role)]);
        if (!upsert.ok()) {
            error = failure(db_, "Enregistrement de la note impossible");
            return rollback();
        }
        upsert.bind(1, icao);
        upsert.bind(2, text);
        rc = upsert.step();
    }
    if (rc != SQLITE_DONE) {
        error = failure(db_, "Enregistrement de la note impossible");
        return rollback();
    }
    if (!execute(db_, "COMMIT", error, "Enregistrement de la note impossible")) {
        return rollback();
    }
    return true;
}

} // namespace orb
