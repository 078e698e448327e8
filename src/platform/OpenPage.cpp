/*
 * Filters and rewrites addresses on their way to QDesktopServices::openUrl, which only
 * handToDesktop calls. The other openers build a QUrl and pass it there with the folder it must
 * stay in; openPage passes an empty one. dataFileRefusal makes the same checks without opening
 * anything, so its text can be shown before or after an attempt by openDataFile.
 */
#include "platform/OpenPage.h"

#include "common/DataFiles.h"
#include "platform/UrlPolicy.h"

#include <QDesktopServices>
#include <QUrl>

namespace orb {

QUrl localFileUrl(const std::filesystem::path& path) {
    if (path.empty()) {
        return {};
    }
    QString resolved = QString::fromStdString(resolvedPath(path).string());
    // A path that ends in a separator has no filename, such as the "/a/data/" that openFolder
    // builds; the separator is put back if resolving dropped it, and the root "/" is not doubled.
    if (!path.has_filename() && !resolved.endsWith(QLatin1Char('/'))) {
        resolved += QLatin1Char('/');
    }
    return QUrl::fromLocalFile(resolved);
}

QUrl localFileUrl(const QString& path) {
    return localFileUrl(std::filesystem::path(path.toStdString()));
}

bool handToDesktop(const QUrl& url, const std::filesystem::path& folder) {
    QUrl handed = url;
    // A file address that names a host is not rewritten: it goes to the rule as it came.
    if (url.isLocalFile() && url.host().isEmpty()) {
        // The desktop reads the address by its text: ".." steps after a link would lead elsewhere.
        handed = localFileUrl(url.toLocalFile());
        // The round trip through a local path drops the query and fragment; they are put back in
        // encoded form, so that an escaped "%23" is not read as "#".
        handed.setQuery(url.query(QUrl::FullyEncoded), QUrl::StrictMode);
        handed.setFragment(url.fragment(QUrl::FullyEncoded), QUrl::StrictMode);
    }
    if (!mayHandToDesktop(handed, folder)) {
        return false;
    }
    return QDesktopServices::openUrl(handed);
}

bool openPage(const std::string& address) {
    // Strict parsing leaves a malformed address invalid, where the default mode would repair it.
    return openPage(QUrl(QString::fromStdString(address), QUrl::StrictMode));
}

bool openPage(const QUrl& address) {
    return handToDesktop(address, {});
}

QString dataFileRefusal(const std::filesystem::path& file, const std::filesystem::path& folder) {
    const QString name = QString::fromStdString(file.filename().string());
    std::error_code ec;
    // status follows links, so a link whose target is gone counts as a missing file.
    const std::filesystem::file_status status = std::filesystem::status(file, ec);
    if (ec || !std::filesystem::exists(status)) {
        return QStringLiteral("%1 n'est pas ouvert : ce fichier n'existe pas.").arg(name);
    }
    if (!std::filesystem::is_regular_file(status)) {
        return QStringLiteral("%1 n'est pas ouvert : ce n'est pas un fichier.").arg(name);
    }
    if (!mayHandToDesktop(localFileUrl(file), folder)) {
        return QStringLiteral("%1 n'est pas ouvert : ce nom mène hors du dossier %2.")
            .arg(name, QString::fromStdString(resolvedPath(folder).string()));
    }
    return {};
}

bool openDataFile(const std::filesystem::path& file, const std::filesystem::path& folder) {
    return dataFileRefusal(file, folder).isEmpty() && handToDesktop(localFileUrl(file), folder);
}

bool openFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    if (folder.empty() || !std::filesystem::is_directory(folder, ec)) {
        return false;
    }
    // The folder itself lies inside itself: the rule lets it through, by its resolved path.
    return handToDesktop(localFileUrl(folder / ""), folder);
}

} // namespace orb
