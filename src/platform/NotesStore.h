#pragma once
// The shared notes database of the office roles: the file DuvuzU.db in the company documents
// folder, one row per aerodrome with at least one note. Every statement binds its values; the
// column names come from a fixed table. A save is one immediate transaction that reads the row
// again, changes one note and deletes the row when all six are empty, so two users saving
// different roles of one aerodrome keep both notes.
#include "updates/RoleNotes.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace orb {

struct AerodromeNotes {
    std::string icao;
    RoleNoteTexts notes;
};

class NotesStore {
public:
    static constexpr const char* kFileName = "DuvuzU.db";

    // Opens the database of `folder`, creating the file and its table when missing. Nothing and
    // a French reason in `error` when it cannot be opened.
    static std::unique_ptr<NotesStore> open(const std::filesystem::path& folder, std::string& error);
    ~NotesStore();
    NotesStore(const NotesStore&) = delete;
    NotesStore& operator=(const NotesStore&) = delete;

    // The notes of one aerodrome (exact code); nothing when it has none. False on a read error.
    bool find(const std::string& icao, std::optional<RoleNoteTexts>& notes, std::string& error) const;
    // Every row, in the order of the codes.
    bool all(std::vector<AerodromeNotes>& rows, std::string& error) const;
    // Stores `text` as `role`'s note of `icao`; the other notes keep their stored values.
    bool save(const std::string& icao, int role, const std::string& text, std::string& error);

private:
    explicit NotesStore(sqlite3* db) : db_(db) {}
    sqlite3* db_;
};

} // namespace orb
