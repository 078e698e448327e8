#include "platform/OpenPage.h"

#include "platform/UrlPolicy.h"

#include <QDesktopServices>
#include <QUrl>

namespace orb {

bool openPage(const std::string& address) {
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(address), QUrl::StrictMode));
}

bool openDataFile(const std::filesystem::path& file, const std::filesystem::path& dataFolder) {
    const QUrl url = QUrl::fromLocalFile(QString::fromStdString(file.string()));
    if (!mayHandToDesktop(url, dataFolder)) {
        return false;
    }
    return QDesktopServices::openUrl(url);
}

} // namespace orb
