// The role notes database with 10,000 aerodromes holding notes: the indexed lookup of one code
// beside a walk of every row comparing codes (how a table without an index is searched), the
// "Cherche" list over all notes, and one save.
#include "platform/NotesStore.h"

#include <benchmark/benchmark.h>

#include <cstdio>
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
        std::string error;
        store = NotesStore::open(folder, error);
        for (int i = 0; i < 10000; ++i) {
            char code[8];
            std::snprintf(code, sizeof code, "Z%03d", i);
            store->save(code, i % kNoteRoleCount, "Note de travail numéro " + std::to_string(i) + " : piste courte.", error);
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
