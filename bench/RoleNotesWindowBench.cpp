// The role lists as the main window runs them, the list's filling counted: "Tous" and "IRIA" on a
// notes table of 1,000,001 rows (refused with a message, the list left as it was, after reading
// the rows up to the first code past the most a list shows) and "Tous" on one of the most rows a
// list shows (every code read and put into List1). The data folder is a temporary one whose
// files link to the sample; the notes database lies in its company documents folder.
#include "SampleWindow.h"

#include "mainwindow/MainControlsWidget.h"
#include "platform/NotesStore.h"
#include "updates/RoleNotes.h"
#include "updates/ui/RoleNotesPanel.h"

#include <QListWidget>
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>

namespace {

// A notes database of `rows` aerodromes, each with an IRIA note, made as the airline makes it.
void makeNotes(const std::filesystem::path& folder, std::size_t rows) {
    std::filesystem::remove(folder / orb::NotesStore::kFileName);
    sqlite3* db = nullptr;
    const std::string statements =
        "CREATE TABLE ARP(OACI TEXT, InfoDELEGUE TEXT, InfoIRIA TEXT, InfoDUVUZU TEXT, InfoSIAR TEXT,"
        " InfoDISPATCH TEXT, InfoPERFO TEXT);"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
        std::to_string(rows) + ") INSERT INTO ARP(OACI, InfoIRIA) SELECT printf('Z%07d', i), 'note ' || i FROM n;";
    if (sqlite3_open((folder / orb::NotesStore::kFileName).c_str(), &db) != SQLITE_OK ||
        sqlite3_exec(db, statements.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::cerr << "the notes database cannot be made\n";
        std::exit(1);
    }
    sqlite3_close(db);
}

// One window for the whole program, its company documents folder given in the settings.
orb::bench::SampleWindow& window() {
    static orb::bench::SampleWindow* const shared = [] {
        auto* made = new orb::bench::SampleWindow([](orb::bench::SampleWindow& w) {
            std::filesystem::create_directories(w.folder / "docs");
            w.settings.save("Data", "Kelmora", (w.folder / "docs").string());
        });
        orb::bench::releaseBeforeTheApplication([made] { delete made; });
        return made;
    }();
    return *shared;
}

// The notes of `rows` aerodromes opened; the database is made again only for another count.
orb::RoleNotesPanel& notes(std::size_t rows) {
    static std::size_t made = 0;
    if (made != rows) {
        makeNotes(window().folder / "docs", rows);
        made = rows;
    }
    orb::RoleNotesPanel* panel = window().window->roleNotesPanel();
    panel->open();
    if (!panel->notesOpen()) {
        std::cerr << "the notes did not open\n";
        std::exit(1);
    }
    return *panel;
}

// A role-list command refused on the table of 1,000,001 rows: List1 must stay as it was (the
// aerodrome list, white) for the figure to be the refusal's.
void refusedPastTheLongestList(benchmark::State& state, int command) {
    orb::RoleNotesPanel& panel = notes(1000001);
    QListWidget* list = window().window->controls()->List1();
    const int before = list->count();
    const QColor colour = orb::MainControlsWidget::backColor(list);
    for (auto _ : state) {
        panel.listAerodromes(command);
    }
    state.counters["listed"] = static_cast<double>(list->count());
    if (list->count() != before || orb::MainControlsWidget::backColor(list) != colour) {
        state.SkipWithError("the list was not left as it was");
    }
}

void BM_NotesTousPastTheLongestList(benchmark::State& state) {
    refusedPastTheLongestList(state, 78);
}
BENCHMARK(BM_NotesTousPastTheLongestList)->Unit(benchmark::kMillisecond)->Iterations(3);

// "IRIA": every row has an IRIA note, so the refusal reads the notes of the rows it walks.
void BM_NotesIriaPastTheLongestList(benchmark::State& state) {
    refusedPastTheLongestList(state, 75);
}
BENCHMARK(BM_NotesIriaPastTheLongestList)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_NotesTousFillsTheLongestList(benchmark::State& state) {
    orb::RoleNotesPanel& panel = notes(orb::kMaxNotesListed);
    // Once before the timing: the list's first switch to a notes list, whatever ran before, is
    // not the filling measured.
    panel.listAerodromes(78);
    for (auto _ : state) {
        panel.listAerodromes(78);
    }
    const int listed = window().window->controls()->List1()->count();
    state.counters["listed"] = listed;
    if (listed != static_cast<int>(orb::kMaxNotesListed)) {
        state.SkipWithError("the list was not filled");
    }
}
BENCHMARK(BM_NotesTousFillsTheLongestList)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
