/*
 * Picks the folder from the first source that answers, asking again on each call.
 */
#include "platform/DataFolder.h"

#include "common/DataFiles.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdlib>

namespace orb {

std::filesystem::path baseDataFolder() {
    // Set but empty counts as unset.
    if (const char* env = std::getenv("ORBELINS_DATA"); env != nullptr && *env != '\0') {
        return absoluteFolder(std::filesystem::path(env));
    }
    // Called before the application object exists, this skips the program's own folder and gives
    // the install folder.
    if (QCoreApplication::instance() != nullptr) {
        const QFileInfo program(QCoreApplication::applicationFilePath());
        if (program.fileName() == QStringLiteral("Orbelins")) {
            return absoluteFolder(std::filesystem::path(program.absolutePath().toStdString()));
        }
    }
    return kInstallDataFolder;
}

} // namespace orb
