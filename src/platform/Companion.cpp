#include "platform/Companion.h"

#include <QFileInfo>
#include <QProcess>

namespace orb {

bool companionInstalled(const std::filesystem::path& program) {
    if (program.empty()) {
        return false;
    }
    const QFileInfo info(QString::fromStdString(program.string()));
    return info.isFile() && info.isExecutable();
}

CompanionStart startCompanion(const std::string& label, const std::filesystem::path& program,
                              const QStringList& arguments, const std::filesystem::path& workingFolder) {
    if (program.empty()) {
        return {false, label + " n'est pas configuré."};
    }
    if (!companionInstalled(program)) {
        return {false, label + " est introuvable : " + program.string()};
    }
    const bool started = QProcess::startDetached(QString::fromStdString(program.string()), arguments,
                                                 QString::fromStdString(workingFolder.string()));
    if (!started) {
        return {false, "Impossible de lancer " + program.string()};
    }
    return {true, {}};
}

} // namespace orb
