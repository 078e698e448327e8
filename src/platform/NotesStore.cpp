#include "platform/NotesStore.h"

#include "common/Utf8.h"
#include "common/VbText.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <limits>
#include <optional>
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

// One prepared statement. A value it is given and SQLite refuses (a text past the length limit)
// fails it: step() then answers that refusal without running it, and error() says which.
class Statement {
  public:
    Statement(sqlite3* db, const std::string& sql) : db_(db) {
        sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt_, nullptr);
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool ok() const { return stmt_ != nullptr; }
    // Ready to run again, with new values.
    void reset() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
        refused_ = SQLITE_OK;
    }
    void bind(int index, const std::string& text) {
        keepRefusal(sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
    }
    void bind(int index, sqlite3_int64 value) { keepRefusal(sqlite3_bind_int64(stmt_, index, value)); }
    int step() { return refused_ != SQLITE_OK ? refused_ : sqlite3_step(stmt_); }
    // The extended code of the last failure: a value refused, else the statement's own error (a
    // later bind that succeeds clears the database's code, so a refusal is kept here).
    int error() const { return refused_ != SQLITE_OK ? refused_ : sqlite3_extended_errcode(db_); }
    std::string text(int column) const {
        const auto* value = sqlite3_column_text(stmt_, column);
        return value ? std::string(reinterpret_cast<const char*>(value),
                                   static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)))
                     : std::string();
    }
    sqlite3_int64 integer(int column) const { return sqlite3_column_int64(stmt_, column); }
    sqlite3_stmt* handle() const { return stmt_; }
    // The six notes from `first` on, in the order of the roles.
    RoleNoteTexts notes(int first) const {
        RoleNoteTexts out;
        for (int i = 0; i < kNoteRoleCount; ++i) {
            out[static_cast<std::size_t>(i)] = text(first + i);
        }
        return out;
    }

  private:
    void keepRefusal(int rc) {
        if (rc != SQLITE_OK && refused_ == SQLITE_OK) {
            refused_ = rc;
        }
    }
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    int refused_ = SQLITE_OK;
};

constexpr const char* kNoAnswer =
    "la base des notes ne répond pas à temps (occupée par un autre poste, ou trop lente)";

// Why SQLite refused, in French, by its extended error code: its own texts are English.
std::string reasonOf(int code) {
    switch (code & 0xFF) {
    case SQLITE_INTERRUPT:
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return kNoAnswer;
    case SQLITE_READONLY:
        return "la base des notes ne peut pas être modifiée (fichier ou dossier en lecture seule, ou fichier "
               "remplacé par un autre poste depuis son ouverture)";
    case SQLITE_NOTADB: return "le fichier n'est pas une base de données SQLite";
    case SQLITE_CORRUPT: return "la base des notes est abîmée";
    case SQLITE_IOERR: return "erreur de lecture ou d'écriture sur le disque";
    case SQLITE_FULL: return "disque plein";
    case SQLITE_CANTOPEN: return "le fichier ou son journal ne peut pas être ouvert";
    case SQLITE_PERM:
    case SQLITE_AUTH: return "accès refusé";
    case SQLITE_TOOBIG:
        return "une valeur de la base dépasse " + std::to_string(NotesStore::kValueLimitBytes) + " octets";
    case SQLITE_NOMEM: return "mémoire insuffisante";
    case SQLITE_CONSTRAINT: return "une contrainte de la table ARP refuse la valeur";
    case SQLITE_SCHEMA: return "la structure de la base a changé pendant la lecture";
    default: return "erreur de la base de données (code " + std::to_string(code) + ")";
    }
}

std::string reasonOf(sqlite3* db) { return reasonOf(sqlite3_extended_errcode(db)); }

// `what`, and why.
std::string failure(sqlite3* db, const std::string& what) {
    return what + " : " + reasonOf(db);
}
std::string failure(const Statement& statement, const std::string& what) {
    return what + " : " + reasonOf(statement.error());
}

bool execute(sqlite3* db, const char* sql, std::string& error, const std::string& what) {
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

bool tooBig(int code) { return (code & 0xFF) == SQLITE_TOOBIG; }
bool tooBig(sqlite3* db) { return tooBig(sqlite3_extended_errcode(db)); }

// Why a note is not handed over: past the value limit, read not at all; past the note cap, by its
// count of characters.
std::string tooBigNote() {
    return "note illisible : plus de " + groupedCount(NotesStore::kValueLimitBytes) + " octets";
}
std::string tooLongNote(std::size_t characters) {
    return "note illisible : " + groupedCount(characters) + " caractères";
}

// The six notes of row `rowid` (of `icao`) through `select`, the prepared "SELECT <notes> FROM
// ARP WHERE rowid = ?1": each note, or why it is not handed over; a row with a note past the value
// limit is read again note by note. False, with a French reason in `error`, on a read error.
bool readRow(sqlite3* db, Statement& select, sqlite3_int64 rowid, const std::string& icao, StoredNotes& notes,
             std::string& error) {
    notes = {};
    select.reset();
    select.bind(1, rowid);
    int rc = select.step();
    if (rc == SQLITE_ROW) {
        notes.texts = select.notes(0);
    } else if (tooBig(db)) {
        for (int role = 0; role < kNoteRoleCount; ++role) {
            Statement one(db, std::string("SELECT ") + roleColumn(role) + " FROM ARP WHERE rowid = ?1");
            one.bind(1, rowid);
            rc = one.ok() ? one.step() : SQLITE_ERROR;
            if (rc == SQLITE_ROW) {
                notes.texts[static_cast<std::size_t>(role)] = one.text(0);
            } else if (tooBig(db)) {
                notes.refusals[static_cast<std::size_t>(role)] = tooBigNote();
            } else {
                error = failure(db, "Lecture des notes de " + icao + " impossible");
                return false;
            }
        }
    } else {
        error = failure(db, "Lecture des notes de " + icao + " impossible");
        return false;
    }
    for (int role = 0; role < kNoteRoleCount; ++role) {
        std::string& text = notes.texts[static_cast<std::size_t>(role)];
        const std::size_t length = utf16Length(text);
        if (length > static_cast<std::size_t>(kMaxNoteCharacters)) {
            text.clear();
            notes.refusals[static_cast<std::size_t>(role)] = tooLongNote(length);
        }
    }
    return true;
}

// The statement readRow reads a row's notes with.
const std::string& rowNotesQuery() {
    static const std::string query = "SELECT " + [] {
        std::string notes;
        for (int role = 0; role < kNoteRoleCount; ++role) {
            notes += (notes.empty() ? "" : ", ") + std::string(roleColumn(role));
        }
        return notes;
    }() + " FROM ARP WHERE rowid = ?1";
    return query;
}

// Each row's number and code, in the order of the rows, to `each` until it answers false; a row
// whose code is past the value limit (SQLite refuses any expression on it) is passed over and its
// number added to `unreadable`. False, with `what` and a French reason in `error`, on any other
// error.
bool forEachCode(sqlite3* db, const std::function<bool(sqlite3_int64 rowid, const std::string& code)>& each,
                 std::vector<long long>& unreadable, std::string& error,
                 const std::string& what = "Lecture des notes impossible") {
    Statement codes(db, "SELECT rowid, OACI FROM ARP WHERE rowid > ?1 ORDER BY rowid");
    Statement next(db, "SELECT rowid FROM ARP WHERE rowid > ?1 ORDER BY rowid LIMIT 1");
    if (!codes.ok() || !next.ok()) {
        error = failure(db, what);
        return false;
    }
    sqlite3_int64 after = std::numeric_limits<sqlite3_int64>::min();
    for (;;) {
        codes.reset();
        codes.bind(1, after);
        int rc = SQLITE_ROW;
        while ((rc = codes.step()) == SQLITE_ROW) {
            after = codes.integer(0);
            if (!each(after, codes.text(1))) {
                return true;
            }
        }
        if (rc == SQLITE_DONE) {
            return true;
        }
        if (!tooBig(db)) {
            error = failure(db, what);
            return false;
        }
        // The row after the last one read holds the code too long to read: the walk goes on past it.
        next.reset();
        next.bind(1, after);
        if (next.step() != SQLITE_ROW) {
            error = failure(db, what);
            return false;
        }
        after = next.integer(0);
        unreadable.push_back(after);
    }
}

// The first row of `icao`, through the index of the codes when SQLite can; past a row whose code
// it refuses as too long, row by row. Nothing when the aerodrome has no row. False, with a French
// reason in `error`, after `what` (by default, that the notes of `icao` could not be read), on a
// read error.
bool firstRowOf(sqlite3* db, const std::string& icao, std::optional<sqlite3_int64>& row, std::string& error,
                std::string what = {}) {
    if (what.empty()) {
        what = "Lecture des notes de " + icao + " impossible";
    }
    row.reset();
    Statement select(db, "SELECT rowid FROM ARP WHERE OACI = ?1 ORDER BY rowid LIMIT 1");
    if (!select.ok()) {
        error = failure(db, what);
        return false;
    }
    select.bind(1, icao);
    const int rc = select.step();
    if (rc == SQLITE_ROW) {
        row = select.integer(0);
        return true;
    }
    if (rc == SQLITE_DONE) {
        return true;
    }
    if (!tooBig(select.error())) {
        error = failure(select, what);
        return false;
    }
    std::vector<long long> unreadable;
    return forEachCode(
        db,
        [&](sqlite3_int64 rowid, const std::string& code) {
            if (code == icao) {
                row = rowid;
            }
            return !row;
        },
        unreadable, error, what);
}

// Whether ARP may hold more than `most` rows: its row numbers span more than `most` values. Two
// lookups at the ends of the table, whatever its size. Nothing on a read error.
std::optional<bool> mayHoldMoreRowsThan(sqlite3* db, std::size_t most) {
    Statement ends(db, "SELECT (SELECT min(rowid) FROM ARP), (SELECT max(rowid) FROM ARP)");
    if (!ends.ok() || ends.step() != SQLITE_ROW) {
        return std::nullopt;
    }
    if (sqlite3_column_type(ends.handle(), 0) == SQLITE_NULL) {
        return false; // no row
    }
    // Unsigned, the difference of any two row numbers is exact.
    const auto span =
        static_cast<std::uint64_t>(ends.integer(1)) - static_cast<std::uint64_t>(ends.integer(0));
    return span >= most;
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
        error = "La base des notes " + path + " ne peut pas être ouverte (" +
                (db ? reasonOf(db) : std::string("mémoire insuffisante")) + ") : les notes restent fermées.";
        sqlite3_close(db);
        return nullptr;
    }
    // The file's own schema (views, triggers, default values) runs no function that could reach
    // outside the database, and no statement may change the database's structure or corrupt it.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    // One huge value (a note pasted from a whole document by another program) is refused as soon
    // as its length is read, before any of it is loaded: the progress handler could not cut it.
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, kValueLimitBytes);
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

namespace {
std::atomic<std::chrono::milliseconds::rep> limitInForce{NotesStore::kStatementLimit.count()};
} // namespace

void NotesStore::setStatementLimit(std::chrono::milliseconds limit) {
    limitInForce = limit.count();
}

std::chrono::milliseconds NotesStore::statementLimit() {
    return std::chrono::milliseconds(limitInForce.load());
}

void NotesStore::startClock() const {
    *deadline_ = Clock::now() + statementLimit();
}

bool NotesStore::outOfTime() const {
    return Clock::now() > *deadline_;
}

bool NotesStore::find(const std::string& icao, std::optional<StoredNotes>& notes, std::string& error) const {
    startClock();
    notes.reset();
    std::optional<sqlite3_int64> rowid;
    if (!firstRowOf(db_, icao, rowid, error)) {
        return false;
    }
    if (!rowid) {
        return true;
    }
    Statement row(db_, rowNotesQuery());
    if (!row.ok()) {
        error = failure(db_, "Lecture des notes de " + icao + " impossible");
        return false;
    }
    StoredNotes read;
    if (!readRow(db_, row, *rowid, icao, read, error)) {
        return false;
    }
    notes = std::move(read);
    return true;
}

bool NotesStore::list(const NotesFilter& keep, Listing& listing, std::string& error, std::size_t most) const {
    startClock();
    listing = {};
    const auto failed = [&] {
        listing = {};
        error = failure(db_, "Lecture des notes impossible");
        return false;
    };
    // One read transaction: the rows read second are those listed first, whatever another user
    // saves meanwhile, and the file is locked once rather than once per row.
    if (!execute(db_, "BEGIN", error, "Lecture des notes impossible")) {
        listing = {};
        return false;
    }
    struct EndRead {
        sqlite3* db;
        ~EndRead() {
            if (sqlite3_get_autocommit(db) == 0 && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
                sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            }
        }
    } endRead{db_};
    // Whether a row is listed: with `keep`, its notes are read (one row in memory at a time) and
    // kept or not. False, with `rowError`, on a read error or past the time limit.
    Statement row(db_, rowNotesQuery());
    if (keep && !row.ok()) {
        return failed();
    }
    std::string rowError;
    const auto listed = [&](sqlite3_int64 rowid, const std::string& icao, bool& kept) {
        kept = true;
        if (!keep) {
            return true;
        }
        if (outOfTime()) {
            rowError = std::string("Lecture des notes impossible : ") + kNoAnswer;
            return false;
        }
        StoredNotes notes;
        if (!readRow(db_, row, rowid, icao, notes, rowError)) {
            return false;
        }
        if (notes.anyRefused()) {
            listing.unreadable.push_back(icao);
        }
        kept = keep(notes);
        return true;
    };
    const std::optional<bool> large = mayHoldMoreRowsThan(db_, most);
    if (!large) {
        return failed();
    }
    if (*large) {
        // A list of more than `most` codes: the rows are read in the order they were added, and
        // the reading stops at the first code past the most, whatever the table's size (a sort of
        // the table would read every row before the first). The codes listed are put in order
        // after; rows of one code give the same code, whichever comes first.
        const bool walked = forEachCode(
            db_,
            [&](sqlite3_int64 rowid, const std::string& icao) {
                ++listing.rows;
                bool kept = false;
                if (!listed(rowid, icao, kept)) {
                    return false;
                }
                if (kept) {
                    listing.codes.push_back(icao);
                }
                listing.pastMost = listing.codes.size() > most;
                return !listing.pastMost;
            },
            listing.unreadableCodeRows, error);
        if (!walked || !rowError.empty()) {
            listing = {};
            error = rowError.empty() ? error : rowError;
            return false;
        }
        listing.rows += listing.unreadableCodeRows.size();
        if (listing.pastMost) {
            listing.codes.clear();
            listing.unreadable.clear();
            return true;
        }
        std::sort(listing.codes.begin(), listing.codes.end());
        std::sort(listing.unreadable.begin(), listing.unreadable.end());
        return true;
    }
    // At most `most` rows. The codes first, without any note: a sort of whole rows would load every
    // note at once. Rows of one code in the order they were added, the first being the one find and
    // save use.
    std::vector<std::pair<std::string, sqlite3_int64>> rows;
    {
        Statement select(db_, "SELECT rowid, OACI FROM ARP ORDER BY OACI, rowid");
        if (!select.ok()) {
            return failed();
        }
        int rc = SQLITE_ROW;
        while ((rc = select.step()) == SQLITE_ROW) {
            if (keep) {
                rows.emplace_back(select.text(1), select.integer(0));
            } else {
                listing.codes.push_back(select.text(1));
            }
        }
        if (rc != SQLITE_DONE && !tooBig(db_)) {
            return failed();
        }
        if (rc != SQLITE_DONE) {
            // A code too long to read stops the sort: the codes are read row by row instead, past
            // such a row, and put in order here.
            rows.clear();
            listing.codes.clear();
            if (!forEachCode(
                    db_,
                    [&rows](sqlite3_int64 rowid, const std::string& code) {
                        rows.emplace_back(code, rowid);
                        return true;
                    },
                    listing.unreadableCodeRows, error)) {
                listing = {};
                return false;
            }
            std::sort(rows.begin(), rows.end());
            if (!keep) {
                listing.codes.reserve(rows.size());
                for (auto& [code, rowid] : rows) {
                    listing.codes.push_back(std::move(code));
                }
                rows.clear();
            }
        }
    }
    listing.rows = (keep ? rows.size() : listing.codes.size()) + listing.unreadableCodeRows.size();
    // Then each row's notes, in the order of the codes.
    for (const auto& [icao, rowid] : rows) {
        bool kept = false;
        if (!listed(rowid, icao, kept)) {
            listing = {};
            error = rowError;
            return false;
        }
        if (kept) {
            listing.codes.push_back(icao);
        }
    }
    return true;
}

bool NotesStore::save(const std::string& icao, int role, const std::string& expected, const std::string& text,
                      std::string& error) {
    if (role < 0 || role >= kNoteRoleCount) {
        return false;
    }
    // Every refusal says this once, then why.
    const std::string notSaved = "La note de " + icao + " n'a pas pu être enregistrée";
    // Past the cap, a note would be refused by every reader: it is not written.
    if (const std::size_t length = utf16Length(text); length > static_cast<std::size_t>(kMaxNoteCharacters)) {
        error = notSaved + " : elle compte " + groupedCount(length) + " caractères, plus que les " +
                groupedCount(static_cast<std::size_t>(kMaxNoteCharacters)) + " permis.";
        return false;
    }
    startClock();
    if (!execute(db_, "BEGIN IMMEDIATE", error, notSaved)) {
        return false;
    }
    // Why `statement` failed, and nothing of the transaction kept.
    const auto rollback = [&](const Statement& statement, const std::string& what) {
        error = failure(statement, what);
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    };
    // The first row of the aerodrome and the role's note, read again inside the transaction: only
    // the note the user saw is replaced.
    std::optional<sqlite3_int64> row;
    if (!firstRowOf(db_, icao, row, error, notSaved)) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    std::string stored;
    bool storedReadable = true;
    if (row) {
        Statement note(db_, std::string("SELECT ") + roleColumn(role) + " FROM ARP WHERE rowid = ?1");
        note.bind(1, *row);
        const int rc = note.ok() ? note.step() : SQLITE_ERROR;
        if (rc == SQLITE_ROW) {
            stored = note.text(0);
            storedReadable = utf16Length(stored) <= static_cast<std::size_t>(kMaxNoteCharacters);
        } else if (tooBig(note.error())) {
            storedReadable = false;
        } else {
            return rollback(note, notSaved);
        }
    }
    if (!storedReadable || stored != expected) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        error = "La note " + std::string(roleHeading(role)) + " de " + icao +
                " a changé depuis qu'elle est affichée (un autre poste l'a enregistrée) : rien n'est enregistré. "
                "Rouvrez les notes pour la lire avant de la remplacer.";
        return false;
    }
    // The row goes when every note is empty once this one is written. A row that holds a value past
    // the limit cannot be written again without loading it whole: it is left as it is.
    bool empty = noteToStore(text).empty();
    for (int other = 0; other < kNoteRoleCount && row; ++other) {
        if (other == role) {
            continue;
        }
        Statement blank(db_, std::string("SELECT coalesce(trim(") + roleColumn(other) + ", ' '), '') = '' FROM ARP "
                                                                                          "WHERE rowid = ?1");
        blank.bind(1, *row);
        const int rc = blank.ok() ? blank.step() : SQLITE_ERROR;
        if (rc == SQLITE_ROW) {
            empty = empty && blank.integer(0) != 0;
        } else if (tooBig(blank.error())) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            error = notSaved + " : sa note " + std::string(roleHeading(other)) + " dépasse " +
                    groupedCount(kValueLimitBytes) + " octets, et la ligne qui la porte ne peut pas être réécrite.";
            return false;
        } else {
            return rollback(blank, notSaved);
        }
    }
    const auto run = [&](Statement& change) { return change.ok() && change.step() == SQLITE_DONE; };
    if (empty && row) {
        Statement remove(db_, "DELETE FROM ARP WHERE rowid = ?1");
        remove.bind(1, *row);
        if (!run(remove)) {
            return rollback(remove, notSaved);
        }
    } else if (!empty && row) {
        Statement update(db_, std::string("UPDATE ARP SET ") + roleColumn(role) + " = ?1 WHERE rowid = ?2");
        update.bind(1, text);
        update.bind(2, *row);
        if (!run(update)) {
            return rollback(update, notSaved);
        }
    } else if (!empty) {
        static_assert(kColumns.size() == 7, "one value bound for each column");
        Statement insert(db_, "INSERT INTO ARP(" + columnList() + ") VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)");
        insert.bind(1, icao);
        for (int i = 0; i < kNoteRoleCount; ++i) {
            insert.bind(2 + i, i == role ? text : std::string());
        }
        if (!run(insert)) {
            return rollback(insert, notSaved);
        }
    }
    if (!execute(db_, "COMMIT", error, notSaved)) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    return true;
}

} // namespace orb
