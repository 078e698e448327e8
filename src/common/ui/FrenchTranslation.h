#pragma once
// Qt's own French texts (standard buttons of message boxes and file and input dialogs: "Oui",
// "Non", "Annuler", "Ouvrir"...), loaded once at start-up.
class QCoreApplication;

namespace orb {

// Installs Qt's French translation on `app` from Qt's translations folder; false when the file is
// missing (the program's own message boxes still read in French, other dialogs in English).
bool installQtFrenchTranslation(QCoreApplication& app);

} // namespace orb
