#include "platform/Companion.h"

#include <QFileInfo>
#include <QProcess>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace orb {

bool companionInstalled(const std::filesystem::path& program) {
    if (program.empty()) {
        return false;
    }
    const QFileInfo info(QString::fromStdString(program.string()));
    return info.isFile() && info.isExecutable();
}

std::string companionTamperRisk(const std::filesystem::path& program) {
    const auto risky = [](const std::filesystem::path& path, const char* what) -> std::string {
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0) {
            return {};
        }
        if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
            return std::string(what) + " " + path.string() + " peut être modifié par d'autres utilisateurs";
        }
        if (st.st_uid != ::geteuid() && st.st_uid != 0) {
            return std::string(what) + " " + path.string() + " appartient à un autre utilisateur";
        }
        return {};
    };
    std::string reason = risky(program, "le programme");
    if (reason.empty()) {
        const std::filesystem::path folder = program.has_parent_path() ? program.parent_path() : ".";
        reason = risky(folder, "le dossier");
    }
    return reason;
}

CompanionStart startCompanion(const std::string& label, const std::filesystem::path& program,
                              const QStringList& arguments, const std::filesystem::path& workingFolder) {
    if (program.empty()) {
        return {false, label + " n'est pas configuré."};
    }
    if (!companionInstalled(program)) {
        return {false, label + " est introuvable : " + program.string()};
    }
    // Every start goes through here: a program someone else could have replaced never starts.
    if (const std::string risk = companionTamperRisk(program); !risk.empty()) {
        return {false, label + " n'est pas lancé : " + risk + "."};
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
