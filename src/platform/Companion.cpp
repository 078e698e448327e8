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

namespace {

// Why `path` (a file or folder, links already resolved) lets someone else change what it holds:
// writable by its group or by all users (a folder only when not sticky, or sticky but owned by
// another user than this one or root), or owned by another user. Empty when it does not.
std::string riskOf(const std::filesystem::path& path, const char* what) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        return std::string("impossible d'examiner ") + what + " " + path.string();
    }
    const bool ownedSafely = st.st_uid == ::geteuid() || st.st_uid == 0;
    const bool othersWrite = (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    const bool stickyFolder = S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX) != 0;
    if (othersWrite && !(stickyFolder && ownedSafely)) {
        return std::string(what) + " " + path.string() + " peut être modifié par d'autres utilisateurs";
    }
    if (!ownedSafely) {
        return std::string(what) + " " + path.string() + " appartient à un autre utilisateur";
    }
    return {};
}

// companionTamperRisk of a path already made canonical, examined as it is.
std::string tamperRiskOfCanonical(const std::filesystem::path& real) {
    if (std::string reason = riskOf(real, "le programme"); !reason.empty()) {
        return reason;
    }
    for (std::filesystem::path folder = real.parent_path();; folder = folder.parent_path()) {
        if (std::string reason = riskOf(folder, "le dossier"); !reason.empty()) {
            return reason;
        }
        if (folder == folder.root_path() || !folder.has_relative_path()) {
            return {};
        }
    }
}

} // namespace

std::string companionTamperRisk(const std::filesystem::path& program) {
    std::error_code ec;
    const std::filesystem::path real = std::filesystem::canonical(program, ec);
    if (ec) {
        return {};
    }
    return tamperRiskOfCanonical(real);
}

CompanionStart startCompanion(const std::string& label, const std::filesystem::path& program,
                              const QStringList& arguments, const std::filesystem::path& workingFolder) {
    if (program.empty()) {
        return {false, label + " n'est pas configuré."};
    }
    if (!companionInstalled(program)) {
        return {false, label + " est introuvable : " + program.string()};
    }
    // The path is resolved once: the file examined is the one started, whatever a link given as
    // its path names by then.
    std::error_code ec;
    const std::filesystem::path real = std::filesystem::canonical(program, ec);
    if (ec) {
        return {false, label + " est introuvable : " + program.string()};
    }
    // Every start goes through here: a program someone else could have replaced never starts.
    if (const std::string risk = tamperRiskOfCanonical(real); !risk.empty()) {
        return {false, label + " n'est pas lancé : " + risk + "."};
    }
    const bool started = QProcess::startDetached(QString::fromStdString(real.string()), arguments,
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
