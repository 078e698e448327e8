#include "updates/ui/RoleNotesPanel.h"

#include "common/Twips.h"
#include "common/ui/ControlTree.h"
#include "common/ui/ListBoxes.h"
#include "common/ui/QtText.h"
#include "platform/Colors.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace orb {
namespace {

// Each role's own text colour (Windows colour values).
constexpr std::array<int, kNoteRoleCount> kRoleColours = {192, 32768, 8388608, 49152, 12583104, 33023};
constexpr int kEmptyNoteColour = 0xDCDCDC;
constexpr int kEditable = 0xFFFFFF;
constexpr int kGreen = 0xC000;
constexpr int kMenuBlue = 0x400000;
constexpr int kNotesList = 0xFF00FF;
constexpr int kRefusedNoteColour = 0x000080; // dark red: the box says why its note is not read
// A box grows with its note up to this many lines, then scrolls inside.
constexpr int kMostLinesShown = 12;

int saveCommand(int role) { return role == 5 ? 82 : 66 + role; }

} // namespace

RoleNotesPanel::RoleNotesPanel(ControlTree& controls, SessionState& state, Dialogs& dialogs, QObject* parent)
    : QObject(parent), controls_(controls), state_(state), dialogs_(dialogs) {
    for (int role = 0; role < kNoteRoleCount; ++role) {
        if (QLabel* heading = controls_.element<QLabel>(QStringLiteral("LabNote"), 7 + role)) {
            heading->setText(q(std::string(roleHeading(role))) + QLatin1Char(':'));
            ControlTree::setForeColor(heading, kRoleColours[static_cast<std::size_t>(role)]);
        }
        if (QPlainTextEdit* note = box(role)) {
            note->installEventFilter(this);
        }
    }
}

bool RoleNotesPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) {
        const auto* resize = static_cast<QResizeEvent*>(event);
        auto* note = qobject_cast<QPlainTextEdit*>(watched);
        if (note && resize->size().width() != resize->oldSize().width()) {
            fitHeight(note);
        }
    }
    return QObject::eventFilter(watched, event);
}

void RoleNotesPanel::fitHeight(QPlainTextEdit* note) {
    // The heights by count of characters are those of a box as wide as the whole panel: a
    // narrower box, or a larger font, needs more for the same text.
    const int partHeight = note->property("partHeightPx").toInt();
    QTextDocument text;
    text.setDefaultFont(note->font());
    text.setDocumentMargin(note->document()->documentMargin());
    text.setPlainText(note->toPlainText().isEmpty() ? QStringLiteral(" ") : note->toPlainText());
    text.setTextWidth(std::max(1, note->width() - 2 * note->frameWidth()));
    const int whole = static_cast<int>(std::ceil(text.size().height())) + 2 * note->frameWidth() + 2;
    const int most = kMostLinesShown * note->fontMetrics().lineSpacing() +
                     static_cast<int>(2 * note->document()->documentMargin()) + 2 * note->frameWidth() + 2;
    note->setFixedHeight(std::max(partHeight, std::min(whole, most)));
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
        const bool editable = rights_[static_cast<std::size_t>(role)] && !filled_.refused(role);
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
    std::optional<StoredNotes> notes;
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

void RoleNotesPanel::layOut(const std::optional<StoredNotes>& notes) {
    filled_ = notes.value_or(StoredNotes{});
    filledFor_ = state_.shownIcao;
    for (int role = 0; role < kNoteRoleCount; ++role) {
        QPlainTextEdit* note = box(role);
        const bool refused = filled_.refused(role);
        // A note not read shows why in its place, and cannot be written over from here.
        const std::string text = refused ? filled_.refusals[static_cast<std::size_t>(role)]
                                         : filled_.texts[static_cast<std::size_t>(role)];
        note->setPlainText(q(text).left(kMaxNoteCharacters));
        QFont font = note->font();
        font.setBold(true);
        font.setPointSize(text.empty() ? 7 : 10);
        note->setFont(font);
        ControlTree::setForeColor(note, refused        ? kRefusedNoteColour
                                        : text.empty() ? kEmptyNoteColour
                                                       : kRoleColours[static_cast<std::size_t>(role)]);
        // Counted in characters, not in the bytes of the UTF-8 heading ("Délégués" is 8).
        const std::size_t characters = static_cast<std::size_t>(q(std::string(roleHeading(role))).size() + 2 + q(text).size());
        note->setProperty("partHeightPx", twipsToPixels(noteBoxHeightTwips(text.empty() ? 0 : characters)));
        fitHeight(note);
    }
    showRights();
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
        std::optional<StoredNotes> notes;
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
        if (rights_[static_cast<std::size_t>(role)] && !filled_.refused(role)) {
            save(role)->show(); // an "Ok" hidden by a save comes back
        }
    }
}

void RoleNotesPanel::saveNote(int role) {
    if (!notesOpen() || role < 0 || role >= kNoteRoleCount || !rights_[static_cast<std::size_t>(role)] ||
        state_.shownIcao.empty()) {
        return;
    }
    if (filledFor_ != state_.shownIcao || filled_.refused(role)) {
        dialogs_.warning(QStringLiteral("Notes Back Office"),
                         QStringLiteral("La note %1 de %2 n'a pas été lue : elle n'est pas remplacée.")
                             .arg(q(std::string(roleHeading(role))), q(state_.shownIcao)));
        return;
    }
    const QString typed = box(role)->toPlainText();
    if (typed.size() > kMaxNoteCharacters) {
        dialogs_.warning(
            QStringLiteral("Notes Back Office"),
            QStringLiteral("La note compte %1 caractères, plus que les %2 permis : elle n'est pas "
                           "enregistrée. Raccourcissez-la puis cliquez à nouveau sur « Ok ».")
                .arg(typed.size())
                .arg(kMaxNoteCharacters));
        return;
    }
    const std::string text = noteToStore(typed.toStdString());
    std::string error;
    if (!store_->save(state_.shownIcao, role, filled_.texts[static_cast<std::size_t>(role)], text, error)) {
        dialogs_.warning(QStringLiteral("Notes Back Office"), q(error)); // it says the note was not saved
        return;
    }
    filled_.texts[static_cast<std::size_t>(role)] = text; // a second "Ok" replaces what this one wrote
    save(role)->hide();
}

void RoleNotesPanel::listAerodromes(int command) {
    if (!notesOpen()) {
        controls_.Btn(65)->hide();
        return;
    }
    const std::string search = controls_.Text2(8) ? controls_.Text2(8)->text().toStdString() : std::string();
    NotesStore::NotesFilter keep;
    if (command != 78) { // "Tous" lists every row without reading a note
        keep = [command, &search](const StoredNotes& notes) { return listedByRoleCommand(command, notes, search); };
    }
    NotesStore::Listing listing;
    std::string error;
    // A list refused or not read leaves List1 as it was: its mode (the colour), its entries and
    // their count.
    if (!store_->list(keep, listing, error, kMaxNotesListed)) {
        dialogs_.information(QStringLiteral("Notes Back Office"), q(error));
        return;
    }
    if (listing.pastMost) {
        dialogs_.information(
            QStringLiteral("Notes Back Office"),
            QStringLiteral("La liste compterait plus des %1 terrains qu'elle peut montrer : elle "
                           "n'est pas remplie.")
                .arg(q(groupedCount(kMaxNotesListed))));
        return;
    }
    QListWidget* list = controls_.List1();
    ControlTree::setBackColor(list, kNotesList);
    if (listing.rows > 0) { // an empty table leaves the entries as they were
        setListEntries(list, listing.codes);
    }
    if (!listing.unreadableCodeRows.empty()) {
        QStringList rows;
        for (std::size_t i = 0; i < listing.unreadableCodeRows.size() && i < 10; ++i) {
            rows << QString::number(listing.unreadableCodeRows[i]);
        }
        if (listing.unreadableCodeRows.size() > 10) {
            rows << QStringLiteral("… (%1 lignes en tout)").arg(listing.unreadableCodeRows.size());
        }
        const bool several = listing.unreadableCodeRows.size() > 1;
        dialogs_.information(QStringLiteral("Notes Back Office"),
                             QStringLiteral("Code d'aérodrome illisible (plus de %1 octets) : %2 de la table ARP "
                                            "%3 sous silence (%4).")
                                 .arg(q(groupedCount(NotesStore::kValueLimitBytes)),
                                      several ? QStringLiteral("lignes") : QStringLiteral("ligne"),
                                      several ? QStringLiteral("passées") : QStringLiteral("passée"),
                                      rows.join(QStringLiteral(", "))));
    }
    if (command == 80 && !listing.unreadable.empty()) {
        QStringList codes;
        for (std::size_t i = 0; i < listing.unreadable.size() && i < 10; ++i) {
            codes << q(listing.unreadable[i]).left(20); // a code, not a text pasted in its place
        }
        if (listing.unreadable.size() > 10) {
            codes << QStringLiteral("… (%1 terrains en tout)").arg(listing.unreadable.size());
        }
        dialogs_.information(QStringLiteral("Notes Back Office"),
                             QStringLiteral("Une note de %1 n'est pas lue (elle dépasse les %2 caractères permis) : "
                                            "la recherche ne la lit pas.")
                                 .arg(codes.join(QStringLiteral(", ")))
                                 .arg(kMaxNoteCharacters));
    }
    if (QLabel* count = controls_.Label30(9)) {
        count->setText(QStringLiteral("%1 résultats").arg(list->count()));
    }
}

} // namespace orb
