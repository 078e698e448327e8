/*
 * Offers a document for the aerodrome shown and opens it on a click. check searches the folder
 * named in Text2(7), keeps the result with its aerodrome and folder, and colours the button by
 * freshness. click relies on that stored result and does not search again, so check must run after
 * each change of aerodrome for the button to work.
 */
#include "aerodromeinfo/ui/ChartFicheButton.h"

#include "common/ui/ControlTree.h"
#include "common/ui/QtText.h"
#include "platform/Colors.h"
#include "platform/OpenPage.h"

#include <QApplication>
#include <QUrl>

namespace orb {
namespace {

// Colours are in Windows order, blue in the high byte and red in the low one: 255 is pure red and
// 0xFFFF00 is cyan.
constexpr int kDesignBack = 0x400000; // dark blue
constexpr int kStaleBack = 255;       // red
constexpr int kWhite = 0xFFFFFF;
constexpr int kGreen = 0xFF00;
constexpr int kCyan = 0xFFFF00;

} // namespace

ChartFicheButton::ChartFicheButton(ControlTree& controls, const SessionState& state,
                                   const Clock& clock, Dialogs& dialogs, QObject* parent)
    : QObject(parent), controls_(controls), state_(state), clock_(clock), dialogs_(dialogs),
      // A fiche lies in the company documents folder, not in the data folder.
      openFile_([this](const QString& path) { openDataFile(path.toStdString(), foundIn_); }) {}

void ChartFicheButton::check() {
    QLabel* button = controls_.Btn(59);
    // Everything is reset before the search, so each early return leaves the button hidden and
    // click with nothing to open.
    button->hide();
    button->setToolTip({});
    found_.reset();
    const QLineEdit* folder = controls_.Text2(7);
    const std::string documents = folder ? folder->text().trimmed().toStdString() : std::string();
    if (documents.empty()) {
        return;
    }
    const auto today = std::chrono::floor<std::chrono::days>(clock_.now());
    found_ = finder_.find(documents, state_.shownIcao, std::chrono::sys_days{today.time_since_epoch()});
    if (!found_) {
        return;
    }
    foundFor_ = state_.shownIcao;
    foundIn_ = documents;
    button->show();
    button->setToolTip(q(found_->exportName));
    switch (found_->freshness) {
    case FicheFreshness::Stale:
        ControlTree::setBackColor(button, kStaleBack);
        ControlTree::setForeColor(button, kWhite);
        break;
    case FicheFreshness::Recent:
        ControlTree::setBackColor(button, kDesignBack);
        ControlTree::setForeColor(button, kGreen);
        break;
    case FicheFreshness::Current:
        ControlTree::setBackColor(button, kDesignBack);
        ControlTree::setForeColor(button, kCyan);
        break;
    }
}

bool ChartFicheButton::click() {
    QLabel* button = controls_.Btn(59);
    // The aerodrome may have changed since the search; the fiche of the former one must not open
    // under the new one.
    if (!found_ || foundFor_ != state_.shownIcao) {
        button->hide();
        return false;
    }
    // Staleness is read back from the button's background, so the red set in check also decides
    // whether the question is asked. Only a red button brings up the dialog.
    if (ControlTree::backColor(button) == fromWindowsColor(kStaleBack) &&
        !dialogs_.criticalQuestion(
            QStringLiteral("Sharepoint !"),
            QStringLiteral("Vos fiches sont trop anciennes, elles ne sont plus synchronisées avec notre "
                           "sharepoint. Il faudra se mettre à jour et faire gaffe en attendant. Ouvrir "
                           "malgré tout ???"))) {
        return false;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    button->hide();
    if (QWidget* parent = button->parentWidget()) {
        parent->repaint(button->geometry()); // the button gone and the hourglass shown at once
    }
    openFile_(q(found_->pdf.string()));
    // Override cursors are stacked, so each one set needs its own restore.
    QApplication::restoreOverrideCursor();
    return true;
}

} // namespace orb
