#include "platform/Companion.h"

#include <QFileInfo>
#include <QProcess>

#include <algorithm>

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

QString chartViewerArgument(std::string_view code, std::string_view section) {
    const bool plainCode = code.size() == 4 && std::all_of(code.begin(), code.end(), [](char c) {
                               return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
                           });
    const bool knownSection =
        std::find(kChartSections.begin(), kChartSections.end(), section) != kChartSections.end();
    if (!plainCode || !knownSection) {
        return {};
    }
    return QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size())) +
           QString::fromLatin1(section.data(), static_cast<qsizetype>(section.size()));
}

} // namespace orb
