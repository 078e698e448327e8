/*
 * Asks Qt for the host name and the password database for the effective user's login name, with a
 * fallback for each.
 */
#include "platform/SystemNames.h"

#include <QString>
#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

namespace orb {

std::string NomMachine() {
    const std::string name = QSysInfo::machineHostName().toStdString();
    return name.empty() ? std::string(250, ' ') : name;
}

std::string NomUtilisateur() {
    if (const passwd* pw = ::getpwuid(::geteuid()); pw != nullptr && pw->pw_name != nullptr) {
        return pw->pw_name;
    }
    return {};
}

} // namespace orb
