#include "common/ui/ApplicationSetup.h"

#include "common/ui/FrenchTranslation.h"

#include <QApplication>

#include <clocale>

namespace orb {

void prepareApplication(QApplication& app) {
    // Qt takes the desktop's locale for the C library too; numbers read and written with the C
    // functions (files, KML coordinates) keep a full stop under a French desktop.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setOrganizationName(QStringLiteral("Orbelins"));
    QApplication::setApplicationName(QStringLiteral("Orbelins"));
    installQtFrenchTranslation(app);
}

} // namespace orb
