#pragma once
// The office roles' notes in the main window: opening the shared database when "Notes Back
// Office" is ticked, the user's edit rights from the user-role file, the "Back Office" mark of the
// aerodrome shown (Btn(65)), the notes panel Fraregrou(9) with one box and "Ok" per role, and the
// role lists of Fraregrou(10) that put the aerodromes with notes into List1 (magenta).
#include "platform/NotesStore.h"
#include "session/SessionState.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QLabel;
class QPlainTextEdit;

namespace orb {

class Dialogs;
class ControlTree;

class RoleNotesPanel : public QObject {
    Q_OBJECT
public:
    // Fetches the user-role file and hands `done` its text, or nothing when it could not be had;
    // `done` may run at once or later on this thread, and never once the panel is gone.
    using RoleFileFetcher =
        std::function<void(QObject* context, std::function<void(std::optional<std::string>)> done)>;

    RoleNotesPanel(ControlTree& controls, SessionState& state, Dialogs& dialogs, QObject* parent = nullptr);

    void setRoleFileFetcher(RoleFileFetcher fetcher) { fetchRoleFile_ = std::move(fetcher); }
    void setUserName(std::string user) { user_ = std::move(user); }

    bool notesOpen() const { return store_ != nullptr; }

    // OuvreBaseNotes: opens the database of the company documents folder (Text2(7)); a database
    // that is there but cannot be opened or used is told, and the notes stay closed.
    void open();
    // LitDroitsUtilisateurs: the rights of the user from a fresh copy of the user-role file, read
    // in the background and applied when it arrives (the window stays in use meanwhile).
    void readRoles();
    // A role file is on its way.
    bool readingRoles() const { return rolesPending_; }
    // Check9(1) ticked: open and read the rights again.
    void optionTicked();
    // A password became known: the rights are read when the option is on and no role file came yet.
    void readRolesIfNotRead();
    // MarqueNotesTerrain: "Back Office" green when the aerodrome shown has notes.
    void markAerodrome();
    // AfficheNotesTerrain: opens or closes the notes panel for the aerodrome shown.
    void toggleNotes();
    // EnregistreNoteRole: saves one role's box.
    void saveNote(int role);
    // ListeNotesRole: fills List1 with the aerodromes of a role command (73..78, 80, 81).
    void listAerodromes(int command);

signals:
    // In notes-list mode the notes panel reopens at once for an aerodrome with notes.
    void reopenAsked();

protected:
    // A note box's width changed: its height follows its text.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPlainTextEdit* box(int role) const;
    // The box as high as its text at its width, never lower than the height the count of its
    // characters gives (property "partHeightPx") nor than one line.
    static void fitHeight(QPlainTextEdit* note);
    QLabel* save(int role) const;
    void rolesArrived(const std::optional<std::string>& file);
    void showRights();
    void layOut(const std::optional<StoredNotes>& notes);

    ControlTree& controls_;
    SessionState& state_;
    Dialogs& dialogs_;
    std::unique_ptr<NotesStore> store_;
    RoleFileFetcher fetchRoleFile_;
    std::string user_;
    bool listed_ = false;
    bool roleFileRead_ = false; // a role file came this session
    bool rolesPending_ = false; // a role file is on its way
    bool readAgain_ = false;    // asked for again while one was on its way
    bool markFailureTold_ = false;
    RoleRights rights_{};
    bool panelHidden_ = true;
    // What the boxes were filled with, for the aerodrome `filledFor_`: a save replaces a note only
    // while the database still holds the one the user saw. A note not read cannot be replaced.
    std::string filledFor_;
    StoredNotes filled_{};
};

} // namespace orb
