#include "platform/UrlPolicy.h"

#include <QFileInfo>
#include <QUrlQuery>

namespace orb {
namespace {

bool isWebAddress(const QUrl& url) {
    const QString scheme = url.scheme();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

// The canonical path of an existing file or folder, empty when it does not exist.
QString canonical(const QString& path) { return path.isEmpty() ? QString() : QFileInfo(path).canonicalFilePath(); }

PageAddress withQueryItem(QUrl url, const QString& key, const QString& value) {
    QUrlQuery query(url);
    query.addQueryItem(key, value);
    url.setQuery(query);
    return {url, {}};
}

// The base address of a setting, or why it cannot be used.
std::optional<QUrl> webBase(std::string_view address, const QString& unconfigured, PageAddress& failure) {
    if (address.empty()) {
        failure.error = unconfigured;
        return std::nullopt;
    }
    const QUrl url(QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size())), QUrl::StrictMode);
    if (!isWebAddress(url)) {
        failure.error = QStringLiteral("L'adresse configurée n'est pas une adresse web valide : ") +
                        QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size()));
        return std::nullopt;
    }
    return url;
}

} // namespace

bool mayHandToDesktop(const QUrl& url, const std::filesystem::path& dataFolder) {
    if (isWebAddress(url)) {
        return true;
    }
    if (!url.isValid() || url.scheme() != QLatin1String("file") || !url.host().isEmpty()) {
        return false;
    }
    const QString folder = canonical(QString::fromStdString(dataFolder.string()));
    const QString target = canonical(url.toLocalFile());
    if (folder.isEmpty() || target.isEmpty()) {
        return false;
    }
    const QString inside = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    return target == folder || target.startsWith(inside);
}

std::optional<std::string> aerodromeCode(std::string_view text) {
    if (text.size() != 4) {
        return std::nullopt;
    }
    std::string code;
    for (char c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) {
            return std::nullopt;
        }
        code.push_back(c);
    }
    return code;
}

PageAddress aerodromePageUrl(std::string_view baseAddress, std::string_view code, const QString& unconfigured) {
    PageAddress failure;
    const std::optional<QUrl> base = webBase(baseAddress, unconfigured, failure);
    if (!base) {
        return failure;
    }
    const std::optional<std::string> checked = aerodromeCode(code);
    if (!checked) {
        return {{}, QStringLiteral("Le code doit compter quatre lettres ou chiffres.")};
    }
    return withQueryItem(*base, QStringLiteral("icao"), QString::fromStdString(*checked));
}

PageAddress infoPageUrl(const Settings& settings, std::string_view code) {
    return aerodromePageUrl(settings.read("data", kInfoPageKey), code,
                            QStringLiteral("L'adresse de la page d'information n'est pas configurée."));
}

PageAddress notamPageUrl(const Settings& settings, std::string_view code) {
    return aerodromePageUrl(settings.read("data", kNotamPageKey), code,
                            QStringLiteral("L'adresse de la page des NOTAM n'est pas configurée."));
}

PageAddress helpPageUrl(const Settings& settings, bool companyInformation) {
    PageAddress failure;
    const std::optional<QUrl> base = webBase(settings.read("data", kHelpPageKey),
                                             QStringLiteral("L'adresse de la page d'aide n'est pas configurée."), failure);
    if (!base) {
        return failure;
    }
    return companyInformation ? withQueryItem(*base, QStringLiteral("zq"), QStringLiteral("1")) : PageAddress{*base, {}};
}

} // namespace orb
