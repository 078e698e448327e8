/*
 * Turns errno values and error codes into message texts; the error_code overload passes its value
 * to the errno one when the category allows it.
 */
#include "common/SystemErrors.h"

#include <cerrno>
#include <cstring>

namespace orb {

std::string systemErrorText(int errnoValue) {
    switch (errnoValue) {
    case ENOENT: return "fichier ou dossier introuvable";
    case EACCES:
    case EPERM: return "permission refusée";
    case ENOSPC:
    case EDQUOT: return "disque plein";
    case ENOTDIR: return "un élément du chemin n'est pas un dossier";
    case EISDIR: return "c'est un dossier, pas un fichier";
    case EROFS: return "support en lecture seule";
    case ENAMETOOLONG: return "nom de fichier trop long";
    case EEXIST: return "un fichier de ce nom existe déjà";
    case EIO: return "erreur de lecture ou d'écriture sur le support";
    default: return "erreur système " + std::to_string(errnoValue) + " (" + std::strerror(errnoValue) + ")";
    }
}

std::string systemErrorText(const std::error_code& error) {
    // Values are only comparable with the errno constants in these two categories; in another one
    // the same number can mean something else, so its own message is used.
    if (error.category() == std::system_category() || error.category() == std::generic_category()) {
        return systemErrorText(error.value());
    }
    return error.message();
}

} // namespace orb
