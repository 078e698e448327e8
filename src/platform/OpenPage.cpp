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
    if (!path.has_filename() && !resolved.endsWith(QLatin1Char('/'))) {
        resolved += QLatin1Char('/');
    }
    return QUrl::fromLocalFile(resolved);
}

QUrl localFileUrl(const QString& path) {
    return localFileUrl(std::filesystem::path(path.toStdString()));
}

bool openPage(const std::string& address) {
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(address), QUrl::StrictMode));
}

bool openDataFile(const std::filesystem::path& file, const std::filesystem::path& dataFolder) {
    const QUrl url = localFileUrl(file);
    if (!mayHandToDesktop(url, dataFolder)) {
        return false;
    }
    return QDesktopServices::openUrl(url);
}

} // namespace orb
