// The role notes database with 10,000 aerodromes holding notes and one whose note is 20 MB (pasted
// by another program): the indexed lookup of one code, the lookup of the huge note (refused
// before it is read), the "Cherche" and "Tous" lists over all rows, and one save.
#include "TempFolder.h"
#include "platform/NotesStore.h"

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>

namespace {

using namespace orb;

struct NotesFixture {
    std::filesystem::path folder;
    std::unique_ptr<NotesStore> store;

    NotesFixture() {
        folder = bench::makeTempFolder("orbelins-notes-bench");
        // The program never creates the database: it is made here as the airline makes it, its
        // 10,000 notes in one transaction.
        sqlite3* db = nullptr;
        char* message = nullptr;
        const bool opened = sqlite3_open((folder / NotesStore::kFileName).c_str(), &db) == SQLITE_OK;
        const int made = !opened ? SQLITE_CANTOPEN : sqlite3_exec(db,
                     "CREATE TABLE ARP(OACI TEXT, InfoDELEGUE TEXT, InfoIRIA TEXT, InfoDUVUZU TEXT, InfoSIAR TEXT,"
                     " InfoDISPATCH TEXT, InfoPERFO TEXT);"
                     "CREATE INDEX byCode ON ARP(OACI);"
                     "INSERT INTO ARP(OACI, InfoIRIA) VALUES('ZBIG', printf('%.*c', 20000000, 'x'));"
                     "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 9999) "
                     "INSERT INTO ARP SELECT printf('Z%03d', i), '', '', '', '', '', "
                     "'Note de travail numéro ' || i || ' : piste courte.' FROM n;",
                     nullptr, nullptr, &message);
        if (made != SQLITE_OK) {
            std::fprintf(stderr, "the notes database cannot be made: %s\n", message ? message : sqlite3_errmsg(db));
            std::abort();
        }
        sqlite3_free(message);
        sqlite3_close(db);
        std::string error;
        store = NotesStore::open(folder, error);
        if (!store) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::abort();
        }
    }
    ~NotesFixture() { std::filesystem::remove_all(folder); }
};

NotesFixture& fixture() {
    static NotesFixture f;
    return f;
}

void BM_NotesLookupByCode(benchmark::State& state) {
    NotesStore& store = *fixture().store;
    std::optional<StoredNotes> notes;
    std::string error;
    for (auto _ : state) {
        store.find("Z7777", notes, error);
        benchmark::DoNotOptimize(notes);
    }
}
BENCHMARK(BM_NotesLookupByCode);

// The 20 MB note: refused as soon as its length is read, the other notes of its row read.
void BM_NotesLookupOfAHugeNote(benchmark::State& state) {
    NotesStore& store = *fixture().store;
    std::optional<StoredNotes> notes;
    std::string error;
    for (auto _ : state) {
        const bool read = store.find("ZBIG", notes, error);
        benchmark::DoNotOptimize(read);
    }
    if (!notes || !notes->refused(2)) { // the IRIA note
        state.SkipWithError("the huge note was not refused");
    }
}
BENCHMARK(BM_NotesLookupOfAHugeNote)->Unit(benchmark::kMicrosecond);

void BM_NotesSearchAll(benchmark::State& state) {
    NotesStore& store = *fixture().store;
    NotesStore::Listing listing;
    std::string error;
    const NotesStore::NotesFilter search = [](const StoredNotes& notes) {
        return listedByRoleCommand(80, notes, "numéro 99");
    };
    for (auto _ : state) {
        store.list(search, listing, error);
        benchmark::DoNotOptimize(listing);
    }
}
BENCHMARK(BM_NotesSearchAll)->Unit(benchmark::kMillisecond);

// "Tous": the codes alone, no note read.
void BM_NotesListEveryCode(benchmark::State& state) {
    NotesStore& store = *fixture().store;
    NotesStore::Listing listing;
    std::string error;
    for (auto _ : state) {
        store.list({}, listing, error);
        benchmark::DoNotOptimize(listing);
    }
}
BENCHMARK(BM_NotesListEveryCode)->Unit(benchmark::kMillisecond);

void BM_NotesSave(benchmark::State& state) {
    NotesStore& store = *fixture().store;
    std::string error;
    // The SIAR note stored, which each save replaces: read first, since the benchmark runs this
    // function several times over the same database.
    std::optional<StoredNotes> stored;
    if (!store.find("Z4242", stored, error) || !stored) {
        state.SkipWithError("the note to replace cannot be read");
        return;
    }
    std::string last = stored->texts[3];
    int i = 0;
    for (auto _ : state) {
        const std::string next = "Note revue " + std::to_string(++i);
        if (!store.save("Z4242", 3, last, next, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        last = next;
    }
}
BENCHMARK(BM_NotesSave)->Unit(benchmark::kMillisecond);

} // namespace
