// The role notes database with 10,000 aerodromes holding notes: the indexed lookup of one code
// beside a walk of every row comparing codes (how a table without an index is searched), the
// "Cherche" list over all notes, and one save.
#include "platform/NotesStore.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

using namespace orb;

struct NotesFixture {
    std::filesystem::path folder;
    std::unique_ptr<NotesStore> store;

    NotesFixture() {
        folder = std::filesystem::temp_directory_path() / "orbelins-notes-bench";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        createAsTheAirlineDoes();
        std::string error;
        store = NotesStore::open(folder, error);
        if (!store) {
            std::fprintf(stderr, "bench_NotesStore: the notes database does not open: %s\n", error.c_str());
            std::exit(1);
        }
    }
    ~NotesFixture() { std::filesystem::remove_all(folder); }

    // The program never creates the database: the airline's file holds the table ARP, seven text
    // columns and no key of its own, here with one note for each of 10,000 aerodromes (written in
    // one transaction: a save each would take minutes of disk syncs before the first benchmark).
    void createAsTheAirlineDoes() const {
        sqlite3* db = nullptr;
        const std::string file = (folder / "DuvuzU.db").string();
        std::string script =
            "CREATE TABLE ARP(OACI TEXT, InfoDUVUZU TEXT, InfoDELEGUE TEXT, InfoIRIA TEXT, InfoSIAR TEXT,"
            " InfoDISPATCH TEXT, InfoPERFO TEXT);\nBEGIN;\n";
        for (int i = 0; i < 10000; ++i) {
            char code[8];
            std::snprintf(code, sizeof code, "Z%03d", i);
            std::string values = std::string("'") + code + "'";
            for (int role = 0; role < kNoteRoleCount; ++role) {
                values += role == i % kNoteRoleCount
                              ? ", 'Note de travail numéro " + std::to_string(i) + " : piste courte.'"
                              : ", ''";
            }
            script += "INSERT INTO ARP VALUES(" + values + ");\n";
        }
        script += "COMMIT;";
        char* message = nullptr;
        const bool made = sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
                          sqlite3_exec(db, script.c_str(), nullptr, nullptr, &message) == SQLITE_OK;
        if (!made) {
            std::fprintf(stderr, "bench_NotesStore: %s cannot be made: %s\n", file.c_str(),
                         message ? message : sqlite3_errmsg(db));
            std::exit(1);
        }
        sqlite3_free(message);
        sqlite3_close(db);
    }
};

NotesFixture& fixture() {
    static NotesFixture f;
    return f;
}

void BM_NotesLookupByCode(benchmark::State& state) {
    NotesStore& store = *fixture().store;
    std::optional<RoleNoteTexts> notes;
    std::string error;
    for (auto _ : state) {
        store.find("Z7777", notes, error);
        benchmark::DoNotOptimize(notes);
    }
}
BENCHMARK(BM_NotesLookupByCode);

void BM_NotesLookupByWalkingEveryRow(benchmark::State& state) {
    NotesStore& store = *fixture().store;
    std::vector<AerodromeNotes> rows;
    std::string error;
    for (auto _ : state) {
        store.all(rows, error);
        const AerodromeNotes* found = nullptr;
        for (const AerodromeNotes& row : rows) {
            if (row.icao == "Z7777") {
                found = &row;
            }
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_NotesLookupByWalkingEveryRow)->Unit(benchmark::kMillisecond);

void BM_NotesSearchAll(benchmark::State& state) {
    NotesStore& store = *fixture().store;
    std::vector<AerodromeNotes> rows;
    std::string error;
    for (auto _ : state) {
        store.all(rows, error);
        int listed = 0;
        for (const AerodromeNotes& row : rows) {
            listed += listedByRoleCommand(80, row.notes, "numéro 99") ? 1 : 0;
        }
        benchmark::DoNotOptimize(listed);
    }
}
BENCHMARK(BM_NotesSearchAll)->Unit(benchmark::kMillisecond);

void BM_NotesSave(benchmark::State& state) {
    NotesStore& store = *fixture().store;
    std::string error;
    int i = 0;
    for (auto _ : state) {
        store.save("Z0042", 3, "Note revue " + std::to_string(++i), error);
    }
}
BENCHMARK(BM_NotesSave)->Unit(benchmark::kMillisecond);

} // namespace
