#include "updates/ui/RoleNotesPanel.h"

#include "common/Twips.h"
#include "common/ui/ControlTree.h"
#include "common/ui/QtText.h"
#include "platform/Colors.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>

namespace orb {
namespace {

// Each role's own text colour (Windows colour values).
constexpr std::array<int, kNoteRoleCount> kRoleColours = {192, 32768, 8388608, 49152, 12583104, 33023};
constexpr int kEmptyNoteColour = 0xDCDCDC;
constexpr int kEditable = 0xFFFFFF;
constexpr int kGreen = 0xC000;
constexpr int kMenuBlue = 0x400000;
constexpr int kNotesList = 0xFF00FF;

int saveCommand(int role) { return role == 5 ? 82 : 66 + role; }

} // namespace

RoleNotesPanel::RoleNotesPanel(ControlTree& controls, SessionState& state, Dialogs& dialogs, QObject* parent)
    : QObject(parent), controls_(controls), state_(state), dialogs_(dialogs) {
    for (int role = 0; role < kNoteRoleCount; ++role) {
        if (QLabel* heading = controls_.element<QLabel>(QStringLiteral("LabNote"), 7 + role)) {
            heading->setText(q(std::string(roleHeading(role))) + QLatin1Char(':'));
            ControlTree::setForeColor(heading, kRoleColours[static_cast<std::size_t>(role)]);
        }
    }
}

QPlainTextEdit* RoleNotesPanel::box(int role) const {
    return controls_.element<QPlainTextEdit>(QStringLiteral("Text4"), 7 + role);
}

QLabel* RoleNotesPanel::save(int role) const { return controls_.Btn(saveCommand(role)); }

void RoleNotesPanel::open() {
    const QString folder = controls_.Text2(7) ? controls_.Text2(7)->text().trimmed() : QString();
    if (folder.isEmpty()) {
        return;
    }
    std::string error;
    auto store = NotesStore::open(folder.toStdString(), error);
    if (!store) {
        if (!error.empty()) { // a folder without the database has no notes, and nothing is said
            dialogs_.information(QStringLiteral("Notes Back Office"), q(error));
        }
        return;
    }
    store_ = std::move(store);
    markFailureTold_ = false;
    controls_.Btn(71)->show();
}

void RoleNotesPanel::readRoles() {
    if (!fetchRoleFile_) {
        rolesArrived(std::nullopt);
        return;
    }
    if (rolesPending_) {
        readAgain_ = true; // a fresh copy once this one is in
        return;
    }
    showRights(); // until the file comes, the rights read before (none at start)
    rolesPending_ = true;
    fetchRoleFile_(this, [this](std::optional<std::string> file) { rolesArrived(file); });
}

void RoleNotesPanel::rolesArrived(const std::optional<std::string>& file) {
    rolesPending_ = false;
    if (state_.closing) {
        return; // "Quitter" ended the read: nothing is applied, read again or asked of the database
    }
    if (file) {
        roleFileRead_ = true;
        const UserRoleLookup found = lookUpUserRole(*file, user_);
        if (found.listed) {
            listed_ = true;
            if (notesOpen()) {
                controls_.Btn(65)->show();
            }
        }
        if (found.rights) {
            rights_ = *found.rights;
        }
    }
    showRights();
    if (notesOpen()) {
        markAerodrome();
    }
    if (readAgain_) {
        readAgain_ = false;
        readRoles();
    }
}

void RoleNotesPanel::showRights() {
    for (int role = 0; role < kNoteRoleCount; ++role) {
        const bool editable = rights_[static_cast<std::size_t>(role)];
        save(role)->setVisible(editable);
        QPlainTextEdit* note = box(role);
        note->setReadOnly(!editable);
        if (editable) {
            ControlTree::setBackColor(note, kEditable);
        } else if (listed_) {
            ControlTree::setBackColor(note, role == 5 ? 0xF0F0F0 : 0xFAFAFA);
        }
    }
}

void RoleNotesPanel::optionTicked() {
    open();
    readRoles();
}

void RoleNotesPanel::readRolesIfNotRead() {
    const QCheckBox* option = controls_.Check9(1);
    if (!roleFileRead_ && option && option->isChecked()) {
        readRoles(); // after the one on its way, which may have gone with the password before
    }
}

void RoleNotesPanel::markAerodrome() {
    if (!notesOpen()) {
        return;
    }
    QLabel* backOffice = controls_.Btn(65);
    // The panel holds the notes of the aerodrome shown before: it goes whatever the read gives.
    controls_.Fraregrou(9)->hide();
    std::optional<RoleNoteTexts> notes;
    std::string error;
    if (!store_->find(state_.shownIcao, notes, error)) {
        // The mark keeps its previous state; the reason is told once, not at every aerodrome.
        if (!markFailureTold_) {
            markFailureTold_ = true;
            dialogs_.information(QStringLiteral("Notes Back Office"), q(error));
        }
        return;
    }
    backOffice->setVisible(notes.has_value() || listed_);
    ControlTree::setBackColor(backOffice, notes ? kGreen : kMenuBlue);
    if (notes && ControlTree::backColor(controls_.List1()) == fromWindowsColor(kNotesList)) {
        toggleNotes();
    }
}

void RoleNotesPanel::layOut(const std::optional<RoleNoteTexts>& notes) {
    for (int role = 0; role < kNoteRoleCount; ++role) {
        QPlainTextEdit* note = box(role);
        const std::string text = notes ? (*notes)[static_cast<std::size_t>(role)] : std::string();
        // The store hands over no note past the cap; a box never takes more, whatever comes.
        note->setPlainText(q(text).left(kMaxNoteCharacters));
        QFont font = note->font();
        font.setBold(true);
        font.setPointSize(text.empty() ? 7 : 10);
        note->setFont(font);
        ControlTree::setForeColor(note, text.empty() ? kEmptyNoteColour : kRoleColours[static_cast<std::size_t>(role)]);
        // Counted in characters, not in the bytes of the UTF-8 heading ("Délégués" is 8).
        const std::size_t characters = static_cast<std::size_t>(q(std::string(roleHeading(role))).size() + 2 + q(text).size());
        note->setFixedHeight(twipsToPixels(noteBoxHeightTwips(text.empty() ? 0 : characters)));
    }
}

void RoleNotesPanel::toggleNotes() {
    if (!notesOpen()) {
        controls_.Btn(65)->hide();
        return;
    }
    QGroupBox* panel = controls_.Fraregrou(9);
    panel->setVisible(panel->isHidden());
    if (!panel->isHidden()) {
        panel->raise();
        std::optional<RoleNoteTexts> notes;
        std::string error;
        if (!store_->find(state_.shownIcao, notes, error)) {
            dialogs_.information(QStringLiteral("Notes Back Office"), q(error));
        }
        if (notes) {
            controls_.Btn(65)->show();
        }
        layOut(notes);
        panel->adjustSize();
    }
    for (int role = 0; role < kNoteRoleCount; ++role) {
        if (rights_[static_cast<std::size_t>(role)]) {
            save(role)->show(); // an "Ok" hidden by a save comes back
        }
    }
}

void RoleNotesPanel::saveNote(int role) {
    if (!notesOpen() || role < 0 || role >= kNoteRoleCount || !rights_[static_cast<std::size_t>(role)] ||
        state_.shownIcao.empty()) {
        return;
    }
    const QString typed = box(role)->toPlainText();
    if (typed.size() > kMaxNoteCharacters) {
        dialogs_.information(QStringLiteral("Notes Back Office"),
                             QStringLiteral("La note compte %1 caractères, plus que les %2 permis : elle n'est pas "
                                            "enregistrée. Raccourcissez-la puis cliquez à nouveau sur « Ok ».")
                                 .arg(typed.size())
                                 .arg(kMaxNoteCharacters));
        return;
    }
    std::string error;
    if (!store_->save(state_.shownIcao, role, noteToStore(typed.toStdString()), error)) {
        dialogs_.information(QStringLiteral("Notes Back Office"),
                             QStringLiteral("La note n'a pas été enregistrée : %1").arg(q(error)));
        return;
    }
    save(role)->hide();
}

void RoleNotesPanel::listAerodromes(int command) {
    if (!notesOpen()) {
        controls_.Btn(65)->hide();
        return;
    }
    QListWidget* list = controls_.List1();
    ControlTree::setBackColor(list, kNotesList);
    const std::string search = controls_.Text2(8) ? controls_.Text2(8)->text().toStdString() : std::string();
    NotesStore::NotesFilter keep;
    if (command != 78) { // "Tous" lists every row without reading a note
        keep = [command, &search](const RoleNoteTexts& notes) { return listedByRoleCommand(command, notes, search); };
    }
    NotesStore::Listing listing;
    std::string error;
    if (!store_->list(keep, listing, error)) {
        dialogs_.information(QStringLiteral("Notes Back Office"), q(error));
    } else if (listing.rows > 0) { // an empty table leaves the list as it was
        const QSignalBlocker block(list);
        list->clear();
        for (const std::string& code : listing.codes) {
            list->addItem(q(code));
        }
    }
    if (!listing.unreadable.empty()) {
        QStringList codes;
        for (std::size_t i = 0; i < listing.unreadable.size() && i < 10; ++i) {
            codes << q(listing.unreadable[i]).left(20); // a code, not a text pasted in its place
        }
        if (listing.unreadable.size() > 10) {
            codes << QStringLiteral("… (%1 terrains en tout)").arg(listing.unreadable.size());
        }
        dialogs_.information(QStringLiteral("Notes Back Office"),
                             QStringLiteral("Les notes de %1 ne sont pas lues (une note y dépasse les %2 caractères "
                                            "permis) : ces terrains ne sont pas comptés dans la liste.")
                                 .arg(codes.join(QStringLiteral(", ")))
                                 .arg(kMaxNoteCharacters));
    }
    if (QLabel* count = controls_.Label30(9)) {
        count->setText(QStringLiteral("%1 résultats").arg(list->count()));
    }
}

} // namespace orb
