/*
 * Ties the FTP controls of the preferences to stored values. The constructor loads each field and
 * tick box from the "data" settings, then connects it so that later edits are written straight
 * back. The password takes another path: it is read only on a button click and passed to
 * CompanyFtpAccess, whose answer picks the message shown.
 */
#include "updates/ui/CompanyFtpPreferences.h"

#include "common/Settings.h"
#include "common/ui/ControlTree.h"
#include "common/ui/FilledText.h"
#include "platform/Dialogs.h"
#include "updates/ui/CompanyFtpAccess.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace orb {

CompanyFtpPreferences::CompanyFtpPreferences(ControlTree& controls, Settings& settings, Dialogs& dialogs,
                                             CompanyFtpAccess& ftp, QObject* parent)
    : QObject(parent), controls_(controls), dialogs_(dialogs), ftp_(ftp) {
    for (const char* key : {"FtpHote", "FtpPort", "FtpUtilisateur", "IntranetProgramme", "SiteMaj"}) {
        auto* box = controls_.control<QLineEdit>(QString::fromLatin1(key));
        if (!box) {
            // A control absent from the tree is skipped, and the remaining keys are still
            // connected.
            continue;
        }
        fillLineEdit(box, QString::fromStdString(settings.read("data", key)));
        // The lambda holds `settings` by reference, so it must outlive this object; `key` points
        // to a string literal and stays valid.
        connect(box, &QLineEdit::editingFinished, this, [&settings, key, box] {
            settings.save("data", key, box->text().trimmed().toStdString());
        });
    }
    // Both boxes are off unless the user ticked them; each tick is saved at once.
    for (const char* key : {"FtpSansChiffrement", "SiteMajHttp"}) {
        auto* box = controls_.control<QCheckBox>(QString::fromLatin1(key));
        if (!box) {
            continue;
        }
        // Set before connecting, so loading a stored "1" does not fire the save. Any other value,
        // or none, leaves the box unticked.
        box->setChecked(settings.read("data", key) == "1");
        connect(box, &QCheckBox::toggled, this,
                [&settings, key](bool on) { settings.save("data", key, on ? "1" : "0"); });
    }
    if (auto* store = controls_.control<QPushButton>(QStringLiteral("FtpEnregistrer"))) {
        connect(store, &QPushButton::clicked, this, [this] { FtpEnregistrer_Click(); });
    }
}

void CompanyFtpPreferences::FtpEnregistrer_Click() {
    auto* box = controls_.control<QLineEdit>(QStringLiteral("FtpMotDePasse"));
    // Not trimmed, unlike the fields above: a single space counts as a password, not as a removal.
    const std::string password = box->text().toStdString();
    // Emptied before the store and the message, so the password is not on display while the dialog
    // is open.
    box->clear();
    const bool kept = ftp_.storePassword(password);
    const QString title = QStringLiteral("Serveur FTP de la compagnie");
    if (password.empty()) {
        dialogs_.information(title, kept ? QStringLiteral("Le mot de passe a été retiré du trousseau du système.")
                                         : QStringLiteral("Le trousseau du système n'a pas pu retirer le mot de passe."));
    } else {
        dialogs_.information(title, kept ? QStringLiteral("Le mot de passe est enregistré dans le trousseau du système.")
                                         : QStringLiteral("Aucun trousseau du système n'est disponible : le mot de passe "
                                                          "est gardé en mémoire jusqu'à la fermeture du programme."));
    }
}

} // namespace orb
