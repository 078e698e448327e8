#pragma once
// The company FTP box of the preferences panel (FraFtp): server, port, account, intranet address
// and update site saved as settings when edited, the clear-FTP and plain-http permissions saved
// when ticked; the password handed to the keyring by "Enregistrer le mot de passe" and never kept
// in the box, a setting or a file.
#include <QObject>

namespace orb {

class CompanyFtpAccess;
class Dialogs;
class ControlTree;
class Settings;

class CompanyFtpPreferences : public QObject {
    Q_OBJECT
  public:
    CompanyFtpPreferences(ControlTree& controls, Settings& settings, Dialogs& dialogs, CompanyFtpAccess& ftp,
                          QObject* parent = nullptr);

    // Stores the typed password (an empty box removes it) and says where it went.
    void FtpEnregistrer_Click();

  private:
    ControlTree& controls_;
    Dialogs& dialogs_;
    CompanyFtpAccess& ftp_;
};

} // namespace orb
