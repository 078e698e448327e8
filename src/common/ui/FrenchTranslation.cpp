/*
 * Loads Qt's French "qtbase" texts and installs them on the application.
 */
#include "common/ui/FrenchTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace orb {

bool installQtFrenchTranslation(QCoreApplication& app) {
    // Owned by the application, because installTranslator keeps the pointer without taking
    // ownership.
    auto* translator = new QTranslator(&app);
    if (!translator->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace orb
