#include "platform/OpenPage.h"

#include <QDesktopServices>
#include <QUrl>

namespace orb {

bool openPage(const std::string& address) {
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(address), QUrl::StrictMode));
}

} // namespace orb
